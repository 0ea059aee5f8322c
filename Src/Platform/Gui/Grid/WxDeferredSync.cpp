// One refresh of a realised control per turn of the event loop.
#include "Grid/WxDeferredSync.h"

#include <wx/window.h>

void CWxDeferredSync::Schedule(wxWindow* pWidget)
{
  if (!pWidget || m_bPending)
    return;
  m_bPending = true;
  std::weak_ptr<bool> alive = m_pAlive;
  pWidget->CallAfter([this, alive] {
    if (auto token = alive.lock(); token && *token && m_bPending)
      Run();
  });
}

void CWxDeferredSync::Flush()
{
  if (m_bPending)
    Run();
}

void CWxDeferredSync::Run()
{
  m_bPending = false;
  m_sync();
}
