// The installed wait-cursor service, its nesting, CWaitCursor and the application's wait-cursor calls.
#include "WaitCursor.h"

#include "MessageBus.h"
#include "WinApp.h"


namespace {

// Holds the one installed wait-cursor service and counts nested begins, so that only the outermost
// begin and its matching end reach OnShow and OnRestore; CWaitCursor goes through the application
// object, whose calls forward to that service.
TServiceSlot<IWaitCursorService, CNullWaitCursor>& Slot()
{
  static TServiceSlot<IWaitCursorService, CNullWaitCursor> slot;
  return slot;
}
} // namespace

std::unique_ptr<IWaitCursorService> InstallWaitCursorService(std::unique_ptr<IWaitCursorService> service)
{
  return Slot().Install(std::move(service));
}

IWaitCursorService& GetWaitCursorService() { return Slot().Get(); }

void IWaitCursorService::Begin()
{
  RequireUiThread("the wait-cursor service");
  if (m_nDepth++ == 0)
    OnShow();
}

void IWaitCursorService::End()
{
  RequireUiThread("the wait-cursor service");
  if (m_nDepth == 0)
    return;
  // After two begins the depth is 2; the first end leaves 1 and the cursor stays.
  if (--m_nDepth == 0)
    OnRestore();
}

CWaitCursor::CWaitCursor() { AfxGetApp()->BeginWaitCursor(); }

CWaitCursor::~CWaitCursor() { AfxGetApp()->EndWaitCursor(); }

void CWinApp::BeginWaitCursor() { GetWaitCursorService().Begin(); }

void CWinApp::EndWaitCursor() { GetWaitCursorService().End(); }
