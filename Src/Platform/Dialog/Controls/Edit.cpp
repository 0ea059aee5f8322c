// Text, selection and notifications of edit fields.
#include "Controls/Edit.h"

#include "Controls/StandIn.h"
#include "Cp949.h"

#include <algorithm>

namespace
{
// Byte offsets of each character of a UTF-8 text (bytes that are not UTF-8 count as one character
// each), ending with the text's length.
std::vector<int> CharOffsets(const std::string& text)
{
  std::vector<int> offsets;
  std::size_t i = 0;
  while (i < text.size())
  {
    offsets.push_back(static_cast<int>(i));
    std::uint32_t cp = 0;
    const std::size_t n = DecodeUtf8At(text, i, cp);
    i += n ? n : 1;
  }
  offsets.push_back(static_cast<int>(text.size()));
  return offsets;
}
} // namespace

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("Edit", "", dwStyle, rect, pParentWnd, nID);
}

int CEdit::TextChars() const
{
  CString text;
  GetWindowText(text);
  return static_cast<int>(CharOffsets(text.str()).size()) - 1;
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL /*bNoScroll*/)
{
  if (!Exists("SetSel"))
    return;
  const int chars = TextChars();
  if (nStartChar < 0)
  {
    m_state.nSelStart = m_state.nSelEnd;
  }
  else
  {
    m_state.nSelStart = std::min(nStartChar, chars);
    m_state.nSelEnd = nEndChar < 0 ? chars : std::min(nEndChar, chars);
    if (m_state.nSelEnd < m_state.nSelStart)
      std::swap(m_state.nSelStart, m_state.nSelEnd);
  }
  NotifyPeer(WndAspect::Content);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
  nStartChar = nEndChar = 0;
  if (!Exists("GetSel"))
    return;
  nStartChar = m_state.nSelStart;
  nEndChar = m_state.nSelEnd;
}

DWORD CEdit::GetSel() const
{
  int start = 0;
  int end = 0;
  GetSel(start, end);
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end)));
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL /*bCanUndo*/)
{
  if (!Exists("ReplaceSel"))
    return;
  CString text;
  GetWindowText(text);
  const std::vector<int> offsets = CharOffsets(text.str());
  const CString inserted(lpszNewText ? lpszNewText : "");
  const int from = offsets[m_state.nSelStart];
  const int to = offsets[m_state.nSelEnd];
  const CString replaced = text.Left(from) + inserted + text.Mid(to);
  m_state.nSelStart = m_state.nSelEnd = m_state.nSelStart + static_cast<int>(CharOffsets(inserted.str()).size()) - 1;
  ChangeText(replaced, true);
}

void CEdit::LimitText(int nChars)
{
  if (Exists("LimitText"))
    m_state.nLimit = std::max(nChars, 0);
}

int CEdit::GetLimitText() const { return Exists("GetLimitText") ? m_state.nLimit : 0; }

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
  if (!Exists("SetReadOnly"))
    return FALSE;
  return bReadOnly ? ModifyStyle(0, ES_READONLY) : ModifyStyle(ES_READONLY, 0);
}

void CEdit::ChangeText(const CString& text, bool bNotifyChange)
{
  StoreWindowText(text);
  const int chars = TextChars();
  m_state.nSelStart = std::min(m_state.nSelStart, chars);
  m_state.nSelEnd = std::min(m_state.nSelEnd, chars);
  NotifyParentCommand(EN_UPDATE);
  if (bNotifyChange)
    NotifyParentCommand(EN_CHANGE);
}

void CEdit::UserSetText(const CString& text)
{
  if (!Exists("UserSetText") || !IsWindowEnabled() || (GetStyle() & ES_READONLY))
    return;
  CString typed = text;
  if (GetStyle() & ES_NUMBER)
  {
    typed.Empty();
    for (char c : text.str())
      if (c >= '0' && c <= '9')
        typed += c;
  }
  if (m_state.nLimit > 0)
  {
    const std::vector<int> offsets = CharOffsets(typed.str());
    if (static_cast<int>(offsets.size()) - 1 > m_state.nLimit)
      typed = typed.Left(offsets[m_state.nLimit]);
  }
  // Typing leaves the caret at the end of the text.
  m_state.nSelStart = m_state.nSelEnd = static_cast<int>(CharOffsets(typed.str()).size()) - 1;
  ChangeText(typed, true);
}

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message)
  {
  case WM_SETTEXT:
    // The platform sends no EN_CHANGE for a multi-line field set by the program.
    m_state.nSelStart = m_state.nSelEnd = 0;
    ChangeText(CString(reinterpret_cast<LPCTSTR>(lParam)), (GetStyle() & ES_MULTILINE) == 0);
    return TRUE;
  case WM_SETFOCUS: NotifyParentCommand(EN_SETFOCUS); return 0;
  case WM_KILLFOCUS: NotifyParentCommand(EN_KILLFOCUS); return 0;
  case WM_DESTROY: m_state = CState{}; break;
  default: break;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}

void CEdit::TakeOverFrom(CWnd& standIn)
{
  if (auto* pEdit = StandInOf<CEdit>(standIn, *this))
    m_state = pEdit->m_state;
  CWnd::TakeOverFrom(standIn);
}
