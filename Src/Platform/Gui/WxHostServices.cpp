// Wires the Host services and the dialog layer's front end to the toolkit: message boxes, the
// realisation of windows, and dispatch of posted bus messages on the UI thread's event loop.
#include "WxHostServices.h"

#include "FrontEnd/WxFrontEnd.h"
#include "MessageBus.h"
#include "WxMessageBox.h"

#include <wx/app.h>

void InstallWxHostServices()
{
  InstallMessageBoxService(std::make_unique<CWxMessageBox>());
  InstallWndFrontEnd(std::make_unique<CWxFrontEnd>());
  // A post from any thread schedules one dispatch on the UI thread; CallAfter is thread-safe.
  SetWakeHandler([] {
    if (wxTheApp)
      wxTheApp->CallAfter([] { DispatchPosted(); });
  });
}
