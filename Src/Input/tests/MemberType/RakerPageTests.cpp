// The raker type page: the raker spacing editable only for a double raker, "None_" switching a
// section or pile off and a section name back on, the chamfer columns of a "Type 2" block, the
// third tab's buttons changing nothing, the "None_" jack capacity leaving the capacity, the popups'
// kinds, the input tree, and the preview's seam calls and moves.
#include "TypeListFixture.h"

#include "DrawingEntry.h"
#include "MemberType/Raker/InputDefRaker.h"

#include "Records/Raker/KsarDBRaker.h"
#include "Sections/DBMatBeam.h"

#include "Dump/SkedraDump.h"
#include "Grid/GridDriver.h"
#include "SkedraGLView.h"
#include "Tree/XTTreeCtrl.h"
#include "Window/Styles.h"

namespace
{
class RakerPage : public TypePageTest
{
protected:
  // The default rakers and bases are made after the page has opened, so the tree and the grids
  // must be rebuilt before a test can select a type.
  void SetUp() override
  {
    OpenPage(12063);
    DB().MakeTempRakerDefault();
    DB().MakeTempRakerPileDefault();
    Raker().RakerList().InitTree();
    Raker().SetDataInit();
  }
  CInputDefRaker& Raker() { return static_cast<CInputDefRaker&>(Page()); }
  // Follows the selected index, so after SelectType() it names another record. CurrentBase() does
  // the same for the bases.
  CKsarDBRaker& CurrentRaker() { return *DB().GetRaker(DB().m_nSelRaker); }
  CKsarDBRakerPile& CurrentBase() { return *DB().GetRakerPile(DB().m_nSelRakerPile); }
  CGridDriver Grid() { return m_user->Grid(IDC_INPUT_GRID); }
  CGridDriver Jack() { return m_user->Grid(IDC_RAKER_JACK_GRID); }
  void Tab(int n) { ASSERT_TRUE(m_user->SelectTab(IDC_INPUT_TAB, n)); }
};

TEST_F(RakerPage, TheRakerSpacingIsEditableOnlyForADoubleRaker)
{
  ASSERT_TRUE(SelectType("single"));
  const CGridCtrl& g = Raker().m_Grid;
  ASSERT_EQ(g.GetColumnCount(), 7);
  EXPECT_EQ(g.GetTextMatrix(0, 6), "Raker간격");
  EXPECT_EQ(g.GetCellInfo(0, 1)->m_nSpanCols, 2) << "강종 over the section and its button";
  EXPECT_FALSE(g.IsCellEditable(1, 6));
  // The choice is typed as text and stored as index 1. The change also rebuilds the grid, which is
  // what unlocks column 6.
  ASSERT_TRUE(Grid().Edit(1, 0, "double"));
  EXPECT_EQ(CurrentRaker().m_nRakerType, 1);
  EXPECT_TRUE(Raker().m_Grid.IsCellEditable(1, 6)) << "the grid is rebuilt for a double raker";
  ASSERT_TRUE(Grid().Edit(1, 6, "1.2"));
  EXPECT_DOUBLE_EQ(CurrentRaker().m_dSpace, 1.2);
}

TEST_F(RakerPage, NoneSwitchesTheSectionOffAndASectionNameBackOn)
{
  ASSERT_TRUE(SelectType("single"));
  // A copy, because choosing "None_" overwrites the name in the record and the test needs the old
  // one to switch the section back on.
  const CString strSection = CurrentRaker().m_pBeam->m_strName;
  ASSERT_FALSE(strSection.IsEmpty());
  // Kept to show that choosing the name again brings the section's dimensions with it, not just
  // its name.
  const double dH = CurrentRaker().m_pBeam->m_dH;
  ASSERT_TRUE(Grid().Edit(1, 1, CInputDefRaker::kNone));
  EXPECT_EQ(CurrentRaker().m_bBeam, 0);
  EXPECT_EQ(CurrentRaker().m_pBeam->m_strName, CInputDefRaker::kNone);
  EXPECT_EQ(Raker().m_Grid.GetTextMatrix(1, 1), CInputDefRaker::kNone);
  // The other raker keeps its section and shows it.
  ASSERT_TRUE(SelectType("double"));
  // Index 1 is the "double" raker; switching off the section of "single" must not reach it.
  EXPECT_EQ(DB().GetRaker(1)->m_bBeam, 1);
  EXPECT_EQ(Raker().m_Grid.GetTextMatrix(1, 1), DB().GetRaker(1)->m_pBeam->m_strName);
  ASSERT_TRUE(SelectType("single"));
  ASSERT_TRUE(Grid().Edit(1, 1, strSection));
  EXPECT_EQ(CurrentRaker().m_bBeam, 1);
  EXPECT_EQ(CurrentRaker().m_pBeam->m_strName, strSection);
  EXPECT_DOUBLE_EQ(CurrentRaker().m_pBeam->m_dH, dH) << "the section is read again";
}

TEST_F(RakerPage, TheNoneCapacityLeavesTheJackCapacity)
{
  ASSERT_TRUE(SelectType("single"));
  // Jack kind 0 makes column 1 the active capacity; column 2 belongs to the other kind and stays
  // locked on "None_".
  CurrentRaker().m_nJackType = 0;
  Raker().SetDataInit();
  EXPECT_EQ(Raker().m_GridJack.GetTextMatrix(1, 2), CInputDefRaker::kNone) << "the other jack kind";
  EXPECT_FALSE(Raker().m_GridJack.IsCellEditable(1, 2));
  // The number in the chosen text becomes the capacity, so "150tonf" gives 150.
  ASSERT_TRUE(Jack().Edit(1, 1, "150tonf"));
  EXPECT_DOUBLE_EQ(CurrentRaker().m_dJackCapacity, 150.0);
  ASSERT_TRUE(Jack().Edit(1, 1, CInputDefRaker::kNone));
  // The choice is remembered by its index 3, while the capacity keeps the 150 set just before.
  EXPECT_EQ(CurrentRaker().m_nJackCapacityIndex, 3);
  EXPECT_DOUBLE_EQ(CurrentRaker().m_dJackCapacity, 150.0);
  EXPECT_EQ(CurrentRaker().m_nJackType, 0) << "the jack kind is not changed here";
}

TEST_F(RakerPage, AType2BlockAddsTheChamferColumnsTheHeightReadOnly)
{
  Tab(1);
  ASSERT_TRUE(SelectType("1.5 x 1.5"));
  const CGridCtrl& g = Raker().m_Grid;
  // Starts from the plain block whatever the default is, so the step from 7 to 9 columns is seen.
  CurrentBase().m_nBlockType = 0;
  Raker().SetDataInit();
  ASSERT_EQ(g.GetColumnCount(), 7);
  EXPECT_EQ(g.GetTextMatrix(1, 4), "콘크리트강도");
  EXPECT_EQ(Raker().m_GridJack.GetColumnCount(), 0) << "the jack grid is emptied";
  ASSERT_TRUE(Grid().Edit(2, 0, "Type 2"));
  EXPECT_EQ(CurrentBase().m_nBlockType, 1);
  // Two chamfer columns are put in at 4 and 5, the place where the concrete strength stood before.
  ASSERT_EQ(g.GetColumnCount(), 9);
  EXPECT_EQ(g.GetTextMatrix(1, 4), "모따기폭(m)");
  EXPECT_EQ(g.GetTextMatrix(1, 5), "모따기높이(m)");
  EXPECT_TRUE(g.IsCellEditable(2, 4));
  // The height is shown but cannot be typed, unlike the width next to it.
  EXPECT_FALSE(g.IsCellEditable(2, 5));
  EXPECT_EQ(g.GetCellInfo(0, 0)->m_nSpanCols, 9) << "one Raker Block title";
  // A chamfer wider than the block is taken as it is (the raker checks judge it).
  ASSERT_TRUE(Grid().Edit(2, 4, "2.0"));
  EXPECT_DOUBLE_EQ(CurrentBase().m_dChamferWidth, 2.0);
  // The result of the edit is left unchecked; what counts is that the width still reads 1.5
  // afterwards.
  Grid().Edit(2, 1, "abc");
  EXPECT_DOUBLE_EQ(CurrentBase().m_dBlockWidth, 1.5) << "a block value is a number";
}

TEST_F(RakerPage, ThePileTabSwitchesThePileOffAndOn)
{
  Tab(2);
  ASSERT_TRUE(SelectType("1.5 x 1.5"));
  // Copied before "None_" replaces it, for the same round trip as on the raker tab.
  const CString strPile = CurrentBase().m_pBeam->m_strName;
  ASSERT_EQ(Raker().m_Grid.GetColumnCount(), 6);
  EXPECT_EQ(Raker().m_Grid.GetTextMatrix(0, 0), "지지말뚝");
  ASSERT_TRUE(Grid().Edit(2, 0, CInputDefRaker::kNone));
  EXPECT_EQ(CurrentBase().m_bBeam, 0);
  ASSERT_TRUE(Grid().Edit(2, 0, strPile));
  EXPECT_EQ(CurrentBase().m_bBeam, 1);
  EXPECT_EQ(CurrentBase().m_pBeam->m_strName, strPile);
  // The second way of spacing is chosen by its text and stored as index 1.
  ASSERT_TRUE(Grid().Edit(2, 5, "레이커 설치간격당"));
  EXPECT_EQ(CurrentBase().m_nSpaceType, 1);
}

TEST_F(RakerPage, TheThirdTabsButtonsOnlyQueueTheRefresh)
{
  Tab(2);
  ASSERT_TRUE(SelectType("1.5 x 1.5"));
  // The names and the number of message boxes are the baseline that each of the three buttons must
  // leave unchanged.
  const std::vector<CString> before = Names();
  const std::size_t nBoxes = Boxes().Texts().size();
  for (UINT nID : {IDC_TYPE_ADD, IDC_TYPE_COPY, IDC_TYPE_DELETE})
  {
    SCOPED_TRACE(nID);
    ASSERT_TRUE(m_user->Click(nID));
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(Boxes().Texts().size(), nBoxes) << "no question";
    // back() on an empty queue is undefined, so this check has to stop the test first.
    ASSERT_FALSE(m_project.Input().GetUpdateTreeQueue().empty());
    EXPECT_EQ(m_project.Input().GetUpdateTreeQueue().back(), 12015u);
  }
}

TEST_F(RakerPage, ThePopupsAreSetForTheTabsList)
{
  // Column 2 of row 1 is the button beside the section. The click passes sub-kind 2 to the section
  // popup and plate kind 3 to the plate popup.
  ASSERT_TRUE(Grid().Click(1, 2));
  EXPECT_EQ(Raker().m_dlgSteelBoltSelect.m_nSelectKind, 0);
  EXPECT_EQ(Raker().m_dlgSteelBoltSelect.m_nSubKind, 2);
  EXPECT_EQ(Raker().m_dlgAddPlate.m_nPlateKind, 3);
  Tab(2);
  // The pile grid has one more header row, so its data is in row 2. Its button passes sub-kind 3
  // instead of 2.
  ASSERT_TRUE(Grid().Click(2, 1));
  EXPECT_EQ(Raker().m_dlgSteelBoltSelect.m_nSubKind, 3);
  EXPECT_EQ(Raker().m_dlgSteelBoltSelect.m_nPipeOption, 0);
}

TEST_F(RakerPage, TheInputTreeHoldsBothLists)
{
  CXTTreeCtrl& tree = m_project.InputTree();
  // The inner InsertItem runs first and gives the parent, so the layout item stands one level
  // below the root item.
  const HTREEITEM hLayout = tree.InsertItem("지보재 배치", tree.InsertItem("지보재"));
  Raker().SetTreeChildItem(hLayout);
  const HTREEITEM hRaker = tree.GetChildItem(hLayout);
  ASSERT_NE(hRaker, nullptr);
  EXPECT_EQ(tree.GetItemText(hRaker), "래이커");
  // The two lists are siblings under one raker item: the types come first, the bases second.
  const HTREEITEM hTypes = tree.GetChildItem(hRaker);
  ASSERT_NE(hTypes, nullptr);
  const HTREEITEM hBases = tree.GetNextSiblingItem(hTypes);
  ASSERT_NE(hBases, nullptr);
  EXPECT_EQ(tree.GetItemText(hTypes), "래이커 형식명");
  EXPECT_EQ(tree.GetItemText(hBases), "래이커 기초명");
  EXPECT_EQ(tree.GetItemText(tree.GetChildItem(hTypes)), "single");
  EXPECT_EQ(tree.GetItemText(tree.GetChildItem(hBases)), "1.5 x 1.5");
}

TEST(RakerPreviewMoves, TheDetailsAndTablesSitByTheFirstStepsExtent)
{
  // A static function of its three numbers, so it is checked without a page, a project or a view.
  const auto moves = CInputDefRaker::GetDetailMoves(10000.0, 6000.0, 20.0);
  EXPECT_EQ(moves[0], CDPoint(1000.0, -300.0));
  EXPECT_EQ(moves[1], CDPoint(24000.0, -5400.0));
  EXPECT_EQ(moves[2], CDPoint(1000.0, -600.0));
  EXPECT_EQ(moves[3], CDPoint(24000.0, -600.0));
}

TEST_F(RakerPage, ThePreviewDrawsTheThreeStepsTheDetailsAndTheTablesOfTheCurrentTypes)
{
  ASSERT_TRUE(SelectType("double"));
  CSkedraGLView view;
  // A real child window is created and shown, so that the page has a view to draw into.
  ASSERT_TRUE(view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
  view.ShowWindow(SW_SHOW);
  Page().SetView(&view);
  std::vector<CDrawingEntryCall> log;
  // Attached just around the one draw call, so the log holds nothing from selecting the type or
  // setting the view.
  drawing_entry::SetTestLog(&log);
  Raker().DrawInputSkedraView(TRUE);
  drawing_entry::SetTestLog(nullptr);
  // The test selects a raker but no base, so the base index is read from the catalogue. The raker
  // index is 1, that of "double".
  const LONG b = DB().m_nSelRakerPile;
  // The whole list is compared, so the order and the count matter too: three steps, two details
  // and two tables make seven calls. The fourth number runs over the steps 0 to 2 and then over
  // the details 0 and 1.
  const std::vector<CDrawingEntryCall> expected = {
      {"DrawSangseRakerSigong", {1, static_cast<double>(b), 26, 0, 1.0, 0}, {}},
      {"DrawSangseRakerSigong", {1, static_cast<double>(b), 26, 1, 1.0, 0}, {}},
      {"DrawSangseRakerSigong", {1, static_cast<double>(b), 26, 2, 1.0, 0}, {}},
      {"DrawSangseRakerDetail", {1, static_cast<double>(b), 26, 0, 2.0, 0}, {}},
      {"DrawSangseRakerDetail", {1, static_cast<double>(b), 26, 1, 2.0, 0}, {}},
      {"DrawBMTableRaker_Input", {1, 0}, {}},
      {"DrawBMTableRaker_Input", {static_cast<double>(b), 1}, {}}};
  EXPECT_EQ(log, expected);
  // The labels of the two details (the empty extent of the seam's step 0 puts them at x 1000).
  const CString strDump = DumpSkedra(*view.GetSkedra());
  EXPECT_NE(strDump.Find(CInputDefRaker::kDetailA), -1) << strDump.GetString();
  EXPECT_NE(strDump.Find(CInputDefRaker::kDetailB), -1);
  // The view is a local of this test, so the page must let go of it before it is destroyed.
  Page().SetView(nullptr);
}
} // namespace
