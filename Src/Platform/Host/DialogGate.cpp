// The dialog gate and the chain of open modal runs.
#include "DialogGate.h"

#include "MessageBox.h"

#include <atomic>

namespace
{

std::atomic<DialogGate> g_gate{DialogGate::Open};
CModalRunScope* g_pInnermost = nullptr; // UI thread only
int g_nDepth = 0;

} // namespace

DialogGate GetDialogGate()
{
  return g_gate.load();
}

void SetDialogGate(DialogGate gate)
{
  g_gate.store(gate);
}

int ClosedGateMessageBoxAnswer(UINT type)
{
  switch (type & MB_TYPEMASK)
  {
  case MB_OKCANCEL:
  case MB_YESNOCANCEL:
  case MB_RETRYCANCEL:
    return IDCANCEL;
  case MB_YESNO:
    return IDNO;
  case MB_ABORTRETRYIGNORE:
    return IDABORT;
  default:
    return IDOK;
  }
}

CModalRunScope::CModalRunScope(const CString& strWhat, std::function<void()> fnCancel)
    : m_strWhat(strWhat), m_fnCancel(std::move(fnCancel)), m_pOuter(g_pInnermost)
{
  g_pInnermost = this;
  ++g_nDepth;
}

CModalRunScope::~CModalRunScope()
{
  // Runs end innermost first; one that ends out of turn is unlinked where it stands.
  CModalRunScope** ppLink = &g_pInnermost;
  while (*ppLink && *ppLink != this)
    ppLink = &(*ppLink)->m_pOuter;
  if (*ppLink)
    *ppLink = m_pOuter;
  --g_nDepth;
}

int CModalRunScope::GetDepth()
{
  return g_nDepth;
}

CString CModalRunScope::GetInnermost()
{
  return g_pInnermost ? g_pInnermost->m_strWhat : CString();
}

void CModalRunScope::CancelAll()
{
  for (CModalRunScope* pRun = g_pInnermost; pRun; pRun = pRun->m_pOuter)
    if (pRun->m_fnCancel && !pRun->m_bCancelled)
    {
      // Once: a run asked to end is ending; asking again may upset its loop.
      pRun->m_bCancelled = true;
      pRun->m_fnCancel();
    }
}
