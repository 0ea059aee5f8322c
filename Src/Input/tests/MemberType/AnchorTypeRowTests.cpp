// The type-list rows of the anchor and connection pages, one table over them: root text, the
// added type's name, the questions, the min-one refusal, the tree refresh they queue and their
// input-tree entries, each row driven through add, copy, rename and delete with scripted answers.
#include "TypeListFixture.h"

#include "MemberType/Frame/TypeListController.h"

#include "Tree/XTTreeCtrl.h"

namespace
{
// clang-format off
struct RowCase
{
  UINT nMenuId;
  const char* pszRoot;
  std::vector<CString> builtIn; // the built-in types' names
  const char* pszAdded;         // the name of a type added to the built-in list
  UINT nRefresh;                // 0: no refresh queued
  const char* pszAnchor;        // the input-tree item the types hang under
  const char* pszKind;
};
const RowCase kRows[] = {
    {12066, "앵커 형식명", {"건축_4Set_30도", "토목_4Set_30도"}, "앵커3", 12015, "지보재 배치", "어스앵커"},
    {12067, "록볼트 형식명", {"록볼트1"}, "록볼트2", 12015, "지보재 배치", "록볼트"},
    {12068, "소일네일 형식명", {"네일15", "네일20"}, "네트25", 12015, "지보재 배치", "소일네일"},
    {12065, "타이케이블 형식명", {"F100T", "F130T", "F170T"}, "TieRod4", 12015, "지보재 배치", "타이케이블"},
    {12073, "U-Bolt 형식명", {"U-볼트1", "U-볼트2"}, "U-볼트3", 0, "U-Bolt 배치", "U-Bolt"},
};
// clang-format on

class AnchorTypeRow : public TypePageTest, public ::testing::WithParamInterface<RowCase>
{
protected:
  void SetUp() override { OpenPage(GetParam().nMenuId); }
  void Press(UINT nID) { ASSERT_TRUE(m_user->Click(nID)); }
  const std::vector<UINT>& Refreshes() { return m_project.Input().GetUpdateTreeQueue(); }
};

TEST_P(AnchorTypeRow, AddCopyRenameAndDeleteFollowTheRow)
{
  const RowCase& c = GetParam();
  const CTypeListTexts& texts = Page().List().Def().texts;
  EXPECT_EQ(Page().m_Tree.GetItemText(Page().m_Tree.GetRootItem()), c.pszRoot);
  // The built-in names of the catalogue (a loaded project may have renamed them: rebuilt here).
  Page().List().Def().pfnMakeDefault(DB());
  Page().List().InitTree();
  ASSERT_EQ(Names(), c.builtIn);

  // No: nothing changes, the refresh is queued all the same.
  Boxes().AddAnswer(IDNO);
  ASSERT_TRUE(SelectType(c.builtIn[0]));
  Press(IDC_TYPE_ADD);
  EXPECT_EQ(Boxes().Texts().back(), texts.pszAddQuestion);
  EXPECT_EQ(Names(), c.builtIn);
  EXPECT_EQ(Refreshes().empty(), c.nRefresh == 0);
  if (c.nRefresh)
  {
    EXPECT_EQ(Refreshes().back(), c.nRefresh);
  }

  ASSERT_TRUE(SelectType(c.builtIn[0]));
  Press(IDC_TYPE_ADD);
  EXPECT_EQ(Names().back(), c.pszAdded);
  EXPECT_EQ(SelectedText(), c.pszAdded);

  ASSERT_TRUE(SelectType(c.builtIn[0]));
  Press(IDC_TYPE_COPY);
  EXPECT_EQ(Boxes().Texts().back(), texts.pszCopyQuestion);
  EXPECT_EQ(Names().back(), c.builtIn[0] + "_copy");

  ASSERT_TRUE(SelectType(c.pszAdded));
  m_user->SetText(IDC_TYPE_NAME, c.builtIn[0]);
  Press(IDC_TYPE_RENAME);
  EXPECT_EQ(Boxes().Texts().back(), texts.pszDuplicate);
  m_user->SetText(IDC_TYPE_NAME, "새 형식");
  Press(IDC_TYPE_RENAME);
  EXPECT_EQ(Names()[c.builtIn.size()], "새 형식");

  // Deleting down to one type, then the refusal.
  while (Names().size() > 1)
  {
    ASSERT_TRUE(SelectType(Names().back()));
    Press(IDC_TYPE_DELETE);
    ASSERT_EQ(Boxes().Texts().back(), texts.pszDeleteQuestion);
  }
  ASSERT_TRUE(SelectType(Names()[0]));
  Press(IDC_TYPE_DELETE);
  EXPECT_EQ(Boxes().Texts().back(), texts.pszMinOne);
  EXPECT_EQ(Names().size(), 1u);
  EXPECT_TRUE(m_project.Document().m_bModified);
}

TEST_P(AnchorTypeRow, TheTypesHangUnderTheirInputTreeItem)
{
  const RowCase& c = GetParam();
  CXTTreeCtrl& tree = m_project.InputTree();
  const HTREEITEM hItem = tree.InsertItem(c.pszAnchor, tree.InsertItem("지보재"));
  Page().SetTreeChildItem(hItem);
  const HTREEITEM hKind = tree.GetChildItem(hItem);
  ASSERT_NE(hKind, nullptr);
  EXPECT_EQ(tree.GetItemText(hKind), c.pszKind);
  std::vector<CString> names;
  for (HTREEITEM h = tree.GetChildItem(hKind); h; h = tree.GetNextSiblingItem(h))
    names.push_back(tree.GetItemText(h));
  EXPECT_EQ(names, Names());
}

INSTANTIATE_TEST_SUITE_P(Rows, AnchorTypeRow, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RowCase>& info)
                         { return "Menu" + ::testing::PrintToString(info.param.nMenuId); });
} // namespace
