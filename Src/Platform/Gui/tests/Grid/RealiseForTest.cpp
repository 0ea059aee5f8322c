// Realised controls for the grid and tree tests.
#include "tests/Grid/RealiseForTest.h"

#include "FrontEnd/PeerRegistry.h"
#include "Grid/GridAndTreeRealisers.h"
#include "Window/Wnd.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/stopwatch.h>

#include <cstdlib>

// Turns a control into a live widget and captures it from the screen. RealiseControl starts the
// toolkit through EnsureToolkit, whose static initialiser runs once per process, then makes the
// widget and pumps events so it has time to paint. ScreenshotWidget needs a widget already shown,
// as it crops a capture of the whole screen.
void EnsureToolkit()
{
  static const bool started = [] {
    static int argc = 1;
    static char name[] = "PlatformGuiTests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    const bool ok = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    RegisterGridAndTreePeers();
    return ok;
  }();
  (void)started;
}

wxWindow* RealiseControl(CWnd& control, wxFrame*& pFrame, const wxSize& size)
{
  EnsureToolkit();
  pFrame = new wxFrame(nullptr, wxID_ANY, "test", wxPoint(20, 20), size + wxSize(20, 20));
  const WxPeerMaker* maker = FindCustomControlRealiser(control.GetWndClassName());
  // The frame is already made, so an unregistered class returns null but still leaves the caller a
  // frame to destroy.
  if (!maker)
    return nullptr;
  std::unique_ptr<CWxPeer> peer = (*maker)(control, pFrame);
  wxWindow* widget = peer->GetWidget();
  widget->SetSize(wxRect(wxPoint(5, 5), size));
  control.AttachPeer(std::move(peer));
  pFrame->Show();
  PumpEvents(200);
  return widget;
}

void PumpEvents(int ms)
{
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  wxStopWatch watch;
  // The test comes last, so even 0 ms gives one full round of events and idle work.
  do
  {
    while (loop.Pending())
      loop.Dispatch();
    wxTheApp->ProcessPendingEvents();
    loop.ProcessIdle();
    wxMilliSleep(5);
  } while (watch.Time() < ms);
}

CString ScreenshotWidget(wxWindow& widget, const char* name)
{
  widget.Refresh();
  widget.Update();
  PumpEvents(150);
  const char* dir = std::getenv("KSAR_SCREENSHOT_DIR");
  const wxString folder = dir && *dir ? wxString::FromUTF8(dir) : wxFileName::GetTempDir();
  const wxString path = wxFileName(folder, wxString::FromUTF8(name)).GetFullPath();
  // The X server's own pixels of the screen, cut to the widget.
  const wxString whole = path + ".screen.png";
  wxArrayString output, errors;
  wxExecute(wxString::Format("import -window root \"%s\"", whole), output, errors, wxEXEC_SYNC);
  wxImage screen;
  {
    wxLogNull quiet;
    screen.LoadFile(whole, wxBITMAP_TYPE_PNG);
  }
  wxRemoveFile(whole);
  // Clips to the captured screen, as GetSubImage needs a rectangle inside the image: x -5 with
  // width 100 becomes x 0 with width 95. A failed load gives an empty rectangle.
  const wxRect rect = widget.GetScreenRect().Intersect(wxRect(screen.IsOk() ? screen.GetSize() : wxSize()));
  if (!screen.IsOk() || rect.IsEmpty())
    return {};
  screen.GetSubImage(rect).SaveFile(path, wxBITMAP_TYPE_PNG);
  return CString(path.utf8_str().data());
}
