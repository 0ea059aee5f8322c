// Insertion places, item states, expand codes, navigation codes and hit-test parts
// of the tree controls, with the platform's numbers.
#pragma once

#include "Types.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

// Insertion places and the parent of the top level; never the handle of an item.
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(-0x10000);
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(-0x0FFFF);
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(-0x0FFFE);
inline HTREEITEM const TVI_SORT = reinterpret_cast<HTREEITEM>(-0x0FFFD);

// clang-format off
inline constexpr UINT TVIF_TEXT          = 0x0001;
// The TVIF bits combine into a mask naming the fields of an item record that count.
inline constexpr UINT TVIF_IMAGE         = 0x0002;
inline constexpr UINT TVIF_PARAM         = 0x0004;
inline constexpr UINT TVIF_STATE         = 0x0008;
inline constexpr UINT TVIF_HANDLE        = 0x0010;
inline constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;

inline constexpr UINT TVIS_SELECTED       = 0x0002;
inline constexpr UINT TVIS_BOLD           = 0x0010;
inline constexpr UINT TVIS_EXPANDED       = 0x0020;
// Bits 12 to 15 hold a one-based state image index: index 2 is 0x2000, and 0 means no state image.
inline constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;

inline constexpr UINT TVE_COLLAPSE = 0x0001;
inline constexpr UINT TVE_EXPAND   = 0x0002;
// Equals TVE_COLLAPSE | TVE_EXPAND, so compare the whole action code; a test for one bit would
// also match a toggle.
inline constexpr UINT TVE_TOGGLE   = 0x0003;

// The TVGN values are consecutive codes, not bits: TVGN_PARENT is 3 but does not mean next and
// previous together. They must be compared for equality.
inline constexpr UINT TVGN_ROOT            = 0x0000;
inline constexpr UINT TVGN_NEXT            = 0x0001;
inline constexpr UINT TVGN_PREVIOUS        = 0x0002;
inline constexpr UINT TVGN_PARENT          = 0x0003;
inline constexpr UINT TVGN_CHILD           = 0x0004;
inline constexpr UINT TVGN_FIRSTVISIBLE    = 0x0005;
inline constexpr UINT TVGN_NEXTVISIBLE     = 0x0006;
inline constexpr UINT TVGN_PREVIOUSVISIBLE = 0x0007;
inline constexpr UINT TVGN_DROPHILITE      = 0x0008;
inline constexpr UINT TVGN_CARET           = 0x0009;
inline constexpr UINT TVGN_LASTVISIBLE     = 0x000A;

// The TVHT values are separate bits, so one mask can test for several parts.
inline constexpr UINT TVHT_NOWHERE        = 0x0001;
inline constexpr UINT TVHT_ONITEMICON     = 0x0002;
inline constexpr UINT TVHT_ONITEMLABEL    = 0x0004;
inline constexpr UINT TVHT_ONITEMINDENT   = 0x0008;
inline constexpr UINT TVHT_ONITEMBUTTON   = 0x0010;
inline constexpr UINT TVHT_ONITEMRIGHT    = 0x0020;
inline constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;
// Comes to 0x0046. The indent, the button and the space right of the label lie in the row but do
// not count as on the item.
inline constexpr UINT TVHT_ONITEM         = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;
inline constexpr UINT TVHT_ABOVE          = 0x0100;
inline constexpr UINT TVHT_TOLEFT         = 0x0800;

inline constexpr int TVSIL_NORMAL = 0;
// The state list is separate from the normal icons; the bits under TVIS_STATEIMAGEMASK index it.
inline constexpr int TVSIL_STATE  = 2;
// clang-format on
