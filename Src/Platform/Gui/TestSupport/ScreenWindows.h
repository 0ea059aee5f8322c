// The top-level windows the X server shows, as a window manager would read them: their names,
// the window each is transient for and whether it asks to be modal. Read on a connection of the
// test's own, so it sees another program's windows too. Names no toolkit type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CScreenWindow
{
  std::uint32_t nId = 0;
  std::string strName;             // _NET_WM_NAME (UTF-8), else WM_NAME
  std::uint32_t nTransientFor = 0; // WM_TRANSIENT_FOR; 0 when not set
  bool bModal = false;             // _NET_WM_STATE holds _NET_WM_STATE_MODAL
  bool bDialog = false;            // _NET_WM_WINDOW_TYPE is _NET_WM_WINDOW_TYPE_DIALOG
  bool bAbove = false;             // _NET_WM_STATE holds _NET_WM_STATE_ABOVE (above every other window)
};

// The mapped top-level windows of the display a window manager would manage (children of the root
// window that are viewable and not override-redirect), bottom first; empty without a display.
std::vector<CScreenWindow> ListScreenWindows();
