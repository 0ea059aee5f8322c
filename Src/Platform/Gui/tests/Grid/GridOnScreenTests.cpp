// The realised grid: merges as spans, fixed rows and columns, editing through the toolkit's own
// editors and clicks on check cells, each reaching the model and shown back from it.
#include "GuiTestSession.h"
#include "Screenshot.h"
#include "WidgetInput.h"
#include "tests/Grid/GridPage.h"

#include "Dialog/UserDialog.h"
#include "FrontEnd/PeerRegistry.h"

#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace grid_test;

namespace
{
// Fixture for tests that drive the real wxGrid through its own editors, mouse and key events and
// compare it with the model grid of the page. A test either calls Build for the common six-by-six
// grid or lays out its own cells, waits for painting and then looks up pWidget. Input goes to the
// widget, while results are read from the model, the widget, the page's event log and screenshots.
class PlatformGuiGridOnScreen : public ::testing::Test
{
protected:
  // Runs once, before the first fixture object and so before any fx is constructed, which means
  // the templates are registered by the time a page needs them.
  static void SetUpTestSuite()
  {
    CGuiTestSession::Get();
    RegisterGridTemplates();
  }

  // Runs while the fixture's members still exist, so the page goes away before the arrays its
  // cells are bound to. The short pump afterwards lets the event loop finish work left over from
  // the destroyed window before the next test starts.
  void TearDown() override
  {
    fx.page.DestroyWindow();
    Pump(20);
  }

  static void Pump(int ms) { CGuiTestSession::Get().Pump(ms); }

  // Two header rows over three columns (the first spanning both rows, the others under one
  // merged title), a hidden column, and four rows of bound numbers, a check column and a choice.
  void Build()
  {
    // The arguments are rows, columns, fixed rows and fixed columns. The fixed counts come back as
    // the widget's two frozen rows and one frozen column.
    CGridCtrlMng& grid = fx.page.m_grid;
    grid.SetGridDefault(6, 6, 2, 1);
    // Header texts are repeated on purpose: the merge further down joins neighbouring cells with
    // equal text, so the same title at (0,0) and (1,0) becomes one cell two rows high, and the one
    // at (0,1) and (0,2) one cell two columns wide.
    grid.AddCell(0, 0, "구분");
    grid.AddCell(1, 0, "구분");
    grid.AddCell(0, 1, "제원\n(mm)");
    grid.AddCell(0, 2, "제원\n(mm)");
    grid.AddCell(1, 1, "B");
    grid.AddCell(1, 2, "H");
    grid.AddCell(0, 3, "사용");
    grid.AddCell(1, 3, "사용");
    grid.AddCell(0, 4, "종류");
    grid.AddCell(1, 4, "종류");
    grid.AddCell(0, 5, "숨김");
    grid.AddCell(1, 5, "숨김");
    choices.Add("H-300");
    choices.Add("H-400");
    // Rows 0 and 1 are headers, so data starts at row 2 and the arrays are indexed by grid row,
    // with their first two entries unused. Row 2 gets the label number 1 and shows widths[2],
    // which is 300.
    for (int r = 2; r < 6; ++r)
    {
      CString label;
      label.Format("%d단", r - 1);
      grid.AddCell(r, 0, label);
      // Passing an address binds the cell to the variable. UpdateData(FALSE) loads the cells from
      // the variables and UpdateData(TRUE) stores them back, so a cell edit alone does not change
      // the array.
      grid.AddCell(r, 1, &widths[r]);
      grid.AddCell(r, 2, &heights[r]);
      grid.AddCell(r, 3, &used[r], GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
      grid.AddCell(r, 4, &kinds[r], GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(), GRID_KIND_COMBO, &choices);
      grid.AddCell(r, 5, "x");
    }
    grid.SetRowHeight(0, 36);
    grid.SetColumnWidth(0, 60);
    grid.SetColumnWidth(5, 0);
    // The range is first row, last row, first column, last column. It stops at column 4, so the
    // hidden column's repeated title takes no part in the merge.
    grid.MergeGrid(0, 1, 0, 4);
    grid.SetItemState(5, 1, GVIS_READONLY);
    grid.UpdateData(FALSE);
    // SWP_NOSIZE makes the two zero sizes ignored; only the position changes.
    fx.page.SetWindowPos(nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(fx.page));
    // The widget is looked up only after painting has been seen, when the grid has its realised
    // window. The pointer is borrowed: it is valid until TearDown destroys the page.
    pWidget = dynamic_cast<wxGrid*>(GetRealisedWindow(&grid));
    ASSERT_NE(pWidget, nullptr);
    // Drops what the page logged during set-up, so tests can compare complete event lists.
    fx.page.m_events.clear();
  }

  // Returns the notification codes logged for one cell, in order of arrival. A log entry is the
  // code followed by the place, so "-105 2,1" asked for (2,1) gives "-105". The leading space in
  // the suffix keeps row 2 from matching an entry of row 12, and the strict size test leaves out
  // an entry with no code.
  std::vector<std::string> EventsOf(int row, int col) const
  {
    std::vector<std::string> found;
    CString place;
    place.Format(" %d,%d", row, col);
    const std::string suffix = place.GetString();
    for (const std::string& event : fx.page.m_events)
      if (event.size() > suffix.size() && event.compare(event.size() - suffix.size(), suffix.size(), suffix) == 0)
        found.push_back(event.substr(0, event.size() - suffix.size()));
    return found;
  }

  // Opens the toolkit's editor on a cell, as typing or a double-click does.
  void OpenEditor(int row, int col)
  {
    // The editor opens on the grid cursor's cell, so the cursor has to move first. When it really
    // moves, the model also reports the focus change, ahead of the start of the edit.
    pWidget->SetGridCursor(row, col);
    pWidget->EnableCellEditControl();
  }
  // Types the text into the open editor and commits it, as Enter does.
  void TypeAndCommit(const char* text)
  {
    // A fatal assertion returns from the function it stands in, which is why this helper, like
    // Build, has to return void.
    ASSERT_TRUE(pWidget->IsCellEditControlShown());
    wxGridCellEditor* editor = pWidget->GetCellEditor(pWidget->GetGridCursorRow(), pWidget->GetGridCursorCol());
    auto* control = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    // GetCellEditor hands out a counted reference that the caller must release. The control can
    // still be used afterwards because the grid keeps its own reference to the editor that is
    // open.
    editor->DecRef();
    ASSERT_NE(control, nullptr);
    // ChangeValue replaces the text without raising a text event, unlike SetValue. The text
    // reaches the cell when the edit control is disabled on the next line.
    control->ChangeValue(wxString::FromUTF8(text));
    pWidget->DisableCellEditControl();
    Pump(30);
  }
  // A press and release of the left button in the middle of a cell, on the grid window showing it
  // (with a second press of the given kind: a double-click).
  void ClickCell(int row, int col, wxEventType second = wxEVT_NULL)
  {
    // With frozen rows and columns the grid is drawn by several windows, and the event must go to
    // the one that shows the cell. CellToRect gives unscrolled grid coordinates, so the centre is
    // first corrected for scrolling and then made relative to that window by subtracting its
    // offset.
    wxGridWindow* window = pWidget->CellToGridWindow(row, col);
    const wxRect rect = pWidget->CellToRect(row, col);
    const wxPoint point = pWidget->CalcScrolledPosition(rect.GetPosition() + rect.GetSize() / 2) -
                          pWidget->GetGridWindowOffset(window);
    std::vector<wxEventType> types{wxEVT_LEFT_DOWN, wxEVT_LEFT_UP};
    // A double-click arrives as down, up, double-click, up: the second press replaces a second
    // down event instead of following it.
    if (second != wxEVT_NULL)
      types.insert(types.end(), {second, wxEVT_LEFT_UP});
    for (wxEventType type : types)
    {
      wxMouseEvent event(type);
      event.SetPosition(point);
      event.m_leftDown = type != wxEVT_LEFT_UP;
      // The public grid header only forward-declares wxGridWindow, so the compiler does not know
      // that it derives from wxWindow and a static_cast would not compile. The cast relies on the
      // wxWindow base lying at the start of the object.
      event.SetEventObject(reinterpret_cast<wxWindow*>(window));
      reinterpret_cast<wxWindow*>(window)->GetEventHandler()->ProcessEvent(event);
    }
    Pump(30);
  }

  CGridFixture fx;
  // Null until Build or the test itself has looked up the realised grid; the helpers above
  // dereference it without a check.
  wxGrid* pWidget = nullptr;
  CStringArray choices;
  double widths[6] = {0, 0, 300, 350, 400, 450};
  double heights[6] = {0, 0, 300, 350, 400, 450};
  int used[6] = {0, 0, 1, 0, 1, 0};
  int kinds[6] = {};
};

TEST_F(PlatformGuiGridOnScreen, MergesFixedCellsAndHiddenColumnsShowAsTheModelLaysThemOut)
{
  Build();
  CGridCtrlMng& grid = fx.page.m_grid;
  EXPECT_EQ(pWidget->GetNumberRows(), 6);
  EXPECT_EQ(pWidget->GetNumberCols(), 6);
  EXPECT_EQ(pWidget->GetColLabelSize(), 0) << "headers are model cells";
  EXPECT_EQ(pWidget->GetRowLabelSize(), 0);
  EXPECT_EQ(pWidget->GetNumberFrozenRows(), 2);
  EXPECT_EQ(pWidget->GetNumberFrozenCols(), 1);
  EXPECT_FALSE(pWidget->IsColShown(5)) << "a column of width 0 is hidden";
  EXPECT_EQ(pWidget->GetRowSize(0), 36);
  EXPECT_EQ(pWidget->GetColSize(0), 60);
  EXPECT_EQ(pWidget->GetCellValue(0, 1), wxString::FromUTF8("제원\n(mm)"));

  struct Case
  {
    const char* name;
    int row, col;
  };
  // The expected spans are read from the model's own cells, so the loop checks that widget and
  // model agree for merged and plain cells alike. An unmerged cell has a negative merge row and
  // must report a span of one by one.
  const Case cases[] = {{"title over two rows", 0, 0}, {"title over two columns", 0, 1},
                        {"check title over two rows", 0, 3}, {"plain header", 1, 1}, {"data cell", 2, 1}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CGridCell* cell = grid.GetCellInfo(c.row, c.col);
    ASSERT_NE(cell, nullptr);
    int rows = 0, cols = 0;
    const wxGrid::CellSpan span = pWidget->GetCellSize(c.row, c.col, &rows, &cols);
    const bool merged = cell->m_nMergeRow >= 0;
    EXPECT_EQ(span, merged ? wxGrid::CellSpan_Main : wxGrid::CellSpan_None);
    EXPECT_EQ(rows, merged ? cell->m_nSpanRows : 1);
    EXPECT_EQ(cols, merged ? cell->m_nSpanCols : 1);
  }
  int rows = 0, cols = 0;
  EXPECT_EQ(pWidget->GetCellSize(1, 0, &rows, &cols), wxGrid::CellSpan_Inside) << "covered by its merge";
  EXPECT_EQ(grid.GetMergeOrigin(0, 2), (CCellID{0, 1}));
  EXPECT_EQ(pWidget->GetCellSize(0, 2, &rows, &cols), wxGrid::CellSpan_Inside);
  EXPECT_EQ(pWidget->GetCellBackgroundColour(0, 1), wxColour(240, 240, 240)) << "the fixed colour";

  const CScreenshotStats shot =
      CaptureWindow(grid, CGuiTestSession::Get().GetScreenshotFolder() + "/grid-two-header-rows.png");
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_NEAR(shot.nWidth, pWidget->GetSize().x, 2) << "the grid's own rectangle";
  EXPECT_GT(shot.nDistinctColours, 8);
  // Ink inside the merged title over two columns and inside the check box of a ticked row.
  for (const CCellID cell : {CCellID{0, 1}, CCellID{2, 3}})
  {
    // For the main cell of a merge CellToRect covers the whole span. Its coordinates can be used
    // directly in the screenshot because the label areas have size 0 and the grid is not scrolled.
    // The inset of two pixels keeps the grid lines from counting as ink.
    const wxRect rect = pWidget->CellToRect(cell.row, cell.col);
    EXPECT_TRUE(shot.HasInkIn(CRect(rect.x + 2, rect.y + 2, rect.GetRight() - 2, rect.GetBottom() - 2)))
        << cell.row << "," << cell.col;
  }
}

TEST_F(PlatformGuiGridOnScreen, EditsThroughTheToolkitsEditorsReachTheModel)
{
  Build();
  CGridCtrlMng& grid = fx.page.m_grid;

  // A number typed into the text editor: -105 when it opens, then -106 and 1130.
  OpenEditor(2, 1);
  TypeAndCommit("325");
  EXPECT_EQ(EventsOf(2, 1), (std::vector<std::string>{"-100", "-101", "1129", "-105", "-106", "1130"}))
      << "the focus move, the edit's start, then its end";
  EXPECT_EQ(grid.GetTextMatrix(2, 1), "325");
  EXPECT_EQ(pWidget->GetCellValue(2, 1), "325");
  // Until this call only the cell holds 325; storing the cells back is what changes the bound
  // variable from 300.
  ASSERT_TRUE(grid.UpdateData(TRUE));
  EXPECT_EQ(widths[2], 325);

  // A refused number shows the model's message and the cell its old text.
  fx.page.m_events.clear();
  OpenEditor(3, 2);
  TypeAndCommit("12a");
  EXPECT_EQ(fx.pMessages->Calls().size(), 1u);
  EXPECT_EQ(grid.GetTextMatrix(3, 2), "350");
  EXPECT_EQ(pWidget->GetCellValue(3, 2), "350");
  EXPECT_FALSE(pWidget->IsCellEditControlShown());
  const std::vector<std::string> refused = EventsOf(3, 2);
  // 1130 reports a stored edit, as in the accepted case above, so a refused text must not produce
  // it even though the edit was opened and closed.
  EXPECT_EQ(std::count(refused.begin(), refused.end(), "1130"), 0);

  // A read-only cell opens no editor and the model hears of no edit.
  fx.page.m_events.clear();
  // The click also moves the grid cursor to (5,1), which matters because CanEnableCellControl
  // answers for the cursor's cell.
  ClickCell(5, 1, wxEVT_LEFT_DCLICK);
  EXPECT_FALSE(pWidget->CanEnableCellControl());
  EXPECT_FALSE(pWidget->IsCellEditControlShown());
  EXPECT_FALSE(grid.IsEditing());
  const std::vector<std::string> readOnly = EventsOf(5, 1);
  EXPECT_EQ(std::count(readOnly.begin(), readOnly.end(), "-105"), 0);
}

TEST_F(PlatformGuiGridOnScreen, ChoiceEditorOpensWithTheChoicesThePageSetsAsTheEditStarts)
{
  Build();
  CGridCtrlMng& grid = fx.page.m_grid;
  // Build gave the column two choices; this handler swaps in three while the start of the edit is
  // being reported. Finding three entries in the open combo box proves that the list is filled
  // after the page has been notified, not before.
  fx.page.m_onNotify = [&](UINT code, int row, int col) {
    if (code != GVN_BEGINLABELEDIT || col != 4)
      return;
    CStringArray late;
    late.Add("SHEET-1");
    late.Add("SHEET-2");
    late.Add("SHEET-3");
    grid.SetComboString(row, col, late);
  };
  OpenEditor(3, 4);
  ASSERT_TRUE(pWidget->IsCellEditControlShown());
  wxGridCellEditor* editor = pWidget->GetCellEditor(3, 4);
  auto* combo = dynamic_cast<wxComboBox*>(editor->GetControl());
  editor->DecRef();
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->GetCount(), 3u);
  EXPECT_EQ(combo->GetString(0), "SHEET-1");
  EXPECT_EQ(combo->GetString(2), "SHEET-3");
  // Ends the edit here, so that TearDown does not destroy the page with an editor still open.
  pWidget->HideCellEditControl();
  pWidget->EnableCellEditControl(false);
}

TEST_F(PlatformGuiGridOnScreen, ClickOnACheckCellTogglesTheModelOnce)
{
  Build();
  CGridCtrlMng& grid = fx.page.m_grid;
  ASSERT_FALSE(grid.GetCheck(3, 3));
  ClickCell(3, 3);
  EXPECT_TRUE(grid.GetCheck(3, 3));
  const std::vector<std::string> events = EventsOf(3, 3);
  // Exact counts matter: if both the widget and the model acted on the click, the second toggle
  // would undo the first. Row 3 starts unticked because used[3] is 0.
  EXPECT_EQ(std::count(events.begin(), events.end(), "1174"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "1130"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "1128"), 1);
  EXPECT_EQ(pWidget->GetCellValue(3, 3), "1") << "the widget reads the model";
  EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 3}));
  EXPECT_EQ(pWidget->GetGridCursorRow(), 3);
  EXPECT_EQ(pWidget->GetGridCursorCol(), 3);
  EXPECT_FALSE(pWidget->IsCellEditControlShown());
}
TEST_F(PlatformGuiGridOnScreen, TickCellsShowTheirLabelsBesideTheBox)
{
  // Seven labelled ticks in rows of five (the option sheet's group grid), one bare tick, and a
  // read-only filler.
  CGridCtrlMng& grid = fx.page.m_grid;
  grid.SetGridDefault(2, 5, 0, 0);
  for (int c = 0; c < 5; ++c)
    grid.SetColumnWidth(c, 60);
  // The index k runs through the cells row by row, so k = 6 is (1,1) with the last label, k = 7 is
  // (1,2), the bare tick, k = 8 is (1,3), the filler, and k = 9 is (1,4), a plain text cell that
  // has to refuse a label.
  for (int k = 0; k < 10; ++k)
  {
    const int r = k / 5;
    const int c = k % 5;
    if (k < 8)
      grid.SetCellType(r, c, GRID_TYPE_CHECK);
    if (k < 7)
    {
      CString label;
      label.Format("%d단", k + 1);
      EXPECT_TRUE(grid.SetCheckLabel(r, c, label));
    }
  }
  grid.SetItemState(1, 3, GVIS_READONLY);
  EXPECT_FALSE(grid.SetCheckLabel(1, 4, "x")) << "no label on a text cell";
  grid.SetCheck(0, 1, TRUE);
  grid.Invalidate();
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(fx.page));
  pWidget = dynamic_cast<wxGrid*>(GetRealisedWindow(&grid));
  ASSERT_NE(pWidget, nullptr);
  Pump(50);
  EXPECT_EQ(grid.GetCheckLabel(1, 1), "7단");
  const CScreenshotStats shot =
      CaptureWindow(grid, CGuiTestSession::Get().GetScreenshotFolder() + "/grid-tick-labels.png");
  ASSERT_GT(shot.nWidth, 0);
  // The label's ink lies right of the box; a bare box stays centred, leaving its right part blank.
  const wxRect labelled = pWidget->CellToRect(1, 1);
  // Columns are 60 pixels wide. Starting at 28 skips a box at the left edge, so ink found there
  // belongs to the label. In the bare cell the strip from 46 to 57 must be empty, which holds for
  // a box centred at 30 but not for one pushed to the right.
  EXPECT_TRUE(shot.HasInkIn(
      CRect(labelled.x + 28, labelled.y + 3, labelled.GetRight() - 2, labelled.GetBottom() - 3)));
  const wxRect bare = pWidget->CellToRect(1, 2);
  EXPECT_FALSE(shot.HasInkIn(CRect(bare.x + 46, bare.y + 3, bare.GetRight() - 2, bare.GetBottom() - 3)));
}

TEST_F(PlatformGuiGridOnScreen, NestedPopupOfAButtonCellReturnsItsTextToTheCell)
{
  CGridCtrlMng& grid = fx.page.m_grid;
  CUserDialog popup{kGridPopup};
  CString section = "H-300x300x10x15";
  grid.SetGridDefault(2, 2, 1, 1);
  grid.AddCell(0, 0, "구분");
  grid.AddCell(0, 1, "단면");
  grid.AddCell(1, 0, "띠장");
  grid.AddCell(1, 1, &section, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_EDIT, nullptr, &popup);
  grid.SetColumnWidth(1, 160);
  grid.UpdateData(FALSE);
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(fx.page));
  pWidget = dynamic_cast<wxGrid*>(GetRealisedWindow(&grid));
  ASSERT_NE(pWidget, nullptr);
  Pump(50);
  fx.page.m_events.clear();

  // Inside the popup's own modal run: it shows the cell's text, the user picks another section
  // and presses OK.
  CString seen;
  bool realised = false;
  // Queued before the click because ClickCell does not return until the popup has closed; the
  // popup's own event loop runs it. The captured locals outlive the call for the same reason.
  CGuiTestSession::Get().Post([&] {
    seen = popup.m_strText;
    realised = GetRealisedWindow(&popup) != nullptr;
    // The text must be set before OK is pressed, since closing with OK is what carries it back to
    // the cell.
    popup.m_strText = "H-400x400x13x21";
    WxClick(*popup.GetDlgItem(IDOK));
  });
  ClickCell(1, 1);
  EXPECT_TRUE(realised) << "the popup ran as a realised modal dialog";
  EXPECT_EQ(seen, "H-300x300x10x15");
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "H-400x400x13x21");
  EXPECT_EQ(pWidget->GetCellValue(1, 1), "H-400x400x13x21");
  const std::vector<std::string> events = EventsOf(1, 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "1130"), 1);
  ASSERT_TRUE(grid.UpdateData(TRUE));
  EXPECT_EQ(section, "H-400x400x13x21");
}
// An options grid as the analysis options show it: fixed label columns, two radio cells of one
// group with a folder text and a "..." button each, and the editable and read-only colours.
TEST_F(PlatformGuiGridOnScreen, RadioAndButtonCellsActThroughTheModelAndShowItsColours)
{
  CGridCtrlMng& grid = fx.page.m_grid;
  CString first = "C:\\Program Files\\Solver", second = "C:\\Excav";
  double angle = 0.004;
  grid.SetGridDefault(4, 7, 1, 3);
  // Pixel widths of the seven columns; the name hides the fixture's bound array inside this test.
  const int widths[] = {90, 60, 60, 18, 150, 22, 50};
  for (int c = 0; c < 7; ++c)
    grid.SetColumnWidth(c, widths[c]);
  for (int c = 0; c < 3; ++c)
    grid.AddCell(0, c, "구분");
  for (int c = 3; c < 6; ++c)
    grid.AddCell(0, c, "설정값");
  grid.AddCell(0, 6, "단위");
  for (int r = 1; r < 3; ++r)
    for (int c = 0; c < 2; ++c)
      grid.AddCell(r, c, "탄소성해석솔버");
  grid.AddCell(1, 2, "SUNNEX");
  grid.AddCell(2, 2, "EXCAV");
  grid.AddCell(1, 3, "1");
  grid.AddCell(2, 3, "0");
  grid.SetCellType(1, 3, GRID_KIND_RADIO);
  grid.SetCellType(2, 3, GRID_KIND_RADIO);
  grid.AddCell(1, 4, &first);
  grid.AddCell(2, 4, &second);
  grid.AddCell(1, 5, "...");
  grid.AddCell(2, 5, "...");
  grid.SetCellType(1, 5, GRID_KIND_BUTTON);
  grid.SetCellType(2, 5, GRID_KIND_BUTTON);
  for (int c = 0; c < 3; ++c)
    grid.AddCell(3, c, "허용 각변위");
  grid.AddCell(3, 4, &angle);
  grid.SetCellDec(3);
  grid.AddCell(3, 6, "rad", GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
  // Puts the radios at (1,3) and (2,3) in one group, which is what lets a click on one clear the
  // other. The first starts as "1" and the second as "0".
  grid.SetLastCellRangeOfRadio(1, 3, 2, 3);
  grid.UpdateData(FALSE);
  grid.MergeGrid(0, 0, 0, 6);
  // Limited to columns 0 to 2: the solver title becomes a block of two by two and the last row's
  // title a block of one by three. The two "..." cells in column 5 also have equal text and must
  // stay separate buttons.
  grid.MergeGrid(1, 3, 0, 2);
  grid.SetCellColorAuto();
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(fx.page));
  pWidget = dynamic_cast<wxGrid*>(GetRealisedWindow(&grid));
  ASSERT_NE(pWidget, nullptr);
  Pump(50);
  fx.page.m_events.clear();

  ClickCell(2, 3);
  EXPECT_EQ(grid.GetTextMatrix(1, 3), "0");
  EXPECT_EQ(grid.GetTextMatrix(2, 3), "1") << "the group's other radio was cleared";
  EXPECT_EQ(EventsOf(2, 3).back(), "1130");
  ClickCell(1, 5);
  EXPECT_EQ(EventsOf(1, 5).back(), "1154") << "a button cell without a popup tells the page";
  EXPECT_EQ(pWidget->GetCellValue(2, 3), "1");

  EXPECT_EQ(pWidget->GetCellBackgroundColour(1, 4), wxColour(253, 250, 255)) << "editable";
  EXPECT_EQ(pWidget->GetCellBackgroundColour(3, 6), wxColour(255, 242, 200)) << "read-only";
  const CScreenshotStats shot = CaptureWindow(grid, CGuiTestSession::Get().GetScreenshotFolder() + "/grid-options.png");
  ASSERT_GT(shot.nWidth, 0);
  const wxRect readOnly = pWidget->CellToRect(3, 6);
  // The same colour as above in hexadecimal: 255, 242, 200 is FF, F2, C8. A point three pixels in
  // from the corner lies past the grid line and before the text.
  EXPECT_EQ(shot.At(readOnly.x + 3, readOnly.y + 3), 0xFFF2C8u) << "the read-only colour on screen";
  for (const CCellID cell : {CCellID{1, 3}, CCellID{2, 5}})
  {
    const wxRect rect = pWidget->CellToRect(cell.row, cell.col);
    EXPECT_TRUE(shot.HasInkIn(CRect(rect.x + 2, rect.y + 2, rect.GetRight() - 2, rect.GetBottom() - 2)))
        << "a radio circle or a push button in " << cell.row << "," << cell.col;
  }
}
TEST_F(PlatformGuiGridOnScreen, GridKeysGoThroughTheModelsKeyHandling)
{
  Build();
  CGridCtrlMng& grid = fx.page.m_grid;
  // Sends the key to the grid itself, as if it had the focus, then pumps so that whatever the
  // handling queued is done before the test looks. The presses build on each other: Down goes from
  // (2,1) to (3,1), Enter to (3,2), and F2 edits there.
  const auto press = [&](int keyCode) {
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = keyCode;
    key.SetEventObject(pWidget);
    pWidget->GetEventHandler()->ProcessEvent(key);
    Pump(30);
  };
  ClickCell(2, 1);
  press(WXK_DOWN);
  EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 1}));
  EXPECT_EQ(pWidget->GetGridCursorRow(), 3) << "the widget follows the model's focus";
  // The page turns Enter into Right-arrow in its grid, as the input pages do.
  fx.page.m_bEnterToRight = TRUE;
  press(WXK_RETURN);
  EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 2}));
  // F2 starts the model's edit, and the toolkit's editor opens with it.
  fx.page.m_events.clear();
  press(WXK_F2);
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_TRUE(pWidget->IsCellEditControlShown());
  // The focus was already on the cell and the log was just cleared, so the start of the edit is
  // the only entry.
  EXPECT_EQ(EventsOf(3, 2), (std::vector<std::string>{"-105"}));
  TypeAndCommit("375");
  EXPECT_EQ(grid.GetTextMatrix(3, 2), "375");
  EXPECT_FALSE(grid.IsEditing());
}
TEST_F(PlatformGuiGridOnScreen, EnterInTheOpenEditorStoresTheTypedTextThenTakesThePagesWay)
{
  Build();
  CGridCtrlMng& grid = fx.page.m_grid;
  fx.page.m_bEnterToRight = TRUE;
  struct Case
  {
    const char* name;
    int keyCode;
    const char* typed;
    const char* stored;
    CCellID focus;
  };
  const Case cases[] = {{"Enter stores and the page moves right", WXK_RETURN, "333", "333", {2, 2}},
                        {"Escape keeps the old text", WXK_ESCAPE, "999", "350", {3, 1}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each case has its own row, so Escape is tried on a cell that still holds its original 350
    // and not on the 333 stored by the Enter case.
    const int row = c.keyCode == WXK_RETURN ? 2 : 3;
    OpenEditor(row, 1);
    ASSERT_TRUE(pWidget->IsCellEditControlShown());
    wxGridCellEditor* editor = pWidget->GetCellEditor(row, 1);
    auto* control = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    editor->DecRef();
    ASSERT_NE(control, nullptr);
    // At this point the typed text exists only in the control. The key alone decides its fate:
    // Enter has to store it before the focus moves, Escape has to drop it and leave the focus
    // where it was.
    control->ChangeValue(c.typed);
    // The key as the toolkit raises it: a char hook of the focused editor, up to the dialog.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = c.keyCode;
    key.SetEventObject(control);
    key.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    control->GetEventHandler()->ProcessEvent(key);
    Pump(30);
    EXPECT_EQ(grid.GetTextMatrix(row, 1), c.stored);
    EXPECT_EQ(pWidget->GetCellValue(row, 1), c.stored);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_FALSE(pWidget->IsCellEditControlShown());
    EXPECT_EQ(grid.GetFocusCell(), c.focus);
  }
}
TEST_F(PlatformGuiGridOnScreen, CellFormatsOfThePagesMapToTheToolkitsAlignment)
{
  struct Case
  {
    UINT nFormat;
    int horizontal, vertical;
  };
  // 37 is 32 + 5 and must align just as 5 does, while 32 alone stays left and top: the 32 part has
  // no effect on alignment.
  const Case cases[] = {{5, wxALIGN_CENTRE, wxALIGN_CENTRE},
                        {2, wxALIGN_RIGHT, wxALIGN_TOP},
                        {37, wxALIGN_CENTRE, wxALIGN_CENTRE},
                        {32, wxALIGN_LEFT, wxALIGN_TOP}};
  CGridCtrlMng& grid = fx.page.m_grid;
  grid.SetGridDefault(1, 4, 0, 0);
  for (int c = 0; c < 4; ++c)
    grid.AddCell(0, c, "상단\n하단", cases[c].nFormat);
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(fx.page));
  pWidget = dynamic_cast<wxGrid*>(GetRealisedWindow(&grid));
  ASSERT_NE(pWidget, nullptr);
  for (int c = 0; c < 4; ++c)
  {
    SCOPED_TRACE(cases[c].nFormat);
    // Started at -1 because wxALIGN_LEFT and wxALIGN_TOP are both 0; with zeros, a call that
    // filled in nothing would pass for the last case.
    int horizontal = -1, vertical = -1;
    pWidget->GetCellAlignment(0, c, &horizontal, &vertical);
    EXPECT_EQ(horizontal, cases[c].horizontal);
    EXPECT_EQ(vertical, cases[c].vertical);
  }
}
} // namespace
