// Delivery of the user's key and mouse input to a window: the pre-translate chain first, then the
// dialog keys of the outermost dialog around the window, then the window itself, with the key as
// the chain left it.
#pragma once

#include "Window/Messages.h"

// Delivers msg to msg.hwnd; returns the window's result, 0 when the input was swallowed or the
// window does not exist.
LRESULT DeliverInput(MSG msg);
