// CViewHostWnd: a host window over a wx container whose one dialog-layer child fills it: every
// size change of the container moves the child to the whole client area.
#pragma once

#include "Hosting/WxHostWnd.h"

class CViewHostWnd : public CWxHostWnd
{
  DECLARE_MESSAGE_MAP()

public:
  // The child that fills the host (not owned), or null.
  void SetFillChild(CWnd* pChild);

private:
  void OnSize(UINT nType, int cx, int cy);
  void FitChild();

  CWnd* m_pChild = nullptr;
};
