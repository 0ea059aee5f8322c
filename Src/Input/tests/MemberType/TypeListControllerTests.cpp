// The list behaviour every member-type page shares, over the strut page (a page-named add, a
// tree refresh) and the strut bracing page (the catalogue's own names, no refresh): names of
// added and copied types, the rename refusals, the min-one refusal, questions answered No, the
// root selection, the clamped current index, and a project whose two types share one name.
#include "TypeListFixture.h"

#include "MemberType/Frame/TypeListController.h"
#include "MemberType/Strut/InputDefStrut.h"

#include "Grid/GridDriver.h"
#include "Resources/TemplateLayout.h"

namespace
{
// clang-format off
struct ListCase { const char* name; UINT nMenuId; };
// The tests that loop over this table run the same steps on both pages, so a page that departs
// from the shared behaviour fails under its own name in the trace.
const ListCase kLists[] = {{"strut page", 12061}, {"strut bracing page", 12076}};
// clang-format on

class TypeListController : public TypePageTest
{
protected:
  // Opens the page on a list cut to n types.
  void OpenWith(UINT nMenuId, LONG n)
  {
    OpenPage(nMenuId);
    // Types are removed from the end, so those that stay keep their index: a list of 5 cut to 3
    // loses index 4, then 3. A list that is already shorter is not filled up, so n must not exceed
    // what the page opens with.
    while (Page().List().GetCount() > n)
      Page().List().Def().pfnRemove(DB(), Page().List().GetCount() - 1);
    // The removal goes straight to the catalogue, so the tree is rebuilt first and the page's
    // controls are then loaded from the list that is left.
    Page().List().InitTree();
    Page().SetDataInit();
  }
  void Press(UINT nID) { ASSERT_TRUE(m_user->Click(nID)); }
  // Takes the user's way through the name box and the button, so the refusals and their messages
  // are part of what is tested.
  void Rename(const CString& strName)
  {
    m_user->SetText(IDC_TYPE_NAME, strName);
    Press(IDC_TYPE_RENAME);
  }
  // A reference to the live queue: read it after the press whose effect is wanted.
  const std::vector<UINT>& Refreshes() { return m_project.Input().GetUpdateTreeQueue(); }
};

TEST_F(TypeListController, AnAddedTypeIsNamedByTheNewCountAndCountedUpWhileTaken)
{
  OpenWith(12061, 3);
  ASSERT_TRUE(SelectType(Names()[0]));
  Press(IDC_TYPE_ADD);
  // The number is the count after adding: 3 types and the new one give 4.
  EXPECT_EQ(Names().back(), "버팀보4");
  EXPECT_EQ(SelectedText(), "버팀보4") << "the new type is current";
  // The index is zero-based, so 3 is the fourth type.
  EXPECT_EQ(DB().m_nSelStrut, 3);

  // Second case: the middle type already bears the name that the new count would give. 3 + 1 = 4
  // is taken, so the number counts up to 5.
  OpenWith(12061, 3);
  *Page().List().Def().pfnName(DB(), 1) = "버팀보4";
  // The name was written past the page, so the tree has to be rebuilt to show it.
  Page().List().InitTree();
  ASSERT_TRUE(SelectType(Names()[0]));
  Press(IDC_TYPE_ADD);
  EXPECT_EQ(Names().back(), "버팀보5");
}

TEST_F(TypeListController, CopiesAreNamedCopyThenCopy2)
{
  for (const ListCase& c : kLists)
  {
    SCOPED_TRACE(c.name);
    OpenWith(c.nMenuId, 2);
    const CString strFirst = Names()[0];
    ASSERT_TRUE(SelectType(strFirst));
    Press(IDC_TYPE_COPY);
    // The first type is selected again so that the second copy is also made from it; a copy's name
    // derives from the type that is selected.
    ASSERT_TRUE(SelectType(strFirst));
    Press(IDC_TYPE_COPY);
    ASSERT_EQ(Names().size(), 4u);
    EXPECT_EQ(Names()[2], strFirst + "_copy");
    EXPECT_EQ(Names()[3], strFirst + "_copy2");
    // The tree must show the list's names in the list's order, with the copies at the end.
    EXPECT_EQ(TreeNames(), Names());
    EXPECT_TRUE(m_project.Document().m_bModified);
  }
}

TEST_F(TypeListController, RenameRefusesADuplicateAnEmptyAndAnUnstorableName)
{
  // clang-format off
  struct Case { const char* name; CString strNew; const char* pszMessage; };
  // clang-format on
  for (const ListCase& list : kLists)
  {
    OpenWith(list.nMenuId, 2);
    const CString strOwn = Names()[0];
    // The expected names are copied into the table before the first attempt. A type's own name is
    // refused as a duplicate too, so pressing rename without a change gives a message.
    const Case cases[] = {
        {"its own name", strOwn, Page().List().Def().texts.pszDuplicate},
        {"the other type's name", Names()[1], Page().List().Def().texts.pszDuplicate},
        {"an empty name", "", kTypeNameEmpty},
        {"a blank name", "   ", kTypeNameEmpty},
        {"a character CP949 lacks", "형식\xF0\x9F\x98\x80", kTypeNameUnstorable},
    };
    for (const Case& c : cases)
    {
      SCOPED_TRACE(std::string(list.name) + ": " + c.name);
      ASSERT_TRUE(SelectType(strOwn));
      // The box keeps the texts of all earlier cases, so the count before the press is needed to
      // show that this attempt gave exactly one message.
      const std::size_t nBefore = Boxes().Texts().size();
      Rename(c.strNew);
      ASSERT_EQ(Boxes().Texts().size(), nBefore + 1);
      EXPECT_EQ(Boxes().Texts().back(), c.pszMessage);
      EXPECT_EQ(Names()[0], strOwn) << "the name is unchanged";
      EXPECT_EQ(Page().m_strName, strOwn) << "the name box shows the stored name again";
    }
    ASSERT_TRUE(SelectType(strOwn));
    // Blanks alone are refused as empty, but blanks around other text are stored as typed.
    Rename(" 새 형식 ");
    EXPECT_EQ(Names()[0], " 새 형식 ") << "names are not trimmed";
  }
}

TEST_F(TypeListController, TheLastTypeCannotBeDeletedAndNoRefreshFollowsTheRefusal)
{
  for (const ListCase& c : kLists)
  {
    SCOPED_TRACE(c.name);
    OpenWith(c.nMenuId, 1);
    // Called before the press, so that a refresh queued while the page was opened is not taken for
    // one caused by the refused delete.
    m_project.Input().UpdateTree();
    ASSERT_TRUE(SelectType(Names()[0]));
    Press(IDC_TYPE_DELETE);
    EXPECT_EQ(Boxes().Texts().back(), Page().List().Def().texts.pszMinOne);
    EXPECT_EQ(Names().size(), 1u);
    EXPECT_TRUE(Refreshes().empty());
  }
}

TEST_F(TypeListController, NoChangesNothingButTheStrutRefreshIsQueued)
{
  OpenWith(12061, 3);
  ASSERT_TRUE(SelectType(Names()[1]));
  const std::vector<CString> before = Names();
  for (UINT nID : {IDC_TYPE_ADD, IDC_TYPE_COPY, IDC_TYPE_DELETE})
  {
    // The answer has to be supplied before the press, since the question is asked and answered
    // within it. Each of the three presses uses one No.
    Boxes().AddAnswer(IDNO);
    Press(nID);
  }
  EXPECT_EQ(Names(), before);
  // Comparing the whole record shows that each button asked exactly one question, in the order
  // pressed.
  EXPECT_EQ(Boxes().Texts(),
            (std::vector<CString>{"버팀보를 추가하시겠습니까?", "선택한 버팀보를 복사하시겠습니까?",
                                  "선택한 버팀보를 삭제하시겠습니까?"}));
  // Three declined presses leave a single entry in the queue, and the document still counts as
  // unmodified.
  EXPECT_EQ(Refreshes(), std::vector<UINT>{12015});
  EXPECT_FALSE(m_project.Document().m_bModified);
}

TEST_F(TypeListController, WithTheRootOrNothingSelectedNothingIsAsked)
{
  for (const ListCase& c : kLists)
  {
    SCOPED_TRACE(c.name);
    OpenWith(c.nMenuId, 2);
    // The path holds the root's text alone, so no type item is selected and the buttons have no
    // type to act on.
    ASSERT_TRUE(m_user->Tree(IDC_TYPE_TREE).Select({Page().List().Def().texts.pszRoot}));
    EXPECT_EQ(DB().m_nSelStrut, 0) << "selecting the root changes nothing";
    for (UINT nID : {IDC_TYPE_ADD, IDC_TYPE_COPY, IDC_TYPE_DELETE, IDC_TYPE_RENAME})
      Press(nID);
    // With the tree emptied there is no selected item at all, the second way of having no type.
    // The types themselves stay in the catalogue, which is why two names are still expected below.
    Page().m_Tree.DeleteAllItems();
    for (UINT nID : {IDC_TYPE_ADD, IDC_TYPE_COPY, IDC_TYPE_DELETE})
      Press(nID);
    EXPECT_TRUE(Boxes().Texts().empty());
    EXPECT_EQ(Names().size(), 2u);
  }
}

TEST_F(TypeListController, ACurrentIndexPastTheListIsClampedAndSelected)
{
  OpenWith(12061, 3);
  // Three types allow the indexes 0 to 2. InitTree brings 7 down to 2 and, further below, -4 up to
  // 0, and writes the corrected index back to the catalogue.
  DB().m_nSelStrut = 7;
  Page().List().InitTree();
  EXPECT_EQ(DB().m_nSelStrut, 2);
  EXPECT_EQ(SelectedText(), Names()[2]);
  EXPECT_EQ(Page().m_strName, Names()[2]);
  DB().m_nSelStrut = -4;
  Page().List().InitTree();
  EXPECT_EQ(DB().m_nSelStrut, 0);
}

TEST_F(TypeListController, DeleteMakesTheLastTypeCurrent)
{
  // With two types, deleting the first moves the second to index 0, where it is the only type and
  // therefore also the last.
  OpenWith(12076, 2);
  ASSERT_TRUE(SelectType(Names()[0]));
  const CString strSecond = Names()[1];
  Press(IDC_TYPE_DELETE);
  EXPECT_EQ(Names(), std::vector<CString>{strSecond});
  EXPECT_EQ(SelectedText(), strSecond);
  EXPECT_TRUE(m_project.Document().m_bModified);
}

// Two struts of one name, as a loaded project may hold them: every operation acts on the one the
// user selected.
TEST_F(TypeListController, TwoTypesOfOneNameAreEditedCopiedAndDeletedByTheirPlace)
{
  OpenWith(12061, 2);
  *Page().List().Def().pfnName(DB(), 1) = Names()[0];
  Page().List().InitTree();
  // The section name is kept by value, as the proof later on that the first strut was neither
  // edited nor deleted.
  const CString strFirstSection = DB().GetStrut(0)->GetBeam(0)->m_strName;
  CTreeCtrl& tree = Page().m_Tree;
  // The second item is reached by its position, because a selection by text cannot tell two equal
  // names apart.
  const HTREEITEM hSecond = tree.GetNextSiblingItem(tree.GetChildItem(tree.GetRootItem()));
  ASSERT_TRUE(tree.UserSelect(hSecond));
  EXPECT_EQ(DB().m_nSelStrut, 1);

  auto& page = static_cast<CInputDefStrut&>(Page());
  ASSERT_TRUE(m_user->Grid(IDC_INPUT_GRID).Edit(1, 1, "H-350x350x12x19"));
  // The types share a name, so their first beam's section becomes the mark by which the rest of
  // the test tells them apart.
  EXPECT_EQ(DB().GetStrut(1)->GetBeam(0)->m_strName, "H-350x350x12x19");
  EXPECT_EQ(DB().GetStrut(0)->GetBeam(0)->m_strName, strFirstSection) << "the first is untouched";
  EXPECT_EQ(page.m_Grid.GetTextMatrix(1, 1), "H-350x350x12x19");

  // The item is looked up again instead of reusing hSecond, since a rebuilt tree gives its items
  // new handles.
  ASSERT_TRUE(tree.UserSelect(tree.GetNextSiblingItem(tree.GetChildItem(tree.GetRootItem()))));
  Press(IDC_TYPE_COPY);
  ASSERT_EQ(Names().size(), 3u);
  // The copy stands at the end, at index 2. Had the first type been copied by its name,
  // strFirstSection would be found here.
  EXPECT_EQ(DB().GetStrut(2)->GetBeam(0)->m_strName, "H-350x350x12x19") << "the second was copied";

  ASSERT_TRUE(tree.UserSelect(tree.GetNextSiblingItem(tree.GetChildItem(tree.GetRootItem()))));
  Press(IDC_TYPE_DELETE);
  ASSERT_EQ(Names().size(), 2u);
  // Had the first type been deleted instead, the edited second one would have moved to index 0
  // with its H-350 section.
  EXPECT_EQ(DB().GetStrut(0)->GetBeam(0)->m_strName, strFirstSection) << "the second was deleted";
}
} // namespace
