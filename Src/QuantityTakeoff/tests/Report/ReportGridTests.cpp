// Showing a node in the report's previews: the message cell, the summary's titles, merges and
// widths, the basis lines, the earthwork account; and the computation's refusals and notes.
#include "Report/ReportFixture.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"

#include "MessageBox.h"
#include "Record/BMFormula.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

// One site is computed, its node lists built and the windows created before a test body starts, so
// a test can pass a node straight to SetDataInit and read the grid.
struct CShownReport : public CReportFixture
{
  CShownReport() : CReportFixture(1)
  {
    ComputeAndBuild();
    CreateWindows();
  }
  // Titles are compared in list order and the first match wins. The pointer belongs to the
  // dialog's list, so it must not be held across a rebuild of the nodes.
  BMTREE_INFO* Node(LONG nKind, const char* strTitle)
  {
    const CBMTreeInfoList& list = *pDlg->GetArrBMTreeInfo(nKind);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
      if (list[i]->strTitle == strTitle)
        return list[i];
    // gtest's fatal ASSERT macros need a function returning void. Here a miss is recorded as a
    // non-fatal failure and null goes back to the caller.
    ADD_FAILURE() << "no node " << strTitle;
    return nullptr;
  }
  // Members are initialized before the constructor's body, so the recorder already receives the
  // boxes when ComputeAndBuild runs, and no real box can stop the test.
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
};

TEST(BMReportGrid, AHeadingShowsOneMessageCell)
{
  CShownReport f;
  // A heading has no list of its own to lay out, which is what brings up the message cell. The
  // last argument picks the preview grid, 0 here.
  f.pDlg->SetDataInit(f.Node(1, "흙막이공"), 0);
  const CGridCtrlMng& grid = f.pDlg->GetGrid(0);
  EXPECT_EQ(grid.GetRowCount(), 1);
  EXPECT_EQ(grid.GetColumnCount(), 1);
  EXPECT_EQ(grid.GetTextMatrix(0, 0), "출력 할 데이터가 없습니다.");
  EXPECT_EQ(grid.GetColumnWidth(0), 600);
  EXPECT_EQ(grid.GetRowHeight(0), 50);
  EXPECT_EQ(f.pDlg->GetShownNode(0)->strTitle, "흙막이공");
  f.pDlg->SetGridMessage(0, "");
  EXPECT_EQ(grid.GetTextMatrix(0, 0), "출력 할 데이터가 없습니다.") << "an empty text changes nothing";
}

TEST(BMReportGrid, ASummaryHasItsTitlesMergedColumnsAndWidths)
{
  CShownReport f;
  const BMTREE_INFO* pNode = f.Node(0, "가시설1 - 전체 수량집계");
  f.pDlg->SetDataInit(const_cast<BMTREE_INFO*>(pNode), 0);
  // The reference stays good for the whole test: the second SetDataInit below refills this same
  // grid.
  const CGridCtrlMng& grid = f.pDlg->GetGrid(0);
  ASSERT_EQ(grid.GetRowCount(), 1 + pNode->pArrBMSumString->GetSize());
  // Four text columns, then the site's column and the total.
  ASSERT_EQ(grid.GetColumnCount(), 6);
  // The first two titles are equal because both cells belong to one merged title. Each still
  // returns the text when read by itself.
  const char* const titles[] = {"공종", "공종", "규격", "단위", "가시설1", "계"};
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(grid.GetTextMatrix(0, c), titles[c]) << c;
  // Cell (0, 1) reports (0, 0) as its origin, so the title spans columns 0 and 1.
  EXPECT_EQ(grid.GetMergeOrigin(0, 1), CCellID(0, 0));
  // Each column keeps at least its usual width and holds its longest text whole.
  const int widths[] = {100, 110, 130, 100, 100, 100};
  for (int c = 0; c < 6; ++c)
  {
    EXPECT_GE(grid.GetColumnWidth(c), widths[c]) << c;
    // The comparison is strict and takes in the title row: a column exactly as wide as its text
    // would leave no room for the cell's margins.
    for (int r = 0; r < grid.GetRowCount(); ++r)
      EXPECT_GT(grid.GetColumnWidth(c), grid.GetTextExtent(grid.GetTextMatrix(r, c)).cx) << r << "," << c;
  }
  // The rows in list order, quantities with three decimals.
  const CBMSumString& first = *pNode->pArrBMSumString->GetAt(0);
  // Row 0 holds the titles, so list entry i is grid row i + 1. Column 3 is the unit and column 4
  // the first site's quantity.
  EXPECT_EQ(grid.GetTextMatrix(1, 3), first.m_strUnit);
  CString q;
  q.Format("%.3f", first.m_dArrQuantity[0]);
  EXPECT_EQ(grid.GetTextMatrix(1, 4), q);
  // A summary of one blank row (the site has no instruments) shows the message instead.
  BMTREE_INFO* pBlank = nullptr;
  const CBMTreeInfoList& kind6 = *f.pDlg->GetArrBMTreeInfo(6);
  // The search stops at the first blank summary of kind 6. Headings are passed over by type before
  // their lists are looked at.
  for (INT_PTR i = 0; i < kind6.GetSize() && !pBlank; ++i)
    if (kind6[i]->nType == BMTREE_INFO::kSummary && f.pDlg->CheckEmptyTreeInfoSum(kind6[i]))
      pBlank = kind6[i];
  ASSERT_NE(pBlank, nullptr);
  // Shown over the six-column summary, so the grid has to shrink to one cell and drop the old
  // layout.
  f.pDlg->SetDataInit(pBlank, 0);
  EXPECT_EQ(grid.GetColumnCount(), 1);
  EXPECT_EQ(grid.GetTextMatrix(0, 0), "출력 할 데이터가 없습니다.");
}

TEST(BMReportGrid, ABasisShowsItsLinesWithShadedSubtotals)
{
  CShownReport f;
  const BMTREE_INFO* pNode = f.Node(1, "가시설1 - 흙막이공 산출근거");
  f.pDlg->SetDataInit(const_cast<BMTREE_INFO*>(pNode), 0);
  const CGridCtrlMng& grid = f.pDlg->GetGrid(0);
  const CBMStringList& lines = *pNode->pArrBMString;
  ASSERT_EQ(grid.GetRowCount(), 1 + lines.GetSize());
  ASSERT_EQ(grid.GetColumnCount(), 6);
  const char* const titles[] = {"공 종", "규 격", "산 출 식", "수 량", "단 위", "비 고"};
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(grid.GetTextMatrix(0, c), titles[c]) << c;
  EXPECT_EQ(grid.GetColumnWidth(0), 200);
  bool bSubtotal = false;
  for (INT_PTR i = 0; i < lines.GetSize(); ++i)
  {
    const CBMString& line = *lines[i];
    const int r = static_cast<int>(i) + 1;
    // Shading is read as a difference from the grid's default background, so the test does not
    // depend on the shade itself.
    const bool bShaded = grid.GetItemBkColour(r, 0) != grid.GetTextBkColor();
    // Headings and subtotals are both shaded; item lines keep the default background.
    EXPECT_EQ(bShaded, line.m_nKind != CBMString::Kind::Item) << r;
    // For a heading just the shading is checked, as the quantity checks below apply to items and
    // subtotals.
    if (line.m_nKind == CBMString::Kind::Heading)
      continue;
    CString q;
    q.Format("%.3f", line.m_dResult);
    EXPECT_EQ(grid.GetTextMatrix(r, 3), q) << r;
    // DT_RIGHT is a non-zero bit, so masking proves the alignment whatever other format bits are
    // set.
    EXPECT_EQ(grid.GetItemFormat(r, 3) & DT_RIGHT, DT_RIGHT);
    if (line.m_nKind == CBMString::Kind::Subtotal)
    {
      bSubtotal = true;
      EXPECT_EQ(grid.GetTextMatrix(r, 1), "소 계");
    }
  }
  // Without this the subtotal check in the loop could pass by never being reached.
  EXPECT_TRUE(bSubtotal);
}

TEST(BMReportGrid, CtrlFillsTheRightGridAlsoWithOnePreview)
{
  CShownReport f;
  ASSERT_EQ(f.pDlg->GetPreviewCount(), 1);
  // Index 1 addresses the right grid although one preview is set. It is filled and remembered as
  // the last grid, but stays hidden, and preview 0 keeps no node.
  f.pDlg->SetDataInit(f.Node(1, "가시설1 - 흙막이공 산출근거"), 1);
  EXPECT_EQ(f.pDlg->GetLastGrid(), 1);
  EXPECT_EQ(f.pDlg->GetShownNode(1)->strTitle, "가시설1 - 흙막이공 산출근거");
  EXPECT_EQ(f.pDlg->GetShownNode(0), nullptr);
  EXPECT_EQ(f.pDlg->GetGrid(1).GetTextMatrix(0, 0), "공 종");
  EXPECT_FALSE(f.pDlg->GetGrid(1).IsWindowVisible());
}

// The account rows of a section: distance, then per soil A and V, then per soil L and D.
double Cell(const CGridCtrlMng& grid, int r, int c)
{
  // The evaluator reads the shown numbers locale-free.
  double d = 0;
  CString strError;
  // A cell that is not a number fails here with its row and column, and the helper still returns a
  // value so the caller's loop goes on.
  EXPECT_TRUE(CBMFormula::Evaluate(grid.GetTextMatrix(r, c), d, strError)) << r << "," << c;
  return d;
}

TEST(BMReportGrid, TheEarthworkAccountByAverageEndAreas)
{
  CShownReport f;
  f.pDlg->SetDataInit(f.Node(5, "가시설1 - 토공량 계산"), 0);
  const CGridCtrlMng& grid = f.pDlg->GetGrid(0);
  CKsarObj& site = *f.project.Site(0);
  // S fixes the column layout: 0 is the station, 1 the distance, then a pair per soil twice over.
  // Soil j has A at 2 + 2j, V at 3 + 2j, L at 2S + 2 + 2j and D at 2S + 3 + 2j. With S = 3 that is
  // 14 columns, the last being 13.
  const int S = static_cast<int>(site.m_arrTogongSoilName.GetSize());
  ASSERT_GT(S, 0);
  // Three header rows, three sections, the total.
  ASSERT_EQ(grid.GetRowCount(), 7);
  ASSERT_EQ(grid.GetColumnCount(), 4 * S + 2);
  EXPECT_EQ(grid.GetFixedRowCount(), 3);
  EXPECT_EQ(grid.GetFixedColumnCount(), 2);
  EXPECT_EQ(grid.GetTextMatrix(0, 0), "측 점");
  // The station title runs down all three header rows, while the cut title below runs across the A
  // and V columns of every soil, 2 to 2S + 1.
  EXPECT_EQ(grid.GetMergeOrigin(2, 0), CCellID(0, 0));
  EXPECT_EQ(grid.GetTextMatrix(0, 1), "거 리");
  EXPECT_EQ(grid.GetTextMatrix(0, 2), "절 토");
  EXPECT_EQ(grid.GetMergeOrigin(0, 2 * S + 1), CCellID(0, 2));
  EXPECT_EQ(grid.GetTextMatrix(0, 2 * S + 2), "면고르기");
  EXPECT_EQ(grid.GetTextMatrix(1, 2), site.m_arrTogongSoilName[0]);
  EXPECT_EQ(grid.GetMergeOrigin(1, 3), CCellID(1, 2));
  EXPECT_EQ(grid.GetTextMatrix(2, 2), "A");
  EXPECT_EQ(grid.GetTextMatrix(2, 3), "V");
  EXPECT_EQ(grid.GetTextMatrix(2, 2 * S + 2), "L");
  EXPECT_EQ(grid.GetTextMatrix(2, 2 * S + 3), "D");
  EXPECT_EQ(grid.GetColumnWidth(4 * S + 1), 80);
  EXPECT_EQ(grid.GetItemBkColour(3, 0), RGB(253, 250, 255));
  EXPECT_EQ(grid.GetTextMatrix(3, 0), "No. 1");
  // The first section has no distance and no volume under average end areas, whatever its areas.
  EXPECT_EQ(grid.GetTextMatrix(3, 1), "0.000");
  for (int j = 0; j < S; ++j)
    EXPECT_EQ(grid.GetTextMatrix(3, 3 + 2 * j), "0.000") << j;
  // The totals are the volumes the records are made from.
  EXPECT_EQ(grid.GetTextMatrix(6, 0), "합계");
  CDoubleArray cut, floor;
  // The site object returns one cut volume and one floor quantity per soil, in the order of the
  // soil names, to compare with the total row.
  f.root.GetTempOutBMObj(0)->GetTogongExcaveData(cut, floor);
  ASSERT_EQ(cut.GetSize(), S);
  for (int j = 0; j < S; ++j)
  {
    // Half a unit of the third decimal: the most that rounding for display can add.
    EXPECT_NEAR(Cell(grid, 6, 3 + 2 * j), cut[j], 5e-4) << j;
    EXPECT_NEAR(Cell(grid, 6, 2 * S + 3 + 2 * j), floor[j], 5e-4) << j;
    double dSum = 0;
    for (int r = 3; r < 6; ++r)
      dSum += Cell(grid, r, 3 + 2 * j);
    // Three rounded rows and a rounded total can each be off by 5e-4, which together gives 2e-3.
    EXPECT_NEAR(Cell(grid, 6, 3 + 2 * j), dSum, 2e-3) << j;
  }
}

TEST(BMReportGrid, TheAccountByOccupiedWidthWithoutLevellingIsDistanceTimesWidth)
{
  CShownReport f;
  CKsarObj& site = *f.project.Site(0);
  // Both settings change after the computation and before the node is shown, with no CreateBM
  // between, so the account has to read them when SetDataInit fills the grid.
  site.m_nTypeCalcBM = 1;
  site.GetPtrTmpOptBMData()->m_bSurfaceLeveling = 0;
  f.pDlg->SetDataInit(f.Node(5, "가시설1 - 토공량 계산"), 0);
  const CGridCtrlMng& grid = f.pDlg->GetGrid(0);
  const int S = static_cast<int>(site.m_arrTogongSoilName.GetSize());
  bool bSomeFloor = false;
  for (int r = 3; r < 6; ++r)
  {
    const double d = Cell(grid, r, 1);
    // The first section has a distance too, unlike under average end areas, where its row starts
    // with 0.000.
    EXPECT_GT(d, 0.0) << r;
    for (int j = 0; j < S; ++j)
    {
      // Both factors are read back from the shown text, so their rounding enters the product and
      // the tolerance is wider than 5e-4.
      EXPECT_NEAR(Cell(grid, r, 3 + 2 * j), d * Cell(grid, r, 2 + 2 * j), 2e-3);
      EXPECT_NEAR(Cell(grid, r, 2 * S + 3 + 2 * j), d * Cell(grid, r, 2 * S + 2 + 2 * j), 2e-3);
      bSomeFloor = bSomeFloor || Cell(grid, r, 2 * S + 2 + 2 * j) > 0;
    }
  }
  // If every floor width were 0, the floor products above would hold as 0 = 0 and prove nothing.
  EXPECT_TRUE(bSomeFloor);
}

TEST(BMReportGrid, AnAccountWithoutSectionsHasOnlyItsHeader)
{
  CReportFixture f(1, false);
  f.ComputeAndBuild();
  f.CreateWindows();
  CGridCtrlMng& grid = f.pDlg->GetGrid(0);
  // The site object is called directly, in this order, instead of through the dialog's
  // SetDataInit.
  f.root.GetTempOutBMObj(0)->SetGridDataEarthWorkAccount(&grid);
  f.root.GetTempOutBMObj(0)->SetDataInitEarthWorkAccount(&grid);
  // With three sections the account has 3 + 3 + 1 = 7 rows. Without sections the total row goes as
  // well, leaving the three header rows.
  EXPECT_EQ(grid.GetRowCount(), 3);
  EXPECT_EQ(grid.GetTextMatrix(0, 0), "측 점");
}

// Every list a node points to, read through: the sanitizer build finds a freed one.
INT_PTR TouchEveryNode(CKsarOutBMDlg& dlg)
{
  // The sum of all list sizes, with a null list counting as 0. Callers compare it between
  // rebuilds, so a lost or doubled list shows up as a different number.
  INT_PTR n = 0;
  for (LONG k = 0; k < CKsarOutBMDlg::kKinds; ++k)
  {
    const CBMTreeInfoList& list = *dlg.GetArrBMTreeInfo(k);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
    {
      const BMTREE_INFO& node = *list[i];
      n += node.pArrBMData ? node.pArrBMData->GetSize() : 0;
      n += node.pArrBMString ? node.pArrBMString->GetSize() : 0;
      n += node.pArrBMSumString ? node.pArrBMSumString->GetSize() : 0;
      n += node.pArrBMSumStringRef ? node.pArrBMSumStringRef->GetSize() : 0;
    }
  }
  return n;
}

TEST(BMReportCompute, RefusalsKeepTheListsAndTheChecks)
{
  CShownReport f;
  CKsarOutBMObj& obj = *f.root.GetTempOutBMObj(0);
  const INT_PTR nRecords = obj.GetBMDataList(0)->GetSize();
  // The first record's address serves as identity: if it is unchanged after a call, the records
  // were kept and not made anew.
  const CBMDataTemp* pFirst = obj.GetBMDataList(0)->GetAt(0);
  EXPECT_NE(pFirst, nullptr);
  f.pDlg->SetKindBM(1);
  f.pDlg->SetCheck(0, 0);
  auto* pBoxes = static_cast<CRecordingMessageBox*>(f.boxes.Get());
  // Boxes are counted from here, so anything shown while the fixture was set up does not matter.
  const std::size_t n0 = pBoxes->Texts().size();

  // While a workbook is written.
  f.pDlg->m_bPrinting = 1;
  EXPECT_EQ(f.pDlg->CreateBM(0), 0);
  ASSERT_EQ(pBoxes->Texts().size(), n0 + 1);
  EXPECT_EQ(pBoxes->Texts()[n0], "엑셀 출력 중에는 수량집계가 불가능합니다.");
  f.pDlg->m_bPrinting = 0;

  EXPECT_EQ(obj.GetBMDataList(0)->GetAt(0), pFirst);
  const CBMTreeInfoList& kind1 = *f.pDlg->GetArrBMTreeInfo(1);
  for (INT_PTR i = 0; i < kind1.GetSize(); ++i)
    EXPECT_EQ(kind1[i]->bCheck, 1);

  // A full computation asks nothing: the user's quantities are kept by the root.
  EXPECT_EQ(f.pDlg->CreateBM(0), 1);
  for (const CString& text : pBoxes->Texts())
    EXPECT_EQ(text.Find("사용자가 입력한 수량"), -1) << text;
  // A second full computation replaces the records; appending them would double the count.
  EXPECT_EQ(obj.GetBMDataList(0)->GetSize(), nRecords);
  EXPECT_GT(TouchEveryNode(*f.pDlg), 0);
  // Re-aggregation keeps the records and asks nothing.
  pFirst = obj.GetBMDataList(0)->GetAt(0);
  const std::size_t n1 = pBoxes->Texts().size();
  EXPECT_EQ(f.pDlg->CreateBM(1), 1);
  EXPECT_EQ(obj.GetBMDataList(0)->GetAt(0), pFirst);
  EXPECT_EQ(pBoxes->Texts().size(), n1);
}

TEST(BMReportCompute, TakeOffNotesAreShownOnceAndNodesAreRebuiltAfterEveryComputation)
{
  CReportFixture f(2);
  auto recording = std::make_unique<CRecordingMessageBox>();
  // The raw pointer is taken before the recorder is moved into the service, which owns it from
  // then on. It is valid as long as scoped lives.
  CRecordingMessageBox* pBoxes = recording.get();
  CScopedMessageBoxService scoped(std::move(recording));
  // Wale joints of length 0 cannot be counted: a note per wale, all in one box.
  f.project.Site(0)->GetPtrTmpOptBMData()->m_dWaleJointLen = 0.0;
  f.ComputeAndBuild();
  ASSERT_GE(f.root.GetTempOutBMObj(0)->GetNotes().GetSize(), 1);
  ASSERT_EQ(pBoxes->Texts().size(), 1u);
  const CString text = pBoxes->Texts()[0];
  EXPECT_EQ(text.Find("수량 산출 중 확인이 필요한 항목이 있습니다:\n"), 0);
  EXPECT_NE(text.Find(f.root.GetTempOutBMObj(0)->GetNotes()[0]), -1);
  const INT_PTR nTouched = TouchEveryNode(*f.pDlg);
  // A full computation, a re-aggregation and a full one again, so each way is followed by the
  // other.
  for (int nKeep : {0, 1, 0})
  {
    ASSERT_EQ(f.pDlg->CreateBM(nKeep), 1);
    f.pDlg->InitBMTreeInfo();
    // InitBMTreeInfo has to replace the nodes already there; adding to them would make the sum
    // grow with each round.
    EXPECT_EQ(TouchEveryNode(*f.pDlg), nTouched);
  }
}

TEST(BMReportCompute, ProgressScaleCountsTheSitesFlaggedForOutput)
{
  CReportFixture f(3, false);
  EXPECT_EQ(f.pDlg->GetSizeCalcBM(), 3);
  f.root.m_bAllCalc = 0;
  // The expected scale rises from 3 to 5 once these two settings are cleared, so it is not simply
  // the number of sites.
  f.root.m_nArrCalcBM[1] = 0;
  EXPECT_EQ(f.pDlg->GetSizeCalcBM(), 5);
}

} // namespace
