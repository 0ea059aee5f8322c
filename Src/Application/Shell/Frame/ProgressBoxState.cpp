// The progress box's rules and their realisation on the progress service.
#include "Frame/ProgressBoxState.h"

#include "ProgressService.h"

CProgressBoxChange CProgressBoxState::Apply(const CString& strText, int nPos)
{
  CProgressBoxChange change;
  if (nPos != m_nPos || (!m_bShown && nPos >= 0))
  {
    if (nPos == -1)
    {
      change.bHide = m_bShown ? TRUE : FALSE;
      change.bSetBar = TRUE;
      change.nPos = 0;
      m_nPos = 0;
      m_bShown = false;
    }
    else if (nPos >= 0)
    {
      change.bShow = m_bShown ? FALSE : TRUE;
      change.bSetBar = TRUE;
      change.bSetText = TRUE;
      change.nPos = nPos;
      change.strText = strText;
      m_nPos = nPos;
      m_bShown = true;
    }
  }
  else if (strText != m_strLastText)
  {
    change.bSetText = TRUE;
    change.strText = strText;
    change.nPos = m_nPos;
  }
  m_strLastText = strText;
  return change;
}

void ApplyProgressChange(const CProgressBoxChange& change, const CProgressBoxState& state,
                         IProgressService& service)
{
  if (change.bHide)
  {
    service.End();
    return;
  }
  if (change.bShow)
    service.Begin(change.strText);
  if (state.IsShown() && (change.bSetBar || change.bSetText))
    service.SetPos(state.GetPos(), state.GetLastText());
}
