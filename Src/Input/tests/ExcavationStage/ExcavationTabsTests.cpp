// The excavation-stage page's load, earth-pressure, support and heaving tabs headless on the
// example section: which cells the user may edit, the rules an edit triggers, the support lists
// kept in step with the supports on the wall, and the boiling water level; and the page's view.
#include "ExcavationStage/InputFemExcavation.h"

#include "InputTestProject.h"

#include "Fixture/CalcSection.h"

#include "Grid/GridDriver.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Section/StandSupport.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include "DrawingEntry.h"
#include "ExcavationStage/DlgRailLoadSheet.h"
#include "SkedraGLView.h"
#include "Command/CmdManage.h"
#include "VxEttBeam.h"
#include "VxEttManage.h"

#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The example section in the page's project, the page open on one tab.
struct CExampleTab
{
  // Sets the program (0 DAVOR, 1 EXCAV in the cases below) before opening the page, so what the
  // page builds on opening already goes by it. A constructor can't use gtest's ASSERT macros, so a
  // tab that can't be selected is reported here and the test body still runs.
  explicit CExampleTab(int nTab, LONG nProgram = 0)
  {
    fx.Root().m_nAnalysisProgram = nProgram;
    page = std::make_unique<CDialogDriver>(project.Open(12052));
    fem = project.Input().GetDialogAs<CInputFemExcavation>(12052);
    EXPECT_TRUE(page->SelectTab(IDC_INPUT_TAB, nTab));
  }
  // Grid() acts as the user does, by click, edit and focus, and so sets off the page's rules;
  // Cells() reads the control directly. The tests change cells through the first and look at the
  // outcome through the second.
  CGridDriver Grid() const { return page->Grid(IDC_INPUT_GRID); }
  CGridCtrlMng& Cells() const { return fem->m_Grid; }

  // The order of these members matters. The message box service comes first so that it is in place
  // before the project exists and outlives it, fx needs the project, and page, declared after
  // both, is destroyed before them.
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project{1};
  ksar::test::CCalcSection fx{project.Project()};
  std::unique_ptr<CDialogDriver> page;
  // Borrowed from the project's input dialogs and never deleted here; it is null until the
  // constructor body has opened the page.
  CInputFemExcavation* fem = nullptr;
};
} // namespace

TEST(ExcavationTabs, LoadRowsAreEditableByTheirSwitches)
{
  struct Case
  {
    const char* name;
    LONG nProgram;
    // Row 0 is the table's header, which leaves 0 free to mean that nothing is clicked.
    int nRadioRow;  // surcharge radio clicked, 0 none
    int nCheckRow;  // load check ticked, 0 none
    int nRow, nCol; // cell looked at
    BOOL bEditable;
  };
  // The radio is clicked before the check, so a case can combine them. "building under a railway
  // surcharge" clicks row 2 and then ticks row 4: the building is on, yet its column 2 stays
  // locked because the surcharge is no longer the road's.
  const Case cases[] = {
      {"road surcharge by default", 0, 0, 0, 1, 2, TRUE},
      {"roadbed railway needs its radio", 0, 0, 0, 2, 2, FALSE},
      {"handbook chosen: its row", 0, 3, 0, 3, 5, TRUE},
      {"handbook chosen: the road row", 0, 3, 0, 1, 2, FALSE},
      {"building with the road surcharge", 0, 0, 4, 4, 6, TRUE},
      {"building under a railway surcharge", 0, 2, 4, 4, 2, FALSE},
      {"backfill C under DAVOR", 0, 0, 5, 5, 4, FALSE},
      {"backfill A under DAVOR", 0, 0, 5, 5, 2, TRUE},
      {"backfill C under EXCAV", 1, 0, 5, 5, 4, TRUE},
      {"railway load text", 0, 2, 0, 2, 6, FALSE},
      {"ground water without its check", 0, 0, 0, 6, 7, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new project and page for each case, so that no radio or check of one case carries over
    // into the next.
    CExampleTab e(CInputFemExcavation::kTabLoad, c.nProgram);
    if (c.nRadioRow)
    {
      ASSERT_TRUE(e.Grid().Click(c.nRadioRow, 0));
    }
    if (c.nCheckRow)
    {
      ASSERT_TRUE(e.Grid().Click(c.nCheckRow, 0));
    }
    EXPECT_EQ(e.Cells().IsCellEditable(c.nRow, c.nCol), c.bEditable);
  }
  CExampleTab e(CInputFemExcavation::kTabLoad);
  ASSERT_TRUE(e.Grid().Click(3, 0));
  // The stored kind counts from 0 while the table's rows count from 1: row 3 stores 3 - 1 = 2. The
  // same click sets row 1's radio cell back to "0", as one surcharge kind excludes the others.
  EXPECT_EQ(e.fx.Input().m_nLoadSel[0], 2) << "the radios bind the surcharge kind";
  EXPECT_EQ(e.Cells().GetTextMatrix(1, 0), "0");
}

TEST(ExcavationTabs, RailwayRowsOpenTheirSheets)
{
  CExampleTab e(CInputFemExcavation::kTabLoad);
  struct Case
  {
    int nRow;
    UINT nIDD;
    const char* caption;
  };
  for (const Case& c : {Case{2, CDlgRailLoadRoadbed::IDD, "철도교 상재하중(노반편,P96)"},
                        Case{3, CDlgRailLoadHandbook::IDD, "철도교 상재하중(철도설계편람,Ⅱ-266)"}})
  {
    SCOPED_TRACE(c.nRow);
    CString strCaption;
    // The script has to be in place before the click, because a modal sheet holds the click until
    // it closes. The callback copies the caption while the sheet's window still exists and then
    // cancels it; strCaption is captured by reference and so is declared first.
    CScopedModalScript sheet(c.nIDD,
                             [&](CDialogDriver& popup)
                             {
                               popup.Window().GetWindowText(strCaption);
                               popup.Cancel();
                             });
    // Column 1 opens the sheet; column 0 of the same row is the surcharge radio.
    ASSERT_TRUE(e.Grid().Click(c.nRow, 1));
    EXPECT_TRUE(sheet.WasUsed());
    EXPECT_EQ(strCaption, c.caption);
  }
}

TEST(ExcavationTabs, GroundWaterAndLoweringExcludeEachOther)
{
  CExampleTab e(CInputFemExcavation::kTabLoad);
  CKsarSoilElasticAnalySis& input = e.fx.Input();
  ASSERT_TRUE(e.Grid().Click(6, 0));
  EXPECT_EQ(input.m_nLoadSel[3], 1);
  ASSERT_TRUE(e.Grid().Click(7, 0));
  EXPECT_EQ(input.m_nWaterDown, 1);
  EXPECT_EQ(input.m_nLoadSel[3], 0) << "the lowering just ticked clears the ground water";
  // This second click on row 6 ends with the check ticked because the click on row 7 had cleared
  // it. The three clicks thus go through both directions of the rule on one page.
  ASSERT_TRUE(e.Grid().Click(6, 0));
  EXPECT_EQ(input.m_nLoadSel[3], 1);
  EXPECT_EQ(input.m_nWaterDown, 0) << "and the reverse";
}

TEST(ExcavationTabs, LoadValuesInTheProjectUnitsAndPictures)
{
  for (LONG nUnit : {0, 1})
  {
    SCOPED_TRACE(nUnit);
    // Opened on another tab on purpose: the unit is changed first and the load tab entered
    // afterwards, so its cells are filled in the new unit.
    CExampleTab e(CInputFemExcavation::kTabStage);
    e.fx.Root().m_nUnitType = nUnit;
    e.fx.Root().SetStringUnitType();
    ASSERT_TRUE(e.page->SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabLoad));
    const double dC = e.fx.Input().m_dLoad[12]; // the building's C, tonf-based
    CString expected;
    // Unit 1 shows forces at 10 times the tonf-based store: a stored 2.5 would read "2.500" in
    // unit 0 and "25.000" in unit 1. The length in the next column has no factor in either unit.
    expected.Format("%.3f", dC * (nUnit ? 10.0 : 1.0));
    EXPECT_EQ(e.Cells().GetTextMatrix(4, 4), expected);
    expected.Format("%.3f", e.fx.Input().m_dLoad[11]); // B: a length, as stored
    EXPECT_EQ(e.Cells().GetTextMatrix(4, 3), expected);
  }
  // The picture of the focused row is shown below the table, the first row's on entering the tab.
  CExampleTab e(CInputFemExcavation::kTabLoad);
  // Each row can have one picture per unit system, so the expected id is asked for with the
  // project's own setting.
  const BOOL bSI = e.fx.Root().IsSI();
  EXPECT_TRUE(e.page->Item(IDC_FEM_LOAD_PICTURE)->IsWindowVisible());
  EXPECT_EQ(e.fem->m_stLoadPicture.GetBitmapID(), CInputFemExcavation::GetLoadPictureId(1, bSI));
  ASSERT_TRUE(e.Grid().Focus(4, 2));
  EXPECT_EQ(e.fem->m_stLoadPicture.GetBitmapID(), CInputFemExcavation::GetLoadPictureId(4, bSI));
  ASSERT_TRUE(e.page->SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabSupport));
  EXPECT_FALSE(e.page->Item(IDC_FEM_LOAD_PICTURE)->IsWindowVisible());
  struct Picture
  {
    int nRow;
    UINT nSI, nGravity;
  };
  // Row 7 has the same picture in both unit systems, and the header row 0 has none, which is given
  // as id 0.
  for (const Picture& p :
       {Picture{1, 14048, 14077}, Picture{3, 14073, 14076}, Picture{7, 14039, 14039}, Picture{0, 0, 0}})
  {
    EXPECT_EQ(CInputFemExcavation::GetLoadPictureId(p.nRow, TRUE), p.nSI) << p.nRow;
    EXPECT_EQ(CInputFemExcavation::GetLoadPictureId(p.nRow, FALSE), p.nGravity) << p.nRow;
  }
}

TEST(ExcavationTabs, PointCountKeepsTheFirstPoints)
{
  CExampleTab e(CInputFemExcavation::kTabEarthPressure);
  CKsarSoilElasticAnalySis& input = e.fx.Input();
  EXPECT_TRUE(e.page->Item(IDC_FEM_LOAD_COUNT)->IsWindowEnabled());
  ASSERT_TRUE(e.page->SelectCombo(IDC_FEM_LOAD_COUNT, "5개"));
  ASSERT_EQ(e.Cells().GetColumnCount(), 2 + 5);
  // Two label columns come first, so point i is in column 2 + i, and the depths typed are 1 to 5.
  for (int i = 0; i < 5; ++i)
  {
    CString strDepth;
    strDepth.Format("%d", i + 1);
    ASSERT_TRUE(e.Grid().Edit(1, 2 + i, strDepth));
  }
  // Going down to 3 and back up to 5 shows that the dropped points are really gone: the depths
  // come back as 1, 2, 3, 0, 0 and not as 1 to 5. The position and value arrays have to keep the
  // same length throughout, since they are read by the same index.
  ASSERT_TRUE(e.page->SelectCombo(IDC_FEM_LOAD_COUNT, "3개"));
  ASSERT_TRUE(e.page->SelectCombo(IDC_FEM_LOAD_COUNT, "5개"));
  ASSERT_EQ(input.m_arrExtraLoadPos.GetSize(), 5);
  ASSERT_EQ(input.m_arrExtraLoadValue.GetSize(), 5);
  const double expected[] = {1, 2, 3, 0, 0};
  for (int i = 0; i < 5; ++i)
    EXPECT_DOUBLE_EQ(input.m_arrExtraLoadPos[i], expected[i]) << i;
  EXPECT_EQ(e.Cells().GetTextMatrix(1, 0), "하중개수\n5개");
  ASSERT_TRUE(e.page->SelectCombo(IDC_FEM_LOAD_COUNT, "없음"));
  EXPECT_EQ(e.Cells().GetColumnCount(), 2) << "only the label columns";
  ASSERT_TRUE(e.page->SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabSoil));
  EXPECT_FALSE(e.page->Item(IDC_FEM_LOAD_COUNT)->IsWindowEnabled()) << "the count belongs to its tab";
}

TEST(ExcavationTabs, ExcavEarthPressureIsOneMemberTable)
{
  CExampleTab e(CInputFemExcavation::kTabEarthPressure, 1);
  e.fx.Root().m_nUnitType = 1;
  e.fx.Root().SetStringUnitType();
  // The unit was changed while the earth-pressure tab was open, so the tab is left and entered
  // again to have its labels and values written in kN.
  ASSERT_TRUE(e.page->SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabSoil));
  ASSERT_TRUE(e.page->SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabEarthPressure));
  EXPECT_EQ(e.Cells().GetRowCount(), 7);
  EXPECT_EQ(e.Cells().GetColumnCount(), 2);
  EXPECT_EQ(e.Cells().GetTextMatrix(0, 1), "-1") << "no member chosen";
  EXPECT_EQ(e.Cells().GetTextMatrix(5, 0), "  부재의 상단수동토압(kN)");
  // The passive pressure at the top is stored after the active one at the top.
  ASSERT_TRUE(e.Grid().Edit(5, 1, "20"));
  // The typed 20 kN is stored as 20 / 10 = 2.0. Row 5 goes to index 3, so the order of the rows
  // must not be taken for the order of the store.
  EXPECT_DOUBLE_EQ(e.fx.Input().m_dValue30[3], 2.0);
  EXPECT_FALSE(e.page->Item(IDC_FEM_LOAD_COUNT)->IsWindowEnabled()) << "EXCAV has no point list";
}

TEST(ExcavationTabs, SupportListsFollowTheSupportsOnTheWall)
{
  CExampleTab e(CInputFemExcavation::kTabStage);
  CKsarSoilElasticAnalySis& input = e.fx.Input();
  // Lists of a layout that had fewer struts: the values kept by position, the rest 0.
  input.m_arrSupportValue[0][0].RemoveAll();
  input.m_arrSupportValue[0][1].RemoveAll();
  input.m_arrLossRate[0].RemoveAll();
  // The three lists are given different lengths, 0, 2 and 1. Entering the support tab brings each
  // to one entry per support: with three supports the second becomes 3, 4, 0 and the loss rates 5,
  // 0, 0.
  input.m_arrSupportValue[0][1].Add(3.0);
  input.m_arrSupportValue[0][1].Add(4.0);
  input.m_arrLossRate[0].Add(5.0);
  ASSERT_TRUE(e.page->SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabSupport));
  const INT_PTR n = input.m_arrSupportValue[0][0].GetSize();
  // With fewer than three supports there would be no entry at index 2, the first one filled with
  // 0, to look at below.
  ASSERT_GE(n, 3);
  ASSERT_EQ(input.m_arrSupportValue[0][1].GetSize(), n);
  ASSERT_EQ(input.m_arrLossRate[0].GetSize(), n);
  EXPECT_DOUBLE_EQ(input.m_arrSupportValue[0][1][1], 4.0);
  EXPECT_DOUBLE_EQ(input.m_arrSupportValue[0][1][2], 0.0);
  EXPECT_DOUBLE_EQ(input.m_arrLossRate[0][0], 5.0) << "loss rates are kept like the initial stresses";
  EXPECT_EQ(e.Cells().GetRowCount(), n + 1);
  EXPECT_EQ(e.Cells().GetColumnCount(), 8);
  EXPECT_EQ(e.Cells().GetTextMatrix(1, 0), "  STRUT-1");
  CString expected;
  expected.Format("%.3f", 3.0 * (e.fx.Root().IsSI() ? 10.0 : 1.0));
  EXPECT_EQ(e.Cells().GetTextMatrix(1, 2), expected) << "tonf in the project's force unit";

  // A design value is shown as the analysis uses it and goes into the stand only when typed.
  EXPECT_FALSE(e.Cells().IsCellEditable(1, 4)) << "design values need the manual check";
  ASSERT_TRUE(e.page->Check(IDC_FEM_MANUAL_DESIGN, 1));
  ASSERT_TRUE(e.Cells().IsCellEditable(1, 4));
  // Kept from before the edits, to compare with the computed length and to show later that typing
  // a spacing leaves it alone.
  const CString strBuckling = e.Cells().GetTextMatrix(1, 6);
  // Column 3 is the loss rate, which goes into the analysis input. It is edited first so that the
  // spacing of the stand can be seen to stay 0 after an edit of another column in the same row.
  ASSERT_TRUE(e.Grid().Edit(1, 3, "7"));
  EXPECT_DOUBLE_EQ(input.m_arrLossRate[0][0], 7.0);
  CKsarDanmyunStand* pFirst = nullptr;
  LONG nFirst = -1;
  // Finds the first stand of type 0, the strut shown in row 1. The index is kept beside the
  // pointer because GetLengthFixedStrut is given the stand's index; the loop ends as soon as
  // pFirst is set.
  for (LONG i = 0; i < static_cast<LONG>(e.fx.Danmyun().GetDanmyunStandSize()) && !pFirst; ++i)
    if (e.fx.Danmyun().GetDanmyunStand(i)->GetType() == 0)
      pFirst = e.fx.Danmyun().GetDanmyunStand(nFirst = i);
  ASSERT_NE(pFirst, nullptr);
  CString strText;
  // The length comes in mm and is shown in m with three decimals, so 5250 would read "5.250".
  expected.Format("%.3f", e.fx.Danmyun().GetLengthFixedStrut(nFirst, strText, 1, 1, 1) * 0.001);
  EXPECT_EQ(strBuckling, expected) << "the strong-axis buckling length as computed, not cut to metres";
  EXPECT_DOUBLE_EQ(pFirst->GetCtc(), 0.0) << "an edit elsewhere writes no design value";
  ASSERT_TRUE(e.Grid().Edit(1, 4, "1.75"));
  EXPECT_DOUBLE_EQ(pFirst->GetCtc(), 1.75);
  EXPECT_EQ(e.Cells().GetTextMatrix(1, 6), strBuckling);

  // The same tab has 8 columns under program 0 and 5 under program 1.
  CExampleTab excav(CInputFemExcavation::kTabSupport, 1);
  EXPECT_EQ(excav.Cells().GetColumnCount(), 5) << "EXCAV takes no lengths";
}

TEST(ExcavationTabs, ResizeKeepsTheLoadTableAboveItsPicture)
{
  CExampleTab e(CInputFemExcavation::kTabLoad);
  // Gives a control's rectangle in the page's client coordinates, so rectangles taken before and
  // after a resize can be compared wherever the page lies on the screen.
  const auto rectOf = [&e](UINT nID)
  {
    CRect rc;
    e.page->Item(nID)->GetWindowRect(&rc);
    e.fem->ScreenToClient(&rc);
    return rc;
  };
  const CRect rcTable = rectOf(IDC_INPUT_GRID);
  ASSERT_LE(rcTable.bottom, rectOf(IDC_FEM_LOAD_PICTURE).top);
  CRect rcPage;
  e.fem->GetWindowRect(&rcPage);
  // SWP_NOMOVE makes the two zeros for the position count for nothing; only the size changes.
  e.fem->SetWindowPos(nullptr, 0, 0, rcPage.Width() + 200, rcPage.Height() + 150, SWP_NOMOVE | SWP_NOZORDER);
  const CRect rcWider = rectOf(IDC_INPUT_GRID);
  EXPECT_EQ(rcWider.Height(), rcTable.Height()) << "still the table's own height";
  EXPECT_EQ(rcWider.Width(), rcTable.Width() + 200) << "the anchors widen it";
  EXPECT_LE(rcWider.bottom, rectOf(IDC_FEM_LOAD_PICTURE).top) << "not over the picture";
  // Another tab gets the grid's full height at the new size.
  ASSERT_TRUE(e.page->SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabSupport));
  // The load table was cut to its own height. The support tab's grid fills the pane, so it exceeds
  // the load table by more than the 150 the page has grown.
  EXPECT_GT(rectOf(IDC_INPUT_GRID).Height(), rcTable.Height() + 150);

  // A short pane: the table and its picture stay above the buttons (the picture goes when there is
  // no room for it).
  ASSERT_TRUE(e.page->SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabLoad));
  for (int nShorter : {150, 260})
  {
    SCOPED_TRACE(nShorter);
    // Both heights are taken from the original page size, so the second pass is 260 shorter than
    // the original and not 150 + 260.
    e.fem->SetWindowPos(nullptr, 0, 0, rcPage.Width(), rcPage.Height() - nShorter, SWP_NOMOVE | SWP_NOZORDER);
    const int nButtons = rectOf(IDC_FEM_RUN).top;
    EXPECT_LE(rectOf(IDC_INPUT_GRID).bottom, nButtons) << "the table is not over the buttons";
    // A hidden picture covers nothing, so its rectangle is checked only while it is shown.
    if (e.page->Item(IDC_FEM_LOAD_PICTURE)->IsWindowVisible())
    {
      EXPECT_LE(rectOf(IDC_FEM_LOAD_PICTURE).bottom, nButtons) << "nor is its picture";
    }
  }
}

TEST(ExcavationTabs, SoilNailSpacingIsTheNailsOwn)
{
  CExampleTab e(CInputFemExcavation::kTabStage);
  // The first stand's strut replaced by a soil nail from the stand's level.
  CKsarDanmyunStand& stand = *e.fx.Danmyun().GetDanmyunStand(0);
  stand.SetType(4);
  CKsarSppStep& level = *e.fx.Site().GetDataSppStepKey(stand.GetStepKey());
  // The nail is added to the level the stand's step key names and carries the stand's key, which
  // ties the two together. The change is made on the stage tab, before the support tab builds its
  // rows.
  CKsarSoilNail& nail = *level.AddDataSoilNail(stand.GetKey(), 0);
  const double z = stand.GetVPosStt().z;
  nail.SetPositionStt(CVector(0, 0, z));
  nail.SetPositionEnd(CVector(6, 0, z));
  CKsarDBDefault& db = *e.fx.Project().Catalogue().m_pDBDefault;
  // The default catalogue may hold no soil nail at all, so one is made before the support tab is
  // entered.
  if (db.GetSoilNailSize() == 0)
    db.MakeTempSoilNail(1);
  ASSERT_TRUE(e.page->SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabSupport));
  ASSERT_TRUE(e.page->Check(IDC_FEM_MANUAL_DESIGN, 1));
  // The row is looked up by its label, so the test doesn't depend on where the nail comes among
  // the supports; -1 stands for not found.
  int nRow = -1;
  for (int r = 1; r < e.Cells().GetRowCount() && nRow < 0; ++r)
    if (e.Cells().GetTextMatrix(r, 0) == "  SOILNAIL-1")
      nRow = r;
  ASSERT_GT(nRow, 0) << "the nail has its row";
  EXPECT_DOUBLE_EQ(nail.GetSpace(), 0.0) << "building the grid writes nothing";

  ASSERT_TRUE(e.Grid().Edit(nRow, 4, "1.6"));
  EXPECT_DOUBLE_EQ(nail.GetSpace(), 1.6) << "the nail's own spacing";
  EXPECT_DOUBLE_EQ(stand.GetCtc(), 0.0) << "not the stand's";
  EXPECT_DOUBLE_EQ(GetStandSpacing(e.fx.Site(), stand), 1.6) << "the analysis and the checks use it";
  // Neighbouring cells of this row write to different objects: column 4 to the nail's spacing,
  // column 5 to the stand's length. The last check shows that editing the length leaves the
  // spacing at 1.600.
  ASSERT_TRUE(e.Grid().Edit(nRow, 5, "5.5"));
  EXPECT_DOUBLE_EQ(stand.GetLength(), 5.5) << "the length stays the stand's";
  EXPECT_EQ(e.Cells().GetTextMatrix(nRow, 4), "1.600");
}

TEST(ExcavationTabs, HeavingCellsFollowTheirChoices)
{
  CExampleTab e(CInputFemExcavation::kTabHeaving);
  CKsarSoilElasticAnalySis& input = e.fx.Input();
  input.m_dDepthRound = 12000.0;
  // Choosing not to consider the embedment blanks and locks the cell but leaves the stored 12000
  // mm alone, which is why the choice after it brings back "12.000".
  ASSERT_TRUE(e.Grid().Edit(2, 0, "고려하지 않음"));
  EXPECT_FALSE(e.Cells().IsCellEditable(2, 1));
  EXPECT_EQ(e.Cells().GetTextMatrix(2, 1), "");
  ASSERT_TRUE(e.Grid().Edit(2, 0, "고려함"));
  EXPECT_EQ(input.m_nDepthRound, 1);
  EXPECT_EQ(e.Cells().GetTextMatrix(2, 1), "12.000") << "the length is kept in mm and shown in m";

  const CKsarAnalysisSoilInfo& side = e.fx.Side();
  struct Case
  {
    const char* choice;
    LONG nStored;
    BOOL bEditable;
  };
  for (const Case& c :
       {Case{"직접입력", 2, TRUE}, Case{"최종굴착위치", 1, FALSE}, Case{"수위없음", 0, FALSE}})
  {
    SCOPED_TRACE(c.choice);
    ASSERT_TRUE(e.Grid().Edit(2, 2, c.choice));
    EXPECT_EQ(input.m_nGroundWater, c.nStored);
    EXPECT_EQ(e.Cells().IsCellEditable(2, 3), c.bEditable);
    if (c.nStored == 1)
    {
      // The level is stored as a depth below the ground in m, worked out from two levels in mm: a
      // ground level of 10000 and a final level of 2000 would give (10000 - 2000) * 0.001 = 8.0.
      EXPECT_DOUBLE_EQ(input.m_dGroundWater, (side.m_dGroundLevel - input.m_dDepthFinal) * 0.001);
    }
    if (c.nStored == 0)
    {
      EXPECT_EQ(e.Cells().GetTextMatrix(2, 3), "");
    }
  }
  ASSERT_TRUE(e.Grid().Edit(2, 4, "고려함"));
  EXPECT_EQ(input.m_nValue39, 1) << "the head loss behind the wall";
}

// Without results the view shows the design section's cross-section through the drawing seam;
// "해석결과보기" and "단면도" exclude each other, and with neither nothing of the page is drawn.
TEST(ExcavationTabs, TheViewShowsTheSectionWithoutResults)
{
  CExampleTab e(CInputFemExcavation::kTabStage);
  std::vector<CDrawingEntryCall> calls;
  drawing_entry::SetTestLog(&calls);
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 600, 400), nullptr, 1, WS_CHILD));
  view.ShowWindow(SW_SHOW);
  e.fem->SetView(&view);
  e.fem->DrawInputSkedraView(TRUE);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].strName, "DrawAnalysisCrossSection");
  ASSERT_TRUE(e.page->Check(IDC_FEM_SHOW_RESULT, 1));
  EXPECT_EQ(e.fem->m_bShowSection, 0);
  // The log adds up over the draws, so the first call is removed before checking that the next
  // draw makes none.
  calls.clear();
  e.fem->DrawInputSkedraView(TRUE);
  EXPECT_TRUE(calls.empty()) << "no results to show and the section is off";
  ASSERT_TRUE(e.page->Check(IDC_FEM_SHOW_SECTION, 1));
  EXPECT_EQ(e.fem->m_bShowResult, 0);
  // The view and the call log are locals declared after the page and so are destroyed before it.
  // The page and the drawing log are made to let go of them first.
  e.fem->SetView(nullptr);
  drawing_entry::SetTestLog(nullptr);
}

// The earth-pressure settings of the site on the earth-pressure tab: the wall friction by its
// choice, the typed ratio only for "사용자 입력", the formulas by program, the soil-constant mode
// with the empirical check.
TEST(ExcavationTabs, EarthPressureSettingsAreTheSites)
{
  for (LONG nProgram : {0, 1})
  {
    SCOPED_TRACE(nProgram);
    CExampleTab e(CInputFemExcavation::kTabEarthPressure, nProgram);
    EXPECT_EQ(e.fem->m_cbFormula.GetCount(), nProgram ? 4 : 2);
    // The two programs list 2 and 4 formulas, yet "Coulomb" is stored as 1 in both.
    ASSERT_TRUE(e.page->SelectCombo(IDC_FEM_FORMULA, "Coulomb"));
    EXPECT_EQ(e.fx.Site().m_nAnaOption1, 1);
  }
  CExampleTab e(CInputFemExcavation::kTabEarthPressure);
  CKsarObj& site = e.fx.Site();
  struct Case
  {
    const char* choice;
    double dRatio;
    BOOL bTyped;
  };
  // A new site stores the ratio of the choice it shows.
  CString strShown;
  e.fem->m_cbFriction.GetLBText(e.fem->m_cbFriction.GetCurSel(), strShown);
  EXPECT_EQ(strShown, CString("1/3Φ"));
  EXPECT_DOUBLE_EQ(site.m_dWallFrictionRatio, 33.0);
  // 45 belongs to none of the fixed choices used here. Leaving the tab and coming back makes the
  // page read the ratio again from the site.
  site.m_dWallFrictionRatio = 45.0;
  ASSERT_TRUE(e.page->SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabSoil));
  ASSERT_TRUE(e.page->SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabEarthPressure));
  // The order of the cases counts. "사용자 입력" keeps whatever ratio is stored and only opens the
  // field: the first case keeps 45, while the last keeps the 100 left by "Φ" before it.
  for (const Case& c : {Case{"사용자 입력", 45.0, TRUE}, Case{"1/3Φ", 33.0, FALSE}, Case{"Φ", 100.0, FALSE},
                        Case{"사용자 입력", 100.0, TRUE}})
  {
    SCOPED_TRACE(c.choice);
    ASSERT_TRUE(e.page->SelectCombo(IDC_FEM_FRICTION, c.choice));
    EXPECT_DOUBLE_EQ(site.m_dWallFrictionRatio, c.dRatio);
    EXPECT_EQ(e.page->Item(IDC_FEM_FRICTION_RATIO)->IsWindowEnabled(), c.bTyped);
  }
  ASSERT_TRUE(e.page->Check(IDC_FEM_EMPIRICAL, 0));
  EXPECT_FALSE(site.m_bEmpiricalSoilConst);
  EXPECT_FALSE(e.page->Item(IDC_FEM_SOIL_APPLY)->IsWindowEnabled());
  // Ticked again first, because the soil-constant mode can't be chosen while its combo is
  // disabled.
  ASSERT_TRUE(e.page->Check(IDC_FEM_EMPIRICAL, 1));
  ASSERT_TRUE(e.page->SelectCombo(IDC_FEM_SOIL_APPLY, "토층별 적용"));
  EXPECT_EQ(site.m_nSoilConstApply, 1);
  ASSERT_TRUE(e.page->SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabStage));
  EXPECT_FALSE(e.page->Item(IDC_FEM_FRICTION)->IsWindowEnabled()) << "the settings belong to their tab";
}

// Another site lists its own analyses; back on the first the example's analysis is current again.
TEST(ExcavationTabs, SiteChangeListsTheSitesAnalyses)
{
  // Set up by hand because CExampleTab makes a project with one site and this test needs two. The
  // order of the declarations follows the same rule as there.
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project{2};
  ksar::test::CCalcSection fx{project.Project()};
  CDialogDriver page = project.Open(12052);
  auto& fem = *project.Input().GetDialogAs<CInputFemExcavation>(12052);
  // The header and the example's one analysis; a site without analyses leaves the header alone.
  ASSERT_EQ(fem.m_GridSection.GetRowCount(), 2);
  ASSERT_TRUE(page.SelectCombo(IDC_INPUT_COMBO_TEMP, 1));
  EXPECT_EQ(project.Input().m_nCurTempObj, 1);
  EXPECT_EQ(fem.m_GridSection.GetRowCount(), 1) << "the second site has no analysis";
  EXPECT_EQ(fem.m_Grid.GetRowCount(), 1);
  ASSERT_TRUE(page.SelectCombo(IDC_INPUT_COMBO_TEMP, 0));
  EXPECT_EQ(fem.m_GridSection.GetRowCount(), 2);
  EXPECT_GT(fem.m_Grid.GetColumnCount(), 2) << "the stage grid of the example's analysis";
}

TEST(ExcavationTabs, TheListsFocusRowSelectsItsDesignSectionIn3D)
{
  CExampleTab e(CInputFemExcavation::kTabStage);
  // The design section's 3-D entity, known by the section's GUID.
  e.fx.Example().pSection->SetGUID("{5E7A1C2D-0000-4000-8000-00000000A001}");
  // Ownership of the plate passes to the model with the unique_ptr, and the test keeps a reference
  // to it. Its key has to equal the section's GUID, since that is what links the list's row to the
  // entity.
  CVxEntityObj& section = *e.project.Manage().FileEntity(std::make_unique<CVxEttPlate>(), "단면/SEC");
  ASSERT_TRUE(section.SetKey(e.fx.Example().pSection->GetGUID()));
  ASSERT_TRUE(e.page->Grid(IDC_FEM_ANALYSIS_LIST).Focus(1, CInputFemExcavation::kColEmbed));
  EXPECT_TRUE(section.IsSelected());
  // Before the focus moves on, the old row's section is deselected.
  LRESULT result = 1;
  // The handler is called directly, as the list would call it before its focus leaves the row,
  // with no notification header and a place for the result.
  e.fem->OnSelchangingSection(nullptr, &result);
  EXPECT_FALSE(section.IsSelected());
}
