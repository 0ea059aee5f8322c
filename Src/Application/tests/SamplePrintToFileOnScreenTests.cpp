// A sample's whole drawing set printed as 도면출력 prints it: the toolkit's print dialog, its file
// printer and A4 paper across, every sheet placed by the program's printout. The PDF the print
// framework writes has one A4 page per sheet, and every sheet is whole on its page: its outer lines
// drawn inside the page on all four sides and every word of it (the title block's right columns
// among them) on the page. The pages are kept as pictures.
#include "GuiTestSession.h"
#include "PrintToFile.h"
#include "Screenshot.h"
#include "ToolkitAssertions.h"

#include "RecordingFrameSurface.h"

#include "View2D/KsarViewCore.h"
#include "Views/SheetPrintout.h"

#include "Document/KsarDoc.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Set/KsarOutDrawStd.h"

#include "MessageBox.h"
#include "TempDir.h"
#include "Units/LengthUnits.h"
#include "ToolOutput.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/print.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using ksar::test::RunTool;

constexpr int kDpi = 100;
// A4 across, in points as poppler reports it.
constexpr double kA4WidthPt = 841.89, kA4HeightPt = 595.28;

// A number written by a tool, read locale-free; 0 when it is none.
double Number(const std::string& text)
{
  double d = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), d);
  return d;
}

CString Count(std::size_t n)
{
  CString text;
  text.Format("%d", static_cast<int>(n));
  return text;
}

// A grey page of pdftoppm's PGM output.
struct CGreyPage
{
  int nWidth = 0, nHeight = 0;
  std::string pixels;
  bool IsDark(int x, int y) const
  {
    return x >= 0 && y >= 0 && x < nWidth && y < nHeight &&
           static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * nWidth + x]) < 160;
  }
};

CGreyPage ReadPgm(const fs::path& file)
{
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string data = bytes.str();
  std::smatch header;
  CGreyPage page;
  if (std::regex_search(data, header, std::regex(R"(^P5\s+(\d+)\s+(\d+)\s+\d+\s)")))
  {
    page.nWidth = static_cast<int>(Number(header[1]));
    page.nHeight = static_cast<int>(Number(header[2]));
    page.pixels = data.substr(static_cast<std::size_t>(header.length(0)));
  }
  return page;
}

// The darkest share (0-1) of the span lo..hi along the lines of the page (columns when bColumn, else
// rows) from nFrom to nTo, both included: whether an outer line of the sheet is drawn there.
double DarkestLine(const CGreyPage& page, bool bColumn, int nFrom, int nTo, int lo, int hi)
{
  double dBest = 0.0;
  for (int at = std::min(nFrom, nTo); at <= std::max(nFrom, nTo); ++at)
  {
    int nDark = 0;
    for (int i = lo; i < hi; ++i)
      nDark += page.IsDark(bColumn ? at : i, bColumn ? i : at) ? 1 : 0;
    dBest = std::max(dBest, hi > lo ? static_cast<double>(nDark) / (hi - lo) : 0.0);
  }
  return dBest;
}

// A box on the page in mm from its upper-left corner.
struct CPageBox
{
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The sheet's drawn extent on the printed page: drawing units to the sheet's paper through its plan,
// the paper onto the page at the reduction the printout used, from the page's upper-left corner.
CPageBox ExtentOnPage(const CPrintJob::CSheet& sheet, const CPrintFit& fit)
{
  const CDRect e = sheet.canvas.GetExtRect();
  const CPrintPlanPage& plan = sheet.plan;
  const double r = fit.dReduction;
  const auto x = [&](double dx) { return (dx * plan.dScale + plan.dOffsetXMm) * r; };
  const auto y = [&](double dy) { return (plan.dPaperHeightMm - (dy * plan.dScale + plan.dOffsetYMm)) * r; };
  return {x(e.left), y(e.bottom), x(e.right), y(e.top)};
}
} // namespace

TEST(SamplePrintToFileOnScreen, EverySheetOfTheSetPrintsWholeOnA4)
{
  CGuiTestSession::Get();
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CKsarDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument((std::string(KSAR_SAMPLE_DIR) + "/Sample1.nvk").c_str()));
  CKsarOutDrawStd& drawings = *doc.m_pOutDrawStd;
  drawings.m_pOptionStd->MakeDrawingOption(-1);
  drawings.MakePageInfo();
  CRecordingSurface surface;
  surface.m_pDoc = &doc;
  CKsarViewCore core(doc, surface);
  auto* pFrame = new wxFrame(nullptr, wxID_ANY, "print", wxPoint(20, 20), wxSize(400, 300));
  pFrame->Show();

  ksar::test::TempDir dir;
  const fs::path pdf = dir.Path() / "sheets.pdf";
  wxPrintData paper;
  paper.SetPaperId(wxPAPER_A4);
  paper.SetOrientation(wxLANDSCAPE);
  AimAtPrintToFile(paper, pdf.string());
  wxPrintDialogData data(paper);
  wxPrinter printer(&data);
  CSheetPrintout printout(core);
  {
    const CFailOnToolkitAssertion assertions;
    const CPrintDialogConfirmer confirm;
    ASSERT_TRUE(printer.Print(pFrame, &printout, true)) << "error " << wxPrinter::GetLastError();
    EXPECT_EQ(confirm.GetConfirmedPrinter(), "Print to File");
    EXPECT_EQ(assertions.GetCount(), 0);
  }
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(50);
  const CPrintJob& job = printout.GetJob();
  ASSERT_GT(job.sheets.size(), 10u) << "the sample's set";
  ASSERT_EQ(printout.GetFits().size(), job.sheets.size());
  ASSERT_TRUE(fs::exists(pdf));

  const std::string info = RunTool("pdfinfo", {"-l", "9999", pdf.string()});
  EXPECT_NE(info.find(std::string("Pages:           ") + Count(job.sheets.size()).GetString()),
            std::string::npos)
      << info;
  RunTool("pdftoppm", {"-gray", "-r", Count(kDpi).GetString(), pdf.string(), (dir.Path() / "page").string()});
  RunTool("pdftoppm", {"-png", "-r", "40", pdf.string(), ShotPath("sample-print-a4").GetString()});
  const std::string words = RunTool("pdftotext", {"-bbox", pdf.string(), "-"});
  const std::string strPageTag = R"re(<page width="([\d.]+)" height="([\d.]+)">)re";
  const std::string strWordTag =
      R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)<)re";
  const std::regex tags(strPageTag + "|" + strWordTag);
  // The words of each page, in points from the page's upper-left corner.
  std::vector<std::vector<std::pair<CPageBox, std::string>>> pageWords;
  for (std::sregex_iterator it(words.begin(), words.end(), tags), end; it != end; ++it)
  {
    const std::smatch& m = *it;
    if (m[1].matched)
    {
      EXPECT_NEAR(Number(m[1]), kA4WidthPt, 0.5);
      EXPECT_NEAR(Number(m[2]), kA4HeightPt, 0.5);
      pageWords.emplace_back();
    }
    else if (!pageWords.empty())
      pageWords.back().push_back({{Number(m[3]), Number(m[4]), Number(m[5]), Number(m[6])}, m[7]});
  }
  ASSERT_EQ(pageWords.size(), job.sheets.size());

  const double dPxPerMm = kDpi * kPointsPerMm / 72.0; // pixels of the raster at kDpi
  for (std::size_t n = 0; n < job.sheets.size(); ++n)
  {
    const CPrintFit& fit = printout.GetFits()[n];
    SCOPED_TRACE(("sheet " + Count(n + 1)).GetString());
    EXPECT_EQ(fit.nPageWidthMm, 297);
    EXPECT_EQ(fit.nPageHeightMm, 210);
    // Reduced whole from its paper: A1 (841 x 594 mm) fits A4 across at min(297 / 841, 210 / 594).
    EXPECT_TRUE(fit.bReduced);
    const CPageBox box = ExtentOnPage(job.sheets[n], fit);
    EXPECT_GE(box.left, -0.5);
    EXPECT_GE(box.top, -0.5);
    EXPECT_LE(box.right, 297.5);
    EXPECT_LE(box.bottom, 210.5);

    // pdftoppm numbers the pages with as many digits as the last one has.
    CString strName;
    if (job.sheets.size() >= 10)
      strName.Format("page-%02d.pgm", static_cast<int>(n + 1));
    else
      strName.Format("page-%d.pgm", static_cast<int>(n + 1));
    const CGreyPage page = ReadPgm(dir.Path() / strName.GetString());
    ASSERT_GT(page.nWidth, 0) << strName.GetString();
    const auto px = [&](double mm) { return static_cast<int>(std::lround(mm * dPxPerMm)); };
    // The sheet's outer lines where the printout placed them: on each side a line dark over most of
    // its length within 5 mm inside the drawn extent (the trim line on the paper's edge, else the
    // frame 3.5 mm inside it; a line along the page's edge is half cut off).
    const int nIn = px(5.0);
    const int nLeft = px(box.left), nRight = std::min(px(box.right), page.nWidth - 1);
    const int nTop = px(box.top), nBottom = std::min(px(box.bottom), page.nHeight - 1);
    EXPECT_GE(DarkestLine(page, true, nLeft, nLeft + nIn, nTop, nBottom), 0.5) << "the left line";
    EXPECT_GE(DarkestLine(page, true, nRight, nRight - nIn, nTop, nBottom), 0.5) << "the right line";
    EXPECT_GE(DarkestLine(page, false, nTop, nTop + nIn, nLeft, nRight), 0.5) << "the top line";
    EXPECT_GE(DarkestLine(page, false, nBottom, nBottom - nIn, nLeft, nRight), 0.5) << "the bottom line";
    // Every word on the page and inside the sheet's extent.
    EXPECT_FALSE(pageWords[n].empty());
    for (const auto& [word, text] : pageWords[n])
    {
      EXPECT_GE(word.left, box.left * kPointsPerMm - 1.0) << text;
      EXPECT_LE(word.right, std::min(box.right * kPointsPerMm, kA4WidthPt) + 1.0) << text;
      EXPECT_GE(word.top, box.top * kPointsPerMm - 1.0) << text;
      EXPECT_LE(word.bottom, std::min(box.bottom * kPointsPerMm, kA4HeightPt) + 1.0) << text;
    }
  }
  EXPECT_NE(DescribePrintFits(printout.GetFits()).Find("297 x 210 mm 용지, 도면 전체를 용지에 맞춤"), -1)
      << DescribePrintFits(printout.GetFits()).GetString();
}
