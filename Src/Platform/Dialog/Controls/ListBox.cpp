// Items, selection and notifications of list boxes.
#include "Controls/ListBox.h"

#include "Controls/StandIn.h"

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("ListBox", "", dwStyle, rect, pParentWnd, nID);
}

int CListBox::AddString(LPCTSTR lpszItem)
{
  if (!Exists("AddString"))
    return LB_ERR;
  const CString text(lpszItem ? lpszItem : "");
  const int at = m_items.Insert((GetStyle() & LBS_SORT) ? m_items.SortedPosition(text) : -1, text);
  NotifyPeer(WndAspect::Content);
  return at;
}

int CListBox::InsertString(int nIndex, LPCTSTR lpszItem)
{
  if (!Exists("InsertString"))
    return LB_ERR;
  const int at = m_items.Insert(nIndex, lpszItem ? lpszItem : "");
  if (at != LB_ERR)
    NotifyPeer(WndAspect::Content);
  return at;
}

int CListBox::DeleteString(UINT nIndex)
{
  if (!Exists("DeleteString"))
    return LB_ERR;
  const int left = m_items.Delete(static_cast<int>(nIndex));
  if (left != LB_ERR)
    NotifyPeer(WndAspect::Content);
  return left;
}

void CListBox::ResetContent()
{
  if (!Exists("ResetContent"))
    return;
  m_items.Clear();
  NotifyPeer(WndAspect::Content);
}

int CListBox::GetCount() const { return Exists("GetCount") ? m_items.GetCount() : 0; }

void CListBox::GetText(int nIndex, CString& rString) const
{
  rString = Exists("GetText") ? m_items.GetText(nIndex) : CString();
}

int CListBox::GetTextLen(int nIndex) const
{
  if (!Exists("GetTextLen") || !m_items.IsIndex(nIndex))
    return LB_ERR;
  return m_items.GetText(nIndex).GetLength();
}

int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const
{
  return Exists("FindString") ? m_items.FindPrefix(nStartAfter, lpszItem ? lpszItem : "") : LB_ERR;
}

int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
  return Exists("FindStringExact") ? m_items.FindExact(nIndexStart, lpszFind ? lpszFind : "") : LB_ERR;
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
  return Exists("SetItemData") && m_items.SetData(nIndex, dwItemData) ? LB_OKAY : LB_ERR;
}

DWORD_PTR CListBox::GetItemData(int nIndex) const
{
  return Exists("GetItemData") ? m_items.GetData(nIndex) : static_cast<DWORD_PTR>(LB_ERR);
}

int CListBox::GetCurSel() const { return Exists("GetCurSel") ? m_items.GetCurrent() : LB_ERR; }

int CListBox::SetCurSel(int nSelect)
{
  if (!Exists("SetCurSel") || IsMultiple())
    return LB_ERR;
  m_items.SetCurrent(nSelect);
  NotifyPeer(WndAspect::Content);
  return m_items.GetCurrent();
}

int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem)
{
  if (!Exists("SelectString") || IsMultiple())
    return LB_ERR;
  const int found = FindString(nStartAfter, lpszItem);
  return found == LB_ERR ? LB_ERR : SetCurSel(found);
}

int CListBox::SetSel(int nIndex, BOOL bSelect)
{
  if (!Exists("SetSel") || !IsMultiple() || (nIndex != -1 && !m_items.IsIndex(nIndex)))
    return LB_ERR;
  for (int i = 0; i < m_items.GetCount(); ++i)
    if (nIndex == -1 || i == nIndex)
      m_items.SetSelected(i, bSelect);
  NotifyPeer(WndAspect::Content);
  return LB_OKAY;
}

int CListBox::GetSel(int nIndex) const
{
  if (!Exists("GetSel") || !m_items.IsIndex(nIndex))
    return LB_ERR;
  if (!IsMultiple())
    return nIndex == m_items.GetCurrent() ? 1 : 0;
  return m_items.IsSelected(nIndex) ? 1 : 0;
}

int CListBox::GetSelCount() const
{
  if (!Exists("GetSelCount") || !IsMultiple())
    return LB_ERR;
  int count = 0;
  for (int i = 0; i < m_items.GetCount(); ++i)
    count += m_items.IsSelected(i) ? 1 : 0;
  return count;
}

int CListBox::GetSelItems(int nMaxItems, int* rgIndex) const
{
  if (!Exists("GetSelItems") || !IsMultiple() || !rgIndex)
    return LB_ERR;
  int written = 0;
  for (int i = 0; i < m_items.GetCount() && written < nMaxItems; ++i)
    if (m_items.IsSelected(i))
      rgIndex[written++] = i;
  return written;
}

void CListBox::Notify(UINT code)
{
  if (GetStyle() & LBS_NOTIFY)
    NotifyParentCommand(code);
}

void CListBox::UserSelect(int nIndex)
{
  if (!Exists("UserSelect") || !IsWindowEnabled() || !m_items.IsIndex(nIndex))
    return;
  if (GetStyle() & LBS_MULTIPLESEL)
    m_items.SetSelected(nIndex, !m_items.IsSelected(nIndex));
  else if (GetStyle() & LBS_EXTENDEDSEL)
    for (int i = 0; i < m_items.GetCount(); ++i)
      m_items.SetSelected(i, i == nIndex);
  m_items.SetCurrent(nIndex);
  NotifyPeer(WndAspect::Content);
  Notify(LBN_SELCHANGE);
}

void CListBox::UserDoubleClick(int nIndex)
{
  if (!Exists("UserDoubleClick") || !IsWindowEnabled() || !m_items.IsIndex(nIndex))
    return;
  UserSelect(nIndex);
  Notify(LBN_DBLCLK);
}

LRESULT CListBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message)
  {
  case WM_SETFOCUS: NotifyParentCommand(LBN_SETFOCUS); return 0;
  case WM_KILLFOCUS: NotifyParentCommand(LBN_KILLFOCUS); return 0;
  case WM_DESTROY: m_items.Clear(); break;
  default: break;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}

void CListBox::TakeOverFrom(CWnd& standIn)
{
  if (auto* pList = StandInOf<CListBox>(standIn, *this))
    m_items = pList->m_items;
  CWnd::TakeOverFrom(standIn);
}
