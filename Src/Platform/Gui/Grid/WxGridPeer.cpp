// The realised grid control: the model's cells through CWxGridTable, the user's actions to the
// model's entry points.
#include "Grid/WxGridPeer.h"

#include "Peers/PeerEvents.h"
#include "FrontEnd/WxText.h"
#include "Grid/GridCtrl.h"
#include "Grid/WxGridTable.h"
#include "Peers/KeyRouting.h"
#include "Window/Messages.h"

#include <wx/grid.h>

#include <algorithm>
#include <unordered_map>

namespace
{
// The virtual key of the keys the model's grid handles itself; 0 for the others.
UINT GridKey(int keyCode)
{
  switch (keyCode)
  {
  case WXK_RETURN:
  case WXK_NUMPAD_ENTER: return VK_RETURN;
  case WXK_TAB: return VK_TAB;
  case WXK_ESCAPE: return VK_ESCAPE;
  case WXK_LEFT: return VK_LEFT;
  case WXK_RIGHT: return VK_RIGHT;
  case WXK_UP: return VK_UP;
  case WXK_DOWN: return VK_DOWN;
  case WXK_F2: return VK_F2;
  default: return 0;
  }
}

// The sizes as the toolkit takes them: the most common one as the default, the others listed.
wxGridSizesInfo SizesInfo(const std::vector<int>& sizes, int fallback)
{
  std::unordered_map<int, int> counts;
  int common = fallback, best = 0;
  for (int size : sizes)
    if (++counts[size] > best)
    {
      best = counts[size];
      common = size;
    }
  wxGridSizesInfo info;
  info.m_sizeDefault = common;
  for (size_t i = 0; i < sizes.size(); ++i)
    if (sizes[i] != common)
      info.m_customSizes[static_cast<unsigned>(i)] = sizes[i];
  return info;
}

wxGrid* MakeGrid(wxWindow* pParent)
{
  auto* grid = new wxGrid(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxBORDER_SIMPLE);
  return grid;
}
} // namespace

CWxGridPeer::CWxGridPeer(CGridCtrl& grid, wxWindow* pParent)
    : CWxPeer(grid, MakeGrid(pParent)), m_pTable(new CWxGridTable(*this))
{
  wxGrid* widget = Grid();
  CPushScope push(*this);
  widget->SetTable(m_pTable, true, wxGrid::wxGridSelectCells);
  // Fixed rows and columns are model cells, so the toolkit's labels are not shown.
  widget->HideRowLabels();
  widget->HideColLabels();
  widget->SetRowMinimalAcceptableHeight(1);
  widget->SetColMinimalAcceptableWidth(1);
  widget->DisableDragGridSize();
  widget->DisableDragRowSize();
  widget->DisableDragColSize();
  widget->SetCellHighlightPenWidth(2);
  widget->SetCellHighlightROPenWidth(1);

  BindToPeer(widget, wxEVT_GRID_CELL_LEFT_CLICK, &CWxGridPeer::OnCellClick);
  BindToPeer(widget, wxEVT_GRID_CELL_LEFT_DCLICK, &CWxGridPeer::OnCellDoubleClick);
  BindToPeer(widget, wxEVT_GRID_SELECT_CELL, &CWxGridPeer::OnSelectCell);
  BindToPeer(widget, wxEVT_GRID_EDITOR_SHOWN, &CWxGridPeer::OnEditorShown);
  BindToPeer(widget, wxEVT_GRID_EDITOR_HIDDEN, &CWxGridPeer::OnEditorHidden);
  BindToPeer(widget, wxEVT_GRID_CELL_CHANGING, &CWxGridPeer::OnCellChanging);
  BindToPeer(widget, wxEVT_KEY_DOWN, &CWxGridPeer::OnKeyDown);
  BindToPeer(widget, wxEVT_SIZE, &CWxGridPeer::OnSize);
  BindToPeer(widget, wxEVT_CHAR_HOOK, &CWxGridPeer::OnEditorKey);
  m_sync.Run();
}

wxGrid* CWxGridPeer::Grid() const { return static_cast<wxGrid*>(GetWidget()); }

CGridCtrl& CWxGridPeer::Model() const { return static_cast<CGridCtrl&>(GetWnd()); }

void CWxGridPeer::OnModelChanged(CWnd& wnd, WndAspect aspect)
{
  CWxPeer::OnModelChanged(wnd, aspect);
  if (aspect == WndAspect::Focus || aspect == WndAspect::Redraw)
    m_sync.Schedule(GetWidget());
}

void CWxGridPeer::OnContentChanged() { m_sync.Schedule(GetWidget()); }

void CWxGridPeer::Sync()
{
  wxGrid* widget = Grid();
  if (!widget || !Model().GetSafeHwnd())
    return;
  {
    CPushScope push(*this);
    wxGridUpdateLocker batch(widget);
    if (widget->IsCellEditControlShown() && !Model().IsEditing())
      widget->DisableCellEditControl();
    m_pTable->Resize(Model().GetRowCount(), Model().GetColumnCount());
    SyncSizes();
    // The cell attributes are the model's: the one the toolkit keeps is read again.
    widget->RefreshAttr(m_pTable->GetLastAttrRow(), m_pTable->GetLastAttrCol());
    const CCellRange selection = Model().GetSelectedRange();
    if (selection.IsValid() && selection.maxRow < Model().GetRowCount() && selection.maxCol < Model().GetColumnCount())
      widget->SelectBlock(selection.minRow, selection.minCol, selection.maxRow, selection.maxCol);
    else
      widget->ClearSelection();
    widget->ForceRefresh();
  }
  SyncCursorAndEditor();
}

void CWxGridPeer::SyncSizes()
{
  wxGrid* widget = Grid();
  std::vector<int> heights(static_cast<size_t>(Model().GetRowCount()));
  for (size_t r = 0; r < heights.size(); ++r)
    heights[r] = Model().GetRowHeight(static_cast<int>(r));
  std::vector<int> widths(static_cast<size_t>(Model().GetColumnCount()));
  for (size_t c = 0; c < widths.size(); ++c)
    widths[c] = Model().GetColumnWidth(static_cast<int>(c));
  if (heights != m_rowHeights)
  {
    widget->SetRowSizes(SizesInfo(heights, GRID_DEFAULT_ROW_HEIGHT));
    m_rowHeights = std::move(heights);
  }
  if (widths != m_colWidths)
  {
    widget->SetColSizes(SizesInfo(widths, GRID_DEFAULT_COLUMN_WIDTH));
    m_colWidths = std::move(widths);
  }
  const int frozenRows = std::min(Model().GetFixedRowCount(), Model().GetRowCount());
  const int frozenCols = std::min(Model().GetFixedColumnCount(), Model().GetColumnCount());
  // The toolkit freezes only what fits its window (a grid not yet sized tries again when it is),
  // and only rows and columns without spans: the header merges are shown once it is frozen.
  if (frozenRows != m_nFrozenRows || frozenCols != m_nFrozenCols)
  {
    m_pTable->ShowSpans(false);
    widget->RefreshAttr(m_pTable->GetLastAttrRow(), m_pTable->GetLastAttrCol());
    if (widget->FreezeTo(frozenRows, frozenCols))
    {
      m_nFrozenRows = frozenRows;
      m_nFrozenCols = frozenCols;
    }
    m_pTable->ShowSpans(true);
  }
}

void CWxGridPeer::SyncCursorAndEditor()
{
  wxGrid* widget = Grid();
  CPushScope push(*this);
  const CCellID focus = Model().IsEditing() ? Model().GetEditCell() : Model().GetFocusCell();
  if (focus.IsValid() && focus.row < widget->GetNumberRows() && focus.col < widget->GetNumberCols() &&
      (widget->GetGridCursorRow() != focus.row || widget->GetGridCursorCol() != focus.col))
    widget->SetGridCursor(focus.row, focus.col);
  if (Model().IsEditing() && !widget->IsCellEditControlShown() && focus.IsValid())
    widget->EnableCellEditControl(true);
}

void CWxGridPeer::OnCellClick(wxGridEvent& event)
{
  m_sync.Flush();
  const auto alive = m_sync.Alive();
  if (Grid())
    Grid()->SetFocus();
  // Focus, 1128, then the cell kind's action (a check toggles, a radio is chosen, a button opens
  // its popup), all in the model.
  Model().UserClickCell(event.GetRow(), event.GetCol());
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxGridPeer::OnCellDoubleClick(wxGridEvent& event)
{
  m_sync.Flush();
  const auto alive = m_sync.Alive();
  // The editor opens when the model starts the edit (its Content push brings it up).
  Model().UserBeginEdit(event.GetRow(), event.GetCol());
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxGridPeer::OnSelectCell(wxGridEvent& event)
{
  if (IsPushing())
  {
    event.Skip();
    return;
  }
  const auto alive = m_sync.Alive();
  const BOOL moved = Model().UserSetFocusCell(event.GetRow(), event.GetCol());
  if (!*alive)
    return;
  const CCellID focus = Model().GetFocusCell();
  if (!moved || focus.row != event.GetRow() || focus.col != event.GetCol())
    event.Veto();
  else
    event.Skip();
  m_sync.Schedule(GetWidget());
}

void CWxGridPeer::OnEditorShown(wxGridEvent& event)
{
  if (IsPushing())
  {
    event.Skip();
    return;
  }
  // The toolkit wants to open the editor (typing, a double-click it handled itself): the model
  // decides, and may set the cell's choices now.
  const auto alive = m_sync.Alive();
  const BOOL allowed = Model().UserBeginEdit(event.GetRow(), event.GetCol());
  if (!*alive)
    return;
  if (!allowed)
    event.Veto();
  else
    event.Skip();
}

void CWxGridPeer::OnEditorHidden(wxGridEvent& event)
{
  event.Skip();
  if (IsPushing() || !Model().IsEditing())
    return;
  // The editor closed without a changed text (Escape, or the same text): once the toolkit is done,
  // an edit the model still has open is cancelled.
  std::weak_ptr<const bool> alive = m_sync.Alive();
  Grid()->CallAfter([this, alive] {
    auto token = alive.lock();
    if (!token || !*token || !Grid())
      return;
    if (Model().IsEditing() && !Grid()->IsCellEditControlShown())
      Model().UserCancelEdit();
  });
}

void CWxGridPeer::OnCellChanging(wxGridEvent& event)
{
  // The table never takes a value: the model stores it (or refuses it) and the grid shows it.
  event.Veto();
  if (IsPushing())
    return;
  const auto alive = m_sync.Alive();
  const CString text = FromWx(event.GetString());
  Model().UserEndEdit(event.GetRow(), event.GetCol(), text);
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxGridPeer::OnKeyDown(wxKeyEvent& event)
{
  wxGrid* widget = Grid();
  const UINT vk = GridKey(event.GetKeyCode());
  if (!widget || vk == 0 || widget->IsCellEditControlShown() || event.HasAnyModifiers())
  {
    event.Skip();
    return;
  }
  // Through the page's pre-translate chain and the grid's own key handling (DL7).
  m_sync.Flush();
  const auto alive = m_sync.Alive();
  Model().UserKey(vk);
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxGridPeer::OnSize(wxSizeEvent& event)
{
  event.Skip();
  if (m_nFrozenRows != std::min(Model().GetFixedRowCount(), Model().GetRowCount()) ||
      m_nFrozenCols != std::min(Model().GetFixedColumnCount(), Model().GetColumnCount()))
    m_sync.Schedule(GetWidget());
}

void CWxGridPeer::OnEditorKey(wxKeyEvent& event)
{
  wxGrid* widget = Grid();
  const UINT vk = GridKey(event.GetKeyCode());
  const bool arrow = vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN;
  // Only the keys that end an edit, while the toolkit's editor is open; arrows stay the editor's
  // own (the caret, a choice list).
  if (!widget || !widget->IsCellEditControlShown() || !Model().IsEditing() || vk == 0 || vk == VK_F2 || arrow)
  {
    event.Skip();
    return;
  }
  const auto alive = m_sync.Alive();
  const CCellID cell = Model().GetEditCell();
  wxGridCellEditor* editor = widget->GetCellEditor(cell.row, cell.col);
  const CString text = FromWx(editor->GetValue());
  editor->DecRef();
  {
    // The editor closes without storing anything itself.
    CPushScope push(*this);
    widget->DisableCellEditControl();
  }
  // The typed text ends the model's edit first (Escape leaves it to the model to cancel), then the
  // key takes the model's way (the page's chain may turn Enter into a move).
  if (vk != VK_ESCAPE && !Model().UserEndEdit(cell.row, cell.col, text))
  {
    if (*alive)
      m_sync.Schedule(GetWidget());
    return;
  }
  if (!*alive)
    return;
  widget->SetFocus();
  if (CWnd* pTop = GetWnd().GetTopLevelParent())
    RouteDialogKey(*pTop, event);
  if (*alive)
    m_sync.Schedule(GetWidget());
}
