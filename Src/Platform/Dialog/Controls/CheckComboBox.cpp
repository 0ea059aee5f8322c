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
// The colours of the standard window scheme the list is drawn in.
constexpr COLORREF kWindow = RGB(255, 255, 255);
constexpr COLORREF kWindowText = RGB(0, 0, 0);
constexpr COLORREF kHighlight = RGB(0, 120, 215);
constexpr COLORREF kHighlightText = RGB(255, 255, 255);
constexpr COLORREF kInactiveBack = RGB(240, 240, 240);
constexpr COLORREF kGrayText = RGB(109, 109, 109);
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

CCheckComboItemDraw CCheckComboBox::DrawItem(int nIndex, const CRect& rcItem, UINT nState, int nFontHeight,
                                             int nExternalLeading)
{
  CCheckComboItemDraw d;
  d.rcText = rcItem;
  if (nIndex < 0)
  {
    RecalcText();
    d.strText = " " + m_strText;
  }
  else if (nIndex < GetCount())
  {
    const int nSize = nFontHeight + nExternalLeading + 6;
    d.bHasCheck = TRUE;
    d.rcCheck = CRect(rcItem.left, rcItem.top + 1, rcItem.left + nSize, rcItem.bottom - 1);
    d.bChecked = GetCheck(nIndex);
    d.rcText.left = d.rcCheck.right;
    CString strItem;
    GetLBText(nIndex, strItem);
    d.strText = " " + strItem;
  }
  if (nState & ODS_DISABLED)
  {
    d.clrBack = kInactiveBack;
    d.clrText = kGrayText;
    d.clrCheckText = kGrayText;
  }
  else if (nState & ODS_SELECTED)
  {
    d.clrBack = kHighlight;
    d.clrText = kHighlightText;
  }
  else
  {
    d.clrBack = kWindow;
    d.clrText = kWindowText;
  }
  d.bFocusRect = (nState & ODS_SELECTED) && (nState & ODS_FOCUS);
  return d;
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
