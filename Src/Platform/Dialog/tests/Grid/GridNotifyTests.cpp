// The grid's user actions and the order of their notifications: focus moves and their veto,
// clicks on check, radio and button cells (popups scripted by template id), edits with choices set
// at edit start, refused edits, and read-only cells.
#include "Dialog/UserDialog.h"
#include "Grid/GridDriver.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "tests/Grid/GridPage.h"

#include <gtest/gtest.h>

using namespace grid_test;

namespace
{
using Events = std::vector<std::string>;

// Two header rows over a 4 x 4 grid: row 2 holds an edit, a check, a radio pair; row 3 a button.
struct CSample
{
  // The tests lean on these starting values: "1.5" and "W-1" are the texts a refused edit must
  // leave behind, and radio 0 makes column 3 the checked cell of the pair.
  double value = 1.5;
  int check = 0;
  int radio = 0;
  CString name = "W-1";
  LONG button = 0;
};

class PlatformDialogGridNotify : public ::testing::Test
{
protected:
  // The templates must be registered before the first fixture object exists, because its member fx
  // creates the page from kGridPage while it is constructed, ahead of SetUp.
  static void SetUpTestSuite() { RegisterGridTemplates(); }

  // Builds the grid and loads the cells from the model. Table-driven tests call it again for each
  // case, so it has to undo what the previous case left: texts, focus cell and recorded events.
  // The model itself is not reset. An edit to "2.5" does not reach it without UpdateData(TRUE),
  // which is why the following case can again start from 1.5.
  void SetUp() override
  {
    ClearModalRecords(); // the records of earlier tests of the process
    CGridCtrlMng& grid = fx.page.m_grid;
    ASSERT_TRUE(grid.GetSafeHwnd());
    grid.SetGridDefault(4, 5, 2, 1);
    for (int c = 0; c < 5; ++c)
    {
      grid.AddCell(0, c, "제목");
      grid.AddCell(1, c, "단위");
    }
    grid.AddCell(2, 1, &model.value);
    grid.AddCell(2, 2, &model.check, 5, 0, "", GRID_KIND_CHECK);
    grid.AddCell(2, 3, &model.radio, 5, 0, "", GRID_KIND_RADIO);
    grid.AddCell(2, 4, &model.radio, 5, 0, "", GRID_KIND_RADIO);
    // Ties the two radio cells into one group over the shared integer. The value is the position
    // within the range, so checking column 4 stands for 1.
    grid.SetLastCellRangeOfRadio(2, 3, 2, 4);
    grid.AddCell(3, 1, &model.name);
    // This cell and the next share one integer and differ in their popup: pressing 3,2 opens
    // kGridPopup modally, while 3,3 has none and answers with 1154 instead.
    grid.AddCell(3, 2, &model.button, 2, 1, 0, "", GRID_KIND_EDIT, &oneEmpty, &popup);
    grid.AddCell(3, 3, &model.button, 2, 1, 0, "", GRID_KIND_BUTTON, &oneEmpty);
    grid.UpdateData(FALSE);
    // Comes last, so that notifications sent while the grid is being built can never show up in an
    // expected list.
    fx.page.m_events.clear();
  }

  CGridFixture fx;
  CSample model;
  CStringArray oneEmpty = []
  {
    CStringArray a;
    a.Add("");
    return a;
  }();
  CUserDialog popup{kGridPopup};
};

// Compares the complete event list, so an extra, missing or swapped notification fails the case.
// The edits of cell 2,1 show the pattern: -105 opens the edit, -106 follows when the text is
// accepted, and 1130 follows when the text also differs. Thus "2.5" gives all three, "1.5" stops
// after -106, and "12a" stops after -105.
TEST_F(PlatformDialogGridNotify, ActionsSendTheirNotificationsInOrder)
{
  struct Case
  {
    const char* name;
    std::function<void(CGridDriver&)> action;
    Events expected;
  };
  const Case cases[] = {
      {"focus move to a new row",
       [](CGridDriver& g) { g.Focus(2, 1); },
       {"-100 2,1", "-101 2,1", "1129 2,1"}},
      {"click on a check cell",
       [](CGridDriver& g) { g.Click(2, 2); },
       {"-100 2,2", "-101 2,2", "1129 2,2", "1128 2,2", "1174 2,2", "1130 2,2"}},
      {"click on a radio cell",
       [](CGridDriver& g) { g.Click(2, 4); },
       {"-100 2,4", "-101 2,4", "1129 2,4", "1128 2,4", "1130 2,4"}},
      {"click on the checked radio cell changes nothing",
       [](CGridDriver& g) { g.Click(2, 3); },
       {"-100 2,3", "-101 2,3", "1129 2,3", "1128 2,3"}},
      {"button cell without a popup",
       [](CGridDriver& g) { g.PressButton(3, 3); },
       {"-100 3,3", "-101 3,3", "1129 3,3", "1128 3,3", "1154 3,3"}},
      {"edit of a number cell",
       [](CGridDriver& g) { g.Edit(2, 1, "2.5"); },
       {"-100 2,1", "-101 2,1", "1129 2,1", "-105 2,1", "-106 2,1", "1130 2,1"}},
      {"edit that keeps the text sends no 1130",
       [](CGridDriver& g) { g.Edit(2, 1, "1.5"); },
       {"-100 2,1", "-101 2,1", "1129 2,1", "-105 2,1", "-106 2,1"}},
      {"refused edit: 12a",
       [](CGridDriver& g) { g.Edit(2, 1, "12a"); },
       {"-100 2,1", "-101 2,1", "1129 2,1", "-105 2,1"}},
      {"refused text cell: an emoji",
       [](CGridDriver& g) { g.Edit(3, 1, "벽😀"); },
       {"-100 3,1", "-101 3,1", "1129 3,1", "-105 3,1"}},
      {"a fixed cell takes no click", [](CGridDriver& g) { g.Click(0, 1); }, {}},
      {"a move within the row sends no 1129",
       [](CGridDriver& g)
       {
         g.Focus(2, 1);
         // The second move stays in row 2, so it gets -100 and -101 like the first but no 1129.
         g.Focus(2, 2);
       },
       {"-100 2,1", "-101 2,1", "1129 2,1", "-100 2,2", "-101 2,2"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The framework runs SetUp once per test, not per case. Without this call a case would inherit
    // the focus and the events of the one before, and its leading -100 and -101 could be absent.
    SetUp();
    CDialogDriver driver(fx.page);
    CGridDriver grid = driver.Grid(kGrid);
    c.action(grid);
    EXPECT_EQ(fx.page.m_events, c.expected);
  }
}

// Follows two clicks and two refused edits into the cell texts, the messages, the focus and
// finally the model, to show that a refusal leaves no trace in the data.
TEST_F(PlatformDialogGridNotify, CheckRadioAndRefusalResults)
{
  CDialogDriver driver(fx.page);
  CGridCtrlMng& grid = fx.page.m_grid;
  driver.Grid(kGrid).Click(2, 2);
  // Checking column 4 also unchecks column 3, as both show the same value.
  driver.Grid(kGrid).Click(2, 4);
  EXPECT_EQ(grid.GetTextMatrix(2, 2), "1");
  EXPECT_EQ(grid.GetTextMatrix(2, 3), "0");
  EXPECT_EQ(grid.GetTextMatrix(2, 4), "1");

  EXPECT_FALSE(driver.Grid(kGrid).Edit(2, 1, "12a"));
  EXPECT_EQ(grid.GetTextMatrix(2, 1), "1.5") << "the cell keeps its previous text";
  // One character that cannot be stored refuses the whole text: the cell stays at "W-1" and does
  // not become "A".
  EXPECT_FALSE(driver.Grid(kGrid).Edit(3, 1, "Aก"));
  EXPECT_EQ(grid.GetTextMatrix(3, 1), "W-1");
  EXPECT_EQ(
      fx.pMessages->Texts(),
      (std::vector<CString>{"숫자를 입력하십시오.", "프로젝트 파일에 저장할 수 없는 문자가 있습니다: ก"}));
  EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 1})) << "the focus is on the refused cell";

  // Reads the cells back into the model. The radio value becomes 1 because column 4 is the second
  // cell of the range that starts at column 3.
  ASSERT_TRUE(grid.UpdateData(TRUE));
  EXPECT_EQ(model.check, 1);
  EXPECT_EQ(model.radio, 1);
  EXPECT_EQ(model.value, 1.5);
  EXPECT_EQ(model.name, "W-1");
}

// A non-zero answer to the first notification ends the whole click: no -101, no 1128 and no toggle
// follow. No cell had the focus before, so the focus cell stays invalid.
TEST_F(PlatformDialogGridNotify, VetoOfTheFocusMoveStopsTheClick)
{
  // The page's handler copies this entry into *pResult; codes without an entry are answered with
  // 0.
  fx.page.m_results[GVN_SELCHANGING] = 1;
  EXPECT_FALSE(CDialogDriver(fx.page).Grid(kGrid).Click(2, 2));
  EXPECT_EQ(fx.page.m_events, Events{"-100 2,2"});
  EXPECT_FALSE(fx.page.m_grid.GetFocusCell().IsValid());
  EXPECT_EQ(fx.page.m_grid.GetTextMatrix(2, 2), "0");
}

TEST_F(PlatformDialogGridNotify, ButtonCellRunsItsPopupModally)
{
  struct Case
  {
    const char* name;
    BOOL ok;
    Events expected;
    const char* text;
  };
  const Case cases[] = {
      {"OK takes the popup's text",
       TRUE,
       {"-100 3,2", "-101 3,2", "1129 3,2", "1128 3,2", "1130 3,2"},
       "H-300×300"},
      {"Cancel sends nothing more", FALSE, {"-100 3,2", "-101 3,2", "1129 3,2", "1128 3,2"}, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SetUp();
    // "unset" and -1 are values the popup would not deliver, so the checks further down also show
    // that the script really read its inputs.
    CString textIn = "unset";
    int rowIn = -1;
    // The page sets the popup's inputs at 1128, before it opens.
    fx.page.m_onNotify = [&](UINT code, int, int)
    {
      // The hook runs for every notification and acts on the click alone. The text it plants must
      // be replaced by the cell's own before the popup opens.
      if (code == GVN_CELLCLICK)
        popup.m_strText = "stale";
    };
    // Has to be in place before PressButton, because the popup runs and closes inside that call.
    CScopedModalScript script(kGridPopup,
                              [&](CDialogDriver& d)
                              {
                                auto& dlg = dynamic_cast<CUserDialog&>(d.Window());
                                textIn = dlg.m_strText;
                                rowIn = dlg.GetCellRow();
                                // Set before either button is pressed, so that the Cancel case
                                // proves the changed text is dropped and not merely left unset.
                                dlg.m_strText = "H-300×300";
                                c.ok ? d.Ok() : d.Cancel();
                              });
    EXPECT_TRUE(CDialogDriver(fx.page).Grid(kGrid).PressButton(3, 2));
    EXPECT_TRUE(script.WasUsed());
    EXPECT_EQ(textIn, "") << "the popup gets the cell's text";
    EXPECT_EQ(rowIn, 3);
    EXPECT_EQ(fx.page.m_events, c.expected);
    EXPECT_EQ(fx.page.m_grid.GetTextMatrix(3, 2), c.text);
  }
  EXPECT_TRUE(UnscriptedModals().empty());
}

TEST_F(PlatformDialogGridNotify, ChoicesSetAtEditStartReachTheEditor)
{
  CGridCtrlMng& grid = fx.page.m_grid;
  fx.page.m_onNotify = [&](UINT code, int row, int col)
  {
    // The choices are set from inside the notification that opens the edit, so the editor has to
    // read its list after the handler returns.
    if (code != GVN_BEGINLABELEDIT)
      return;
    CStringArray choices;
    choices.Add("시점");
    choices.Add("종점");
    grid.SetComboString(row, col, choices);
  };
  grid.SetCellType(3, 4, GRID_KIND_COMBO);
  ASSERT_TRUE(CDialogDriver(fx.page).Grid(kGrid).BeginEdit(3, 4));
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_EQ(grid.GetComboStrings(3, 4), (std::vector<CString>{"시점", "종점"}));
  EXPECT_TRUE(grid.UserEndEdit(3, 4, "종점"));
  // The index counts from 0 in the list the handler supplied, where the chosen text is second.
  EXPECT_EQ(grid.GetComboIndex(3, 4), 1);
}

// Three separate causes make a cell read-only, and each must stop the edit before its first
// notification, so not even -105 is sent.
TEST_F(PlatformDialogGridNotify, ReadOnlyCellsTakeNoEdit)
{
  CGridCtrlMng& grid = fx.page.m_grid;
  grid.AddCell(3, 4, "-", 5, 3);
  grid.SetItemState(2, 1, GVIS_READONLY);
  struct
  {
    const char* name;
    int row, col;
  } const cases[] = {
      {"attribute 3", 3, 4},
      {"state bit 0x08", 2, 1},
      {"fixed cell", 1, 1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Clears just the events. Calling SetUp here would rebuild the grid and lose the read-only
    // cells prepared above.
    fx.page.m_events.clear();
    EXPECT_FALSE(grid.IsCellEditable(c.row, c.col));
    EXPECT_FALSE(grid.UserBeginEdit(c.row, c.col));
    EXPECT_TRUE(fx.page.m_events.empty());
  }
  // A read-only check box is focused and clicked but not toggled.
  grid.SetItemState(2, 2, GVIS_READONLY);
  grid.UserClickCell(2, 2);
  EXPECT_EQ(grid.GetTextMatrix(2, 2), "0");
  // On a writable check cell 1174 and 1130 follow 1128; here the click is the last event.
  EXPECT_EQ(fx.page.m_events.back(), "1128 2,2");
}

TEST_F(PlatformDialogGridNotify, CoveredCellsPassTheFocusToTheMergesFirstCell)
{
  CGridCtrlMng& grid = fx.page.m_grid;
  grid.SetMergeCol(3, 3, 4);
  EXPECT_TRUE(grid.UserSetFocusCell(3, 4));
  EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 3}));
  // The notifications name 3,3, the cell that took the focus, and not 3,4, which was asked for.
  EXPECT_EQ(fx.page.m_events, (Events{"-100 3,3", "-101 3,3", "1129 3,3"}));
  grid.MergeGrid(0, 1, 0, 4);
  // The origin lies in row 1, so the two header rows are not joined into one block, which would
  // start at 0,0.
  EXPECT_EQ(grid.GetMergeOrigin(1, 3), (CCellID{1, 0}));
}

} // namespace
