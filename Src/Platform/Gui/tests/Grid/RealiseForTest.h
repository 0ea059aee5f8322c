// Realised controls for the grid and tree tests: the toolkit started once, a control's widget
// made in a frame of the test's own, events pumped, and a screenshot of a widget.
#pragma once

#include "String.h"

#include <wx/frame.h>

class CWnd;

void EnsureToolkit();
// Realises a control (created on a window that is not realised) through the realiser registered
// for its window class, in a new frame of the given size, and shows it. The caller destroys the
// control before the frame.
wxWindow* RealiseControl(CWnd& control, wxFrame*& pFrame, const wxSize& size);
void PumpEvents(int ms);
// Writes the widget's screen pixels as a PNG into $KSAR_SCREENSHOT_DIR (else the temporary
// folder) and returns the path.
CString ScreenshotWidget(wxWindow& widget, const char* name);
