// The earth anchor page and its add-strand popup: a strand change recomputes the tendon strengths
// from the reloaded strand and keeps the other fields, a strand without area leaves them; the popup
// lists the strands in both unit systems, ticks one row at a time and adds a strand once; the wale
// button adds its section to the list the wale cell offers; the preview's calls and moves.
#include "TypeListFixture.h"

#include "DrawingEntry.h"
#include "InputNumber.h"
#include "MemberType/Anchor/InputDefAnchor.h"

#include "Records/Anchor/KsarDBAnchor.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatWire.h"

#include "Grid/GridDriver.h"
#include "Script/ModalScript.h"
#include "SkedraGLView.h"
#include "Window/Styles.h"

namespace
{
// Tests the anchor page, its two selection popups and the calculations behind them against the
// project's catalogue. The page tests edit or click grid cells, then compare the current anchor
// record and the offered lists with the catalogue tables. The popups are modal, so a script is
// installed before the click that opens one and does the user's work while it runs. The strand
// popup is also run without the page.
int Count(const CStringArray& list, const CString& strName)
{
  int n = 0;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    n += list[i] == strName ? 1 : 0;
  return n;
}

// Opens page 12066 for each test. The helpers fetch the page, record and grid anew on each call,
// so a test reads the state left by its last edit instead of a kept reference.
class AnchorPage : public TypePageTest
{
protected:
  void SetUp() override { OpenPage(12066); }
  CInputDefAnchor& Anchor() { return static_cast<CInputDefAnchor&>(Page()); }
  CKsarDBAnchor& Current() { return *DB().GetAnchor(DB().m_nSelAnchor); }
  CGridDriver Grid() { return m_user->Grid(IDC_INPUT_GRID); }
  // Finds the strand-table row whose Field5 is the given name and reads one of its columns as a
  // number. Text that does not parse is reported as a failure but does not stop the test.
  double Field(const CString& strName, const char* pszField)
  {
    double d = 0;
    EXPECT_TRUE(ParseInputNumber(DB().ReadDB("PSSteelwire", "Field5", strName, pszField), d)) << pszField;
    return d;
  }
};

TEST_F(AnchorPage, TheGridShowsTheCurrentType)
{
  const CGridCtrl& g = Anchor().m_Grid;
  ASSERT_EQ(g.GetRowCount(), 3);
  ASSERT_EQ(g.GetColumnCount(), 8);
  // The current type sits in row 2, the last of the three rows; the other page tests edit and
  // click that row.
  EXPECT_EQ(g.GetTextMatrix(2, 1), Current().m_pWire->m_strName);
  EXPECT_EQ(g.GetTextMatrix(2, 6), Current().m_pWale->m_strName);
  EXPECT_EQ(g.GetCellInfo(0, 0)->m_nSpanCols, 3) << "강선 over the strand cells";
  EXPECT_EQ(g.GetColumnWidth(2), 16);
}

TEST_F(AnchorPage, AStrandChangeRecomputesBothStrengthsAndKeepsTheOtherFields)
{
  // The built-in list holds one strand: a second one from the strand table.
  for (LONG nID = 1; nID < 40 && DB().m_sArrWire.GetSize() < 2; ++nID)
    DB().SetDataAddWire(nID);
  CString strOther;
  // Stops at the first listed strand that differs from the current one. Choosing the same strand
  // again would not show that the strengths are recomputed.
  for (INT_PTR i = 0; i < DB().m_sArrWire.GetSize() && strOther.IsEmpty(); ++i)
    if (DB().m_sArrWire[i] != Current().m_pWire->m_strName)
      strOther = DB().m_sArrWire[i];
  ASSERT_FALSE(strOther.IsEmpty());
  // Saved before the edit, since the strand change must leave these three fields as they were.
  const double dAngle = Current().m_dAngle;
  const CString strWale = Current().m_pWale->m_strName;
  const LONG nStrands = Current().m_nStrandIdx;
  ASSERT_TRUE(Grid().Edit(2, 1, strOther));
  const double dArea = Field(strOther, "Field11");
  // The area is the divisor of both expected strengths, so it must be above zero before they are
  // compared.
  ASSERT_GT(dArea, 0.0);
  EXPECT_DOUBLE_EQ(Current().m_dFpy, 10.0 * Field(strOther, "Field6") / dArea);
  EXPECT_DOUBLE_EQ(Current().m_dFpu, 10.0 * Field(strOther, "Field7") / dArea);
  EXPECT_EQ(Current().m_pWire->m_strName, strOther);
  EXPECT_DOUBLE_EQ(Current().m_pWire->m_dArea, dArea) << "the strand record is re-read";
  EXPECT_DOUBLE_EQ(Current().m_dAngle, dAngle);
  EXPECT_EQ(Current().m_pWale->m_strName, strWale);
  EXPECT_EQ(Current().m_nStrandIdx, nStrands);
}

TEST_F(AnchorPage, TheSpacingModeGreysOrFreesTheWaleArrangementAndTheRebuildFollows)
{
  CGridCtrl& g = Anchor().m_Grid;
  // The rule is called directly first, because an edit through the page rebuilds the grid and
  // leaves cell (2, 5) editable in either mode, which hides the greying.
  CInputDefAnchor::ApplySpacingModeRule(g, 2, "측면파일 사이마다");
  EXPECT_FALSE(g.IsCellEditable(2, 5));
  EXPECT_EQ(g.GetItemFgColour(2, 5), RGB(128, 128, 128));
  EXPECT_EQ(g.GetItemBkColour(2, 5), RGB(255, 240, 201));
  CInputDefAnchor::ApplySpacingModeRule(g, 2, "사용자 입력");
  EXPECT_TRUE(g.IsCellEditable(2, 5));
  EXPECT_EQ(g.GetItemFgColour(2, 5), RGB(0, 0, 0));
  EXPECT_EQ(g.GetItemBkColour(2, 5), RGB(253, 250, 255));
  // Through the page the mode is stored and the grid rebuilt right after the rule.
  const LONG nWale = Current().m_nWaleType;
  for (const char* pszMode : {"측면파일 사이마다", "사용자 입력"})
  {
    SCOPED_TRACE(pszMode);
    ASSERT_TRUE(Grid().Edit(2, 4, pszMode));
    // The user-input mode is stored as 1 and the side-pile mode as 0. The wale arrangement must
    // survive both changes.
    EXPECT_EQ(Current().m_nSpaceType, CString(pszMode) == "사용자 입력" ? 1 : 0);
    EXPECT_TRUE(Anchor().m_Grid.IsCellEditable(2, 5));
    EXPECT_EQ(Current().m_nWaleType, nWale);
  }
}

TEST(AnchorStrengths, The127mmStrandAndAStrandWithoutArea)
{
  CKsarDBAnchor rec;
  rec.m_pWire->m_dProofLoad = 156000.0;
  rec.m_pWire->m_dTensileLoad = 183000.0;
  rec.m_pWire->m_dArea = 98.71;
  ASSERT_TRUE(CInputDefAnchor::SetStrengthsFromStrand(rec));
  EXPECT_DOUBLE_EQ(rec.m_dFpy, 10.0 * 156000.0 / 98.71);
  EXPECT_DOUBLE_EQ(rec.m_dFpu, 10.0 * 183000.0 / 98.71);
  for (double dArea : {0.0, -1.0})
  {
    // Both strengths are reset on each pass, so a refused area of 0 or -1 must leave exactly 16000
    // and 19000, not values from an earlier calculation.
    rec.m_dFpy = 16000.0;
    rec.m_dFpu = 19000.0;
    rec.m_pWire->m_dArea = dArea;
    EXPECT_FALSE(CInputDefAnchor::SetStrengthsFromStrand(rec)) << dArea;
    EXPECT_EQ(rec.m_dFpy, 16000.0);
    EXPECT_EQ(rec.m_dFpu, 19000.0);
  }
}

TEST_F(AnchorPage, TheStrandButtonAddsTheTickedStrandOnceAndOffersIt)
{
  CDlgAddStrand& popup = Anchor().m_dlgAddStrand;
  CString strName;
  // Plays one full visit to the popup: the click on cell (2, 2) opens it, and the script ticks the
  // row, notes the strand's name and presses OK. The script must exist before the click, which
  // returns only after the popup has closed.
  const auto tickAndOk = [&](int nRow)
  {
    CScopedModalScript script(CDlgAddStrand::IDD,
                              [&](CDialogDriver& dlg)
                              {
                                ASSERT_TRUE(dlg.Grid(CDlgAddStrand::IDC_GRID).Check(nRow, 0));
                                // The popup's column 1 holds the row's Field1 key, while the
                                // strand list holds names, so the key is turned into the name in
                                // Field5 before counting.
                                strName = DB().ReadDB("PSSteelwire", "Field1",
                                                      popup.m_Grid.GetTextMatrix(nRow, 1), "Field5");
                                dlg.Ok();
                              });
    ASSERT_TRUE(Grid().Click(2, 2));
    ASSERT_TRUE(script.WasUsed());
  };
  tickAndOk(3);
  // With an empty name the counts below would say nothing about the ticked strand.
  ASSERT_FALSE(strName.IsEmpty());
  EXPECT_EQ(Count(DB().m_sArrWire, strName), 1);
  tickAndOk(3);
  EXPECT_EQ(Count(DB().m_sArrWire, strName), 1) << "a listed strand is not added twice";
  EXPECT_TRUE(Grid().Edit(2, 1, strName)) << "the strand cell offers it";
}

TEST_F(AnchorPage, TheWaleButtonAddsItsSectionToTheWaleList)
{
  CDlgSteelBoltSelect& popup = Anchor().m_dlgSteelBoltSelect;
  CString strName;
  int nKind = -1, nSubKind = -1;
  CScopedModalScript script(CDlgSteelBoltSelect::IDD,
                            [&](CDialogDriver& dlg)
                            {
                              // Both kinds are copied while the popup is open, so the checks after
                              // the click compare what the page had set for it: 0 and 7.
                              nKind = popup.m_nSelectKind;
                              nSubKind = popup.m_nSubKind;
                              ASSERT_TRUE(dlg.Grid(CDlgSteelBoltSelect::IDC_GRID).Check(7, 0));
                              // As with the strands, the key in column 1 is turned into a name,
                              // here through Field2 of the steel table, because the wale list
                              // holds names.
                              strName =
                                  DB().ReadDB("HSteel", "Field1", popup.m_Grid.GetTextMatrix(7, 1), "Field2");
                              dlg.Ok();
                            });
  ASSERT_TRUE(Grid().Click(2, 7));
  EXPECT_EQ(nKind, 0);
  EXPECT_EQ(nSubKind, 7);
  EXPECT_EQ(Count(DB().m_sArrAnchorWale, strName), 1);
}

TEST_F(AnchorPage, AHalfTypedLengthKeepsTheLastValueWithoutAMessage)
{
  const std::size_t nBefore = Boxes().Texts().size();
  // The complete number 1500 is stored; the empty text after it is no number and leaves 1500 in
  // place. The extra length receives only a minus sign, so it stays at 1000.
  m_user->SetText(IDC_ANCHOR_FREE, "1500");
  m_user->SetText(IDC_ANCHOR_FREE, "");
  m_user->SetText(IDC_ANCHOR_EXTRA, "-");
  EXPECT_EQ(Boxes().Texts().size(), nBefore);
  EXPECT_EQ(Anchor().m_dFreeLength, 1500.0);
  EXPECT_EQ(Anchor().m_dExtraLength, 1000.0);
}

TEST_F(AnchorPage, ThePreviewCallsTheFiguresWithTheTestLengthsAndMovesTheDetails)
{
  std::vector<CDrawingEntryCall> log;
  drawing_entry::SetTestLog(&log);
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
  view.ShowWindow(SW_SHOW);
  // The view is attached before the length is typed, so that the edit has somewhere to redraw.
  Page().SetView(&view);
  m_user->SetText(IDC_ANCHOR_BOND, "5000");
  EXPECT_EQ(Anchor().m_dBondLength, 5000.0);
  ASSERT_FALSE(log.empty()) << "a changed length redraws";
  const LONG n = DB().m_nSelAnchor;
  // The first entry already carries the new bond length 5000, so attaching the view logged nothing
  // and all four calls follow from the edit.
  EXPECT_EQ(log[0],
            (CDrawingEntryCall{"DrawAnchorSide",
                               {1000, 1000, double(n), 5000, 1260, 1000, 1, 1, 800, 1, 300, 0, 0, 0, 0},
                               {}}));
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[3].strName, "DrawSangseAnchorPlate");
  EXPECT_EQ(log[3].numbers[0], double(Current().m_nWaleType));
  EXPECT_EQ(DB().GetAnchor(n)->m_dAngle, Current().m_dAngle) << "the lengths change no catalogue data";
  // The view and the log are locals of this test, while the page lives on until the fixture is
  // destroyed, so both are detached here.
  Page().SetView(nullptr);
  drawing_entry::SetTestLog(nullptr);

  const auto single = CInputDefAnchor::GetDetailMoves(3000.0, 1200.0, 0, 2.0);
  EXPECT_EQ(single[0], CDPoint(2100.0, 1500.0));
  EXPECT_EQ(single[1], CDPoint(4200.0 * 1.4, 1000.0));
  EXPECT_EQ(single[2], CDPoint(-2000.0, 10.0));
  // Only the third argument changes, from 0 to 1, and the third detail's move goes from (-2000,
  // 10) to (-3600, 20).
  const auto twin = CInputDefAnchor::GetDetailMoves(3000.0, 1200.0, 1, 2.0);
  EXPECT_EQ(twin[2], CDPoint(-3600.0, 20.0));
}

// Runs the strand popup on its own; SetUp hands it the input manager it works with.
class AddStrandPopup : public ::testing::Test
{
protected:
  void SetUp() override { m_dlg.m_pStd = &m_project.Input(); }
  CKsarDBDefault& DB() { return *m_project.Project().Catalogue().m_pDBDefault; }
  // The given steps run inside the open dialog and OK follows them, so a test must read the grid
  // within its steps, not after Run returns.
  int Run(const std::function<void(CDialogDriver&)>& act)
  {
    CScopedModalScript script(CDlgAddStrand::IDD,
                              [&](CDialogDriver& user)
                              {
                                act(user);
                                user.Ok();
                              });
    return static_cast<int>(m_dlg.DoModal());
  }
  // Declared first, so the recorder is in place before the project is built and is removed only
  // after the dialog and project are gone.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  CDlgAddStrand m_dlg;
};

TEST_F(AddStrandPopup, TheLoadsShowAsStoredInSIAndATenthOutsideIt)
{
  for (LONG nUnit : {1, 0})
  {
    SCOPED_TRACE(nUnit);
    // The unit is set before the popup opens, because its texts are read as soon as it is up.
    m_project.Root().m_nUnitType = nUnit;
    CString strLoad, strWeight, strTitle, strId;
    Run(
        [&](CDialogDriver&)
        {
          // The key can be read although its column has width 0; it finds the same strand in the
          // table once the dialog has closed.
          strId = m_dlg.m_Grid.GetTextMatrix(2, 1);
          strLoad = m_dlg.m_Grid.GetTextMatrix(2, 6);
          strWeight = m_dlg.m_Grid.GetTextMatrix(2, 12);
          strTitle = m_dlg.m_Grid.GetTextMatrix(0, 7);
          EXPECT_EQ(m_dlg.m_Grid.GetColumnWidth(1), 0) << "the Index column is hidden";
        });
    // Unit type 1 shows the stored value and 0 a tenth of it: a load of 156000 would read 156000.0
    // or 15600.0. Loads are compared with one decimal, weights with two.
    const double f = nUnit ? 1.0 : 0.1;
    double dLoad = 0, dWeight = 0;
    ASSERT_TRUE(ParseInputNumber(DB().ReadDB("PSSteelwire", "Field1", strId, "Field6"), dLoad));
    ASSERT_TRUE(ParseInputNumber(DB().ReadDB("PSSteelwire", "Field1", strId, "Field12"), dWeight));
    CString e;
    e.Format("%.1f", dLoad * f);
    EXPECT_EQ(strLoad, e);
    e.Format("%.2f", dWeight * f);
    EXPECT_EQ(strWeight, e);
    EXPECT_EQ(strTitle, nUnit ? "인장하중(N)\n" : "인장하중(kg)\n");
  }
}

TEST_F(AddStrandPopup, OneRowIsTickedAtATimeAndAClearedTickAddsNothing)
{
  const INT_PTR nBefore = DB().m_sArrWire.GetSize();
  Run(
      [&](CDialogDriver& user)
      {
        ASSERT_TRUE(user.Grid(CDlgAddStrand::IDC_GRID).Check(2, 0));
        ASSERT_TRUE(user.Grid(CDlgAddStrand::IDC_GRID).Check(4, 0));
        EXPECT_EQ(m_dlg.Ticks().GetTickedRow(), 4);
        EXPECT_FALSE(m_dlg.m_Grid.GetCheck(2, 0)) << "the first row is unticked";
        // A second click on the ticked row clears it, so OK is pressed with no row ticked and the
        // strand list must keep its size.
        ASSERT_TRUE(user.Grid(CDlgAddStrand::IDC_GRID).Check(4, 0));
        EXPECT_FALSE(m_dlg.m_Grid.GetCheck(4, 0));
      });
  EXPECT_EQ(DB().m_sArrWire.GetSize(), nBefore);
}
} // namespace
