// The type-list rows of the two pages with a tab strip over two lists (rakers and raker bases,
// welded and bolted joints), one table over the four lists: the tab selects the list the tree and
// the buttons work on; each row driven through add, copy, rename and delete with scripted answers,
// and switching tabs keeps each list's current type.
#include "TypeListFixture.h"

#include "MemberType/Connection/InputDefJoint.h"
#include "MemberType/Frame/TypeListController.h"
#include "MemberType/Raker/InputDefRaker.h"

namespace
{
// clang-format off
struct RowCase
{
  const char* name;
  UINT nMenuId;
  int nTab;
  const char* pszRoot;
  std::vector<CString> builtIn; // the built-in types' names
  const char* pszAdded;         // the name of a type added to the built-in list
  UINT nRefresh;                // 0: no refresh queued
  const char* pszMinOne;
  const char* pszDuplicate;
};
const RowCase kRows[] = {
    {"RakerTypes", 12063, 0, "래이커 형식명", {"single", "double"}, "single3", 12015,
     "최소한 1개이상의 레이커가 있어야 합니다 !", "레이커 형식 중 같은 이름이 있습니다."},
    {"RakerBases", 12063, 1, "레이커 기초명", {"1.5 x 1.5", "2.0 x 2.0"}, "RakerPile3", 12015,
     "최소한 1개이상의 레이커가 있어야 합니다 !", "레이커기초 중 같은 이름이 있습니다."},
    {"WeldedJoints", 12071, 0, "용접이음 형식명", {"용접이음1", "용접이음2", "용접이음3"}, "용접이음4", 0,
     "최소한 1개이상의 이음이 있어야 합니다 !", "용접이음 형식 중 같은 이름이 있습니다."},
    {"BoltedJoints", 12071, 1, "볼트이음 형식명", {"볼트이음1", "볼트이음2"}, "볼트이음3", 0,
     "최소한 1개이상의 이음이 있어야 합니다 !", "볼트이음 중 같은 이름이 있습니다."},
};
// clang-format on

class TabbedTypeRow : public TypePageTest, public ::testing::WithParamInterface<RowCase>
{
protected:
  void SetUp() override
  {
    OpenPage(GetParam().nMenuId);
    if (GetParam().nTab != 0)
    {
      ASSERT_TRUE(m_user->SelectTab(IDC_INPUT_TAB, GetParam().nTab));
    }
  }
  void Press(UINT nID) { ASSERT_TRUE(m_user->Click(nID)); }
  const std::vector<UINT>& Refreshes() { return m_project.Input().GetUpdateTreeQueue(); }
};

TEST_P(TabbedTypeRow, AddCopyRenameAndDeleteWorkOnTheListOfTheTab)
{
  const RowCase& c = GetParam();
  const CTypeListTexts& texts = Page().List().Def().texts;
  EXPECT_EQ(Page().m_Tree.GetItemText(Page().m_Tree.GetRootItem()), c.pszRoot);
  EXPECT_STREQ(texts.pszMinOne, c.pszMinOne);
  EXPECT_STREQ(texts.pszDuplicate, c.pszDuplicate);
  Page().List().Def().pfnMakeDefault(DB());
  Page().List().InitTree();
  ASSERT_EQ(Names(), c.builtIn);
  ASSERT_EQ(TreeNames(), c.builtIn);

  Boxes().AddAnswer(IDNO);
  ASSERT_TRUE(SelectType(c.builtIn[0]));
  Press(IDC_TYPE_ADD);
  EXPECT_EQ(Boxes().Texts().back(), texts.pszAddQuestion);
  EXPECT_EQ(Names(), c.builtIn);
  EXPECT_EQ(Refreshes().empty(), c.nRefresh == 0);

  ASSERT_TRUE(SelectType(c.builtIn[0]));
  Press(IDC_TYPE_ADD);
  EXPECT_EQ(Names().back(), c.pszAdded);
  EXPECT_EQ(SelectedText(), c.pszAdded);

  ASSERT_TRUE(SelectType(c.builtIn[0]));
  Press(IDC_TYPE_COPY);
  EXPECT_EQ(Boxes().Texts().back(), texts.pszCopyQuestion);
  EXPECT_EQ(Names().back(), c.builtIn[0] + "_copy");

  ASSERT_TRUE(SelectType(c.pszAdded));
  m_user->SetText(IDC_TYPE_NAME, c.pszAdded);
  Press(IDC_TYPE_RENAME);
  EXPECT_EQ(Boxes().Texts().back(), texts.pszDuplicate) << "its own name is taken too";
  m_user->SetText(IDC_TYPE_NAME, "새 형식");
  Press(IDC_TYPE_RENAME);
  EXPECT_EQ(Names()[c.builtIn.size()], "새 형식");

  while (Names().size() > 1)
  {
    ASSERT_TRUE(SelectType(Names().back()));
    Press(IDC_TYPE_DELETE);
    ASSERT_EQ(Boxes().Texts().back(), texts.pszDeleteQuestion);
  }
  ASSERT_TRUE(SelectType(Names()[0]));
  Press(IDC_TYPE_DELETE);
  EXPECT_EQ(Boxes().Texts().back(), c.pszMinOne);
  EXPECT_EQ(Names().size(), 1u);
  EXPECT_TRUE(m_project.Document().m_bModified);
}

TEST_P(TabbedTypeRow, SwitchingTabsKeepsEachListsCurrentType)
{
  const RowCase& c = GetParam();
  ASSERT_TRUE(SelectType(c.builtIn[1]));
  const int nOther = c.nTab == 0 ? 1 : 0;
  ASSERT_TRUE(m_user->SelectTab(IDC_INPUT_TAB, nOther));
  EXPECT_NE(Page().m_Tree.GetItemText(Page().m_Tree.GetRootItem()), c.pszRoot);
  ASSERT_TRUE(SelectType(Names()[0]));
  ASSERT_TRUE(m_user->SelectTab(IDC_INPUT_TAB, c.nTab));
  EXPECT_EQ(Page().m_Tree.GetItemText(Page().m_Tree.GetRootItem()), c.pszRoot);
  EXPECT_EQ(SelectedText(), c.builtIn[1]);
  EXPECT_EQ(Page().List().GetCurrent(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, TabbedTypeRow, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });
} // namespace
