// The figures of the quantity workbook: which nodes get them by the site's switches, where the
// worker places them (the basis sheet's first page, the earthwork figure sheet after the account
// sheets with its framed pages), the font scale kept off the shared option object, and the two
// figure pages no output calls.
#include "Workbook/OutputFixture.h"

#include "Workbook/BMWorkbookWriter.h"

#include "Base/QnBaseBMStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"

#include "Fixture/DrawingEarthworkFixture.h"
#include "Fixture/DrawingSectionFixture.h"
#include "Fixture/DrawingSiteFixture.h"

#include "Control/XLControl.h"
#include "PelmoOptionStd.h"
#include "Skedra/Skedra.h"
#include "Viewer/WmfViewerDlg.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace ksar::test;

namespace
{

const BMTREE_INFO* FindNode(COutputFixture& f, int nType, const char* strPart)
{
  // Looks at nodes of the first site object and returns the first match. The pointer refers to the
  // report's own node, so it is valid no longer than the fixture.
  for (const BMTREE_INFO* pNode : f.AllNodes())
    if (pNode->nType == nType && pNode->nIdxObj == 0 && pNode->strTitle.Find(strPart) >= 0)
      return pNode;
  return nullptr;
}

CKsarOptBMData& Options(COutputFixture& f)
{
  return *f.project.Site(0)->GetPtrTmpOptBMData();
}

std::vector<CString> SheetNames(const CXLControl& xl)
{
  // Names are in workbook order, which the sheet order checks rely on.
  std::vector<CString> names;
  for (int i = 0; i < xl.GetWorkbook()->GetSheetCount(); ++i)
    names.push_back(xl.GetWorkbook()->GetSheet(i)->GetName());
  return names;
}

const CSheetData* Sheet(const CXLControl& xl, const CString& name)
{
  // A missing sheet gives null, so callers can test for it before reading cells.
  const int n = xl.GetWorkbook()->FindSheet(name);
  return n < 0 ? nullptr : xl.GetWorkbook()->GetSheet(n);
}

// The report over the drawing site: walls, struts, single stands, a deck and earthwork sections.
struct CDrawingReport : public CReportFixture
{
  CDrawingReport() : CReportFixture(1, false)
  {
    // The members have to be in the project before the output objects are made and computed, and
    // the windows come last because they show the built result.
    AddDrawingSite(project, 0);
    AddDrawingStruts(project, 0);
    AddDrawingLevelMembers(project, 0);
    AddDrawingLevelSingleStands(project, 0);
    AddDrawingDeck(project, 0);
    const CDrawingSection section = AddDrawingSection(project, 0);
    // Only noted here, since a fatal check cannot be used in a constructor. The test that needs
    // the sections asserts the flag.
    bSections = !AddDrawingEarthwork(project, 0, section).empty();
    root.MakeTmpOutBMObj();
    ComputeAndBuild();
    CreateWindows();
  }
  bool bSections = false;
};

// Height of the tallest text on the canvas, or 0 when it has none. Comparing it between two
// canvases shows whether a text scale was applied.
double MaxTextHeight(const CSkedraBase& canvas)
{
  double h = 0.0;
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkText* pText = e.As<CSkText>())
      h = std::max(h, pText->dHeight);
  return h;
}

TEST(BMWorkbookFigures, TheSiteSwitchesDecideWhichNodesGetFigures)
{
  COutputFixture f;
  const BMTREE_INFO* pBasis = FindNode(f, BMTREE_INFO::kBasis, "흙막이공 산출근거");
  const BMTREE_INFO* pAccount = FindNode(f, BMTREE_INFO::kAccount, "");
  ASSERT_NE(pBasis, nullptr);
  ASSERT_NE(pAccount, nullptr);
  {
    // The job keeps the order of the requested nodes, so index 0 is the basis node and index 1 the
    // account node.
    const CBMWorkbookJob job = f.pDlg->MakeWorkbookJob({pBasis, pAccount}, "");
    const CBMWorkbookNode& basis = job.nodes[0];
    EXPECT_TRUE(basis.bFigurePage);
    ASSERT_EQ(basis.figures.size(), 2u) << "the plan and, under 20 walls, the developed elevation";
    EXPECT_EQ(basis.figures[0].nRow, 4);
    EXPECT_EQ(basis.figures[0].strTitle, "[ 평 면 도 ]");
    EXPECT_EQ(basis.figures[1].nRow, 30);
    EXPECT_EQ(basis.figures[1].strTitle, "[ 종 단 면 도 ]");
    const CBMWorkbookNode& account = job.nodes[1];
    ASSERT_EQ(account.figures.size(), 3u) << "one figure per earthwork section";
    for (size_t i = 0; i < 3; ++i)
    {
      // Pages are 50 rows long and the first one stays free of figures, so the sections start on
      // the fifth row of pages 1, 2 and 3: rows 54, 104 and 154.
      EXPECT_EQ(account.figures[i].nRow, 54 + 50 * static_cast<LONG>(i));
      CString title;
      title.Format("[ S%d ]", static_cast<int>(i));
      EXPECT_EQ(account.figures[i].strTitle, title);
      EXPECT_GT(account.figures[i].pCanvas->GetObjCount(), 10);
    }
    EXPECT_EQ(account.strFigureSheet, f.root.GetSheetName(0, 11));
  }
  // The switches are read while a job is made. The first job is not changed by them, so a second
  // one is made from the same nodes.
  Options(f).m_bOutFigTemp = FALSE;
  Options(f).m_bOutFigTogong = FALSE;
  const CBMWorkbookJob job = f.pDlg->MakeWorkbookJob({pBasis, pAccount}, "");
  EXPECT_FALSE(job.nodes[0].bFigurePage) << "no figures, no page left empty";
  EXPECT_TRUE(job.nodes[0].figures.empty());
  EXPECT_TRUE(job.nodes[1].figures.empty());
}

TEST(BMWorkbookFigures, TheEarthworkFigureSheetFollowsTheAccountSheetsWithFramedPages)
{
  COutputFixture f;
  const BMTREE_INFO* pBasis = FindNode(f, BMTREE_INFO::kBasis, "흙막이공 산출근거");
  const BMTREE_INFO* pAccount = FindNode(f, BMTREE_INFO::kAccount, "");
  ASSERT_NE(pAccount, nullptr);
  // The account node is requested first this time, so its sheets are expected before the basis
  // sheet.
  const CBMWorkbookJob job = f.pDlg->MakeWorkbookJob({pAccount, pBasis}, "");
  // The viewer is shared by all workbooks of the process. It is emptied so that the count of five
  // below comes from this workbook alone.
  CXLControl::GetWmfViewer()->ClearAll();
  CXLControl xl;
  ASSERT_TRUE(WriteBMWorkbook(xl, *f.root.m_pQnBaseBM, job, {}));
  const std::vector<CString> names = SheetNames(xl);
  const CString strFigures = job.nodes[0].strFigureSheet;
  // The checks below read up to names[4], so a shorter list must stop the test.
  ASSERT_GE(names.size(), 5u);
  EXPECT_EQ(names[1], job.nodes[0].strSheet + "(절토)");
  EXPECT_EQ(names[2], job.nodes[0].strSheet + "(면고르기)");
  EXPECT_EQ(names[3], strFigures) << "cut, levelling, figures at the node's place";
  EXPECT_EQ(names[4], job.nodes[1].strSheet);

  // The figures print in paper colours (dark on white), not in the screen's.
  EXPECT_TRUE(xl.GetWorkbook()->GetContext().render.bPaperColours);
  EXPECT_FALSE(xl.GetWorkbook()->GetContext().render.bMonochrome);

  const CSheetData& figures = *Sheet(xl, strFigures);
  ASSERT_EQ(figures.GetPictures().size(), 3u);
  for (size_t i = 0; i < 3; ++i)
  {
    const CSheetPicture& picture = figures.GetPictures()[i];
    EXPECT_EQ(picture.nRow, 54 + 50 * static_cast<LONG>(i));
    EXPECT_EQ(picture.nCol, 0);
    // A page of 50 rows less the four above the picture: rows 54 to 99 for the first section.
    EXPECT_EQ(picture.nRows, 46) << "to the end of its page";
    // The title cell stands two rows above its picture, so row 52 belongs to the picture at row
    // 54.
    ASSERT_NE(figures.FindCell(picture.nRow - 2, 13), nullptr);
  }
  EXPECT_EQ(figures.FindCell(52, 13)->strText, "[ S0 ]");
  ASSERT_NE(figures.FindCell(20, 0), nullptr);
  EXPECT_EQ(figures.FindCell(20, 0)->strText, strFigures) << "page 0 holds the title block";
  // A frame around each of the four pages: its bottom edge on the page's last row.
  for (LONG p = 0; p < 4; ++p)
    EXPECT_TRUE(std::any_of(figures.GetBorders().begin(), figures.GetBorders().end(),
                            [p](const CSheetBorderRecord& b)
                            { return b.edge == ESheetEdge::Bottom && b.range.nRow1 == 50 * p + 49; }))
        << "page " << p;

  const CSheetData& basis = *Sheet(xl, job.nodes[1].strSheet);
  ASSERT_EQ(basis.GetPictures().size(), 2u);
  EXPECT_EQ(basis.GetPictures()[0].nRow, 4);
  // The plan takes rows 4 to 25, which leaves room for the second title before row 30. The
  // elevation then fills rows 30 to 49.
  EXPECT_EQ(basis.GetPictures()[0].nRows, 22);
  EXPECT_EQ(basis.GetPictures()[1].nRow, 30);
  EXPECT_EQ(basis.GetPictures()[1].nRows, 20) << "the rest of the first page";
  EXPECT_EQ(basis.FindCell(2, 13)->strText, "[ 평 면 도 ]");
  const auto shown = CXLControl::GetWmfViewer()->GetFigures();
  // Three section figures and the basis sheet's two.
  ASSERT_EQ(shown.size(), 5u) << "every picture is in the viewer";
  // The nodes are written from the last to the first: the basis sheet's figures come first.
  EXPECT_EQ(shown[0].first, "[ 평 면 도 ]") << "under its title";
  // Index 2 follows the basis sheet's two figures and is therefore the first earthwork section.
  EXPECT_EQ(shown[2].first, "[ S0 ]");
}

TEST(BMWorkbookFigures, TheFontScaleChangesTheFigureButNeverTheSharedOptionObject)
{
  CDrawingReport f;
  CPelmoOptionStd option;
  // The root keeps a plain pointer to this local object. The option is destroyed before the
  // fixture, so the pointer is cleared at the end of the test.
  f.root.m_pOptionStd = &option;
  const CKsarOutBMObj& obj = *f.root.GetTempOutBMObj(0);
  CKsarOptBMData& options = *f.project.Site(0)->GetPtrTmpOptBMData();
  // The scale is a percentage: 100 leaves the text as it is and 150 makes it 1.5 times as high.
  options.m_dFontScaleTemp = 100.0;
  const auto plain = obj.PrepareTempFigures(&option);
  options.m_dFontScaleTemp = 150.0;
  const auto scaled = obj.PrepareTempFigures(&option);
  // Checked after both runs. A scale left behind in the shared object would also change whatever
  // is drawn with it next.
  EXPECT_EQ(option.GetScaleText(), 1.0);
  // Both lists must match in size and hold something before their canvases are compared by index.
  ASSERT_EQ(plain.size(), scaled.size());
  ASSERT_FALSE(plain.empty());
  EXPECT_NEAR(MaxTextHeight(*scaled[0].pCanvas), 1.5 * MaxTextHeight(*plain[0].pCanvas), 1e-6)
      << "the plan's texts follow the scale";
  EXPECT_DOUBLE_EQ(MaxTextHeight(*scaled[1].pCanvas), MaxTextHeight(*plain[1].pCanvas))
      << "the elevation's do not";
  f.root.m_pOptionStd = nullptr;
}

TEST(BMWorkbookFigures, TheFigurePagesNoOutputCallsStillDrawTheirFigures)
{
  COutputFixture f;
  const CKsarOutBMObj& obj = *f.root.GetTempOutBMObj(0);
  CXLControl xl;
  ASSERT_TRUE(xl.OpenXL("DravoExcelBM.dll", CString()));
  xl.SetActiveSheet(1);
  // The name is kept because DrawFirstPageTemp puts its figures on another sheet, and this one has
  // to be made active again afterwards.
  const CString strFirst = xl.GetSheetName();
  obj.DrawFirstPageTemp(&xl, strFirst, nullptr);
  const CSheetData* pTemp = Sheet(xl, f.root.GetSheetName(0, 4));
  ASSERT_NE(pTemp, nullptr);
  ASSERT_GE(pTemp->GetPictures().size(), 2u) << "the plan and the elevation at least";
  EXPECT_EQ(pTemp->GetPictures()[1].nRow, 54);

  // InsertFirstPageEarthWork gets no workbook argument and draws through the one attached to the
  // base object. The attachment is dropped right after the call because the workbook is local to
  // this test.
  f.root.m_pQnBaseBM->AttachExcel(&xl);
  ASSERT_TRUE(xl.SetActiveSheet(strFirst));
  obj.InsertFirstPageEarthWork(nullptr);
  f.root.m_pQnBaseBM->DiscardExcel();
  const CSheetData& sheet = *Sheet(xl, strFirst);
  // A single picture here also shows that the earlier call left this sheet alone.
  ASSERT_EQ(sheet.GetPictures().size(), 1u);
  EXPECT_EQ(sheet.GetPictures()[0].nRow, 5);
  EXPECT_EQ(sheet.GetPictures()[0].nCol, 6);
}

// The drawing site (walls, struts, single stands, deck, earthwork sections) through the whole output:
// each figure holds its works. With KSAR_BM_OUT set the workbook is kept there for looking at.
TEST(BMWorkbookFigures, TheDrawingSitesWorkbookShowsItsWorks)
{
  CDrawingReport f;
  ASSERT_TRUE(f.bSections);
  std::vector<const BMTREE_INFO*> nodes;
  // The outer loop runs over the titles, so the nodes come out in a fixed order whatever the
  // tree's order is: retaining works, deck, then the account node, which is chosen by type and not
  // by title.
  for (const char* part : {"- 흙막이공 산출근거", "- 복공 산출근거", ""})
    for (LONG k = 0; k < CKsarOutBMDlg::kKinds; ++k)
      for (INT_PTR i = 0; i < f.pDlg->GetArrBMTreeInfo(k)->GetSize(); ++i)
        if (const BMTREE_INFO* p = f.pDlg->GetArrBMTreeInfo(k)->GetAt(i);
            *part ? p->nType == BMTREE_INFO::kBasis && p->strTitle.Find(part) >= 0
                  : p->nType == BMTREE_INFO::kAccount)
          nodes.push_back(p);
  // The checks below address nodes by position, so a missing or additional match has to stop the
  // test here.
  ASSERT_EQ(nodes.size(), 3u);
  const CBMWorkbookJob job = f.pDlg->MakeWorkbookJob(nodes, "");
  // Plan, elevation; deck-plate plan, main-girder plan; one per earthwork section.
  ASSERT_EQ(job.nodes[0].figures.size(), 2u);
  ASSERT_EQ(job.nodes[1].figures.size(), 2u);
  ASSERT_FALSE(job.nodes[2].figures.empty());
  for (const CBMWorkbookNode& node : job.nodes)
    for (const CBMFigure& figure : node.figures)
      EXPECT_GT(figure.pCanvas->GetObjCount(), 20) << figure.strTitle;
  // Writing the file is optional. When the variable is unset or empty, the test ends with the
  // canvas checks above.
  if (const char* out = std::getenv("KSAR_BM_OUT"); out && *out)
  {
    CXLControl xl;
    ASSERT_TRUE(WriteBMWorkbook(xl, *f.root.m_pQnBaseBM, job, {}));
    std::filesystem::create_directories(out);
    xl.SaveAs((std::filesystem::path(out) / "quantity-figures.xlsx").c_str());
  }
}

TEST(BMWorkbookFigures, GetScaleFitsTheExtentIntoTheBox)
{
  CQnBaseBMStd base;
  CSkedra canvas;
  // An empty canvas has no extent to divide by and gives 0 instead of a scale.
  EXPECT_EQ(base.GetScale(canvas, 490.0, 550.0), 0.0);
  canvas.Rectangle(0.0, 0.0, 49000.0, 11000.0);
  // The smaller of the two ratios counts: 490 / 49000 = 0.01 for the width against 550 / 11000 =
  // 0.05 for the height.
  EXPECT_DOUBLE_EQ(base.GetScale(canvas, 490.0, 550.0), 0.01);
  canvas.Rectangle(0.0, 0.0, 1000.0, 110000.0);
  // The second rectangle adds to the extent, which is now 49000 by 110000. The height decides with
  // 550 / 110000 = 0.005, while the width still gives 0.01.
  EXPECT_DOUBLE_EQ(base.GetScale(canvas, 490.0, 550.0), 0.005);
  // Zero is what GetScale returns for an empty canvas, so passing it on must leave the canvas with
  // the scale of a new one.
  base.SetSkedraValue(canvas, 0.0);
  EXPECT_EQ(canvas.GetScaleDim(), CSkedra().GetScaleDim()) << "an unusable scale is ignored";
}

} // namespace
