// The PDF and PNG page sinks over a small drawing set: page count and paper size of the PDF, a print
// plan fitted to A3, and one picture per page.
#include "DrawStd.h"
#include "Numbers.h"
#include "PdfPageSink.h"
#include "PngPageSink.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace
{

// A part of count pages at the scale: the border and one line across the sheet.
class CBorderPage : public CDrawPage
{
public:
  CBorderPage(LONG count, double scale) : m_nCount(count) { m_dScale = scale; }
  LONG CountPages() override { return m_nPage = m_nCount; }
  BOOL DrawPage() override
  {
    const LONG n = GetOwner()->m_nCurPage;
    CSkedra* page = GetOwner()->GetSkedra(n);
    CSkedra child(page);
    GetOwner()->GetZoraz().Add(&child, n, m_dScale, CString(), "P-", "sheet", 0, CString(), TRUE);
    child.LineTo(100.0 * m_dScale, 100.0 * m_dScale, 700.0 * m_dScale, 500.0 * m_dScale);
    *page << child;
    return TRUE;
  }

private:
  LONG m_nCount;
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
