// The installed progress service and the nesting of the operations that share its box.
#include "ProgressService.h"

#include "MessageBus.h"

#include <algorithm>

namespace {

// The slot is built on the first call, so it is ready even for code that runs during static
// initialization.
TServiceSlot<IProgressService, CNullProgress>& Slot()
{
  static TServiceSlot<IProgressService, CNullProgress> slot;
  return slot;
}
} // namespace

std::unique_ptr<IProgressService> InstallProgressService(std::unique_ptr<IProgressService> service)
{
  return Slot().Install(std::move(service));
}

IProgressService& GetProgressService() { return Slot().Get(); }

void IProgressService::Begin(const CString& strText)
{
  RequireUiThread("the progress service");
  // Tests the depth before raising it: Begin("A") then Begin("B") calls OnShow("A") and
  // OnSetPos(0, "B").
  if (m_nDepth++ == 0)
    OnShow(strText);
  else
    OnSetPos(0, strText);
}

void IProgressService::SetPos(int nPos, const CString& strText)
{
  RequireUiThread("the progress service");
  if (m_nDepth > 0)
    OnSetPos(std::clamp(nPos, 0, 100), strText);
}

void IProgressService::End()
{
  RequireUiThread("the progress service");
  if (m_nDepth == 0)
    return;
  // From depth 2 this leaves 1 and the box stays, still showing the last text.
  if (--m_nDepth == 0)
    OnHide();
}
