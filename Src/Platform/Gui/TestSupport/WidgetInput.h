// The user's input on realised widgets, raised as the toolkit's own events (the path a user's
// click or typing takes), and counts of realised windows. Names no toolkit type.
#pragma once

#include "String.h"

class CWnd;

// The number of realised widgets of windows below wnd (its descendants, not wnd itself).
int RealisedChildCount(CWnd& wnd);
// A click on a push button, check box or radio button (the toolkit's click event); FALSE when the
// window is not realised as one.
bool WxClick(CWnd& wnd);
// The text typed into an edit (or an editable combo box): the widget's value set with its change
// event.
bool WxType(CWnd& wnd, const CString& text);
// A check box toggled by the user.
bool WxToggle(CWnd& wnd);
// The item chosen in a combo box or list box, or the tab clicked in a tab strip.
bool WxSelect(CWnd& wnd, int nIndex);
// A key pressed while the window's widget has the focus (virtual-key code, e.g. VK_RETURN), raised
// through the realised dialog's key hook.
bool WxKey(CWnd& wnd, unsigned nVirtualKey, bool bShift = false);
// The font face of the window's realised widget; empty when not realised.
CString WxFontFace(CWnd& wnd);
