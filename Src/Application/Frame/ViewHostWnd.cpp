// The host window that keeps its child at its own size.
#include "Frame/ViewHostWnd.h"

#include "MessageBus.h"
#include "PropertyGrid/PropertyGrid.h"
#include "Window/MessageMap.h"
#include "Window/Messages.h"

// Sorts a host window's messages: OnWndMsg sends the numbers registered for forwarding to the main
// window, and the rest go on to the message map, where a size change refits the child and a
// property grid's notification runs the stored handler.
const CMessageMap* CViewHostWnd::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CViewHostWnd>(CWxHostWnd::GetThisMessageMap())
                                     .OnSize(&CViewHostWnd::OnSize)
                                     .OnMessage(XTPWM_PROPERTYGRID_NOTIFY, &CViewHostWnd::OnGridNotify)
                                     .Build();
  return &map;
}

void CViewHostWnd::SetFillChild(CWnd* pChild)
{
  m_pChild = pChild;
  FitChild();
}

void CViewHostWnd::OnSize(UINT, int, int)
{
  FitChild();
}

void CViewHostWnd::FitChild()
{
  // A size message may come before SetFillChild, or before the child has its window; there is
  // nothing to move then.
  if (!m_pChild || !m_pChild->GetSafeHwnd())
    return;
  CRect client;
  GetClientRect(client);
  m_pChild->MoveWindow(client);
}

LRESULT CViewHostWnd::OnGridNotify(WPARAM wParam, LPARAM lParam)
{
  if (m_onGridNotify)
    m_onGridNotify(static_cast<UINT>(wParam), reinterpret_cast<CXTPPropertyGridItem*>(lParam));
  return 0;
}

BOOL CViewHostWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  // Tested ahead of the map, so a forwarded number no longer reaches this host's own handlers.
  if (!m_forwarded.count(message))
    return CWxHostWnd::OnWndMsg(message, wParam, lParam, pResult);
  const CWndMessage* pCurrent = GetCurrentMessage();
  const LRESULT result =
      ::SendMessage(GetMainWindow(), message, wParam, lParam, pCurrent ? pCurrent->payload : std::any());
  if (pResult)
    *pResult = result;
  return TRUE;
}
