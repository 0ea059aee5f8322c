// The resource table: the strings it holds from the start, string loads, and the duplicate-id rule
// for strings and dialog templates.
#include "Resources/ResourceTable.h"
#include "DialogTemplates.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using dialog_test::Item;

// Checks string loading, registration and the style and class lookup for dialog items.
// CResourceTable::Get gives one shared table, so what a test registers is still there for later
// ones; the ids used here must not be registered elsewhere with other content, and 30997 and 30998
// must stay free. A failed load returns FALSE and empties the target string, so no earlier text is
// left in it.
TEST(PlatformDialogResourceTable, StringsFromTheStart)
{
  CString text;
  EXPECT_TRUE(AfxLoadString(AFX_IDS_OPENFILE, text));
  EXPECT_EQ(text, "열기");
  EXPECT_TRUE(text.LoadString(AFX_IDS_ALLFILTER));
  EXPECT_EQ(text, "모든 파일 (*.*)");
  EXPECT_FALSE(text.LoadString(30998));
  EXPECT_TRUE(text.IsEmpty());
}

TEST(PlatformDialogResourceTable, SameContentTwiceIsAcceptedOtherContentThrows)
{
  CResourceTable& table = CResourceTable::Get();
  table.RegisterString(30050, "권고안(&D)");
  EXPECT_NO_THROW(table.RegisterString(30050, "권고안(&D)"));
  EXPECT_THROW(table.RegisterString(30050, "적용(&A)"), std::logic_error);
  CString text;
  text.LoadString(30050);
  EXPECT_EQ(text, "권고안(&D)") << "the first registration stays";

  const std::vector<CDialogItem> items = {Item(1, DialogItemKind::DefPushButton, {5, 5, 45, 19}, "확인")};
  dialog_test::RegisterTemplate(30051, {50, 25}, items);
  EXPECT_NO_THROW(dialog_test::RegisterTemplate(30051, {50, 25}, items));
  EXPECT_THROW(dialog_test::RegisterTemplate(30051, {50, 26}, items), std::logic_error);
  // One item shifted by a single unit under the same id must throw: the comparison covers the
  // items and not just the size.
  std::vector<CDialogItem> moved = items;
  moved[0].rect.OffsetRect(1, 0);
  EXPECT_THROW(dialog_test::RegisterTemplate(30051, {50, 25}, moved), std::logic_error);
  ASSERT_NE(table.FindDialogTemplate(30051), nullptr);
  EXPECT_EQ(table.FindDialogTemplate(30051)->size, CSize(50, 25));
  EXPECT_EQ(table.FindDialogTemplate(30997), nullptr);
}

TEST(PlatformDialogResourceTable, ItemStylesAndClasses)
{
  struct Case
  {
    const char* name;
    CDialogItem item;
    DWORD expectedOn;
    DWORD expectedOff;
    const char* className;
  };
  // A custom control has no class of its own kind, so the name must come from the item.
  CDialogItem custom = Item(5, DialogItemKind::Custom, {});
  custom.strClassName = "CSkedraGLView";
  const Case cases[] = {
      {"default push button is a visible tab stop", Item(1, DialogItemKind::DefPushButton, {}), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, "Button"},
      {"hidden edit", Item(2, DialogItemKind::Edit, {}, "", ES_NUMBER, WS_VISIBLE), WS_CHILD | WS_TABSTOP | ES_NUMBER, WS_VISIBLE, "Edit"},
      {"label is no tab stop", Item(3, DialogItemKind::StaticRight, {}), WS_CHILD | WS_VISIBLE | SS_RIGHT, WS_TABSTOP, "Static"},
      {"grid without a class name", Item(4, DialogItemKind::Grid, {}), WS_CHILD | WS_TABSTOP, 0, "MFCGridCtrl"},
      {"custom control by class name", custom, WS_CHILD | WS_VISIBLE, 0, "CSkedraGLView"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const DWORD style = DialogItemStyle(c.item);
    // Bits in expectedOn must all be set and bits in expectedOff all be clear; bits in neither
    // mask are not checked, and an expectedOff of 0 checks nothing.
    EXPECT_EQ(style & c.expectedOn, c.expectedOn);
    EXPECT_EQ(style & c.expectedOff, 0u);
    EXPECT_EQ(DialogItemClassName(c.item), c.className);
  }
}
} // namespace
