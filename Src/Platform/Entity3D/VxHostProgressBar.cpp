// The 3-D framework's progress bar over the Host progress service.
#include "VxHostProgressBar.h"

#include "ProgressService.h"

// Forwards titles and positions to the shared progress service, with m_bRunning pairing each Begin
// with one End, even when the bar is destroyed while running.
CVxHostProgressBar::~CVxHostProgressBar() { Stop(); }

void CVxHostProgressBar::Start(const CString& strText)
{
  if (m_bRunning)
  {
    // A second Begin here would need a second End.
    GetProgressService().SetPos(0, strText);
    return;
  }
  GetProgressService().Begin(strText);
  m_bRunning = TRUE;
}

void CVxHostProgressBar::SetPos(LONG nPos, const CString& strText)
{
  if (!m_bRunning)
    Start(strText);
  GetProgressService().SetPos(static_cast<int>(nPos), strText);
}

void CVxHostProgressBar::Stop()
{
  if (!m_bRunning)
    return;
  m_bRunning = FALSE;
  GetProgressService().End();
}
