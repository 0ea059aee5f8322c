// The template layout builder: label/control rows, the body area and the standard bottom bar in
// dialog units, and rectangles placed as given.
#include "Resources/TemplateLayout.h"

#include <gtest/gtest.h>

namespace {

// Sets only the id and the kind; the rectangle and caption are filled in by the layout builder.
CDialogItem Item(UINT nID, DialogItemKind kind)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  return item;
}

// Returns the first item with the id, or null. Labels share IDC_STATIC, so this cannot tell them
// apart. The pointer leads into the template's own items.
const CDialogItem* Find(const CDialogTemplate& t, UINT nID)
{
  for (const CDialogItem& item : t.items)
    if (item.nID == nID)
      return &item;
  return nullptr;
}

// The margin is 7 and the gap 4. The first control is 12 high at 7 to 19, its 8-high label is
// centred at 9 to 17, and the next row starts at 23. From below, the bar's 14-high buttons end at
// 200 - 7 = 193 and start at 179, so the body ends at 175.
TEST(TemplateLayout, RowsBodyAndBottomBar)
{
  CDialogTemplate t;
  t.size = CSize(300, 200);
  // The builder writes into t and is itself a temporary. The order of the calls is the order of
  // the items and of the rows.
  CTemplateLayout(t)
    .Row("흙막이벽", Item(14272, DialogItemKind::Edit))
    .SetLabelWidth(40)
    .Row("간격", Item(14273, DialogItemKind::Edit), 50)
    .Line(Item(14719, DialogItemKind::AutoCheckBox))
    .Body(Item(14208, DialogItemKind::Grid))
    .BottomBar();

  struct Case
  {
    const char* name;
    // Items are checked by index because the two labels have the same id.
    std::size_t index;
    UINT nID;
    CRect rect;
    const char* caption;
  };
  const Case cases[] = {
    {"first label, centred on its control", 0, IDC_STATIC, CRect(7, 9, 67, 17), "흙막이벽"},
    {"first control to the right margin", 1, 14272, CRect(71, 7, 293, 19), ""},
    {"second label with the new width", 2, IDC_STATIC, CRect(7, 25, 47, 33), "간격"},
    {"second control of its own width", 3, 14273, CRect(51, 23, 101, 35), ""},
    {"a line across the row", 4, 14719, CRect(7, 39, 293, 51), ""},
    {"the body down to the bar", 5, 14208, CRect(7, 55, 293, 175), ""},
    {"Default at the bottom left", 6, IDC_BUTTON_DEFAULT, CRect(7, 179, 57, 193), "권고안(&D)"},
    {"Previous", 7, IDC_BUTTON_PREV, CRect(135, 179, 185, 193), "이전(&P)"},
    {"Next", 8, IDC_BUTTON_NEXT, CRect(189, 179, 239, 193), "다음(&N)"},
    {"Apply at the bottom right", 9, IDC_BUTTON_APPLY, CRect(243, 179, 293, 193), "적용(&A)"},
  };
  // Two rows give two items each, the line and the body one each, and the bar four. The loop
  // indexes up to 9, so a wrong count must stop the test here.
  ASSERT_EQ(t.items.size(), 10u);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CDialogItem& item = t.items[c.index];
    EXPECT_EQ(item.nID, c.nID);
    EXPECT_EQ(item.rect, c.rect);
    EXPECT_EQ(item.strCaption, c.caption);
  }
  EXPECT_EQ(Find(t, IDC_BUTTON_APPLY)->kind, DialogItemKind::PushButton);
}

TEST(TemplateLayout, WithoutTheBarTheBodyReachesTheMarginAndGivenRectanglesStay)
{
  CDialogTemplate t;
  t.nIDD = 18001;
  t.size = CSize(350, 325);
  CTemplateLayout layout(t, TemplateBottomBar::None);
  // Place uses the rectangle as it is, even outside the margin of 7 that the rows and the body
  // keep.
  layout.Place(Item(18103, DialogItemKind::Tree), CRect(1, 2, 151, 324))
    .Place(Item(18005, DialogItemKind::Grid), CRect(153, 2, 349, 258));
  EXPECT_EQ(layout.GetNextTop(), 7) << "placed items do not move the rows";
  layout.Body(Item(14209, DialogItemKind::TabStrip));
  EXPECT_EQ(Find(t, 18103)->rect, CRect(1, 2, 151, 324));
  EXPECT_EQ(Find(t, 18005)->rect, CRect(153, 2, 349, 258));
  // With no bar to leave room for, the body runs from the top margin to 325 - 7 = 318.
  EXPECT_EQ(Find(t, 14209)->rect, CRect(7, 7, 343, 318));
  EXPECT_EQ(Find(t, IDC_BUTTON_APPLY), nullptr);
}

} // namespace
