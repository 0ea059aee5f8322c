// The grid control's program side: keys, colours, the grid manager's data exchange through the
// message-box service, data exchange binding, drawing batches, the virtual layout of clicks, and
// calls on a grid without a window.
#include "Dialog/TemplateControls.h"
#include "Grid/GridDriver.h"
#include "Script/DialogDriver.h"
#include "Script/FrontEnd.h"
#include "tests/Grid/GridPage.h"

#include <gtest/gtest.h>

using namespace grid_test;

namespace
{
// Each test gets a new page and zeroed values. Tests that want the bound 4 x 4 grid call Build
// first; the others set up their own grid on the same control.
class PlatformDialogGridCtrl : public ::testing::Test
{
protected:
  // Runs once, before the first fixture object exists, so the templates are known when its page is
  // made.
  static void SetUpTestSuite() { RegisterGridTemplates(); }

  // A 4 x 4 grid of bound doubles under one fixed row and column.
  void Build()
  {
    CGridCtrlMng& grid = fx.page.m_grid;
    grid.SetGridDefault(4, 4, 1, 1);
    // Starts at 1 to leave out the fixed row and column. Row 0 and column 0 of values stay unused,
    // so a grid position and its value have the same indexes.
    for (int r = 1; r < 4; ++r)
      for (int c = 1; c < 4; ++c)
        grid.AddCell(r, c, &values[r][c]);
    // Shows the zeros, so each bound cell reads "0" and later edits are measured against that
    // text.
    grid.UpdateData(FALSE);
    // Drops what the set-up may have reported, so a test sees only the notifications it causes
    // itself.
    fx.page.m_events.clear();
  }

  CGridFixture fx;
  double values[4][4] = {};
};

// Stands in for the drawing side and counts how often the grid reports changed content.
class CCountingPeer : public IWndPeer
{
public:
  // The count lives in the test and is held by reference, because the peer itself is handed over
  // to the grid and can no longer be read from the test.
  explicit CCountingPeer(int& contents) : m_contents(contents) {}
  // The comparison adds 1 for Content and 0 for other aspects, so a change of size or position
  // does not disturb the count.
  void OnModelChanged(CWnd&, WndAspect aspect) override { m_contents += aspect == WndAspect::Content; }

private:
  int& m_contents;
};

// Each case starts with the focus on (1, 1), sends its keys in order and checks the focus and the
// edit state. Three Right-arrows lead over column 2 to column 3 and stay there, the last of
// columns 0 to 3.
TEST_F(PlatformDialogGridCtrl, KeysMoveTheFocusAndEdit)
{
  struct Case
  {
    const char* name;
    BOOL enterToRight;
    std::vector<UINT> keys;
    CCellID focus;
    BOOL editing;
  };
  const Case cases[] = {
      {"Right-arrow moves the focus cell", FALSE, {VK_RIGHT}, {1, 2}, FALSE},
      {"Down-arrow moves the focus row", FALSE, {VK_DOWN}, {2, 1}, FALSE},
      {"arrows stop at the last cell", FALSE, {VK_RIGHT, VK_RIGHT, VK_RIGHT}, {1, 3}, FALSE},
      {"arrows never enter fixed cells", FALSE, {VK_LEFT, VK_UP}, {1, 1}, FALSE},
      {"Enter rewritten to Right-arrow moves the focus", TRUE, {VK_RETURN}, {1, 2}, FALSE},
      {"F2 starts editing", FALSE, {VK_F2}, {1, 1}, TRUE},
      {"Enter ends the edit", FALSE, {VK_F2, VK_RETURN}, {1, 1}, FALSE},
      {"an arrow ends the edit and moves", FALSE, {VK_F2, VK_DOWN}, {2, 1}, FALSE},
      {"Escape cancels the edit, not the dialog", FALSE, {VK_F2, VK_ESCAPE}, {1, 1}, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Rebuilt in each round because the cases share one fixture, and the F2 case leaves an edit
    // open.
    Build();
    // Set in each round, also to FALSE, so the one case that rewrites Enter does not affect those
    // after it.
    fx.page.m_bEnterToRight = c.enterToRight;
    CGridCtrlMng& grid = fx.page.m_grid;
    grid.SetFocusCell(1, 1);
    CGridDriver driver = CDialogDriver(fx.page).Grid(kGrid);
    for (UINT vk : c.keys)
      driver.Key(vk);
    EXPECT_EQ(grid.GetFocusCell(), c.focus);
    EXPECT_EQ(grid.IsEditing(), c.editing);
    // Enter and Escape normally mean OK and Cancel in a dialog. Had one of them passed the grid,
    // the page could have closed and its window handle would be null.
    EXPECT_TRUE(fx.page.GetSafeHwnd()) << "no dialog key took the key";
  }
}

// Two different marks lead to the same colour for cells that cannot be edited: attribute 3 given
// to AddCell, and the read-only state bit. Fixed cells are left out of the colouring.
TEST_F(PlatformDialogGridCtrl, SetCellColorAutoColoursByEditability)
{
  Build();
  CGridCtrlMng& grid = fx.page.m_grid;
  // Replaces the bound cell with a plain text; the last argument is the attribute that the table
  // calls attribute 3.
  grid.AddCell(2, 2, "-", 5, 3);
  grid.SetItemState(3, 3, GVIS_READONLY);
  grid.SetTextBkColor(GRID_CLR_EDITABLE);
  grid.SetCellColorAuto();
  struct
  {
    const char* name;
    int row, col;
    COLORREF colour;
  } const cases[] = {
      {"editable cell", 1, 1, RGB(253, 250, 255)},
      {"attribute 3", 2, 2, RGB(255, 242, 200)},
      {"state bit 0x08", 3, 3, RGB(255, 242, 200)},
      {"fixed cells keep the fixed colour", 0, 1, grid.GetFixedBkColor()},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(grid.GetItemBkColour(c.row, c.col), c.colour);
  }
  grid.ResetAttrib();
  // The automatic colour of (2, 2) is gone, and the text background set before the colouring shows
  // again.
  EXPECT_EQ(grid.GetItemBkColour(2, 2), GRID_CLR_EDITABLE) << "back to the text background";
}

// A failed exchange has to tell the user through the service, put the focus on the bad cell and
// restore its text, with the same stop-at-first-refusal order as the bindings.
TEST_F(PlatformDialogGridCtrl, UpdateDataRefusesThroughTheMessageBoxService)
{
  Build();
  CGridCtrlMng& grid = fx.page.m_grid;
  // Changed in the model only; the cell still shows "0". If the exchange wrote unchanged cells,
  // this value would be overwritten with 0.
  values[1][1] = 280.4;
  // The bad text is set before the good one to the left of it. In cell order (1, 2) comes first,
  // so its 7 is stored before (1, 3) is refused.
  grid.SetTextMatrix(1, 3, "12a");
  grid.SetTextMatrix(1, 2, "7");
  EXPECT_FALSE(grid.UpdateData(TRUE));
  EXPECT_EQ(fx.pMessages->Texts(), std::vector<CString>{"숫자를 입력하십시오."});
  // The grid's focus cell moves to the refused entry, and the check after it makes sure the window
  // focus is on the grid too, so the user can type there at once.
  EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 3}));
  EXPECT_EQ(CWnd::GetFocus(), &grid);
  EXPECT_EQ(values[1][2], 7) << "the cell before the refused one is written";
  EXPECT_EQ(values[1][3], 0);
  EXPECT_EQ(values[1][1], 280.4) << "an unchanged cell is not written";
  EXPECT_EQ(grid.GetTextMatrix(1, 3), "0");
  EXPECT_TRUE(fx.page.m_events.empty()) << "no notification from the program's exchange";
}

// A binding moves with its cell when rows shift; it is not tied to a row number.
TEST_F(PlatformDialogGridCtrl, BoundRowsFollowInsertAndDelete)
{
  Build();
  CGridCtrlMng& grid = fx.page.m_grid;
  // Returns the index of the new row, whose text lands in column 0. The rows bound to values[1],
  // values[2] and values[3] are now rows 2, 3 and 4.
  EXPECT_EQ(grid.InsertRow("새 행", 1), 1);
  EXPECT_EQ(grid.GetTextMatrix(1, 0), "새 행");
  grid.SetTextMatrix(2, 1, "5");
  // Row 3 is the one bound to values[2]. Once it is gone, the row of values[3] moves from 4 to 3,
  // which is why the 9 typed into row 3 ends up in values[3].
  grid.DeleteRow(3);
  grid.SetTextMatrix(3, 1, "9");
  ASSERT_TRUE(grid.UpdateData(TRUE));
  EXPECT_EQ(values[1][1], 5);
  EXPECT_EQ(values[2][1], 0) << "the deleted row's value is not written";
  EXPECT_EQ(values[3][1], 9);
}

TEST_F(PlatformDialogGridCtrl, UnboundCheckCellsAndCellCounts)
{
  CGridCtrlMng& grid = fx.page.m_grid;
  grid.SetGridDefault(2, 1, 2, 0, 1, 0);
  for (int c = 0; c < 3; ++c)
  {
    grid.AddCell(0, c, "선택\n");
    grid.AddCell(1, c, "선택\n");
  }
  int rows = 0, cols = 0;
  grid.GetCellCount(rows, cols, 0);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(cols, 3);
  // Adds rows 2 and 3 below the two header rows; they start without cells from AddCell.
  grid.SetRowCount(4);
  grid.SetTextMatrix(2, 1, "PS-1");
  for (int r = 2; r < 4; ++r)
    grid.SetCellType(r, 0, GRID_TYPE_CHECK);
  EXPECT_EQ(grid.GetCellType(2, 0), GRID_TYPE_CHECK);
  // Turning an empty cell into a check cell gives it the unticked text "0", although no variable
  // is bound to it.
  EXPECT_EQ(grid.GetTextMatrix(2, 0), "0");
  EXPECT_TRUE(CDialogDriver(fx.page).Grid(kGrid).Check(2, 0));
  EXPECT_TRUE(grid.GetCheck(2, 0));
  EXPECT_EQ(grid.GetTextMatrix(2, 0), "1");
  // The tick is reported to the page like a user's action, with row and column at the end of the
  // event text.
  EXPECT_EQ(fx.page.m_events.back(), "1130 2,0");
  EXPECT_FALSE(CDialogDriver(fx.page).Grid(kGrid).Check(2, 1)) << "not a check cell";
}

TEST_F(PlatformDialogGridCtrl, PictureCellsKeepTheirBitmapUntilTheGridIsRebuilt)
{
  CGridCtrlMng& grid = fx.page.m_grid;
  // Three rows, so row 3 in the refused call below is one past the last.
  grid.SetGridDefault(3, 2, 1, 0);
  grid.AddCell(1, 1, "");
  EXPECT_TRUE(grid.SetCellBitmap(1, 1, 14051));
  EXPECT_FALSE(grid.SetCellBitmap(3, 1, 14051)) << "outside the grid";
  EXPECT_EQ(grid.GetCellBitmap(1, 1), 14051U);
  EXPECT_EQ(grid.GetCellBitmap(2, 1), 0U);
  grid.SetTextMatrix(1, 1, "text");
  EXPECT_EQ(grid.GetCellBitmap(1, 1), 14051U) << "a text does not clear the picture";
  // The same size as before still counts as a rebuild: the picture is dropped, not carried over.
  grid.SetGridDefault(3, 2, 1, 0);
  EXPECT_EQ(grid.GetCellBitmap(1, 1), 0U) << "a rebuilt grid has no pictures";
}

// A click is sent to a point computed from the model's row heights and column widths, then found
// again by hit test, so the rectangle and the hit test must agree.
TEST_F(PlatformDialogGridCtrl, ClicksLandOnTheVirtualLayout)
{
  Build();
  CGridCtrlMng& grid = fx.page.m_grid;
  grid.SetColumnWidth(1, 0);
  grid.SetRowHeight(0, 35);
  CCellID hit;
  CRect rect;
  ASSERT_TRUE(grid.GetCellRect(2, 2, &rect));
  // Left is column 0 with 80 plus the hidden column 1 with 0. Top is row 0 with 35 plus row 1 with
  // 20. Adding one column of 80 and one row of 20 gives 160 and 75.
  EXPECT_EQ(rect, CRect(80, 55, 160, 75));
  hit = grid.GetCellFromPt(rect.CenterPoint());
  EXPECT_EQ(hit, (CCellID{2, 2}));
  EXPECT_TRUE(CDialogDriver(fx.page).Grid(kGrid).Click(2, 2));
  EXPECT_EQ(fx.page.m_pressed, (CCellID{2, 2})) << "the press passed the chain at the cell's point";
  EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 2}));
  // A covered cell is pressed at its merge's point.
  grid.SetMergeRow(2, 3, 3);
  // Rows 2 and 3 of column 3 are now one merge. The click aims at the covered cell (3, 3), but the
  // focus goes to the merge's first cell (2, 3).
  EXPECT_TRUE(CDialogDriver(fx.page).Grid(kGrid).Click(3, 3));
  EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 3}));
}

TEST_F(PlatformDialogGridCtrl, DrawingOffBatchesTheRealisedGrid)
{
  Build();
  CGridCtrlMng& grid = fx.page.m_grid;
  int contents = 0;
  grid.AttachPeer(std::make_unique<CCountingPeer>(contents));
  // From here three texts and a full exchange change the grid, and none of them may reach the
  // peer.
  grid.SetRedraw(FALSE);
  for (int r = 1; r < 4; ++r)
    grid.SetTextMatrix(r, 1, "1");
  grid.UpdateData(FALSE);
  EXPECT_EQ(contents, 0);
  // Turning drawing on again sends one notification for all the held-back changes. After that each
  // text change reports at once, which takes the count from 1 to 2.
  grid.SetRedraw(TRUE, TRUE);
  EXPECT_EQ(contents, 1);
  grid.SetTextMatrix(1, 1, "2");
  EXPECT_EQ(contents, 2);
}

// The member object of the page becomes the control with that id, so both ways of reaching the
// grid give the same address.
TEST_F(PlatformDialogGridCtrl, DataExchangeTakesOverTheTemplateGrid)
{
  CGridPage& page = fx.page;
  ASSERT_TRUE(page.m_grid.GetSafeHwnd());
  EXPECT_EQ(page.GetDlgItem(kGrid), &page.m_grid);
  CRect rect;
  page.m_grid.GetWindowRect(&rect);
  EXPECT_GT(rect.Width(), 0);
  page.DestroyWindow();
  // The C++ object outlives its window: the handle is null after DestroyWindow, and a new Create
  // attaches the same object again.
  EXPECT_EQ(page.m_grid.GetSafeHwnd(), nullptr);
  ASSERT_TRUE(page.Create(kGridPage));
  EXPECT_EQ(page.GetDlgItem(kGrid), &page.m_grid) << "a second window life binds again";
}

// Code may touch a grid whose page was never created. Such calls must neither crash nor keep
// anything: the size asked for is not remembered, reads give empty results, and the bound variable
// is not written.
TEST(PlatformDialogGridWindowless, EveryCallOnAGridWithoutAWindowDoesNothing)
{
  CGridCtrlMng grid;
  double value = 3;
  CStringArray choices;
  choices.Add("a");
  grid.SetGridDefault(3, 3, 1, 1);
  grid.AddCell(1, 1, &value);
  grid.AddCell(0, 1, "제목");
  grid.SetCellDec(2);
  grid.SetCellUnit("kgf", "N");
  EXPECT_FALSE(grid.UpdateData(FALSE));
  EXPECT_FALSE(grid.UpdateData(TRUE));
  grid.MergeGrid(0, 1, 0, 2);
  grid.SetComboString(1, 1, choices);
  grid.SetCellColorAuto();
  grid.SetFocusCell(1, 1);
  grid.SetRedraw(TRUE);
  // Still 0 after SetGridDefault asked for 3 rows, so the set-up has to be repeated once a window
  // exists.
  EXPECT_EQ(grid.GetRowCount(), 0);
  EXPECT_EQ(grid.GetTextMatrix(0, 1), "");
  EXPECT_FALSE(grid.UserClickCell(1, 1));
  EXPECT_FALSE(grid.UserEndEdit(1, 1, "5"));
  EXPECT_FALSE(CGridDriver(nullptr).Click(1, 1));
  EXPECT_EQ(value, 3);
}

// Linked texts have their own exchange, UpdateLink, which works on the CString behind the pointer
// and applies the same check for characters that can be stored.
TEST_F(PlatformDialogGridCtrl, LinkedTextsShowAndStoreWithTheStoredTextCheck)
{
  Build();
  CGridCtrlMng& grid = fx.page.m_grid;
  CString folder = "/home/user/davor";
  grid.SetTextMatrixLink(1, 1, &folder);
  grid.UpdateLink(FALSE);
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "/home/user/davor");
  // The order matters: the refused second case expects the folder that the first one stored.
  struct
  {
    const char* name;
    const char* typed;
    BOOL stored;
    const char* folder;
  } const cases[] = {
      {"a Korean folder is stored", "/home/user/해석", TRUE, "/home/user/해석"},
      {"a text with an emoji is refused", "/home/😀", FALSE, "/home/user/해석"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    grid.SetTextMatrix(1, 1, c.typed);
    EXPECT_EQ(grid.UpdateLink(TRUE), c.stored);
    EXPECT_EQ(folder, c.folder);
  }
  // One message for both rounds together, so the Korean folder raised none.
  EXPECT_EQ(fx.pMessages->Texts(), std::vector<CString>{"프로젝트 파일에 저장할 수 없는 문자가 있습니다: 😀"});
}

// dynamic_cast gives null for any other class, so these checks test the type of the control made.
// A Grid item needs no class name, while for a Custom item the name decides.
TEST(PlatformDialogGridTemplate, GridItemsAndCustomItemsOfTheGridClassMakeGrids)
{
  CDialogItem item;
  item.kind = DialogItemKind::Grid;
  EXPECT_NE(dynamic_cast<CGridCtrl*>(MakeTemplateControl(item).get()), nullptr);
  item.kind = DialogItemKind::Custom;
  item.strClassName = "MFCGridCtrl";
  EXPECT_NE(dynamic_cast<CGridCtrl*>(MakeTemplateControl(item).get()), nullptr);
  item.strClassName = "CSkedraGLView";
  EXPECT_EQ(dynamic_cast<CGridCtrl*>(MakeTemplateControl(item).get()), nullptr);
}

TEST_F(PlatformDialogGridCtrl, CellInfoShowsKindAndMergeSpanForTheRealisedGrid)
{
  Build();
  CGridCtrlMng& grid = fx.page.m_grid;
  grid.SetMergeCol(0, 1, 3);
  grid.SetCellType(2, 2, GRID_TYPE_CHECK);
  const CGridCell* origin = grid.GetCellInfo(0, 1);
  ASSERT_NE(origin, nullptr);
  EXPECT_EQ(origin->m_nSpanCols, 3);
  EXPECT_EQ(origin->m_nSpanRows, 1);
  // A covered cell still has its own entry, which points back to the merge's first cell: asked at
  // column 3, it names column 1.
  const CGridCell* covered = grid.GetCellInfo(0, 3);
  ASSERT_NE(covered, nullptr);
  EXPECT_TRUE(covered->IsCovered(0, 3));
  EXPECT_EQ(covered->m_nMergeCol, 1);
  ASSERT_NE(grid.GetCellInfo(2, 2), nullptr);
  EXPECT_TRUE(grid.GetCellInfo(2, 2)->IsCheckLike());
  // Rows run from 0 to 3, so 4 is the first one outside; a bad index gives null, not a
  // neighbouring cell.
  EXPECT_EQ(grid.GetCellInfo(4, 0), nullptr) << "outside the grid";
  EXPECT_EQ(grid.GetCellInfo(-1, 0), nullptr);
}

} // namespace
