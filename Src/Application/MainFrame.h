// The main frame of the program.
#pragma once

#include <wx/frame.h>

class CMainFrame : public wxFrame
{
public:
  CMainFrame();
};
