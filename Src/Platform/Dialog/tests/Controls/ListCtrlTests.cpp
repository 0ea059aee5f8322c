// Tests of list views: columns and their widths, rows and sub-item texts, the selection of single-
// and multiple-selection lists with the order of their notifications, and clicks beside the rows.
#include "ControlTestPage.h"
#include "Controls/ListCtrl.h"
#include "Resources/ImageList.h"

#include <gtest/gtest.h>

namespace
{

using K = DialogItemKind;

// List views have no template kind of their own: they are created on the page.
class PlatformDialogListCtrl : public ::testing::Test
{
protected:
  static void SetUpTestSuite() { CControlTestPage::RegisterTemplate(31403, {}); }
  void SetUp() override
  {
    ASSERT_TRUE(page.Create(31403));
    ASSERT_TRUE(
        report.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(0, 0, 300, 200), &page, 201));
    ASSERT_TRUE(icons.Create(WS_CHILD | WS_VISIBLE | LVS_ICON, CRect(0, 0, 300, 200), &page, 202));
    report.InsertColumn(0, "파일", LVCFMT_LEFT, 100);
    report.InsertColumn(1, "폴더");
    for (const char* name : {"a.vxc", "b.vxc", "c.vxc"})
      report.SetItemText(report.InsertItem(report.GetItemCount(), name, 0), 1, "/home/user/work");
    for (const char* name : {"Blank", "Site"})
      icons.InsertItem(icons.GetItemCount(), name, icons.GetItemCount());
    page.events.clear();
  }

  std::vector<int> Selected(const CListCtrl& list) const
  {
    std::vector<int> rows;
    for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = list.GetNextItem(i, LVNI_SELECTED))
      rows.push_back(i);
    return rows;
  }

  CControlTestPage page{31403};
  CListCtrl report;
  CListCtrl icons;
};

TEST_F(PlatformDialogListCtrl, ColumnsRowsAndTexts)
{
  EXPECT_EQ(report.GetColumnCount(), 2);
  EXPECT_EQ(report.GetColumnWidth(0), 100);
  EXPECT_GE(report.GetColumnWidth(1), report.GetStringWidth("폴더"))
      << "a column without width shows its heading";
  EXPECT_EQ(report.GetItemText(1, 0), "b.vxc");
  EXPECT_EQ(report.GetItemText(1, 1), "/home/user/work");
  EXPECT_EQ(report.GetItemImage(1), 0);
  EXPECT_EQ(report.GetItemText(1, 2), "") << "beyond the columns";
  EXPECT_FALSE(report.SetItemText(1, 2, "x"));
  EXPECT_FALSE(report.SetItemText(3, 0, "x")) << "beyond the rows";
  EXPECT_EQ(report.GetItemText(-1, 0), "");

  // Inserting before a row moves it; an index past the end appends.
  EXPECT_EQ(report.InsertItem(0, "first"), 0);
  EXPECT_EQ(report.GetItemText(1, 0), "a.vxc");
  EXPECT_EQ(report.InsertItem(99, "last"), 4);
  EXPECT_EQ(report.InsertItem(-1, "none"), -1);
  // A column inserted between others moves the sub-item texts with it.
  report.InsertColumn(1, "크기", LVCFMT_RIGHT, 50);
  EXPECT_EQ(report.GetItemText(1, 1), "");
  EXPECT_EQ(report.GetItemText(1, 2), "/home/user/work");

  const int wide = report.GetStringWidth("/home/user/work");
  ASSERT_TRUE(report.SetColumnWidth(2, LVSCW_AUTOSIZE));
  EXPECT_GT(report.GetColumnWidth(2), wide);
  EXPECT_FALSE(report.SetColumnWidth(5, 10));
  EXPECT_TRUE(report.DeleteItem(0));
  EXPECT_EQ(report.GetItemCount(), 4);
  EXPECT_TRUE(report.DeleteAllItems());
  EXPECT_EQ(report.GetItemCount(), 0);
  EXPECT_EQ(report.GetNextItem(-1, LVNI_ALL), -1);
}

TEST_F(PlatformDialogListCtrl, ClicksSelectOneRowAndNotifyInOrder)
{
  report.UserClick(1);
  EXPECT_EQ(Selected(report), std::vector<int>{1});
  EXPECT_EQ(page.events, (std::vector<CControlEvent>{Notify(201, LVN_ITEMCHANGED), Notify(201, NM_CLICK)}));

  // The next click takes the mark from row 1 first, then gives it to row 2.
  std::vector<int> clickedRows;
  page.onEvent = [&](const CControlEvent& e)
  {
    if (e.code == NM_CLICK || e.code == NM_DBLCLK)
      clickedRows.push_back(report.GetNextItem(-1, LVNI_SELECTED));
  };
  page.events.clear();
  report.UserDoubleClick(2);
  EXPECT_EQ(Selected(report), std::vector<int>{2});
  EXPECT_EQ(page.events,
            (std::vector<CControlEvent>{Notify(201, LVN_ITEMCHANGED), Notify(201, LVN_ITEMCHANGED),
                                        Notify(201, NM_CLICK), Notify(201, NM_DBLCLK)}));
  EXPECT_EQ(clickedRows, (std::vector<int>{2, 2}))
      << "the row is selected when the parent hears of the click";

  // A click beside the rows clears the selection and reports row -1.
  page.events.clear();
  report.UserClick(-1);
  EXPECT_TRUE(Selected(report).empty());
  EXPECT_EQ(page.events.back(), Notify(201, NM_CLICK));
  // An index beyond the rows and a disabled list do nothing.
  page.events.clear();
  report.UserClick(7);
  report.EnableWindow(FALSE);
  report.UserClick(0);
  EXPECT_TRUE(page.events.empty());
}

TEST_F(PlatformDialogListCtrl, CheckBoxesByProgramAndByTheUser)
{
  // Without LVS_EX_CHECKBOXES the user has no box to click; the program may still set marks.
  EXPECT_FALSE(report.UserToggleCheck(0));
  EXPECT_TRUE(page.events.empty());
  report.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  EXPECT_FALSE(report.GetCheck(0)) << "a new row shows an empty box";

  ASSERT_TRUE(report.SetCheck(1));
  EXPECT_TRUE(report.GetCheck(1));
  EXPECT_EQ(page.events, std::vector<CControlEvent>{Notify(201, LVN_ITEMCHANGED)});
  page.events.clear();
  report.SetCheck(1, TRUE);
  EXPECT_TRUE(page.events.empty()) << "an unchanged mark sends nothing";

  // A click on the box toggles the mark, leaves the selection alone and reports the state image.
  ASSERT_TRUE(report.UserToggleCheck(1));
  EXPECT_FALSE(report.GetCheck(1));
  ASSERT_TRUE(report.UserToggleCheck(2));
  EXPECT_TRUE(report.GetCheck(2));
  EXPECT_TRUE(Selected(report).empty());
  EXPECT_EQ(report.GetItemState(2, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));

  // Bad rows and a disabled list.
  EXPECT_FALSE(report.SetCheck(3));
  EXPECT_FALSE(report.GetCheck(-1));
  report.EnableWindow(FALSE);
  EXPECT_FALSE(report.UserToggleCheck(2));
  EXPECT_TRUE(report.GetCheck(2));
}

TEST_F(PlatformDialogListCtrl, SelectionByProgram)
{
  struct Case
  {
    const char* name;
    bool single;
    std::vector<int> select;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"single selection keeps the last row", true, {0, 2}, {2}},
      {"multiple selection keeps every row", false, {0, 1}, {0, 1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CListCtrl& list = c.single ? report : icons;
    list.SetItemState(-1, 0, LVIS_SELECTED);
    for (int row : c.select)
      EXPECT_TRUE(list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(Selected(list), c.expected);
    EXPECT_EQ(list.GetSelectedCount(), static_cast<int>(c.expected.size()));
  }
  // Setting a state a row already has sends nothing.
  page.events.clear();
  report.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_TRUE(page.events.empty());
  EXPECT_FALSE(report.SetItemState(9, LVIS_SELECTED, LVIS_SELECTED));
}

TEST_F(PlatformDialogListCtrl, ImageListsBySlotAndWindowGone)
{
  CImageList large;
  CImageList small;
  ASSERT_TRUE(large.Create(32, 32, ILC_COLOR24, 0, 4));
  ASSERT_TRUE(small.Create(16, 16, ILC_COLOR24, 0, 4));
  EXPECT_EQ(icons.SetImageList(&large, LVSIL_NORMAL), nullptr);
  EXPECT_EQ(icons.SetImageList(&small, LVSIL_SMALL), nullptr);
  EXPECT_EQ(icons.GetImageList(LVSIL_NORMAL), &large);
  EXPECT_EQ(icons.GetImageList(LVSIL_SMALL), &small);
  EXPECT_EQ(icons.SetImageList(nullptr, LVSIL_NORMAL), &large);
  EXPECT_EQ(icons.SetImageList(&large, 7), nullptr) << "no such slot";

  // A parent that destroys the list while it hears of a state change ends the click there.
  report.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  page.onEvent = [&](const CControlEvent& e)
  {
    if (e.code == LVN_ITEMCHANGED)
      report.DestroyWindow();
  };
  report.UserClick(1);
  EXPECT_EQ(report.GetSafeHwnd(), nullptr);
}

} // namespace
