// Tests of spin controls (the parent's veto, direction, ends and wrapping, the buddy), sliders (the
// scroll messages of a drag), progress bars (steps past the end) and tab strips (veto, order of the
// notifications, message 10048, the recorded look, the item layout).
#include "ControlTestPage.h"
#include "Controls/Edit.h"
#include "Controls/ProgressCtrl.h"
#include "Controls/SliderCtrl.h"
#include "Controls/SpinButtonCtrl.h"
#include "Controls/TabCtrl.h"
#include "Script/DialogDriver.h"

#include <gtest/gtest.h>

namespace
{

using K = DialogItemKind;

class PlatformDialogRangeTab : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    CControlTestPage::RegisterTemplate(31301, {Item(101, K::Spin), Item(102, K::Spin, "", UDS_WRAP),
                                               Item(103, K::Edit), Item(104, K::Spin, "", UDS_SETBUDDYINT),
                                               Item(105, K::Slider), Item(106, K::Slider, "", TBS_VERT),
                                               Item(107, K::Progress), Item(108, K::TabStrip),
                                               Item(109, K::Spin, "", WS_DISABLED)});
  }
  void SetUp() override
  {
    ASSERT_TRUE(page.Create(31301));
    page.events.clear();
  }
  template <class T> T& Control(UINT id) { return *dynamic_cast<T*>(page.GetDlgItem(id)); }

  CControlTestPage page{31301};
};

TEST_F(PlatformDialogRangeTab, SpinTable)
{
  struct Case
  {
    const char* name;
    UINT id;
    int lower;
    int upper;
    int pos;
    int delta;
    bool veto;
    int after;
  };
  const Case cases[] = {
      {"up arrow: +1", 101, 0, 10, 3, +1, false, 4},
      {"down arrow: -1", 101, 0, 10, 3, -1, false, 2},
      {"a non-zero result vetoes the move", 101, 0, 10, 3, +1, true, 3},
      {"stops at the upper end", 101, 0, 10, 10, +1, false, 10},
      {"stops at the lower end", 101, 0, 10, 0, -1, false, 0},
      {"reversed range keeps the position inside", 101, 10, 0, 10, +1, false, 10},
      {"wraps past the upper end", 102, 0, 5, 5, +1, false, 0},
      {"wraps past the lower end", 102, 0, 5, 0, -1, false, 5},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    page.events.clear();
    page.vetoed = c.veto ? std::set<UINT>{UDN_DELTAPOS} : std::set<UINT>{};
    auto& spin = Control<CSpinButtonCtrl>(c.id);
    spin.SetRange32(c.lower, c.upper);
    spin.SetPos(c.pos);
    int posInHandler = -1;
    page.onEvent = [&](const CControlEvent&) { posInHandler = spin.GetPos(); };
    spin.UserDelta(c.delta);
    EXPECT_EQ(page.events, std::vector<CControlEvent>{Notify(c.id, UDN_DELTAPOS, c.delta)})
        << "the parent hears of every press, at the ends too";
    EXPECT_EQ(posInHandler, c.pos) << "the handler sees the position before the move";
    EXPECT_EQ(spin.GetPos(), c.after);
  }
}

TEST_F(PlatformDialogRangeTab, SpinDriverAndBuddy)
{
  auto& spin = Control<CSpinButtonCtrl>(104);
  auto& buddy = Control<CEdit>(103);
  EXPECT_EQ(spin.SetBuddy(&buddy), nullptr);
  EXPECT_EQ(spin.GetBuddy(), &buddy);
  spin.SetPos(7);
  CString text;
  buddy.GetWindowText(text);
  EXPECT_EQ(text, "7") << "UDS_SETBUDDYINT shows the position in the buddy";
  int lower = 0;
  int upper = 0;
  spin.GetRange(lower, upper);
  EXPECT_EQ(upper, 100);
  EXPECT_EQ(spin.SetPos(150), 7);
  EXPECT_EQ(spin.GetPos(), 100) << "positions are cut to the range";
  CDialogDriver driver(page);
  page.events.clear();
  ASSERT_TRUE(driver.Spin(104, -1));
  EXPECT_EQ(spin.GetPos(), 99);
  buddy.GetWindowText(text);
  EXPECT_EQ(text, "99");
  EXPECT_FALSE(driver.Spin(109, 1)) << "disabled";
  EXPECT_FALSE(driver.Spin(103, 1)) << "not a spin";
}

TEST_F(PlatformDialogRangeTab, SliderDrag)
{
  auto& horizontal = Control<CSliderCtrl>(105);
  horizontal.SetRange(0, 50);
  horizontal.SetTicFreq(10);
  EXPECT_EQ(horizontal.GetTicFreq(), 10);
  int posInHandler = -1;
  page.onEvent = [&](const CControlEvent&) { posInHandler = horizontal.GetPos(); };
  horizontal.UserSetPos(20, FALSE);
  EXPECT_EQ(page.events, (std::vector<CControlEvent>{{WM_HSCROLL, 105, TB_THUMBTRACK, 20}}));
  EXPECT_EQ(posInHandler, 20) << "the position is set before the parent hears";
  page.events.clear();
  CDialogDriver driver(page);
  ASSERT_TRUE(driver.Slide(105, 80));
  EXPECT_EQ(horizontal.GetPos(), 50);
  EXPECT_EQ(page.events, (std::vector<CControlEvent>{Cmd(103, EN_KILLFOCUS),
                                                     {WM_HSCROLL, 105, TB_THUMBTRACK, 50},
                                                     {WM_HSCROLL, 105, TB_ENDTRACK, 0}}))
      << "the press moves the focus to the slider, the drag ends with its release";
  page.events.clear();
  Control<CSliderCtrl>(106).UserSetPos(5, TRUE);
  EXPECT_EQ(page.events, (std::vector<CControlEvent>{{WM_VSCROLL, 106, TB_THUMBTRACK, 5},
                                                     {WM_VSCROLL, 106, TB_ENDTRACK, 0}}));
}

TEST_F(PlatformDialogRangeTab, ProgressSteps)
{
  auto& progress = Control<CProgressCtrl>(107);
  struct Case
  {
    const char* name;
    int lower;
    int upper;
    int pos;
    int step;
    int after;
  };
  const Case cases[] = {
      {"a step inside the range", 0, 100, 40, 10, 50},
      {"a step onto the end stays there", 0, 100, 90, 10, 100},
      {"past the end starts over with the excess", 0, 100, 95, 10, 5},
      {"offset range", 10, 20, 18, 5, 13},
      {"backward step past the start", 0, 100, 3, -10, 93},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    progress.SetRange32(c.lower, c.upper);
    progress.SetPos(c.pos);
    progress.SetStep(c.step);
    EXPECT_EQ(progress.StepIt(), c.pos) << "StepIt returns the previous position";
    EXPECT_EQ(progress.GetPos(), c.after);
  }
}

TEST_F(PlatformDialogRangeTab, TabSelectionTable)
{
  auto& tab = Control<CXTTabCtrl>(108);
  for (const char* t : {"1", "2", "3"})
    tab.InsertItem(tab.GetItemCount(), t);
  EXPECT_EQ(tab.GetCurSel(), 0) << "the first tab of an empty strip is selected";
  struct Case
  {
    const char* name;
    int index;
    bool veto;
    int after;
    std::vector<CControlEvent> events;
  };
  const Case cases[] = {
      {"change, then 10048 with the id and the new index",
       2,
       false,
       2,
       {Notify(108, TCN_SELCHANGING), Notify(108, TCN_SELCHANGE), {WM_XTP_TABSELCHANGE, 108, 0, 2}}},
      {"vetoed by TCN_SELCHANGING", 0, true, 2, {Notify(108, TCN_SELCHANGING)}},
      {"the selected tab again: nothing", 2, false, 2, {}},
      {"a bad index: nothing", 5, false, 2, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    page.events.clear();
    page.vetoed = c.veto ? std::set<UINT>{TCN_SELCHANGING} : std::set<UINT>{};
    int selInChanging = -9;
    page.onEvent = [&](const CControlEvent& e)
    {
      if (e.code == TCN_SELCHANGING)
        selInChanging = tab.GetCurSel();
    };
    const int before = tab.GetCurSel();
    tab.UserSelect(c.index);
    EXPECT_EQ(tab.GetCurSel(), c.after);
    EXPECT_EQ(page.events, c.events);
    if (!c.events.empty())
    {
      EXPECT_EQ(selInChanging, before) << "TCN_SELCHANGING comes before the selection moves";
    }
  }
}

TEST_F(PlatformDialogRangeTab, PlainTabSendsNo10048)
{
  CTabCtrl plain;
  ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &page, 120));
  plain.InsertItem(0, "가");
  plain.InsertItem(1, "나");
  page.events.clear();
  CDialogDriver driver(page);
  ASSERT_TRUE(driver.SelectTab(120, 1));
  EXPECT_EQ(page.events,
            (std::vector<CControlEvent>{Notify(120, TCN_SELCHANGING), Notify(120, TCN_SELCHANGE)}));
  EXPECT_FALSE(driver.SelectTab(120, 2));
  plain.DestroyWindow();
}

TEST_F(PlatformDialogRangeTab, TabItemsAndLook)
{
  auto& tab = Control<CXTTabCtrl>(108);
  // The shared look of the pages' strips: theme 1, padding 6 x 6, clipping styles.
  tab.SetTheme(1);
  tab.SetPadding(CSize(6, 6));
  tab.ModifyStyle(0, WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
  EXPECT_EQ(tab.GetTheme(), 1);
  EXPECT_EQ(tab.GetPadding(), CSize(6, 6));
  tab.SendMessage(TCM_SETPADDING, 0, MAKELPARAM(4, 2));
  EXPECT_EQ(tab.GetPadding(), CSize(4, 2)) << "the message and the call are one setting";
  tab.SetPadding(CSize(6, 6));

  for (int i = 0; i < 10; ++i)
  {
    CString caption;
    caption.Format("%d", i + 1);
    tab.InsertItem(i, caption);
  }
  EXPECT_EQ(tab.GetItemCount(), 10);
  EXPECT_EQ(tab.GetItemText(9), "10");
  CRect first;
  CRect tenth;
  ASSERT_TRUE(tab.GetItemRect(0, &first));
  ASSERT_TRUE(tab.GetItemRect(9, &tenth));
  EXPECT_EQ(first, CRect(0, 0, 6 + 12, 12 + 12)) << "one digit of 6 px plus the padding on both sides";
  EXPECT_EQ(tenth.Width(), 12 + 12);
  EXPECT_EQ(tenth.left, 9 * 18);
  EXPECT_FALSE(tab.GetItemRect(10, &first));
  EXPECT_EQ(tab.SetItemSize(CSize(40, 20)), CSize(0, 0));
  ASSERT_TRUE(tab.GetItemRect(1, &first));
  EXPECT_EQ(first, CRect(40, 0, 80, 20));

  tab.SetCurSel(4);
  tab.InsertItem(0, "0");
  EXPECT_EQ(tab.GetCurSel(), 5) << "the selection stays on its tab";
  tab.DeleteItem(5);
  EXPECT_EQ(tab.GetCurSel(), -1);
  EXPECT_EQ(tab.SetCurSel(11), -1);
  ASSERT_TRUE(tab.DeleteAllItems());
  EXPECT_EQ(tab.GetItemCount(), 0);
  EXPECT_TRUE(page.events.empty()) << "program changes send no notifications";
}

TEST_F(PlatformDialogRangeTab, MultiLineStripWrapsIntoRows)
{
  auto& tab = Control<CXTTabCtrl>(108);
  tab.ModifyStyle(0, TCS_MULTILINE);
  tab.SetPadding(CSize(6, 6));
  tab.MoveWindow(CRect(0, 0, 40, 80)); // room for two tabs of 18 px a row
  for (int i = 0; i < 5; ++i)
    tab.InsertItem(i, "x");
  EXPECT_EQ(tab.GetRowCount(), 3);
  CRect third;
  ASSERT_TRUE(tab.GetItemRect(2, &third));
  EXPECT_EQ(third, CRect(0, 24, 18, 48)) << "the third tab opens the second row";
  CRect area(0, 0, 40, 80);
  tab.AdjustRect(FALSE, &area);
  EXPECT_EQ(area.top, 3 * 24 + 2) << "the display area lies below the rows";
  tab.AdjustRect(TRUE, &area);
  EXPECT_EQ(area, CRect(0, 0, 40, 80));

  tab.MoveWindow(CRect(0, 0, 200, 80));
  EXPECT_EQ(tab.GetRowCount(), 1) << "a wider strip holds them in one row";
  tab.ModifyStyle(TCS_MULTILINE, 0);
  tab.MoveWindow(CRect(0, 0, 30, 80));
  EXPECT_EQ(tab.GetRowCount(), 1) << "a single-line strip never wraps";
  tab.DeleteAllItems();
  EXPECT_EQ(tab.GetRowCount(), 0);
}

} // namespace
