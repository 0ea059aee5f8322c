// CEdit: a text field as a state object (single or multiple lines, read-only, digits only, a length
// limit, the selection). Program and user changes of the text send EN_UPDATE and EN_CHANGE to the
// parent; focus changes send EN_SETFOCUS and EN_KILLFOCUS.
#pragma once

#include "Window/Wnd.h"

class CEdit : public CWnd
{
public:
  CEdit() = default;

  using CWnd::Create;
  // An "Edit" window with the ES_* bits of dwStyle.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // The selection in characters; nEndChar -1 is the end of the text, nStartChar -1 removes the
  // selection (the caret stays). Both are cut to the text.
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  void GetSel(int& nStartChar, int& nEndChar) const;
  // The selection as MAKELONG(start, end).
  DWORD GetSel() const;
  // Replaces the selection (or inserts at the caret) and sends EN_UPDATE and EN_CHANGE; the caret
  // ends after the new text.
  void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
  // Most characters the user can enter (0: no limit of its own). The program's SetWindowText is not
  // limited.
  void LimitText(int nChars = 0);
  int GetLimitText() const;
  BOOL SetReadOnly(BOOL bReadOnly = TRUE);

  // The user types text in place of the field's text: nothing on a read-only or disabled field;
  // ES_NUMBER keeps only the digits and the length limit cuts the rest, as typing would. Then
  // EN_UPDATE and EN_CHANGE.
  void UserSetText(const CString& text);

  // Takes the selection and limit of an edit stand-in.
  void TakeOverFrom(CWnd& standIn) override;

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  void ChangeText(const CString& text, bool bNotifyChange);
  int TextChars() const;

  struct CState
  {
    int nSelStart = 0;
    int nSelEnd = 0;
    int nLimit = 0;
  };
  CState m_state;
};
