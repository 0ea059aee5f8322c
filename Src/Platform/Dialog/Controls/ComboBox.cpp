// Items, selection and notifications of combo boxes.
#include "Controls/ComboBox.h"

#include "Controls/StandIn.h"

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("ComboBox", "", dwStyle, rect, pParentWnd, nID);
}

void CComboBox::ShowSelection()
{
  const int sel = m_state.items.GetCurrent();
  if (!HasEdit() || sel >= 0)
    StoreWindowText(m_state.items.GetText(sel));
  NotifyPeer(WndAspect::Content);
}

int CComboBox::AddString(LPCTSTR lpszString)
{
  if (!Exists("AddString"))
    return CB_ERR;
  const CString text(lpszString ? lpszString : "");
  const int at = m_state.items.Insert((GetStyle() & CBS_SORT) ? m_state.items.SortedPosition(text) : -1, text);
  NotifyPeer(WndAspect::Content);
  return at;
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
  if (!Exists("InsertString"))
    return CB_ERR;
  const int at = m_state.items.Insert(nIndex, lpszString ? lpszString : "");
  if (at != CB_ERR)
    NotifyPeer(WndAspect::Content);
  return at;
}

int CComboBox::DeleteString(UINT nIndex)
{
  if (!Exists("DeleteString"))
    return CB_ERR;
  const int left = m_state.items.Delete(static_cast<int>(nIndex));
  if (left != CB_ERR)
    ShowSelection();
  return left;
}

void CComboBox::ResetContent()
{
  if (!Exists("ResetContent"))
    return;
  m_state.items.Clear();
  StoreWindowText("");
  NotifyPeer(WndAspect::Content);
}

int CComboBox::GetCount() const { return Exists("GetCount") ? m_state.items.GetCount() : 0; }

int CComboBox::GetCurSel() const { return Exists("GetCurSel") ? m_state.items.GetCurrent() : CB_ERR; }

int CComboBox::SetCurSel(int nSelect)
{
  if (!Exists("SetCurSel"))
    return CB_ERR;
  m_state.items.SetCurrent(nSelect);
  ShowSelection();
  return m_state.items.GetCurrent();
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
  rString = Exists("GetLBText") ? m_state.items.GetText(nIndex) : CString();
}

int CComboBox::GetLBTextLen(int nIndex) const
{
  if (!Exists("GetLBTextLen") || !m_state.items.IsIndex(nIndex))
    return CB_ERR;
  return m_state.items.GetText(nIndex).GetLength();
}

int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const
{
  return Exists("FindString") ? m_state.items.FindPrefix(nStartAfter, lpszString ? lpszString : "") : CB_ERR;
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
  return Exists("FindStringExact") ? m_state.items.FindExact(nIndexStart, lpszFind ? lpszFind : "") : CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
  const int found = FindString(nStartAfter, lpszString);
  return found == CB_ERR ? CB_ERR : SetCurSel(found);
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
  return Exists("SetItemData") && m_state.items.SetData(nIndex, dwItemData) ? CB_OKAY : CB_ERR;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
  return Exists("GetItemData") ? m_state.items.GetData(nIndex) : static_cast<DWORD_PTR>(CB_ERR);
}

BOOL CComboBox::GetDroppedState() const { return Exists("GetDroppedState") && m_state.bDropped; }

void CComboBox::ShowDropDown(BOOL bShowIt)
{
  if (!Exists("ShowDropDown"))
    return;
  m_state.bDropped = bShowIt ? TRUE : FALSE;
  NotifyPeer(WndAspect::Content);
}

bool CComboBox::Usable(const char* call) const { return Exists(call) && IsWindowEnabled(); }

void CComboBox::UserSelect(int nIndex)
{
  if (!Usable("UserSelect") || !m_state.items.IsIndex(nIndex))
    return;
  m_state.items.SetCurrent(nIndex);
  ShowSelection();
  NotifyParentCommand(CBN_SELCHANGE);
  NotifyParentCommand(CBN_SELENDOK);
  UserCloseUp();
}

void CComboBox::UserDropDown()
{
  if (!Usable("UserDropDown") || m_state.bDropped)
    return;
  NotifyParentCommand(CBN_DROPDOWN);
  ShowDropDown(TRUE);
}

void CComboBox::UserCloseUp()
{
  if (!Usable("UserCloseUp") || !m_state.bDropped)
    return;
  ShowDropDown(FALSE);
  NotifyParentCommand(CBN_CLOSEUP);
}

void CComboBox::UserSetEditText(const CString& text)
{
  if (!Usable("UserSetEditText") || !HasEdit())
    return;
  StoreWindowText(text);
  NotifyParentCommand(CBN_EDITUPDATE);
  NotifyParentCommand(CBN_EDITCHANGE);
}

LRESULT CComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message)
  {
  case WM_CREATE:
    if (!HasEdit())
      StoreWindowText("");
    break;
  case WM_SETTEXT:
    // Only the edit field of a CBS_DROPDOWN combo takes a text; a drop-down list shows its item.
    if (!HasEdit())
      return CB_ERR;
    break;
  case WM_SETFOCUS: NotifyParentCommand(CBN_SETFOCUS); return 0;
  case WM_KILLFOCUS: NotifyParentCommand(CBN_KILLFOCUS); return 0;
  case WM_DESTROY: m_state = CState{}; break;
  default: break;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}

void CComboBox::TakeOverFrom(CWnd& standIn)
{
  if (auto* pCombo = StandInOf<CComboBox>(standIn, *this))
    m_state = pCombo->m_state;
  CWnd::TakeOverFrom(standIn);
}
