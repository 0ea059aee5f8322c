// The keys of a realised dialog: every key is taken first and run through the model's input path
// (pre-translate chain, then the dialog keys), so the toolkit's own Enter, Escape and Tab handling
// is never used; a key the model leaves alone goes on to the widget.
#pragma once

#include "Types.h"

class CWnd;
class wxKeyEvent;

// The virtual-key code of a toolkit key code, 0 for keys the model has no code for.
UINT VirtualKeyOf(int wxKeyCode);
// Routes a key hooked by the widget of an outermost realised dialog (a top-level dialog, or a page
// in a hosted container); the target is the model window of the
// focused widget, else the dialog.
void RouteDialogKey(CWnd& dialogWnd, wxKeyEvent& event);
