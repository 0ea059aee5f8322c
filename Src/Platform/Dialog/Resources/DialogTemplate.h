// Dialog templates: a dialog's id, caption, size in dialog units, font, style and its items, each
// with its kind, caption, rectangle in dialog units, style and, for custom controls and pictures,
// the window class and bitmap id.
#pragma once

#include "String.h"
#include "Types.h"
#include "Window/Geometry.h"

#include <vector>

enum class DialogItemKind : int
{
  PushButton,
  DefPushButton,
  CheckBox,
  AutoCheckBox,
  ThreeState,
  AutoRadioButton,
  GroupBox,
  StaticLeft,
  StaticCenter,
  StaticRight,
  Picture,
  Edit,
  ComboBox,
  ListBox,
  Spin,
  Slider,
  Progress,
  TabStrip,
  Tree,
  TreeList,
  Grid,
  PropertyGrid,
  Custom, // by window class name ("CSkedraGLView", "VxRenderWnd", ...), realised by later layers
};

struct CDialogItem
{
  UINT nID = 0;
  DialogItemKind kind = DialogItemKind::StaticLeft;
  CString strCaption;
  CRect rect;            // dialog units
  DWORD dwStyle = 0;     // added to the kind's own style bits
  DWORD dwStyleOff = 0;  // removed from them (WS_VISIBLE for a hidden item, WS_TABSTOP, ...)
  DWORD dwExStyle = 0;
  CString strClassName;  // Custom items (and Grid: "MFCGridCtrl" when empty)
  UINT nBitmapID = 0;    // Picture items

  friend bool operator==(const CDialogItem&, const CDialogItem&) = default;
};

struct CDialogTemplate
{
  UINT nIDD = 0;
  CString strCaption;
  CSize size;            // dialog units
  CString strFontFace;
  int nFontPoints = 9;
  DWORD dwStyle = 0;
  DWORD dwExStyle = 0;
  std::vector<CDialogItem> items;

  friend bool operator==(const CDialogTemplate&, const CDialogTemplate&) = default;
};

// The style an item's window is created with: WS_CHILD, WS_VISIBLE, the kind's own bits (tab stop
// for input controls), then dwStyle added and dwStyleOff removed.
DWORD DialogItemStyle(const CDialogItem& item);
// The window class of an item's kind ("Button", "Edit", "Static", ...; Custom items their own).
CString DialogItemClassName(const CDialogItem& item);
