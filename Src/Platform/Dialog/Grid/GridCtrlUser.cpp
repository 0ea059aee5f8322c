// CGridCtrl's user side: clicks, edits, check boxes, radio cells, button cells with their popups,
// keys, and the notifications to the parent in their one order.
#include "Grid/GridCtrl.h"

#include "Dialog/UserDialog.h"
#include "Window/Input.h"

namespace
{
BOOL IsArrow(UINT vk)
{
  return vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN;
}
} // namespace

// Returns the parent's answer. Callers treat a nonzero answer to GVN_SELCHANGING and
// GVN_BEGINLABELEDIT as a veto and ignore it for the other codes. The record lives on the stack,
// so a handler must not keep its address.
LRESULT CGridCtrl::SendGridNotify(UINT code, int nRow, int nCol)
{
  NM_GRIDVIEW record;
  record.iRow = nRow;
  record.iColumn = nCol;
  return NotifyParent(record.hdr, code);
}

void CGridCtrl::ShowRefusal(int nRow, int nCol, const CString& message)
{
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
  // The message box runs its own message loop, so the window may be gone when it returns.
  if (!Exists("ShowRefusal"))
    return;
  // SetFocusCell sends no notification, so the parent cannot veto the return to the refused cell.
  SetFocusCell(nRow, nCol);
  if (GetFocus() != this)
    SetFocus();
}

BOOL CGridCtrl::UserSetFocusCell(int nRow, int nCol)
{
  if (!Exists("UserSetFocusCell") || !m_cells.IsValid(nRow, nCol))
    return FALSE;
  CCellID target;
  m_cells.GetMergeOrigin(nRow, nCol, target.row, target.col);
  if (m_cells.IsFixed(target.row, target.col))
    return FALSE;
  // The focused cell succeeds silently, and an edit open on it stays open.
  if (target == m_focus)
    return TRUE;
  // Asked before the edit is ended, so a veto leaves both the focus and the open editor as they
  // were.
  if (SendGridNotify(GVN_SELCHANGING, target.row, target.col) != 0)
    return FALSE;
  if (m_bEditing && !EndEdit(m_strEditText))
    return FALSE;
  // With no focus yet this is -1, so the first focus also reports a row change. Moving from (2,1)
  // to (2,3) sends only GVN_SELCHANGED; moving to (3,1) sends GVN_ROWCHANGED after it.
  const int oldRow = m_focus.row;
  m_focus = target;
  NotifyPeer(WndAspect::Focus);
  SendGridNotify(GVN_SELCHANGED, target.row, target.col);
  if (oldRow != target.row)
    SendGridNotify(GVN_ROWCHANGED, target.row, target.col);
  return TRUE;
}

BOOL CGridCtrl::DeliverMouse(UINT message, int nRow, int nCol)
{
  CRect rect;
  if (!GetCellRect(nRow, nCol, &rect))
    return FALSE;
  const CPoint centre = rect.CenterPoint();
  MSG msg;
  msg.hwnd = m_hWnd;
  msg.message = message;
  msg.wParam = message == WM_LBUTTONDOWN ? MK_LBUTTON : 0;
  // The coordinates are cut to 16 bits here and sign-extended again in DefWindowProc, so -5
  // travels as 0xFFFB and arrives as -5.
  msg.lParam = MAKELPARAM(static_cast<WORD>(centre.x), static_cast<WORD>(centre.y));
  DeliverInput(msg);
  return TRUE;
}

BOOL CGridCtrl::UserClickCell(int nRow, int nCol)
{
  if (!Exists("UserClickCell") || !m_cells.IsValid(nRow, nCol))
    return FALSE;
  // The press travels through the message chain, which hands back no result, so ClickCell reports
  // through this flag. It must be cleared before each press.
  m_bClickDone = FALSE;
  DeliverMouse(WM_LBUTTONDOWN, nRow, nCol);
  // A handler of the press may have destroyed the window.
  if (Exists("UserClickCell"))
    DeliverMouse(WM_LBUTTONUP, nRow, nCol);
  return m_bClickDone;
}

void CGridCtrl::ClickCell(int nRow, int nCol)
{
  CCellID cell;
  m_cells.GetMergeOrigin(nRow, nCol, cell.row, cell.col);
  if (m_cells.IsFixed(cell.row, cell.col) || !UserSetFocusCell(cell.row, cell.col))
    return;
  // Set before the editable test, so a click on a read-only cell still counts as done once the
  // cell has the focus.
  m_bClickDone = TRUE;
  SendGridNotify(GVN_CELLCLICK, cell.row, cell.col);
  // The page may have rebuilt the grid in its handler.
  const CGridCell* pCell = m_cells.GetCell(cell.row, cell.col);
  if (!pCell || !m_cells.IsEditable(cell.row, cell.col))
    return;
  if (pCell->m_nKind == GRID_KIND_CHECK)
  {
    // Any text other than "1", including an empty one, counts as unchecked and becomes "1".
    SetCellText(cell.row, cell.col, pCell->m_strText == "1" ? "0" : "1");
    SendGridNotify(GVN_CHECKCLICK, cell.row, cell.col);
    SendGridNotify(GVN_CELLCHANGEDDATA, cell.row, cell.col);
  }
  else if (pCell->m_nKind == GRID_KIND_RADIO)
  {
    if (pCell->m_strText == "1")
      return;
    // The rest of the group is cleared before this cell is set, so two cells are never checked
    // together. Only the clicked cell is reported to the parent.
    for (const auto& [r, c] : m_cells.RadioGroupOf(cell.row, cell.col))
      if (r != cell.row || c != cell.col)
        SetCellText(r, c, "0");
    SetCellText(cell.row, cell.col, "1");
    SendGridNotify(GVN_CELLCHANGEDDATA, cell.row, cell.col);
  }
  else if (pCell->IsButton() && pCell->m_pPopup)
  {
    // The pointer is copied because the cells may be rebuilt while the popup runs; pCell is not
    // used after DoModal, and the position is checked again.
    CUserDialog* pPopup = pCell->m_pPopup;
    pPopup->m_strText = pCell->m_strText;
    pPopup->SetCell(cell.row, cell.col);
    if (pPopup->DoModal() != IDOK || !m_cells.IsValid(cell.row, cell.col))
      return;
    SetCellText(cell.row, cell.col, pPopup->m_strText);
    SendGridNotify(GVN_CELLCHANGEDDATA, cell.row, cell.col);
  }
  else if (pCell->IsButton())
    SendGridNotify(GVN_BUTTONCLICK, cell.row, cell.col);
}

BOOL CGridCtrl::UserBeginEdit(int nRow, int nCol)
{
  if (!Exists("UserBeginEdit") || !m_cells.IsValid(nRow, nCol))
    return FALSE;
  CCellID cell;
  m_cells.GetMergeOrigin(nRow, nCol, cell.row, cell.col);
  const CGridCell* pCell = m_cells.GetCell(cell.row, cell.col);
  if (!m_cells.IsEditable(cell.row, cell.col) || pCell->IsCheckLike() || pCell->IsButton())
    return FALSE;
  if (!UserSetFocusCell(cell.row, cell.col))
    return FALSE;
  // Still needed after the focus move, which returns early for the focused cell without ending its
  // edit.
  if (m_bEditing && !EndEdit(m_strEditText))
    return FALSE;
  // The handler may veto with a nonzero answer, or change the cell or the grid. Therefore the
  // position is checked again and the text is read only afterwards.
  if (SendGridNotify(GVN_BEGINLABELEDIT, cell.row, cell.col) != 0 || !m_cells.IsValid(cell.row, cell.col))
    return FALSE;
  m_bEditing = TRUE;
  m_editCell = cell;
  m_strEditText = m_cells.GetCell(cell.row, cell.col)->m_strText;
  PushContent();
  return TRUE;
}

BOOL CGridCtrl::UserEndEdit(int nRow, int nCol, const CString& text)
{
  if (!Exists("UserEndEdit") || !m_cells.IsValid(nRow, nCol))
    return FALSE;
  CCellID cell;
  m_cells.GetMergeOrigin(nRow, nCol, cell.row, cell.col);
  // An edit already open on this cell is used as it is; otherwise one is opened, with its focus
  // move and possible vetoes.
  if (!(m_bEditing && m_editCell == cell) && !UserBeginEdit(cell.row, cell.col))
    return FALSE;
  return EndEdit(text);
}

BOOL CGridCtrl::EndEdit(const CString& text)
{
  // The edit state is cleared before any message or notification goes out, so a handler that moves
  // the focus does not end the same edit twice.
  const CCellID cell = m_editCell;
  m_bEditing = FALSE;
  m_editCell = CCellID();
  if (!m_cells.IsValid(cell.row, cell.col))
    return FALSE;
  const CString refusal = CheckCellText(cell.row, cell.col, text);
  if (!refusal.IsEmpty())
  {
    PushContent();
    ShowRefusal(cell.row, cell.col, refusal);
    return FALSE;
  }
  // Compared before the store overwrites the old text. Entering "12" over "12" sends
  // GVN_ENDLABELEDIT but not GVN_CELLCHANGEDDATA.
  const BOOL changed = m_cells.GetCell(cell.row, cell.col)->m_strText != text;
  SetCellText(cell.row, cell.col, text);
  SendGridNotify(GVN_ENDLABELEDIT, cell.row, cell.col);
  if (changed)
    SendGridNotify(GVN_CELLCHANGEDDATA, cell.row, cell.col);
  return TRUE;
}

void CGridCtrl::UserCancelEdit()
{
  if (!Exists("UserCancelEdit") || !m_bEditing)
    return;
  // The cell's own text is untouched during an edit, so dropping the edit state is enough to
  // restore it.
  m_bEditing = FALSE;
  m_editCell = CCellID();
  PushContent();
}

BOOL CGridCtrl::UserToggleCheck(int nRow, int nCol)
{
  const CGridCell* cell = CellFor("UserToggleCheck", nRow, nCol);
  // Goes through a full click, so focus vetoes and the read-only state apply as they do for the
  // mouse.
  return cell && cell->IsCheckLike() && UserClickCell(nRow, nCol);
}

BOOL CGridCtrl::UserPressButton(int nRow, int nCol)
{
  const CGridCell* cell = CellFor("UserPressButton", nRow, nCol);
  return cell && cell->IsButton() && UserClickCell(nRow, nCol);
}

void CGridCtrl::UserKey(UINT nVirtKey)
{
  if (!Exists("UserKey"))
    return;
  if (GetFocus() != this)
    SetFocus();
  MSG msg;
  msg.hwnd = m_hWnd;
  msg.message = WM_KEYDOWN;
  msg.wParam = nVirtKey;
  DeliverInput(msg);
}

BOOL CGridCtrl::TranslateMsg(MSG* pMsg) const
{
  if (!pMsg || pMsg->message != WM_KEYDOWN || !Exists("TranslateMsg"))
    return FALSE;
  const UINT vk = static_cast<UINT>(pMsg->wParam);
  // Enter, Escape and Tab belong to the grid only during an edit; otherwise they pass on to the
  // base class.
  if (m_bEditing)
    return vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_TAB || IsArrow(vk);
  return vk == VK_F2 || IsArrow(vk);
}

BOOL CGridCtrl::PreTranslateMessage(MSG* pMsg)
{
  if (!pMsg || pMsg->hwnd != m_hWnd || !TranslateMsg(pMsg))
    return CWnd::PreTranslateMessage(pMsg);
  const UINT vk = static_cast<UINT>(pMsg->wParam);
  const int dRow = vk == VK_DOWN ? 1 : vk == VK_UP ? -1 : 0;
  // Tab steps right like the right arrow. Enter leaves both steps 0, so it ends the edit without
  // moving.
  const int dCol = vk == VK_RIGHT || vk == VK_TAB ? 1 : vk == VK_LEFT ? -1 : 0;
  if (m_bEditing)
  {
    if (vk == VK_ESCAPE)
      UserCancelEdit();
    else if (EndEdit(m_strEditText) && (dRow || dCol))
      MoveFocusBy(dRow, dCol);
  }
  else if (vk == VK_F2)
    UserBeginEdit(m_focus.row, m_focus.col);
  else
    MoveFocusBy(dRow, dCol);
  return TRUE;
}

BOOL CGridCtrl::MoveFocusBy(int dRow, int dCol)
{
  const int fixedRows = m_cells.GetFixedRowCount();
  const int fixedCols = m_cells.GetFixedColumnCount();
  if (!m_focus.IsValid())
    return UserSetFocusCell(fixedRows, fixedCols);
  // At least one step must be nonzero, or the loop would not advance; both callers ensure this.
  // Cells of the focused merge lead back to its origin and are passed over: from a merge over
  // (2,1) to (2,3), the right arrow lands on (2,4).
  for (int r = m_focus.row + dRow, c = m_focus.col + dCol;
       r >= fixedRows && c >= fixedCols && r < m_cells.GetRowCount() && c < m_cells.GetColumnCount();
       r += dRow, c += dCol)
  {
    // Rows and columns of size 0 are hidden and cannot take the focus by key.
    if (m_cells.GetRowHeight(r) == 0 || m_cells.GetColumnWidth(c) == 0)
      continue;
    CCellID target;
    m_cells.GetMergeOrigin(r, c, target.row, target.col);
    if (target != m_focus)
      return UserSetFocusCell(target.row, target.col);
  }
  return FALSE;
}

LRESULT CGridCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_LBUTTONDOWN)
  {
    const CCellID cell =
        GetCellFromPt(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
    // A press outside the cells is consumed without moving the focus or ending an edit.
    if (!cell.IsValid())
      return 0;
    if (GetFocus() != this)
      SetFocus();
    ClickCell(cell.row, cell.col);
    return 0;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}
