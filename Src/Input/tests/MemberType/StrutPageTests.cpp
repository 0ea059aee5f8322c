// The strut page: its registration with the other strut-system pages, the member grid's layout,
// the cell rules (knee brace, corner brace, pipe, jack), the placeholder that storing never
// changes, the recommended values through the guard, the test outline of the preview, and the
// input-tree entries of the strut-system pages.
#include "TypeListFixture.h"

#include "Framework/DrawingEntry.h"
#include "MemberType/Frame/TypeListController.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "MemberType/Strut/InputDefStrut.h"
#include "MemberType/Strut/InputDefStrutBracing.h"
#include "MemberType/Strut/InputDefStrutStiff.h"

#include "InputPendingPage.h"
#include "Root/KsarDataStd.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"

#include "Arrays/DPointArray.h"
#include "Grid/GridDriver.h"
#include "Skedra/Skedra.h"
#include "SkedraGLView.h"
#include "Window/Styles.h"
#include "Tree/XTTreeCtrl.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include "Resources/TemplateLayout.h"

namespace
{
// Tests the strut type page mainly through its live window: the fixture opens menu 12061, the grid
// drivers type into cells as a user would, and the checks then read both the stored record and the
// grid text. Current() looks the selected strut up by index on each call, so it follows the
// selection. The registration tests use a bare project without opening a page, and the outline
// tests call static geometry functions directly. The preview tests swap in a local view and a call
// log, and have to detach both before these go out of scope.
class StrutPage : public TypePageTest
{
protected:
  void SetUp() override { OpenPage(12061); }
  CInputDefStrut& Strut() { return static_cast<CInputDefStrut&>(Page()); }
  CKsarDBStrut& Current() { return *DB().GetStrut(DB().m_nSelStrut); }
  CGridDriver Member() { return m_user->Grid(IDC_INPUT_GRID); }
  CGridDriver Jack() { return m_user->Grid(IDC_STRUT_JACK_GRID); }
};

// The lookup is by menu number and page class together, so a page registered under a neighbour's
// number comes back null here. The dialog numbers are checked separately because the two stiffener
// pages run opposite to their menus: 12074 has 17003 and 12075 has 17002.
TEST(MemberTypeRegistration, TheStrutSystemPagesSitInTheirRowsAndNoMemberTypePageIsPending)
{
  CInputTestProject project;
  CKsarInputStd& input = project.Input();
  EXPECT_NE(input.GetDialogAs<CInputDefStrut>(12061), nullptr);
  EXPECT_NE(input.GetDialogAs<CInputDefStrutStiffHor>(12074), nullptr);
  EXPECT_NE(input.GetDialogAs<CInputDefStrutStiffVer>(12075), nullptr);
  EXPECT_NE(input.GetDialogAs<CInputDefStrutBracing>(12076), nullptr);
  EXPECT_EQ(input.GetDialogAs<CInputDefStrut>(12061)->GetIDD(), 13007u);
  EXPECT_EQ(input.GetDialogAs<CInputDefStrutStiffHor>(12074)->GetIDD(), 17003u);
  EXPECT_EQ(input.GetDialogAs<CInputDefStrutStiffVer>(12075)->GetIDD(), 17002u);
  EXPECT_EQ(input.GetDialogAs<CInputDefStrutBracing>(12076)->GetIDD(), 17001u);
  // Covers all 27 menu numbers from 12061 to 12087, not just the four above, so a placeholder page
  // left in any of these rows fails with its number in the message.
  for (UINT nMenu = 12061; nMenu <= 12087; ++nMenu)
    EXPECT_EQ(input.GetDialogAs<CInputPendingPage>(nMenu), nullptr) << nMenu;
}

TEST(MemberTypeRegistration, WindowlessPagesAnswerTheTreeAndEntityCallsWithoutAControl)
{
  CInputTestProject project;
  for (UINT nMenu : {12061u, 12074u, 12075u, 12076u})
  {
    SCOPED_TRACE(nMenu);
    auto* pPage = project.Input().GetDialogAs<CTypeListPage>(nMenu);
    ASSERT_NE(pPage, nullptr);
    // This is the precondition of the test: with no window handle, the calls below have no tree or
    // grid control to work on. For the first two calls it is enough that they return; the map has
    // to stay empty.
    ASSERT_FALSE(pPage->GetSafeHwnd());
    pPage->SetTreeChildItem(nullptr);
    pPage->SetCreateUserObj(0);
    CMapStringToPtr map;
    pPage->GetSmartEtt(map);
    EXPECT_EQ(map.GetCount(), 0);
  }
}

TEST(MemberTypeRegistration, TheStrutSystemTypesHangUnderTheirInputTreeItems)
{
  CInputTestProject project;
  CXTTreeCtrl& tree = project.InputTree();
  const HTREEITEM hTop = tree.InsertItem("지보재");
  const HTREEITEM hLayout = tree.InsertItem("지보재 배치", hTop);
  const HTREEITEM hStiff = tree.InsertItem("버팀보 보강재 배치", hTop);
  // The page types are added below an item that already exists, so both parents are inserted first
  // and then passed in one by one.
  project.Input().SetTreeChildItem(hLayout);
  project.Input().SetTreeChildItem(hStiff);
  // Collects the direct children in sibling order. The comparisons below therefore check the order
  // of the entries and that there are no extra ones, not just their presence.
  const auto children = [&](HTREEITEM h)
  {
    std::vector<CString> texts;
    for (HTREEITEM c = tree.GetChildItem(h); c; c = tree.GetNextSiblingItem(c))
      texts.push_back(tree.GetItemText(c));
    return texts;
  };
  EXPECT_EQ(children(hLayout),
            (std::vector<CString>{"버팀보", "래이커", "타이케이블", "어스앵커", "록볼트", "소일네일"}));
  EXPECT_EQ(children(hStiff), (std::vector<CString>{"수평 보강재", "수직 보강재", "버팀보 브레이싱"}));
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  // The first child of the layout item is the strut entry, whose own children are the strut types
  // of the default catalogue, one per record. The size check comes first because struts[0] is read
  // after it.
  const std::vector<CString> struts = children(tree.GetChildItem(hLayout));
  ASSERT_EQ(static_cast<LONG>(struts.size()), db.GetStrutSize());
  EXPECT_EQ(struts[0], db.GetStrut(0)->m_strName);
}

TEST_F(StrutPage, TheMemberGridHas18ColumnsWithHiddenColumnsBuiltAndTheTitlesMerged)
{
  const CGridCtrl& g = Strut().m_Grid;
  // Row 0 holds the titles, row 1 the strut and row 2 the knee brace. The edits in the tests below
  // address cells by these fixed row and column numbers.
  ASSERT_EQ(g.GetRowCount(), 3);
  ASSERT_EQ(g.GetColumnCount(), 18);
  EXPECT_EQ(g.GetTextMatrix(1, 0), "버팀보");
  EXPECT_EQ(g.GetTextMatrix(2, 0), "까치발");
  // A hidden column has width 0 but still has bound cells, so the columns to its right keep their
  // numbers. Column 11, for example, stays the strut spacing although 9 and 10 are not visible.
  for (int c : {9, 10, 12, 13})
  {
    EXPECT_EQ(g.GetColumnWidth(c), 0) << c;
    EXPECT_TRUE(g.GetCellInfo(1, c)->IsBound()) << "hidden column " << c << " is built";
  }
  EXPECT_EQ(g.GetColumnWidth(1), 160);
  EXPECT_EQ(g.GetCellInfo(0, 5)->m_nSpanCols, 2) << "스티프너 Plate over columns 5-6";
  // A covered cell answers with the cell that owns the merge: column 6 of the title row gives (0,
  // 5).
  EXPECT_EQ(g.GetMergeOrigin(0, 6), (CCellID{0, 5}));
  EXPECT_FALSE(g.IsCellEditable(1, 7)) << "the strut row's spacing is a read-only dash";
  EXPECT_EQ(g.GetCellInfo(1, 16)->m_nKind, GRID_KIND_CHECK);
  EXPECT_EQ(Strut().m_GridJack.GetColumnCount(), 10);
}

TEST_F(StrutPage, CellRulesSwitchTheFeaturesOfTheirCell)
{
  CKsarDBStrut& rec = Current();
  const CString strHwata = DB().GetHwata(0)->m_strName;

  // Each rule is driven both ways, to the placeholder and back to a real name, so a flag that is
  // cleared but never set again would fail.
  ASSERT_TRUE(Member().Edit(1, 4, CInputDefStrut::kNone));
  EXPECT_EQ(rec.m_bHwata, 0) << "None_ clears the corner-brace flag";
  EXPECT_EQ(Strut().m_Grid.GetTextMatrix(1, 4), CInputDefStrut::kNone);
  ASSERT_TRUE(Member().Edit(1, 4, strHwata));
  EXPECT_EQ(rec.m_bHwata, 1);

  ASSERT_TRUE(Member().Edit(2, 1, CInputDefStrut::kNone));
  EXPECT_EQ(rec.m_bBracket, 0) << "None_ clears the knee-brace flag";
  // Choosing a section for the knee brace does two things: it turns the brace on and ends the
  // state where it shares the strut's section.
  ASSERT_TRUE(Member().Edit(2, 1, "L-100x100x10x10"));
  EXPECT_EQ(rec.m_bBracket, 1);
  EXPECT_EQ(rec.m_pBracket->m_bSameAsStrut, 0);

  // The name decides where the section is stored: a pipe goes to m_pPipe, an H section to beam 0.
  // Going back to an H name has to clear the pipe flag as well as store the beam.
  ASSERT_TRUE(Member().Edit(1, 1, "P-508.0x9.0"));
  EXPECT_EQ(rec.m_bPipe, 1) << "a name without H- is a pipe";
  EXPECT_EQ(rec.m_pPipe->m_strName, "P-508.0x9.0");
  ASSERT_TRUE(Member().Edit(1, 1, "H-300x300x10x15"));
  EXPECT_EQ(rec.m_bPipe, 0);
  EXPECT_EQ(rec.GetBeam(0)->m_strName, "H-300x300x10x15");

  // Column 11 depends on the choice in column 3. The first check relies on the opened type being a
  // single strut; "double" then unlocks the cell.
  EXPECT_FALSE(Strut().m_Grid.IsCellEditable(1, 11)) << "the spacing of a single strut";
  ASSERT_TRUE(Member().Edit(1, 3, "double"));
  EXPECT_TRUE(Strut().m_Grid.IsCellEditable(1, 11));
}

TEST_F(StrutPage, NoneInTheActiveJackColumnSwapsTheKindAndLeavesCapacityZero)
{
  CKsarDBStrut& rec = Current();
  // The record is set directly, so SetDataInit has to reload the grid before the edit; otherwise
  // the cells would still show the earlier jack.
  rec.m_nJackType = 0;
  rec.m_nJackCapacityIndex = 2;
  Strut().SetDataInit();
  // Jack kind 0 belongs to column 1 and kind 1 to column 2. With kind 0 active, the placeholder in
  // column 1 moves the record to kind 1 and resets the capacity index from 2 to 0. Picking
  // "200tonf" in column 2 then keeps kind 1 and stores index 2.
  ASSERT_TRUE(Jack().Edit(1, 1, CInputDefStrut::kNone));
  EXPECT_EQ(rec.m_nJackType, 1);
  EXPECT_EQ(rec.m_nJackCapacityIndex, 0) << "the rule wins over the stored None_ entry";
  ASSERT_TRUE(Jack().Edit(1, 2, "200tonf"));
  EXPECT_EQ(rec.m_nJackType, 1);
  EXPECT_EQ(rec.m_nJackCapacityIndex, 2);
}

TEST_F(StrutPage, ThePlaceholderNeverChangesWhenOtherCellsAreStored)
{
  CKsarDBStrut& rec = Current();
  ASSERT_TRUE(Member().Edit(1, 4, CInputDefStrut::kNone));
  // Read before the edit so that the last comparison can prove the angle was not 30 already;
  // without it the store check could pass with nothing stored.
  const double dAngle = rec.m_pBracket->m_dAngle;
  ASSERT_TRUE(Member().Edit(2, 8, "30"));
  EXPECT_EQ(rec.m_pBracket->m_dAngle, 30.0);
  EXPECT_EQ(Strut().m_Grid.GetTextMatrix(1, 4), CInputDefStrut::kNone);
  EXPECT_EQ(rec.m_bHwata, 0);
  EXPECT_NE(dAngle, 30.0);
  EXPECT_FALSE(Member().Edit(2, 7, "abc")) << "a number cell refuses a text";
}

TEST_F(StrutPage, RecommendedValuesGoThroughTheGuard)
{
  // Puts one strut member into the model. Its type index is what the guard looks at when the
  // recommended values would replace the list.
  CKsarSppStep* pLevel = m_project.Root().GetTempObj(0)->AddDataSppStep("L1");
  CKsarStrut* pStrut = pLevel->AddDataStrut("S");
  // Six types are more than the four recommended ones, so index 5 has no counterpart in the new
  // list while index 2 has one. The records are added behind the page's back, hence the InitTree.
  while (DB().GetStrutSize() < 6)
    DB().AddTempStrut(DB().GetStrutSize(), 0);
  Page().List().InitTree();

  // The member uses the sixth type, which four recommended types cannot supply. After the first
  // Yes the page reports this and leaves all six types in place.
  pStrut->SetIdxDB(5);
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_user->Click(IDC_BUTTON_DEFAULT));
  EXPECT_EQ(Boxes().Texts().back(), kDefaultsLackUsedType);
  EXPECT_EQ(DB().GetStrutSize(), 6);

  // Type 2 exists in the recommended list, so a second question follows that names the number of
  // affected members, here 1. The answers are used in the order they are queued: Yes to the first
  // question, No to the second.
  pStrut->SetIdxDB(2);
  Boxes().AddAnswer(IDYES);
  Boxes().AddAnswer(IDNO);
  ASSERT_TRUE(m_user->Click(IDC_BUTTON_DEFAULT));
  CString strQuestion;
  strQuestion.Format(CString(kDefaultsChangeMembers), 1);
  EXPECT_EQ(Boxes().Texts().back(), strQuestion);
  EXPECT_EQ(DB().GetStrutSize(), 6) << "No keeps the list";
  EXPECT_FALSE(m_project.Document().m_bModified);

  // With Yes to both questions the list shrinks from six to four, the document becomes modified,
  // and the tree has to show the new names.
  Boxes().AddAnswer(IDYES);
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_user->Click(IDC_BUTTON_DEFAULT));
  EXPECT_EQ(DB().GetStrutSize(), 4);
  EXPECT_TRUE(m_project.Document().m_bModified);
  EXPECT_EQ(TreeNames(), Names());
}

// A section keeps no link to a joint that no longer serves it once a type page saved.
TEST_F(StrutPage, ASaveRebuildsTheJointLinksOfTheSections)
{
  CDBMatBeam& section = *Current().GetBeam(0);
  // Both links are put beyond the end of their lists, so they cannot be valid by chance. With
  // three welded joints, for example, the index would be 8.
  section.m_nWeldingIndex = DB().GetWeldingSize() + 5;
  section.m_nBoltingIndex = DB().GetBoltingSize() + 5;
  Page().SetDataSave();
  // The upper bound is at least 1, so index 0 is accepted even when a joint list is empty.
  EXPECT_LT(section.m_nWeldingIndex, std::max<LONG>(DB().GetWeldingSize(), 1));
  EXPECT_LT(section.m_nBoltingIndex, std::max<LONG>(DB().GetBoltingSize(), 1));
  // The links equal those the link steps give from new section records.
  const LONG nWelding = section.m_nWeldingIndex;
  // Starting again from 0 and running the welding step alone has to give the same link, which
  // shows that the result does not depend on the bad index set above.
  section.m_nWeldingIndex = 0;
  DB().SetWeldingSave();
  EXPECT_EQ(section.m_nWeldingIndex, nWelding);
}

// Calls the page method directly instead of clicking the button. No answers are queued, and both
// the type count and the number of message boxes must stay as they were.
TEST_F(StrutPage, RecommendedValuesDoNothingWhileTheButtonIsNotHandled)
{
  DB().AddTempStrut(DB().GetStrutSize(), 0);
  const LONG n = DB().GetStrutSize();
  const std::size_t nBoxes = Boxes().Texts().size();
  Page().SetDataDefault();
  EXPECT_EQ(DB().GetStrutSize(), n);
  EXPECT_EQ(Boxes().Texts().size(), nBoxes);
}

TEST(StrutPreview, TheTestStrutRunsFromTheTopMiddleToTheEdgeItMeetsFirst)
{
  // clang-format off
  struct Case { const char* name; double dAngle; CDPoint end; };
  // The outline is 10000 wide and runs from y 40000 to 48660, with the start at (5000, 48660). At
  // 45 degrees the line has dropped 5000 when it reaches the left edge, giving y 43660, still
  // above the bottom. The bottom edge is met first once the tangent exceeds 8660 / 5000, at about
  // 60 degrees.
  const Case cases[] = {
      {"90 degrees: straight down to the bottom edge", 90.0, {5000.0, 40000.0}},
      {"45 degrees: the bottom edge is missed, the left edge met", 45.0, {0.0, 43660.0}},
      {"10 degrees: the left edge", 10.0, {0.0, 48660.0 - 5000.0 * std::tan(10.0 * std::numbers::pi / 180.0)}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDPoint a;
    CDPoint b;
    CInputDefStrut::GetTestStrutLine(c.dAngle, a, b);
    EXPECT_NEAR(a.x, 5000.0, 1e-9);
    EXPECT_NEAR(a.y, 48660.0, 1e-9);
    EXPECT_NEAR(b.x, c.end.x, 1e-6);
    EXPECT_NEAR(b.y, c.end.y, 1e-6);
  }
}

TEST(StrutPreview, TheOutlineHandsTheTopEdgeAndTheEdgeTheStrutMeets)
{
  // clang-format off
  struct Case { const char* name; double dAngle; CDPoint p2, p3; };
  // Points 0 and 1 are the ends of the top edge; points 2 and 3 are the ends of the edge that is
  // met. They are corners of the outline and not computed crossings, so they are compared exactly.
  // The 135 degree case mirrors the 45 degree one.
  const Case cases[] = {
      {"90 degrees: the bottom edge", 90.0, {0.0, 40000.0}, {10000.0, 40000.0}},
      {"45 degrees: the left edge", 45.0, {0.0, 40000.0}, {0.0, 48660.0}},
      {"135 degrees: the right edge", 135.0, {10000.0, 40000.0}, {10000.0, 48660.0}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDPointArray points;
    CInputDefStrut::GetTestOutlinePoints(c.dAngle, points);
    ASSERT_EQ(points.GetSize(), 4);
    EXPECT_EQ(points[0], CDPoint(0.0, 48660.0));
    EXPECT_EQ(points[1], CDPoint(10000.0, 48660.0));
    EXPECT_EQ(points[2], c.p2);
    EXPECT_EQ(points[3], c.p3);
  }
}

TEST_F(StrutPage, ThePreviewDrawsTheCurrentStrutInPlanThroughTheDrawingSeam)
{
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
  view.ShowWindow(SW_SHOW);
  // The page lives longer than the local view, so the old view is kept and put back at the end.
  CSkedraGLView* pOldView = Strut().GetView();
  Strut().SetView(&view);
  std::vector<CDrawingEntryCall> log;
  // The log is reached through a pointer to a local vector. It is switched off right after the
  // drawing call so that later drawing cannot write to it.
  drawing_entry::SetTestLog(&log);
  Strut().DrawInputSkedraView(TRUE);
  drawing_entry::SetTestLog(nullptr);
  // One redraw logs several drawing calls, so the plan call is searched by name and not taken by
  // position.
  const auto call = std::find_if(log.begin(), log.end(),
                                 [](const CDrawingEntryCall& c) { return c.strName == "DrawPlan_Strut"; });
  ASSERT_NE(call, log.end());
  // The outline, the start at the top edge's middle, the test angle, the current strut and stiffener,
  // then 0, 0, 0, (0, 0), 1, 1.
  const std::vector<double> expected = {
      0, 48660, 10000, 48660, 0, 40000, 10000, 40000, 5000, 48660, 90.0, double(DB().m_nSelStrut),
      0, 0,     0,     0,     0, 0,     1,     1};
  EXPECT_EQ(call->numbers, expected);
  const CSkedra* pCanvas = GetVisiblePreviewCanvas(Strut());
  ASSERT_NE(pCanvas, nullptr);
  int nStrutLines = 0;
  for (const CSkedraEntity& e : pCanvas->GetEntities())
    nStrutLines += e.attr.nEnvCode == 37 ? 1 : 0;
  EXPECT_GT(nStrutLines, 0) << "the strut's member lines";
  EXPECT_EQ(pCanvas->GetDroppedCount(), 0);
  Strut().SetView(pOldView);
}

TEST_F(StrutPage, ThePreviewAddsTheFabricationPropBeamAndJackConnectionFigures)
{
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
  view.ShowWindow(SW_SHOW);
  CSkedraGLView* pOldView = Strut().GetView();
  Strut().SetView(&view);
  const double nStrut = double(DB().m_nSelStrut);
  CKsarDBStrut& rec = *DB().GetStrut(DB().m_nSelStrut);
  for (const LONG nDoubleWale : {0L, 1L})
  {
    SCOPED_TRACE(nDoubleWale);
    // This setting selects the jack connection figure: 0 draws the single wale form, 1 the double
    // wale form.
    rec.m_nSetting1 = nDoubleWale;
    std::vector<CDrawingEntryCall> log;
    drawing_entry::SetTestLog(&log);
    Strut().DrawInputSkedraView(TRUE);
    drawing_entry::SetTestLog(nullptr);
    std::vector<std::pair<CString, std::vector<double>>> calls;
    // The plan call has its own test above. The remaining calls are compared as one list, so their
    // order and number count too.
    for (const CDrawingEntryCall& c : log)
      if (c.strName != "DrawPlan_Strut")
        calls.emplace_back(c.strName, c.numbers);
    const CString jack = nDoubleWale ? "DrawSangseJackConnectDoubleWale" : "DrawSangseJackConnectSingleWale";
    // The strut making figure is drawn twice, with third number 0 and then 1, and the jack
    // connection twice, with second number 0 and then 1. Between the two wale forms, the jack
    // function changes and so does the fifth number of its first call, from 1 to 0.
    const std::vector<std::pair<CString, std::vector<double>>> expected = {
        {"DrawSangseStrutMaking", {nStrut, 0, 0, 3.0, 1}},
        {"DrawSangseStrutMaking", {nStrut, 0, 1, 3.0, 1}},
        {"DrawSangsePropBeamReinforce_Plan", {nStrut, 0, -1, 2.0}},
        {jack, {nStrut, 0, 2.0, 0, nDoubleWale ? 0.0 : 1.0, 0}},
        {jack, {nStrut, 1, 2.0, 0, 0, 0}}};
    EXPECT_EQ(calls, expected);
    // The fabricated piece hangs 3000 below the plan with its closing-plate note.
    const CSkedra* pCanvas = GetVisiblePreviewCanvas(Strut());
    ASSERT_NE(pCanvas, nullptr);
    bool bPlateNote = false;
    // Matches notes that begin with the plate text. Each one has to lie below y 40000, the bottom
    // edge of the plan outline, and to the right of x 0.
    for (const CSkedraEntity& e : pCanvas->GetEntities())
      if (const CSkText* t = e.As<CSkText>(); t && t->strText.Find("마감판") == 0)
      {
        bPlateNote = true;
        EXPECT_LT(t->p.y, 40000.0);
        EXPECT_GT(t->p.x, 0.0);
      }
    EXPECT_TRUE(bPlateNote);
  }
  rec.m_nSetting1 = 0;
  Strut().SetView(pOldView);
}

} // namespace
