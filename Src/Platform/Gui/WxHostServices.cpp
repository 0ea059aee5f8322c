// Wires the Host services and the dialog layer's front end to the toolkit: message boxes, the
// modal wait state, the realisation of windows, and dispatch of posted bus messages on the UI
// thread's event loop.
#include "WxHostServices.h"

#include "CanvasView/CanvasViewPeers.h"
#include "FrontEnd/WxFrontEnd.h"
#include "Grid/GridAndTreeRealisers.h"
#include "Host/WxDesktopServices.h"
#include "Host/WxWaitService.h"
#include "MessageBus.h"

#include <wx/app.h>

void InstallWxHostServices()
{
  InstallWxDesktopServices();
  InstallWaitService(std::make_unique<CWxWaitService>());
  InstallWndFrontEnd(std::make_unique<CWxFrontEnd>());
  RegisterCanvasViewPeers();
  RegisterGridAndTreePeers();
  // A post from any thread schedules one dispatch on the UI thread; CallAfter is thread-safe.
  SetWakeHandler([] {
    if (wxTheApp)
      wxTheApp->CallAfter([] { DispatchPosted(); });
  });
}
