// The option tree: a keyed option list shown as headings with check and radio items, kept in step
// with the user's clicks.
#include "Tree/CustomOptionsTreeCtrl.h"

#include "TreeTestWindows.h"

namespace
{

class CustomOptions : public CTreeFixture<CCustomOptionsTreeCtrl>
{
protected:
  CCustomOptions options;

  // "출력" { PLAN ticked, NOTE clear }, "방법" { OUT 0 "일반", OUT 1 "표준" } with OUT = 1.
  void Fill()
  {
    Make(0);
    options.BeginTransaction();
    options.AddGroup("출력", 11);
    options.AddItem("PLAN", "\t평면도", -1, 10, 9);
    options.AddItem("NOTE", "\tNOTE", 0, 10, 9);
    options.AddGroup("방법", 11);
    options.AddItem("OUT", "\t일반", 1, 13, 12, 0);
    options.AddItem("OUT", "\t표준", 1, 13, 12, 1);
    tree.Initialize(&options, "옵션");
  }
  BOOL Ticked(std::size_t index) const { return tree.GetCheck(tree.GetItemOfOption(index)); }
  int Image(std::size_t index) const
  {
    int image = -1, selected = -1;
    tree.GetItemImage(tree.GetItemOfOption(index), image, selected);
    return image;
  }
};

TEST_F(CustomOptions, ShowsTheValuesUnderTheirHeadings)
{
  Fill();
  EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), "옵션");
  EXPECT_EQ(tree.GetParentItem(tree.GetItemOfOption(2)), tree.GetItemOfOption(0));
  EXPECT_EQ(tree.GetParentItem(tree.GetItemOfOption(5)), tree.GetItemOfOption(3));
  EXPECT_TRUE(Ticked(1));
  EXPECT_EQ(Image(1), 10);
  EXPECT_FALSE(Ticked(2));
  EXPECT_EQ(Image(2), 9);
  EXPECT_FALSE(Ticked(4));
  EXPECT_TRUE(Ticked(5));
  EXPECT_EQ(options.GetValue("OUT"), 1);
  EXPECT_EQ(options.GetValue("NONE"), 0);
  EXPECT_FALSE(options.SetValue("NONE", 3));
}

TEST_F(CustomOptions, ClicksChangeTheValues)
{
  Fill();
  EXPECT_TRUE(tree.UserToggle("PLAN"));
  EXPECT_EQ(options.GetValue("PLAN"), 0);
  EXPECT_FALSE(Ticked(1));
  EXPECT_TRUE(tree.UserToggle("NOTE"));
  EXPECT_EQ(options.GetValue("NOTE"), -1);

  // Choosing the first radio item moves the choice; the item before the chosen one still works.
  EXPECT_TRUE(tree.UserChoose("OUT", 0));
  EXPECT_EQ(options.GetValue("OUT"), 0);
  EXPECT_TRUE(Ticked(4));
  EXPECT_FALSE(Ticked(5));
  EXPECT_EQ(Image(4), 13);
  // A click on the chosen item's box keeps it chosen.
  EXPECT_TRUE(tree.UserToggleCheck(tree.GetItemOfOption(4)));
  EXPECT_EQ(options.GetValue("OUT"), 0);
  EXPECT_TRUE(Ticked(4));

  EXPECT_FALSE(tree.UserToggle("OUT")) << "a radio key has no check item";
  EXPECT_FALSE(tree.UserChoose("OUT", 7));
  EXPECT_FALSE(tree.UserToggle("NONE"));
}

TEST_F(CustomOptions, ANewListReplacesTheShownOne)
{
  Fill();
  options.BeginTransaction();
  options.AddItem("ONLY", "\t하나", 0, 10, 9);
  tree.Initialize(&options, "옵션");
  EXPECT_EQ(tree.GetCount(), 2u);
  EXPECT_EQ(options.GetValue("PLAN"), 0);
  EXPECT_TRUE(tree.UserToggle("ONLY"));
  EXPECT_EQ(options.GetValue("ONLY"), -1);
}

} // namespace
