// Wires the Host services to the toolkit: message boxes, and dispatch of posted bus messages
// on the UI thread's event loop.
#include "WxHostServices.h"

#include "Grid/GridAndTreeRealisers.h"
#include "MessageBus.h"
#include "WxMessageBox.h"

#include <wx/app.h>

void InstallWxHostServices()
{
  InstallMessageBoxService(std::make_unique<CWxMessageBox>());
  RegisterGridAndTreePeers();
  // A post from any thread schedules one dispatch on the UI thread; CallAfter is thread-safe.
  SetWakeHandler([] {
    if (wxTheApp)
      wxTheApp->CallAfter([] { DispatchPosted(); });
  });
}
