// Window and control style bits with the platform's numbers.
#pragma once

#include "Types.h"

// clang-format off
inline constexpr DWORD WS_OVERLAPPED   = 0x00000000;
// WS_OVERLAPPED is zero, so masking a style with it proves nothing; an overlapped window is one
// that has neither WS_POPUP nor WS_CHILD.
inline constexpr DWORD WS_POPUP        = 0x80000000;
inline constexpr DWORD WS_CHILD        = 0x40000000;
inline constexpr DWORD WS_MINIMIZE     = 0x20000000;
inline constexpr DWORD WS_VISIBLE      = 0x10000000;
inline constexpr DWORD WS_DISABLED     = 0x08000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_MAXIMIZE     = 0x01000000;
// Two bits in one: WS_BORDER | WS_DLGFRAME, 0x00800000 | 0x00400000 = 0x00C00000. A plain & is
// also nonzero for a window with just a border, so a test for a caption must compare the masked
// value with WS_CAPTION.
inline constexpr DWORD WS_CAPTION      = 0x00C00000;
inline constexpr DWORD WS_BORDER       = 0x00800000;
inline constexpr DWORD WS_DLGFRAME     = 0x00400000;
inline constexpr DWORD WS_VSCROLL      = 0x00200000;
inline constexpr DWORD WS_HSCROLL      = 0x00100000;
inline constexpr DWORD WS_SYSMENU      = 0x00080000;
inline constexpr DWORD WS_THICKFRAME   = 0x00040000;
// WS_GROUP and WS_TABSTOP have the same bits as WS_MINIMIZEBOX and WS_MAXIMIZEBOX below. The bits
// mean group and tab stop on a control and the two boxes on a framed window, so look at the kind
// of window before reading them.
inline constexpr DWORD WS_GROUP        = 0x00020000;
inline constexpr DWORD WS_TABSTOP      = 0x00010000;
inline constexpr DWORD WS_MINIMIZEBOX  = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX  = 0x00010000;
// Comes to 0x00CF0000, which therefore also holds the bits of WS_GROUP and WS_TABSTOP.
inline constexpr DWORD WS_OVERLAPPEDWINDOW = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Extended styles live in a DWORD of their own and must not be mixed with the WS_ bits: 0x00010000
// is WS_EX_CONTROLPARENT here but WS_TABSTOP there.
inline constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
inline constexpr DWORD WS_EX_TOPMOST       = 0x00000008;
inline constexpr DWORD WS_EX_TRANSPARENT   = 0x00000020;
inline constexpr DWORD WS_EX_TOOLWINDOW    = 0x00000080;
inline constexpr DWORD WS_EX_WINDOWEDGE    = 0x00000100;
inline constexpr DWORD WS_EX_CLIENTEDGE    = 0x00000200;
inline constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;
inline constexpr DWORD WS_EX_STATICEDGE    = 0x00020000;

// From here on the low bits belong to the window's class, so a number has a meaning only together
// with it: 0x80 is DS_MODALFRAME, BS_BITMAP and ES_AUTOHSCROLL.
inline constexpr DWORD DS_SETFONT    = 0x40;
inline constexpr DWORD DS_MODALFRAME = 0x80;
inline constexpr DWORD DS_CONTROL    = 0x400;
inline constexpr DWORD DS_CENTER     = 0x800;

// The button types up to BS_OWNERDRAW are numbers, not flags: BS_AUTOCHECKBOX (3) contains the
// bits of BS_DEFPUSHBUTTON (1) and BS_CHECKBOX (2).
inline constexpr DWORD BS_PUSHBUTTON      = 0x0;
inline constexpr DWORD BS_DEFPUSHBUTTON   = 0x1;
inline constexpr DWORD BS_CHECKBOX        = 0x2;
inline constexpr DWORD BS_AUTOCHECKBOX    = 0x3;
inline constexpr DWORD BS_RADIOBUTTON     = 0x4;
inline constexpr DWORD BS_3STATE          = 0x5;
inline constexpr DWORD BS_AUTO3STATE      = 0x6;
inline constexpr DWORD BS_GROUPBOX        = 0x7;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
inline constexpr DWORD BS_OWNERDRAW       = 0xB;
// Mask with this before comparing a type: 0x50010003 & 0xF = 3, an automatic check box that is a
// visible child with a tab stop.
inline constexpr DWORD BS_TYPEMASK        = 0xF;
inline constexpr DWORD BS_LEFTTEXT        = 0x20;
inline constexpr DWORD BS_BITMAP          = 0x80;
inline constexpr DWORD BS_LEFT            = 0x100;
inline constexpr DWORD BS_RIGHT           = 0x200;
// Both side bits together, 0x100 | 0x200, so test for centring before left or right.
inline constexpr DWORD BS_CENTER          = 0x300;
inline constexpr DWORD BS_PUSHLIKE        = 0x1000;
inline constexpr DWORD BS_MULTILINE       = 0x2000;
inline constexpr DWORD BS_FLAT            = 0x8000;

inline constexpr DWORD ES_LEFT        = 0x0;
inline constexpr DWORD ES_CENTER      = 0x1;
inline constexpr DWORD ES_RIGHT       = 0x2;
inline constexpr DWORD ES_MULTILINE   = 0x4;
inline constexpr DWORD ES_UPPERCASE   = 0x8;
inline constexpr DWORD ES_LOWERCASE   = 0x10;
inline constexpr DWORD ES_PASSWORD    = 0x20;
inline constexpr DWORD ES_AUTOVSCROLL = 0x40;
inline constexpr DWORD ES_AUTOHSCROLL = 0x80;
inline constexpr DWORD ES_NOHIDESEL   = 0x100;
inline constexpr DWORD ES_READONLY    = 0x800;
inline constexpr DWORD ES_WANTRETURN  = 0x1000;
inline constexpr DWORD ES_NUMBER      = 0x2000;

inline constexpr DWORD SS_LEFT        = 0x0;
inline constexpr DWORD SS_CENTER      = 0x1;
inline constexpr DWORD SS_RIGHT       = 0x2;
inline constexpr DWORD SS_ICON        = 0x3;
inline constexpr DWORD SS_BLACKRECT   = 0x4;
inline constexpr DWORD SS_BLACKFRAME  = 0x7;
inline constexpr DWORD SS_ETCHEDFRAME = 0x12;
inline constexpr DWORD SS_BITMAP      = 0xE;
// Five bits wide, as SS_ETCHEDFRAME (0x12) does not fit in four; the static types are numbers to
// compare after masking.
inline constexpr DWORD SS_TYPEMASK    = 0x1F;
inline constexpr DWORD SS_NOTIFY      = 0x100;
inline constexpr DWORD SS_CENTERIMAGE = 0x200;
inline constexpr DWORD SS_SUNKEN      = 0x1000;

inline constexpr DWORD CBS_SIMPLE            = 0x1;
inline constexpr DWORD CBS_DROPDOWN          = 0x2;
// Equal to CBS_SIMPLE | CBS_DROPDOWN, so the kind of a combo box comes from comparing the low two
// bits, not from testing one of them.
inline constexpr DWORD CBS_DROPDOWNLIST      = 0x3;
inline constexpr DWORD CBS_OWNERDRAWFIXED    = 0x10;
inline constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x20;
inline constexpr DWORD CBS_AUTOHSCROLL       = 0x40;
inline constexpr DWORD CBS_SORT              = 0x100;
inline constexpr DWORD CBS_HASSTRINGS        = 0x200;
inline constexpr DWORD CBS_NOINTEGRALHEIGHT  = 0x400;

inline constexpr DWORD LBS_NOTIFY            = 0x1;
inline constexpr DWORD LBS_SORT              = 0x2;
inline constexpr DWORD LBS_MULTIPLESEL       = 0x8;
inline constexpr DWORD LBS_HASSTRINGS        = 0x40;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT  = 0x100;
inline constexpr DWORD LBS_EXTENDEDSEL       = 0x800;
// LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER, that is 0x1 + 0x2 + 0x00200000 + 0x00800000.
inline constexpr DWORD LBS_STANDARD          = 0x00A00003;

inline constexpr DWORD UDS_WRAP        = 0x1;
inline constexpr DWORD UDS_SETBUDDYINT = 0x2;
inline constexpr DWORD UDS_ALIGNRIGHT  = 0x4;
inline constexpr DWORD UDS_ALIGNLEFT   = 0x8;
inline constexpr DWORD UDS_AUTOBUDDY   = 0x10;
inline constexpr DWORD UDS_ARROWKEYS   = 0x20;
inline constexpr DWORD UDS_HORZ        = 0x40;
inline constexpr DWORD UDS_NOTHOUSANDS = 0x80;

inline constexpr DWORD TBS_AUTOTICKS = 0x1;
inline constexpr DWORD TBS_VERT      = 0x2;
// Zero, like TBS_BOTTOM: horizontal is the absence of TBS_VERT and cannot be tested with &.
inline constexpr DWORD TBS_HORZ      = 0x0;
inline constexpr DWORD TBS_TOP       = 0x4;
inline constexpr DWORD TBS_BOTTOM    = 0x0;
inline constexpr DWORD TBS_BOTH      = 0x8;
inline constexpr DWORD TBS_NOTICKS   = 0x10;

inline constexpr DWORD TCS_BOTTOM       = 0x2;
inline constexpr DWORD TCS_MULTILINE    = 0x200;
inline constexpr DWORD TCS_FIXEDWIDTH   = 0x400;
inline constexpr DWORD TCS_BUTTONS      = 0x100;
inline constexpr DWORD TCS_TABS         = 0x0;
inline constexpr DWORD TCS_FOCUSNEVER   = 0x8000;

inline constexpr DWORD TVS_HASBUTTONS      = 0x1;
inline constexpr DWORD TVS_HASLINES        = 0x2;
inline constexpr DWORD TVS_LINESATROOT     = 0x4;
inline constexpr DWORD TVS_EDITLABELS      = 0x8;
inline constexpr DWORD TVS_DISABLEDRAGDROP = 0x10;
inline constexpr DWORD TVS_SHOWSELALWAYS   = 0x20;
inline constexpr DWORD TVS_CHECKBOXES      = 0x100;
inline constexpr DWORD TVS_TRACKSELECT     = 0x200;
inline constexpr DWORD TVS_SINGLEEXPAND    = 0x400;
inline constexpr DWORD TVS_INFOTIP         = 0x800;
inline constexpr DWORD TVS_FULLROWSELECT   = 0x1000;
inline constexpr DWORD TVS_NONEVENHEIGHT   = 0x4000;

// Column alignment of list views and tree-lists.
inline constexpr int LVCFMT_LEFT   = 0;
inline constexpr int LVCFMT_RIGHT  = 1;
// A value of its own and not left and right combined, unlike BS_CENTER.
inline constexpr int LVCFMT_CENTER = 2;
// clang-format on
