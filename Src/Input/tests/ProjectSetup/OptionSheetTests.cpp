// The plan overlay option sheet: the tick grids of both group pages, adding, deleting and renaming
// groups, the "단선처리" rule, what Apply, OK and Cancel store, a group with fewer values than
// members, and the page the sheet reopens on.
#include "InputTestProject.h"

#include "ProjectSetup/DlgOptionSheet.h"

#include "Grid/GridDriver.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Script/DialogDriver.h"
#include "Script/TreeDriver.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptionLayer.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace
{
// Drives the option sheet through the input manager, on a project whose sites are filled by the
// helpers below. The manager keeps a single sheet for its whole life, so the reference returned by
// Show and the drivers made from it still hold after Cancel and a second Show. Group data lives in
// the sites, and the tests compare it directly with what the pages display.
class OptionSheet : public ::testing::Test
{
protected:
  CKsarObj& Site(int i) { return *m_project.Root().GetTempObj(i); }
  void AddLevels(CKsarObj& site, int n)
  {
    for (int i = 0; i < n; ++i)
      site.AddDataSppStep(CString());
  }
  void AddWalls(CKsarObj& site, std::initializer_list<const char*> names)
  {
    for (const char* name : names)
      site.AddRetainingWall()->SetWallName(name);
  }
  // Shows the sheet on page nPage (0 options, 1 support groups, 2 profile groups).
  CDlgOptionSheet& Show(int nPage)
  {
    m_project.Input().m_nOptionSheetPage = nPage;
    m_project.Input().CallInputOptionDlg();
    CDlgOptionSheet* pSheet = m_project.Input().GetOptionSheet();
    EXPECT_NE(pSheet, nullptr);
    EXPECT_TRUE(pSheet->IsWindowVisible());
    return *pSheet;
  }
  CDialogDriver User(CWnd& wnd) { return CDialogDriver(wnd); }
  // Walks the items as they are laid out, and the children of a collapsed item are not among them.
  // A group name in the result therefore also shows that the root is expanded. An empty tree gives
  // an empty list.
  std::vector<CString> TreeTexts(const CTreeCtrl& tree)
  {
    std::vector<CString> texts;
    for (HTREEITEM h = tree.GetRootItem(); h; h = tree.GetNextItem(h, TVGN_NEXTVISIBLE))
      texts.push_back(tree.GetItemText(h));
    return texts;
  }

  // Declared before the project, so the recorder is in place before the project is built and is
  // removed after it is gone.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  CInputTestProject m_project;
};

// In these cases the columns are the member count up to five. Levels take n / 5 + 1 rows, so
// exactly five levels give a second row that is all filler, while five walls stay on one row. With
// seven members cells 0 to 6 are ticks and cells 7 to 9 filler; three members give a row of three
// without filler.
TEST_F(OptionSheet, GroupGridsHaveFiveColumnsAndReadOnlyCellsBeyondTheMembers)
{
  struct Case
  {
    const char* name;
    int nPage;
    int nMembers;
    int nRows;
    int nCols;
  };
  const Case cases[] = {
      {"five levels: a second, read-only row", 1, 5, 2, 5},
      {"seven levels: cells 8 to 10 read-only", 1, 7, 2, 5},
      {"three levels: one short row", 1, 3, 1, 3},
      {"five walls: one row", 2, 5, 1, 5},
      {"seven walls: two rows", 2, 7, 2, 5},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each case gets a project of its own in place of the fixture's, so no levels, walls or groups
    // are left over from the case before.
    CInputTestProject project;
    CKsarObj& site = *project.Root().GetTempObj(0);
    for (int i = 0; i < c.nMembers; ++i)
    {
      if (c.nPage == 1)
        site.AddDataSppStep(CString());
      else
      {
        CString name;
        name.Format("W%d", c.nMembers - i); // made in reverse order, listed by number
        site.AddRetainingWall()->SetWallName(name);
      }
    }
    // A group is added in each case because a site without one shows an empty grid, whatever
    // members it has.
    if (c.nPage == 1)
      site.AddOptLayer(-1, "G");
    else
      site.AddOptProfile(-1, "G");
    project.Input().m_nOptionSheetPage = c.nPage;
    project.Input().CallInputOptionDlg();
    CDlgOptionSheet& sheet = *project.Input().GetOptionSheet();
    // The two pages are of different types, so one is cast to the common base to give the
    // conditional a single type.
    CDlgOptionGroupPage& page =
        c.nPage == 1 ? static_cast<CDlgOptionGroupPage&>(sheet.m_pageLayer) : sheet.m_pageProfile;
    ASSERT_TRUE(page.GetSafeHwnd());
    const CGridCtrl& grid = page.m_Grid;
    CStringArray members;
    page.GetMemberTexts(site, members);
    ASSERT_EQ(members.GetSize(), c.nMembers);
    ASSERT_EQ(grid.GetRowCount(), c.nRows);
    ASSERT_EQ(grid.GetColumnCount(), c.nCols);
    for (int k = 0; k < c.nRows * c.nCols; ++k)
    {
      // Cells are numbered row by row: with five columns, cell 7 is row 1, column 2.
      const int r = k / c.nCols, col = k % c.nCols;
      SCOPED_TRACE(k);
      EXPECT_EQ(grid.GetColumnWidth(col), 60);
      if (k < c.nMembers)
      {
        EXPECT_EQ(grid.GetCellType(r, col), GRID_TYPE_CHECK);
        EXPECT_TRUE(grid.IsCellEditable(r, col));
        CString text;
        if (c.nPage == 1)
          text.Format("%d단", k + 1);
        else
          text.Format("W%d", k + 1);
        // The walls were made as W7 down to W1 (or W5 down to W1). Finding W1 first shows that the
        // list is sorted and not in order of creation.
        EXPECT_EQ(members[k], text);
      }
      else
      {
        EXPECT_FALSE(grid.IsCellEditable(r, col));
        EXPECT_EQ(grid.GetItemBkColour(r, col), RGB(255, 242, 200));
      }
    }
  }
}

// The site has three levels, so the empty grid comes from the missing group and not from missing
// members.
TEST_F(OptionSheet, ASiteWithoutGroupsShowsAnEmptyGridAndOnlyTheRoot)
{
  AddLevels(Site(0), 3);
  CDlgOptionSheet& sheet = Show(1);
  EXPECT_EQ(sheet.m_pageLayer.m_Grid.GetRowCount(), 0);
  EXPECT_EQ(sheet.m_pageLayer.m_Grid.GetColumnCount(), 0);
  EXPECT_EQ(TreeTexts(sheet.m_pageLayer.m_Tree), std::vector<CString>{"지보 그룹명"});
}

// With two groups present the search starts at 3, finds 3 and 4 taken and settles on 5. The free
// numbers 1 and 2 are not used, so it does not begin at 1.
TEST_F(OptionSheet, AddNumbersTheGroupPastTheNamesTakenAndIsRefusedWithoutMembers)
{
  AddLevels(Site(0), 3);
  Site(0).AddOptLayer(-1, "평면 그룹 3");
  Site(0).AddOptLayer(-1, "평면 그룹 4");
  CDlgOptionSheet& sheet = Show(1);
  CDlgOptionLayer& page = sheet.m_pageLayer;
  EXPECT_EQ(page.m_strGroup, "평면 그룹 3") << "the first group is the current one";
  ASSERT_TRUE(User(page).Click(IDC_OPTION_ADD));
  ASSERT_EQ(Site(0).GetOptLayerSize(), 3);
  EXPECT_EQ(Site(0).GetOptLayer(2)->m_strName, "평면 그룹 5");
  EXPECT_EQ(page.m_strGroup, "평면 그룹 5");
  EXPECT_EQ(page.m_Tree.GetItemText(page.m_Tree.GetSelectedItem()), "평면 그룹 5");
  // The new group gets one value for each of the site's three levels from the start.
  EXPECT_EQ(Site(0).GetOptLayer(2)->m_arrLayer.GetSize(), 3);
  EXPECT_TRUE(Boxes().Calls().empty());

  // The profile page of a site without walls refuses, and so does the layer page of site 2.
  ASSERT_TRUE(User(sheet).SelectTab(AFX_IDC_TAB_CONTROL, 2));
  ASSERT_TRUE(User(sheet.m_pageProfile).Click(IDC_OPTION_ADD));
  ASSERT_TRUE(User(sheet).SelectTab(AFX_IDC_TAB_CONTROL, 1));
  // Choosing the second site in the combo redirects the layer page to a site without levels. The
  // add is refused there although the first site has levels and groups.
  ASSERT_TRUE(User(page).SelectCombo(IDC_OPTION_SITE, 1));
  ASSERT_TRUE(User(page).Click(IDC_OPTION_ADD));
  ASSERT_EQ(Boxes().Calls().size(), 2u);
  EXPECT_EQ(Boxes().Calls()[0].text, "입력된 그룹 데이터가 없습니다.그룹를 먼저 추가하시기 바랍니다.");
  EXPECT_EQ(Boxes().Calls()[0].caption, "종단그룹 추가");
  EXPECT_EQ(Boxes().Calls()[1].text,
            "입력된 지보단수 데이터가 없습니다.지보단수를 먼저 설치하시기 바랍니다.");
  EXPECT_EQ(Boxes().Calls()[1].caption, "지보그룹 추가");
  EXPECT_EQ(Site(1).GetOptLayerSize(), 0);
  EXPECT_EQ(Site(1).GetOptProfile(0), nullptr);
}

// Three outcomes are covered: No keeps everything, Yes on a group removes that one, and Yes on the
// root removes all groups of the site. The last also takes away the root item, so the tree is left
// with no items at all.
TEST_F(OptionSheet, DeleteAsksAndRemovesTheSelectedGroupOrWithTheRootEveryGroup)
{
  AddLevels(Site(0), 2);
  for (const char* name : {"A", "B", "C"})
    Site(0).AddOptLayer(-1, name);
  CDlgOptionSheet& sheet = Show(1);
  CDlgOptionLayer& page = sheet.m_pageLayer;
  CDialogDriver user = User(page);
  ASSERT_TRUE(user.Tree(IDC_OPTION_TREE).Select({"지보 그룹명", "B"}));
  EXPECT_EQ(page.m_strGroup, "B");

  Boxes().AddAnswer(IDNO);
  ASSERT_TRUE(user.Click(IDC_OPTION_DELETE));
  EXPECT_EQ(Site(0).GetOptLayerSize(), 3) << "No keeps the group";

  // The group selected goes, even when the name edit holds another group's name.
  ASSERT_TRUE(user.SetText(IDC_OPTION_NAME, "C"));
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(user.Click(IDC_OPTION_DELETE));
  ASSERT_EQ(Site(0).GetOptLayerSize(), 2);
  EXPECT_EQ(Site(0).GetOptLayer(0)->m_strName, "A");
  EXPECT_EQ(Site(0).GetOptLayer(1)->m_strName, "C");
  EXPECT_EQ(Boxes().Calls()[1].text, "선택하신 지보그룹을 삭제 하시겠습니까");
  EXPECT_EQ(Boxes().Calls()[1].caption, "지보그룹 삭제");

  ASSERT_TRUE(user.Tree(IDC_OPTION_TREE).Select({"지보 그룹명"}));
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(user.Click(IDC_OPTION_DELETE));
  EXPECT_EQ(Site(0).GetOptLayerSize(), 0);
  EXPECT_EQ(page.m_Tree.GetCount(), 0u);
  EXPECT_EQ(page.m_Grid.GetRowCount(), 0);

  // Adding to the emptied tree brings the root back.
  ASSERT_TRUE(user.Click(IDC_OPTION_ADD));
  EXPECT_EQ(TreeTexts(page.m_Tree), (std::vector<CString>{"지보 그룹명", "평면 그룹 1"}));
}

// A tick is written to the group as soon as it is made, so Cancel has nothing to take back and
// only clears the modified mark. With five columns, cell (0, 1) is level 2 and cell (1, 1) is 1 x
// 5 + 1 + 1 = level 7, hence the text "2,7단".
TEST_F(OptionSheet, TicksActOnTheGroupAtOnceAndStayAfterCancel)
{
  AddLevels(Site(0), 7);
  Site(0).AddOptLayer(-1, "A");
  Site(0).AddOptLayer(-1, "B");
  CDlgOptionSheet& sheet = Show(1);
  CDialogDriver user = User(sheet.m_pageLayer);
  ASSERT_TRUE(user.Tree(IDC_OPTION_TREE).Select({"지보 그룹명", "B"}));
  ASSERT_TRUE(user.Grid(IDC_OPTION_GRID).Check(0, 1));
  ASSERT_TRUE(user.Grid(IDC_OPTION_GRID).Check(1, 1));
  EXPECT_TRUE(sheet.m_pageLayer.IsModified());
  User(sheet).Cancel();
  EXPECT_FALSE(sheet.IsWindowVisible());
  EXPECT_FALSE(sheet.m_pageLayer.IsModified());
  const CKsarOptionLayer& b = *Site(0).GetOptLayer(1);
  EXPECT_EQ(b.GetLayerString(), "2,7단");
  // Group A was the current one on opening. Its empty text shows that the ticks went to the
  // selected group B alone.
  EXPECT_EQ(Site(0).GetOptLayer(0)->GetLayerString(), "");
  EXPECT_EQ(m_project.Root().m_strLayerOptionName, "B");

  // Shown again: group B's ticks come back when it is selected.
  Show(1);
  ASSERT_TRUE(user.Tree(IDC_OPTION_TREE).Select({"지보 그룹명", "B"}));
  EXPECT_TRUE(sheet.m_pageLayer.m_Grid.GetCheck(0, 1));
  EXPECT_TRUE(sheet.m_pageLayer.m_Grid.GetCheck(1, 1));
  EXPECT_FALSE(sheet.m_pageLayer.m_Grid.GetCheck(0, 0));
}

// The group is made while the site has two levels, so it holds two values when four more levels
// arrive. Ticking level 6 (row 1, column 0, index 5) must enlarge the array to six; the levels
// between are filled with 0 and stay unticked.
TEST_F(OptionSheet, AGroupWithFewerValuesThanLevelsGrowsSoNoTickIsLost)
{
  AddLevels(Site(0), 2);
  Site(0).AddOptLayer(-1, "A"); // two values
  AddLevels(Site(0), 4);        // six levels now
  CDlgOptionSheet& sheet = Show(1);
  ASSERT_EQ(sheet.m_pageLayer.m_Grid.GetColumnCount(), 5);
  ASSERT_TRUE(User(sheet.m_pageLayer).Grid(IDC_OPTION_GRID).Check(1, 0)); // level 6
  const CKsarOptionLayer& a = *Site(0).GetOptLayer(0);
  ASSERT_EQ(a.m_arrLayer.GetSize(), 6);
  EXPECT_EQ(a.m_arrLayer[5], 1.0);
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(a.m_arrLayer[k], 0.0) << k;
}

// The manager's current site is 0 while the combo shows site 1, and both have a group called P. A
// rename that followed the manager's site would change the wrong P without any other sign.
TEST_F(OptionSheet, RenameActsOnTheSiteTheComboShows)
{
  AddWalls(Site(0), {"W1"});
  AddWalls(Site(1), {"W1", "W2"});
  Site(0).AddOptProfile(-1, "P");
  Site(1).AddOptProfile(-1, "P");
  m_project.Input().m_nCurTempObj = 0;
  CDlgOptionSheet& sheet = Show(2);
  CDialogDriver user = User(sheet.m_pageProfile);
  ASSERT_TRUE(user.SelectCombo(IDC_OPTION_SITE, 1));
  ASSERT_TRUE(user.Tree(IDC_OPTION_TREE).Select({"종단 그룹명", "P"}));
  ASSERT_TRUE(user.SetText(IDC_OPTION_NAME, "새 그룹"));
  ASSERT_TRUE(user.Click(IDC_OPTION_RENAME));
  EXPECT_EQ(Site(1).GetOptProfile(0)->m_strName, "새 그룹");
  EXPECT_EQ(Site(0).GetOptProfile(0)->m_strName, "P");
  EXPECT_EQ(TreeTexts(sheet.m_pageProfile.m_Tree), (std::vector<CString>{"종단 그룹명", "새 그룹"}));
  // Two columns match the two walls of site 1. The grid of site 0 would have one.
  EXPECT_EQ(sheet.m_pageProfile.m_Grid.GetColumnCount(), 2);

  // The root is never renamed.
  ASSERT_TRUE(user.Tree(IDC_OPTION_TREE).Select({"종단 그룹명"}));
  ASSERT_TRUE(user.SetText(IDC_OPTION_NAME, "X"));
  ASSERT_TRUE(user.Click(IDC_OPTION_RENAME));
  EXPECT_EQ(TreeTexts(sheet.m_pageProfile.m_Tree), (std::vector<CString>{"종단 그룹명", "새 그룹"}));
}

TEST_F(OptionSheet, SingleLineFollowsSheetPileOnceABoxWasClicked)
{
  CDlgOptionSheet& sheet = Show(0);
  CDialogDriver user = User(sheet.m_pageInput);
  CWnd* pSingleLine = sheet.m_pageInput.GetDlgItem(IDC_OPTION_SINGLE_LINE);
  ASSERT_NE(pSingleLine, nullptr);
  EXPECT_TRUE(pSingleLine->IsWindowEnabled()) << "enabled on opening, whatever SheetPile shows";
  // Clicking any other box makes the page apply the rule for the first time. SheetPile is off at
  // this point, so the single-line box becomes disabled.
  ASSERT_TRUE(user.Click(14570)); // Raker
  EXPECT_FALSE(pSingleLine->IsWindowEnabled());
  EXPECT_TRUE(sheet.m_pageInput.IsModified());
  ASSERT_TRUE(user.Click(IDC_OPTION_SHEETPILE));
  EXPECT_TRUE(pSingleLine->IsWindowEnabled());
  ASSERT_TRUE(user.Click(IDC_OPTION_SHEETPILE));
  EXPECT_FALSE(pSingleLine->IsWindowEnabled());
}

// Box i stands for the option numbered GetOptionInputFlags()[i].nOption, not for option i, and any
// non-zero option counts as ticked. The boxes work on the page's own m_nFlag, and the project's
// options change only through Apply or OK.
TEST_F(OptionSheet, FlagsWaitForApplyOrOkAndCancelDropsThem)
{
  CKsarDataStd& root = m_project.Root();
  // std::to_array makes a copy, so the values to compare with do not move when the options are
  // changed later.
  const auto before = std::to_array(root.m_nInputOption);
  CDlgOptionSheet& sheet = Show(0);
  CDialogDriver user = User(sheet.m_pageInput);
  for (int i = 0; i < kOptionInputFlags; ++i)
    EXPECT_EQ(sheet.m_pageInput.m_nFlag[i], root.m_nInputOption[GetOptionInputFlags()[i].nOption] ? 1 : 0)
        << i;
  // Every box toggled.
  for (const COptionInputFlag& f : GetOptionInputFlags())
    ASSERT_TRUE(user.Click(f.nID)) << f.pszCaption;
  User(sheet).Cancel();
  EXPECT_EQ(std::to_array(root.m_nInputOption), before);

  // The same sheet object is shown again, so the toggled flags would still be in the page if
  // showing it did not load them from the project.
  Show(0);
  for (int i = 0; i < kOptionInputFlags; ++i)
    EXPECT_EQ(sheet.m_pageInput.m_nFlag[i], root.m_nInputOption[GetOptionInputFlags()[i].nOption] ? 1 : 0)
        << "reopened after Cancel: " << i;
  for (const COptionInputFlag& f : GetOptionInputFlags())
    ASSERT_TRUE(user.Click(f.nID)) << f.pszCaption;
  // Apply stores the flags and clears the modified mark but leaves the sheet open. OK, further
  // down, stores and closes.
  ASSERT_TRUE(User(sheet).Click(ID_APPLY_NOW));
  EXPECT_TRUE(sheet.IsWindowVisible());
  EXPECT_FALSE(sheet.m_pageInput.IsModified());
  std::vector<int> touched;
  for (const COptionInputFlag& f : GetOptionInputFlags())
  {
    // Every box was toggled once, so a non-zero option is now 0 and a zero option is now 1.
    EXPECT_EQ(root.m_nInputOption[f.nOption], before[f.nOption] ? 0 : 1) << f.pszCaption;
    touched.push_back(f.nOption);
  }
  // Options that belong to no box must come through Apply unchanged, so that storing the page does
  // not reset settings made elsewhere.
  for (int i = 0; i < CKsarDataStd::kInputOptions; ++i)
    if (std::find(touched.begin(), touched.end(), i) == touched.end())
    {
      EXPECT_EQ(root.m_nInputOption[i], before[i]) << "flag " << i + 1 << " is no box's";
    }

  // This box belongs to option 0. Apply has already stored it inverted, so a second toggle stored
  // by OK brings it back to its first value.
  ASSERT_TRUE(user.Click(14569));
  User(sheet).Ok();
  EXPECT_FALSE(sheet.IsWindowVisible());
  EXPECT_EQ(root.m_nInputOption[0], before[0]);
}

// Selecting a tab updates the remembered page at once, before the sheet is closed, so leaving by
// Cancel does not lose it. The sheet is then reopened by calling the manager directly, since Show
// would set the page number itself.
TEST_F(OptionSheet, TheSheetReopensOnThePageActiveLast)
{
  CDlgOptionSheet& sheet = Show(1);
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  ASSERT_TRUE(User(sheet).SelectTab(AFX_IDC_TAB_CONTROL, 2));
  EXPECT_EQ(m_project.Input().m_nOptionSheetPage, 2);
  User(sheet).Cancel();
  m_project.Input().CallInputOptionDlg();
  EXPECT_EQ(sheet.GetActiveIndex(), 2);
  EXPECT_EQ(m_project.Input().m_nOptionSheetPage, 2);
  EXPECT_EQ(m_project.Input().GetOptionSheet(), &sheet) << "one sheet for the manager's life";
}
} // namespace
