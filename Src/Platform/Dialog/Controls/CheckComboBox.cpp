// The check-mark combo: item checks, the field's text and the user's toggles in the open list.
#include "Controls/CheckComboBox.h"

#include "WinApp.h"

namespace
{
constexpr int kMaxSeparatorChars = 10;

// The first n characters of a UTF-8 text.
CString LeftChars(const CString& s, int n)
{
  const char* p = s.GetString();
  int nBytes = 0;
  for (int nChars = 0; p[nBytes] && nChars < n; ++nChars)
  {
    ++nBytes;
    while ((static_cast<unsigned char>(p[nBytes]) & 0xC0) == 0x80)
      ++nBytes;
  }
  return s.Left(nBytes);
}
} // namespace

int CCheckComboBox::SetCheck(int nIndex, BOOL bCheck)
{
  const int nResult = SetItemData(nIndex, bCheck ? 1 : 0);
  if (nResult != CB_ERR)
  {
    m_bTextUpdated = FALSE;
    ShowText();
  }
  return nResult;
}

BOOL CCheckComboBox::GetCheck(int nIndex) const
{
  if (nIndex < 0 || nIndex >= GetCount())
    return FALSE;
  return GetItemData(nIndex) != 0 ? TRUE : FALSE;
}

BOOL CCheckComboBox::ResetState()
{
  m_bTextUpdated = FALSE;
  m_bItemHeightSet = FALSE;
  m_nCurrent = 0;
  return TRUE;
}

CString CCheckComboBox::ListSeparator()
{
  CString strSeparator = ",";
  if (CWinApp* pApp = AfxGetApp())
    strSeparator = pApp->GetProfileString("Settings", "ListSeparator", ",");
  strSeparator = LeftChars(strSeparator, kMaxSeparatorChars);
  if (strSeparator.IsEmpty())
    strSeparator = ";";
  strSeparator.TrimRight(" ");
  return strSeparator + " ";
}

void CCheckComboBox::RecalcText()
{
  if (m_bTextUpdated)
    return;
  const CString strSeparator = ListSeparator();
  CString strText;
  bool bFirst = true;
  for (int i = 0; i < GetCount(); ++i)
  {
    if (!GetCheck(i))
      continue;
    CString strItem;
    GetLBText(i, strItem);
    if (!bFirst)
      strText += strSeparator;
    strText += strItem;
    bFirst = false;
  }
  m_strText = strText;
  m_bTextUpdated = TRUE;
}

int CCheckComboBox::MeasureItem(int nFontHeight, int nExternalLeading)
{
  const int nHeight = nFontHeight + nExternalLeading + 2;
  if (!m_bItemHeightSet)
  {
    m_bItemHeightSet = TRUE;
    m_nItemHeight = nHeight;
  }
  return nHeight;
}

void CCheckComboBox::UserToggleItem(int nIndex)
{
  if (!IsWindowEnabled() || nIndex < 0 || nIndex >= GetCount())
    return;
  m_nCurrent = nIndex;
  SetCheck(nIndex, !GetCheck(nIndex));
  NotifyParentCommand(CBN_SELCHANGE);
}

void CCheckComboBox::UserSpace()
{
  UserToggleItem(m_nCurrent);
}

void CCheckComboBox::UserClickBelowItems()
{
  // Inside the list but on no item: swallowed, the list stays open.
}

void CCheckComboBox::UserCloseList()
{
  UserCloseUp();
}

void CCheckComboBox::ShowText()
{
  RecalcText();
  StoreWindowText(m_strText);
  NotifyPeer(WndAspect::Content);
}
