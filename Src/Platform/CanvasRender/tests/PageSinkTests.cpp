// The PDF and PNG page sinks over a small drawing set: page count and paper size of the PDF, a print
// plan fitted to A3, the pages painted by workers equal to one worker's, a stopped export, and one
// picture per page.
#include "DrawStd.h"
#include "Numbers.h"
#include "PdfPageSink.h"
#include "PdfWriter.h"
#include "PngCompare.h"
#include "PngPageSink.h"
#include "Skedra/Skedra.h"
#include "ProgramOnPath.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "ToolOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

namespace
{

// A part of count pages at the scale: the border, one line across the sheet and the page number as
// "쪽<n>".
class CBorderPage : public CDrawPage
{
public:
  // drawn: when given, gets each page drawn, in order.
  CBorderPage(LONG count, double scale, std::vector<LONG>* drawn = nullptr) : m_nCount(count), m_pDrawn(drawn)
  {
    m_dScale = scale;
  }
  LONG CountPages() override { return m_nPage = m_nCount; }
  BOOL DrawPage() override
  {
    const LONG n = GetOwner()->m_nCurPage;
    if (m_pDrawn)
      m_pDrawn->push_back(n);
    CSkedra* page = GetOwner()->GetSkedra(n);
    CSkedra child(page);
    GetOwner()->GetZoraz().Add(&child, n, m_dScale, CString(), "P-", "sheet", 0, CString(), TRUE);
    child.LineTo(100.0 * m_dScale, 100.0 * m_dScale, 700.0 * m_dScale, 500.0 * m_dScale);
    child.SetTextHeight(20.0 * m_dScale);
    CString text;
    text.Format("쪽%d", static_cast<int>(n));
    child.TextOut(100.0 * m_dScale, 300.0 * m_dScale, text);
    *page << child;
    return TRUE;
  }

private:
  LONG m_nCount;
  std::vector<LONG>* m_pDrawn;
};

struct SmallSet
{
  CDrawStd set;
  SmallSet()
  {
    set.GetPageMng().AddOnePage(new CBorderPage(3, 100.0), "A", &set);
    set.GetPageMng().AddOnePage(new CBorderPage(2, 50.0), "B", &set);
    set.GetPageMng().AssignStartPages();
  }
};

// The page sizes of a PDF in mm, from its media boxes.
std::vector<std::pair<double, double>> PdfPageSizesMm(const std::string& bytes)
{
  std::vector<std::pair<double, double>> sizes;
  const std::regex box(R"(/MediaBox \[\s*0 0 ([0-9.]+) ([0-9.]+)\s*\])");
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), box); it != std::sregex_iterator(); ++it)
    sizes.emplace_back(_ttof(std::string((*it)[1]).c_str()) * 25.4 / 72.0,
                       _ttof(std::string((*it)[2]).c_str()) * 25.4 / 72.0);
  return sizes;
}

TEST(PageSinks, PdfHasEveryPageInTheBorderSize)
{
  ksar::test::TempDir dir;
  SmallSet f;
  CPdfPageSink sink(dir.File("set.pdf").c_str(), CRenderOptions());
  f.set.MakeTotalDomPage(sink, nullptr);
  EXPECT_EQ(sink.GetPageCount(), 5);
  const auto sizes = PdfPageSizesMm(ksar::test::ReadAll(dir.File("set.pdf")));
  ASSERT_EQ(sizes.size(), 5U);
  for (const auto& [w, h] : sizes)
  {
    EXPECT_NEAR(w, 841.0, 0.01);
    EXPECT_NEAR(h, 594.0, 0.01);
  }
}

TEST(PageSinks, PrintJobFollowsThePlanFittedToA3)
{
  ksar::test::TempDir dir;
  SmallSet f;
  CPrintSettings settings;
  settings.ePaper = EPrintPaper::A3;
  settings.eFit = EPrintFit::FitToPaper;
  std::vector<CPrintPageInput> inputs;
  // The plan is made from what the pages draw, in export order.
  CRecordingPageSink recording;
  f.set.MakeTotalDomPage(recording, nullptr);
  for (const auto& page : recording.GetPages())
    inputs.push_back(CPrintPageInput{page.nSequence,
                                     CDRect(0.0, 0.0, page.dPaperWidthMm * page.dSheetScale,
                                            page.dPaperHeightMm * page.dSheetScale),
                                     page.dSheetScale});
  const auto plan = MakePrintPlan(inputs, settings);
  ASSERT_EQ(plan.size(), 5U);
  CPdfPageSink sink(dir.File("print.pdf").c_str(), CRenderOptions(), &plan);
  f.set.MakeTotalDomPage(sink, nullptr);
  const auto sizes = PdfPageSizesMm(ksar::test::ReadAll(dir.File("print.pdf")));
  ASSERT_EQ(sizes.size(), 5U);
  for (const auto& [w, h] : sizes)
  {
    EXPECT_NEAR(w, 420.0, 0.01);
    EXPECT_NEAR(h, 297.0, 0.01);
  }
}

std::string Decimal(int n)
{
  CString text;
  text.Format("%d", n);
  return text.str();
}

// pdfinfo's "Page N size" lines of the pages from 1 to count.
std::string PageSizeLines(const std::string& path, int count)
{
  const std::string info = ksar::test::RunTool("pdfinfo", {"-f", "1", "-l", Decimal(count), path});
  std::string lines;
  const std::regex size(R"(Page +\d+ size:[^\n]*)");
  for (auto it = std::sregex_iterator(info.begin(), info.end(), size); it != std::sregex_iterator(); ++it)
    lines += it->str() + "\n";
  return lines;
}

std::vector<BYTE> PageRaster(const std::string& path, int page, const std::string& prefix)
{
  ksar::test::RunTool("pdftoppm", {"-r", "20", "-f", Decimal(page), "-l", Decimal(page), "-png",
                                   "-singlefile", path, prefix});
  const std::string bytes = ksar::test::ReadAll(prefix + ".png");
  return std::vector<BYTE>(bytes.begin(), bytes.end());
}

TEST(PageSinks, PdfPaintedByWorkersHasTheSerialPagesInOrder)
{
  for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"})
    if (ksar::test::FindProgramOnPath(tool).empty())
      GTEST_SKIP() << "poppler-utils (" << tool << ") are not installed";
  ksar::test::TempDir dir;
  SmallSet f;
  const std::string serial = dir.File("serial.pdf"), parallel = dir.File("parallel.pdf"),
                    two = dir.File("two.pdf");
  for (const auto& [path, workers] : {std::pair{serial, 1}, std::pair{parallel, 3}, std::pair{two, 2}})
  {
    CPdfPageSink sink(path.c_str(), CRenderOptions(), nullptr, workers);
    f.set.MakeTotalDomPage(sink, nullptr);
    EXPECT_EQ(sink.GetPageCount(), 5);
  }
  // The document takes the pages in order whichever worker painted them: the same bytes.
  EXPECT_EQ(ksar::test::ReadAll(parallel), ksar::test::ReadAll(serial));
  EXPECT_EQ(ksar::test::ReadAll(two), ksar::test::ReadAll(serial));
  // Five pages of 841 x 594 mm: 2383.94 x 1683.78 pt.
  const std::string sizes = PageSizeLines(serial, 5);
  EXPECT_EQ(std::count(sizes.begin(), sizes.end(), '\n'), 5) << sizes;
  EXPECT_NE(sizes.find("2383.94 x 1683.78 pts"), std::string::npos) << sizes;
  EXPECT_EQ(PageSizeLines(parallel, 5), sizes);
  EXPECT_NE(ksar::test::RunTool("pdfinfo", {parallel}).find("Pages:           5"), std::string::npos);
  for (int page = 1; page <= 5; ++page)
  {
    const std::string n = Decimal(page);
    const std::string text = ksar::test::RunTool("pdftotext", {"-f", n, "-l", n, serial, "-"});
    EXPECT_NE(text.find("쪽" + n), std::string::npos) << text;
    EXPECT_EQ(ksar::test::RunTool("pdftotext", {"-f", n, "-l", n, parallel, "-"}), text) << "page " << n;
    const CPngComparison same =
        ComparePngImages(PageRaster(serial, page, dir.File("s" + n)),
                         PageRaster(parallel, page, dir.File("p" + n)), CPngTolerance{0, 0.0});
    EXPECT_TRUE(same.bMatches) << "page " << n << ": " << same.strMessage.str();
  }
}

// The small set with its second page drawn after the others, where the sink holds places.
class CSecondPageLast : public CDrawStd
{
public:
  BOOL IsDrawnAfterTheOthers(LONG page) override { return page == 2; }
};

TEST(PageSinks, APageDrawnAfterTheOthersKeepsItsPlace)
{
  for (const char* tool : {"pdfinfo", "pdftotext"})
    if (ksar::test::FindProgramOnPath(tool).empty())
      GTEST_SKIP() << "poppler-utils (" << tool << ") are not installed";
  ksar::test::TempDir dir;
  SmallSet inOrder;
  const std::string serial = dir.File("serial.pdf");
  {
    CPdfPageSink sink(serial.c_str(), CRenderOptions(), nullptr, 1);
    inOrder.set.MakeTotalDomPage(sink, nullptr);
  }
  // Drawn 1, 3, 4, 5 and then 2, on one worker and on two: the pages of the in-order export, in its
  // order, and the same file for both.
  std::string placedBytes;
  for (const int workers : {1, 2})
  {
    CSecondPageLast set;
    std::vector<LONG> drawn;
    set.GetPageMng().AddOnePage(new CBorderPage(3, 100.0, &drawn), "A", &set);
    set.GetPageMng().AddOnePage(new CBorderPage(2, 50.0, &drawn), "B", &set);
    set.GetPageMng().AssignStartPages();
    const std::string path = dir.File("placed" + Decimal(workers) + ".pdf");
    CPdfPageSink sink(path.c_str(), CRenderOptions(), nullptr, workers);
    set.MakeTotalDomPage(sink, nullptr);
    EXPECT_EQ(sink.GetPageCount(), 5);
    EXPECT_EQ(drawn, (std::vector<LONG>{1, 3, 4, 5, 2}));
    if (workers == 1)
      placedBytes = ksar::test::ReadAll(path);
    else
      EXPECT_EQ(ksar::test::ReadAll(path), placedBytes);
    for (int page = 1; page <= 5; ++page)
    {
      const std::string n = Decimal(page);
      const std::string text = ksar::test::RunTool("pdftotext", {"-f", n, "-l", n, serial, "-"});
      EXPECT_NE(text.find("쪽" + n), std::string::npos) << text;
      EXPECT_EQ(ksar::test::RunTool("pdftotext", {"-f", n, "-l", n, path, "-"}), text)
          << workers << " workers, page " << n;
    }
  }

  // A place held and never filled is left out; a page for a place never held is refused.
  const std::string held = dir.File("held.pdf");
  CSkedra canvas;
  canvas.LineTo(0.0, 0.0, 100.0, 50.0);
  canvas.SetTextHeight(10.0);
  CPdfWriter writer(2);
  writer.Begin(held.c_str());
  const int first = writer.HoldPlace();
  const int second = writer.HoldPlace();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  canvas.TextOut(10.0, 20.0, "셋째");
  writer.AddPage(canvas, 100.0, 50.0, CDRect(), CRenderOptions());
  EXPECT_THROW(writer.AddPageAt(2, canvas, 100.0, 50.0, CDRect(), CRenderOptions()), CRenderException);
  CSkedra firstCanvas;
  firstCanvas.SetTextHeight(10.0);
  firstCanvas.TextOut(10.0, 20.0, "첫째");
  writer.AddPageAt(first, firstCanvas, 100.0, 50.0, CDRect(), CRenderOptions());
  EXPECT_EQ(writer.GetPageCount(), 2);
  writer.Commit();
  EXPECT_NE(ksar::test::RunTool("pdfinfo", {held}).find("Pages:           2"), std::string::npos);
  EXPECT_NE(ksar::test::RunTool("pdftotext", {"-f", "1", "-l", "1", held, "-"}).find("첫째"),
            std::string::npos);
  EXPECT_NE(ksar::test::RunTool("pdftotext", {"-f", "2", "-l", "2", held, "-"}).find("셋째"),
            std::string::npos);
}

// The pages one thread paints share their fonts and the lines shaped on earlier pages: each page
// looks as it does alone in a document of its own, and shows its own texts.
TEST(PageSinks, PdfPagesSharingTheirFontsLookAsEachAlone)
{
  for (const char* tool : {"pdftotext", "pdftoppm"})
    if (ksar::test::FindProgramOnPath(tool).empty())
      GTEST_SKIP() << "poppler-utils (" << tool << ") are not installed";
  ksar::test::TempDir dir;
  const char* const own[3] = {"첫째", "둘째", "셋째"};
  std::vector<CSkedra> pages(3);
  for (int i = 0; i < 3; ++i)
  {
    pages[i].Rectangle(0, 0, 200, 100);
    pages[i].TextOut(20, 70, "공통 제목"); // the same line on every page
    pages[i].TextOut(20, 30 + 10 * i, own[i]);
  }
  const auto write = [&](const std::string& path, int first, int count)
  {
    CPdfWriter writer(1);
    writer.Begin(path.c_str());
    for (int i = first; i < first + count; ++i)
      writer.AddPage(pages[i], 210.0, 120.0, CDRect(), CRenderOptions());
    writer.Commit();
  };
  const std::string all = dir.File("all.pdf");
  write(all, 0, 3);
  for (int i = 0; i < 3; ++i)
  {
    const std::string n = Decimal(i + 1), alone = dir.File("alone" + n + ".pdf");
    write(alone, i, 1);
    const std::string text = ksar::test::RunTool("pdftotext", {"-f", n, "-l", n, all, "-"});
    EXPECT_NE(text.find("공통 제목"), std::string::npos) << text;
    EXPECT_NE(text.find(own[i]), std::string::npos) << text;
    EXPECT_EQ(text, ksar::test::RunTool("pdftotext", {alone, "-"}));
    const CPngComparison same =
        ComparePngImages(PageRaster(all, i + 1, dir.File("a" + n)), PageRaster(alone, 1, dir.File("b" + n)),
                         CPngTolerance{0, 0.0});
    EXPECT_TRUE(same.bMatches) << "page " << n << ": " << same.strMessage.str();
  }
}

// A stopped export (the sink dropped before its end) leaves the earlier file as it was and no worker
// behind.
TEST(PageSinks, AStoppedPdfExportKeepsTheEarlierFile)
{
  ksar::test::TempDir dir;
  const std::string path = dir.File("set.pdf");
  {
    std::ofstream earlier(path);
    earlier << "earlier";
  }
  SmallSet f;
  for (int workers : {1, 2})
  {
    CPdfPageSink sink(path.c_str(), CRenderOptions(), nullptr, workers);
    sink.Begin(CPageSetInfo{"set", 5});
    CSkedra canvas;
    canvas.Rectangle(0, 0, 100, 100);
    for (int i = 0; i < 3; ++i)
      sink.Page("k", i + 1, "t", canvas, 100.0, 100.0, 1.0);
  }
  EXPECT_EQ(ksar::test::ReadAll(path), "earlier");
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()),
      1);
}

TEST(PageSinks, PngSinkWritesOnePicturePerPage)
{
  ksar::test::TempDir dir;
  SmallSet f;
  CRenderOptions options;
  options.dDpi = 10.0;
  CPngPageSink sink(dir.Path().string().c_str(), "p", options);
  f.set.MakeTotalDomPage(sink, nullptr);
  ASSERT_EQ(sink.GetFiles().size(), 5U);
  EXPECT_EQ(std::filesystem::path(sink.GetFiles()[0].GetString()).filename(), "p001.png");
  for (const CString& file : sink.GetFiles())
  {
    const std::string bytes = ksar::test::ReadAll(file.GetString());
    ASSERT_GT(bytes.size(), 24U);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    auto be32 = [&](std::size_t at) {
      return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
             (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    // The sheet at 10 dpi: 841 x 594 mm.
    EXPECT_NEAR(be32(16), 841.0 / 25.4 * 10.0, 1.0);
    EXPECT_NEAR(be32(20), 594.0 / 25.4 * 10.0, 1.0);
  }
}

} // namespace
