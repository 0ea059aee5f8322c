// CViewHostWnd: a host window over a wx container whose one dialog-layer child fills it: every
// size change of the container moves the child to the whole client area. A property grid that fills
// it sends its notifications here; chosen messages go on to the main window.
#pragma once

#include "Hosting/WxHostWnd.h"

#include <functional>
#include <set>

class CXTPPropertyGridItem;

class CViewHostWnd : public CWxHostWnd
{
  DECLARE_MESSAGE_MAP()

public:
  // The child that fills the host (not owned), or null.
  void SetFillChild(CWnd* pChild);
  // Takes the notifications of a property grid that fills the host (code, item); none by default.
  void SetGridNotifyHandler(std::function<void(UINT, CXTPPropertyGridItem*)> handler)
  {
    m_onGridNotify = std::move(handler);
  }

  // Messages of the number that reach the host (a child's notices to its owner, the host being its
  // top-level window) go on to the main window with their payload.
  void ForwardToMainWindow(UINT nMessage) { m_forwarded.insert(nMessage); }

protected:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // Lays the child out in the client area (by default over all of it), on every size change and
  // every SetFillChild.
  virtual void FitChild();
  CWnd* GetFillChild() const { return m_pChild; }

private:
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam);

  CWnd* m_pChild = nullptr;
  std::function<void(UINT, CXTPPropertyGridItem*)> m_onGridNotify;
  std::set<UINT> m_forwarded;
};
