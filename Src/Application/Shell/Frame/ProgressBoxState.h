// CProgressBoxState: what the frame's progress box does with each progress message (a text and a
// position; -1 hides the box), and the progress service driven by it.
#pragma once

#include "String.h"
#include "Types.h"

class IProgressService;

struct CProgressBoxChange
{
  BOOL bShow = FALSE;    // the box appears (it was hidden)
  BOOL bHide = FALSE;    // the box goes and its bar returns to 0
  BOOL bSetBar = FALSE;  // the bar moves to nPos
  BOOL bSetText = FALSE; // the text line shows strText
  int nPos = 0;
  CString strText;
};

class CProgressBoxState
{
public:
  // One message: a new position -1 sets the bar to 0 and hides the box; a new position >= 0 shows
  // the text and the position (and the box, when hidden); any other negative position changes
  // nothing. The same position with a text other than the last one changes only the text. A hidden
  // box is shown by any position >= 0, also by the bar's current one.
  CProgressBoxChange Apply(const CString& strText, int nPos);

  int GetPos() const { return m_nPos; }
  BOOL IsShown() const { return m_bShown ? TRUE : FALSE; }
  const CString& GetLastText() const { return m_strLastText; }

private:
  int m_nPos = 0;
  bool m_bShown = false;
  CString m_strLastText;
};

// Carries a change out on the progress service: showing begins an operation, the bar and text
// move it, hiding ends it.
void ApplyProgressChange(const CProgressBoxChange& change, const CProgressBoxState& state,
                         IProgressService& service);
