// The middle-pile, deck middle-pile and middle-pile stiffener pages: their rows (texts, the last
// type kept, input-tree entries), the twins' grids and section popups (the deck page's popup fills
// the deck list its grid offers), the waterproofing preview's seam calls, and the stiffener page's
// size handling by the record's flag.
#include "TypeListFixture.h"

#include "Framework/DrawingEntry.h"
#include "MemberType/Pile/InputDefLMidPileStiffener.h"
#include "MemberType/Pile/InputDefMidPile.h"

#include "Grid/GridDriver.h"
#include "Script/ModalScript.h"
#include "SkedraGLView.h"
#include "Window/Styles.h"
#include "Tree/XTTreeCtrl.h"

#include <algorithm>

namespace
{
// clang-format off
struct PileRowCase
{
  UINT nMenuId;
  const char* pszRoot;
  const char* pszAnchor; // the input-tree item the names hang under
  const char* pszKind;   // the kind item between them; null: directly under the anchor
  const char* pszMinOne;
};
const PileRowCase kPileRows[] = {
    {12077, "중간파일 형식명", "중간파일 배치", nullptr, "최소한 1개이상의 중간파일이 있어야 합니다 !"},
    {12085, "중간파일 형식명", "중간파일 설정", nullptr, "최소한 1개이상의 중간파일이 있어야 합니다 !"},
    {12086, "중간파일 보강재 형식명", "중간파일 보강재 배치", "중간파일 보강재",
     "최소한 1개이상의 중간파일보강재가 있어야 합니다 !"},
};
// clang-format on

class PileTypeRow : public TypePageTest, public ::testing::WithParamInterface<PileRowCase>
{
protected:
  void SetUp() override { OpenPage(GetParam().nMenuId); }
};

TEST_P(PileTypeRow, TheLastTypeIsKeptAndTheNamesHangUnderTheirInputTreeItem)
{
  const PileRowCase& c = GetParam();
  EXPECT_EQ(Page().m_Tree.GetItemText(Page().m_Tree.GetRootItem()), c.pszRoot);
  // Creates the default types directly in the database, so InitTree must follow before the tree
  // can show 대형 and 소형. Later steps select these two by name.
  Page().List().Def().pfnMakeDefault(DB());
  Page().List().InitTree();
  ASSERT_EQ(Names(), (std::vector<CString>{"대형", "소형"}));

  CXTTreeCtrl& tree = m_project.InputTree();
  const HTREEITEM hItem = tree.InsertItem(c.pszAnchor, tree.InsertItem("복공"));
  Page().SetTreeChildItem(hItem);
  HTREEITEM hParent = hItem;
  // With a kind item the names sit one level deeper: for menu 12086 the call first adds 중간파일 보강재
  // under the anchor and hangs the types below it. The other two rows list the types directly
  // under the anchor.
  if (c.pszKind)
  {
    hParent = tree.GetChildItem(hItem);
    ASSERT_NE(hParent, nullptr);
    EXPECT_EQ(tree.GetItemText(hParent), c.pszKind);
  }
  std::vector<CString> names;
  for (HTREEITEM h = tree.GetChildItem(hParent); h; h = tree.GetNextSiblingItem(h))
    names.push_back(tree.GetItemText(h));
  EXPECT_EQ(names, Names());

  // One answer is queued, for the first deletion. It leaves 대형 as the last type, and deleting that
  // one brings the minimum message and changes nothing.
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(SelectType("소형"));
  ASSERT_TRUE(m_user->Click(IDC_TYPE_DELETE));
  ASSERT_EQ(Names().size(), 1u);
  ASSERT_TRUE(SelectType("대형"));
  ASSERT_TRUE(m_user->Click(IDC_TYPE_DELETE));
  EXPECT_EQ(Boxes().Texts().back(), c.pszMinOne);
  EXPECT_EQ(Names().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rows, PileTypeRow, ::testing::ValuesIn(kPileRows),
                         [](const ::testing::TestParamInfo<PileRowCase>& info)
                         { return "Menu" + ::testing::PrintToString(info.param.nMenuId); });

// ---- the middle-pile twins ------------------------------------------------------------------------

struct TwinCase
{
  UINT nMenuId;
  int nColumns;
  int nSelectKind;
  // A pointer to member, so one test body can read the list that belongs to either page.
  CStringArray CKsarDBDefault::*pOffered; // the section list of the grid and of the popup
  double dDrawKind;
};
const TwinCase kTwins[] = {
    {12077, 5, 3, &CKsarDBDefault::m_sArrTMidPile, 1},
    {12085, 6, 19, &CKsarDBDefault::m_sArrLMidPile, 2},
};

class MidPileTwin : public TypePageTest, public ::testing::WithParamInterface<TwinCase>
{
protected:
  // As the log starts after the page has opened but before the view is attached, it can already
  // hold calls when a test begins.
  void SetUp() override
  {
    OpenPage(GetParam().nMenuId);
    drawing_entry::SetTestLog(&m_calls);
    ASSERT_TRUE(m_view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
    m_view.ShowWindow(SW_SHOW);
    Page().SetView(&m_view);
  }
  void TearDown() override
  {
    // The view and the log are members of this fixture and are destroyed before the base's page,
    // so the page must let go of both here.
    Page().SetView(nullptr);
    drawing_entry::SetTestLog(nullptr);
  }
  CSkedraGLView m_view;
  CInputDefMidPile& Pile() { return static_cast<CInputDefMidPile&>(Page()); }
  CGridDriver Grid() { return m_user->Grid(IDC_INPUT_GRID); }
  std::vector<CDrawingEntryCall> m_calls;
};

TEST_P(MidPileTwin, TheGridShowsTheTypeAndThePopupFillsTheListTheGridOffers)
{
  const TwinCase& c = GetParam();
  EXPECT_EQ(Pile().m_Grid.GetRowCount(), 2);
  EXPECT_EQ(Pile().m_Grid.GetColumnCount(), c.nColumns);
  EXPECT_EQ(Pile().m_Grid.GetTextMatrix(1, 0), "중간파일");
  // The column count doubles as the test for the deck page, which has a sixth column for the
  // installation method.
  if (c.nColumns == 6)
  {
    EXPECT_EQ(Pile().m_Grid.GetTextMatrix(0, 5), "복공용 설치방법");
  }

  CDlgSteelSelect& popup = Pile().m_dlgSteelSelect;
  CString strName, strCaption;
  int nKind = -1;
  CScopedModalScript script(CDlgSteelSelect::IDD,
                            [&](CDialogDriver& dlg)
                            {
                              nKind = popup.m_nSelectKind;
                              strCaption = popup.m_strCaption;
                              ASSERT_TRUE(dlg.Grid(CDlgSteelSelect::IDC_GRID).Check(6, 0));
                              // The popup's cell holds the row's Field1, and the section name is
                              // looked up from it as Field2 in the table of the family shown. This
                              // has to happen before OK closes the grid.
                              strName = DB().ReadDB(CDlgSteelSelect::FamilyTable(popup.m_nFamily), "Field1",
                                                    popup.m_Grid.GetTextMatrix(6, 1), "Field2");
                              dlg.Ok();
                            });
  ASSERT_TRUE(Grid().Click(1, 2));
  EXPECT_EQ(nKind, c.nSelectKind);
  EXPECT_EQ(strCaption, kMidPilePopupCaption);
  // An ASSERT inside the script leaves just the lambda, not the test. This check stops the test if
  // the popup was never reached or the row could not be ticked.
  ASSERT_FALSE(strName.IsEmpty());
  const CStringArray& offered = DB().*c.pOffered;
  // Exactly one match is required, so a section added twice to the list fails as well as a missing
  // one.
  EXPECT_TRUE(std::count(offered.begin(), offered.end(), strName) == 1) << strName.GetString();
  EXPECT_TRUE(Grid().Edit(1, 1, strName)) << "the grid offers the added section";
}

TEST_P(MidPileTwin, AnAddedTypeIsCurrentAndDrawnInFourViews)
{
  const TwinCase& c = GetParam();
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(SelectType("대형"));
  // Selecting a type may draw too, so the log is cleared here and what follows stems from the
  // added type.
  m_calls.clear();
  ASSERT_TRUE(m_user->Click(IDC_TYPE_ADD));
  const LONG nNew = Page().List().GetCount() - 1;
  EXPECT_EQ(Page().List().GetCurrent(), nNew);
  EXPECT_EQ(SelectedText(), Names().back());
  std::vector<double> views;
  // Other drawing calls are skipped by name. The views must come out as 0, 1, 2, 3 in that order,
  // which also rules out a second redraw, as that would repeat them.
  for (const CDrawingEntryCall& call : m_calls)
    if (call.strName == "DrawSangseMidPileWater")
    {
      // An ASSERT, because the lines below index up to element 4 and must not run on a shorter
      // list.
      ASSERT_EQ(call.numbers.size(), 5u);
      EXPECT_EQ(call.numbers[0], nNew);
      EXPECT_EQ(call.numbers[2], 8.0);
      EXPECT_EQ(call.numbers[4], c.dDrawKind);
      views.push_back(call.numbers[1]);
    }
  EXPECT_EQ(views, (std::vector<double>{0, 1, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(Twins, MidPileTwin, ::testing::ValuesIn(kTwins),
                         [](const ::testing::TestParamInfo<TwinCase>& info)
                         { return "Menu" + ::testing::PrintToString(info.param.nMenuId); });

// ---- the middle-pile stiffeners -------------------------------------------------------------------

class MidPileStiffenerPage : public TypePageTest
{
protected:
  // Starts from the two default types, with the large one at index 0 and the small one at index 1;
  // the tests pass these numbers to Type().
  void SetUp() override
  {
    OpenPage(12086);
    Page().List().Def().pfnMakeDefault(DB());
    Page().List().InitTree();
  }
  CInputDefLMidPileStiffener& Stiff() { return static_cast<CInputDefLMidPileStiffener&>(Page()); }
  CGridDriver Grid() { return m_user->Grid(IDC_INPUT_GRID); }
  CKsarDBStiffener& Type(LONG n) { return *DB().GetMidPileStiffner(n); }
};

// The page must take the size from the record's flag and not from the name: once renamed, the type
// no longer contains 대형, yet it keeps the large section, the large list and popup kind 0.
TEST_F(MidPileStiffenerPage, ARenamedLargeTypeKeepsItsLargeSectionListAndPopup)
{
  ASSERT_TRUE(SelectType("대형"));
  m_user->SetText(IDC_TYPE_NAME, "큰 보강재");
  ASSERT_TRUE(m_user->Click(IDC_TYPE_RENAME));
  ASSERT_TRUE(SelectType("큰 보강재"));
  EXPECT_EQ(Stiff().m_Grid.GetTextMatrix(1, 1), Type(0).m_pHorBig->m_strName);
  const CString strLarge = DB().m_sArrMidPileStiffner[0];
  EXPECT_TRUE(Grid().Edit(1, 1, strLarge));
  EXPECT_EQ(Type(0).m_pHorBig->m_strName, strLarge);
  int nKind = -1;
  CScopedModalScript script(CDlgSteelSelect::IDD,
                            [&](CDialogDriver& dlg)
                            {
                              nKind = Stiff().m_dlgSteelSelect.m_nSelectKind;
                              dlg.Cancel();
                            });
  ASSERT_TRUE(Grid().Click(1, 2));
  EXPECT_EQ(nKind, 0);
}

// The counterpart for the small type: its cells show and store the small section's fields, and its
// button opens the popup with kind 1 instead of 0.
TEST_F(MidPileStiffenerPage, ASmallTypeOffersTheSmallListAndEditsItsOwnSpacing)
{
  ASSERT_TRUE(SelectType("소형"));
  EXPECT_EQ(Stiff().m_Grid.GetTextMatrix(1, 1), Type(1).m_pHorSmall->m_strName);
  ASSERT_TRUE(Grid().Edit(1, 3, "1.75"));
  EXPECT_DOUBLE_EQ(Type(1).m_dHorSpaceSmall, 1.75);
  // Stored at once: selecting the other type and back keeps it.
  ASSERT_TRUE(SelectType("대형"));
  ASSERT_TRUE(SelectType("소형"));
  EXPECT_DOUBLE_EQ(Type(1).m_dHorSpaceSmall, 1.75);
  // The grid formats the number with three decimals, so the entered 1.75 reads back as 1.750.
  EXPECT_EQ(Stiff().m_Grid.GetTextMatrix(1, 3), "1.750");
  int nKind = -1;
  CScopedModalScript script(CDlgSteelSelect::IDD,
                            [&](CDialogDriver& dlg)
                            {
                              nKind = Stiff().m_dlgSteelSelect.m_nSelectKind;
                              dlg.Cancel();
                            });
  ASSERT_TRUE(Grid().Click(1, 2));
  EXPECT_EQ(nKind, 1);
}

// Choosing none in the large type's section cell sets m_nHorSize from 1 to 0 and stores the none
// text in m_pHorBig. The grid then follows the cleared flag and shows the small section of the
// same type, not the text just chosen.
TEST_F(MidPileStiffenerPage, NoneClearsTheLargeFlag)
{
  ASSERT_TRUE(SelectType("대형"));
  ASSERT_EQ(Type(0).m_nHorSize, 1);
  ASSERT_TRUE(Grid().Edit(1, 1, kStiffenerNone));
  EXPECT_EQ(Type(0).m_nHorSize, 0);
  EXPECT_EQ(Type(0).m_pHorBig->m_strName, kStiffenerNone);
  EXPECT_EQ(Stiff().m_Grid.GetTextMatrix(1, 1), Type(0).m_pHorSmall->m_strName);
}
} // namespace
