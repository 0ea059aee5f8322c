// The main frame: an empty window for now; the shell's panes and commands come with the shell.
#include "MainFrame.h"

CMainFrame::CMainFrame() : wxFrame(nullptr, wxID_ANY, "Ksar", wxDefaultPosition, wxSize(1200, 800))
{
  CreateStatusBar();
}
