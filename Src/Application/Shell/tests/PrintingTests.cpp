// Printing of the 2-D view through a PDF: the sheets in sequence order at the print plan's paper
// sizes with their titles, and print direct without a printer.
#include "ViewCoreRig.h"

#include "TempDir.h"
#include "ToolOutput.h"

#include "DrawStd.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace view2d;
using ksar::test::CFakePage;
using ksar::test::CViewCoreRig;
using ksar::test::RunTool;

namespace
{
// Two sheets: an A1 border across, and a tall sheet without border with its title as a text.
std::vector<ksar::test::CFakeCategory> TwoSheets()
{
  return {{"평면도", {1}}, {"단면도", {1}}};
}

void MakeSecondSheetTall(CViewCoreRig& rig)
{
  auto* pPage = dynamic_cast<CFakePage*>(rig.drawings->m_set.GetPageMng().GetPage(1));
  ASSERT_NE(pPage, nullptr);
  pPage->m_bBorder = false;
  pPage->m_nBlocks = 0;
  CDrawStd* pSet = &rig.drawings->m_set;
  pPage->onDraw = [pSet]
  {
    CSkedra* pCanvas = pSet->GetSkedra(pSet->m_nCurPage);
    pCanvas->Rectangle(0, 0, 400 * 100, 1000 * 100);
    pCanvas->SetTextHeight(2000);
    pCanvas->TextOut(5000, 50000, "TALL SECTION");
  };
}

} // namespace

TEST(Printing, TheSheetsBecomeOnePdfPageEachAtTheirPaperWithTheirTitles)
{
  if (ksar::test::FindProgramOnPath("pdfinfo").empty() || ksar::test::FindProgramOnPath("pdftotext").empty())
    GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) are not installed";
  CViewCoreRig rig(TwoSheets());
  MakeSecondSheetTall(rig);
  ksar::test::TempDir dir;
  const std::string path = (dir.Path() / "sheets.pdf").string();
  CString error;
  ASSERT_TRUE(rig.Core().WritePrintPdf(path.c_str(), error)) << error.GetString();

  const std::string info = RunTool("pdfinfo", {"-f", "1", "-l", "2", path});
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    1 size:  2383.94 x 1683.78 pts"), std::string::npos) << info; // A1 across
  EXPECT_NE(info.find("Page    2 size:  1683.78 x 2383.94 pts"), std::string::npos) << info; // A1 upright
  const std::string first = RunTool("pdftotext", {"-f", "1", "-l", "1", path, "-"});
  const std::string second = RunTool("pdftotext", {"-f", "2", "-l", "2", path, "-"});
  EXPECT_NE(first.find("평면도 1"), std::string::npos) << first;
  EXPECT_NE(second.find("TALL SECTION"), std::string::npos) << second;
  // The tall sheet, 400 x 1000 mm at 1/100, is taller than the upright A1's 841 mm: fitted whole,
  // not clipped, at min(594 / 40000, 841 / 100000) = 0.00841 mm per unit, 1/118.9.
  CString strScale;
  ASSERT_TRUE(rig.Core().WritePrintPdf(path.c_str(), error, &strScale)) << error.GetString();
  EXPECT_EQ(strScale, "인쇄 축척 1/100 ~ 1/119 (841 x 594 mm 용지, 도면 전체를 용지에 맞춤)");
}

TEST(Printing, WithoutADrawingSetTheViewsCanvasIsTheOnePage)
{
  CViewCoreRig rig;
  rig.doc.SetDrawingSetLink(nullptr);
  rig.View().GetSkedra()->Rectangle(0, 0, 420, 297);
  ksar::test::TempDir dir;
  const std::string path = (dir.Path() / "canvas.pdf").string();
  CString error;
  ASSERT_TRUE(rig.Core().WritePrintPdf(path.c_str(), error)) << error.GetString();
  EXPECT_GT(std::filesystem::file_size(path), 0u);
}

TEST(Printing, PrintDirectWithoutASpoolerKeepsThePdfBesideTheProjectAndNamesIt)
{
  CViewCoreRig rig(TwoSheets());
  ksar::test::TempDir dir;
  const std::string project = (dir.Path() / "현장A.nvk").string();
  rig.doc.SetPathName(project.c_str());
  rig.Core().m_strSpoolerFolder = (dir.Path() / "no-spooler").string().c_str();
  EXPECT_TRUE(rig.Core().OnCommand(kPrintDirect));
  const std::filesystem::path pdf = dir.Path() / "현장A.pdf";
  EXPECT_TRUE(std::filesystem::exists(pdf));
  ASSERT_FALSE(rig.surface.m_messages.empty());
  // The message names the file and the scale: both A1 sheets at their 1/100 on A1.
  EXPECT_EQ(rig.surface.m_messages.back(), CString("프린터가 없어 PDF 파일로 저장했습니다: ") +
                                               pdf.string().c_str() +
                                               " - 인쇄 축척 1/100 (841 x 594 mm 용지, 도면 축척 그대로)");
}
