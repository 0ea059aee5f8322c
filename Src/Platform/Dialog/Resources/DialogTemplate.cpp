// Style bits and window classes of the template item kinds.
#include "Resources/DialogTemplate.h"

#include "Window/Styles.h"

DWORD DialogItemStyle(const CDialogItem& item)
{
  DWORD own = 0;
  switch (item.kind)
  {
  case DialogItemKind::PushButton: own = BS_PUSHBUTTON | WS_TABSTOP; break;
  case DialogItemKind::DefPushButton: own = BS_DEFPUSHBUTTON | WS_TABSTOP; break;
  case DialogItemKind::CheckBox: own = BS_CHECKBOX | WS_TABSTOP; break;
  case DialogItemKind::AutoCheckBox: own = BS_AUTOCHECKBOX | WS_TABSTOP; break;
  case DialogItemKind::ThreeState: own = BS_AUTO3STATE | WS_TABSTOP; break;
  case DialogItemKind::AutoRadioButton: own = BS_AUTORADIOBUTTON; break;
  case DialogItemKind::GroupBox: own = BS_GROUPBOX; break;
  case DialogItemKind::StaticLeft: own = SS_LEFT; break;
  case DialogItemKind::StaticCenter: own = SS_CENTER; break;
  case DialogItemKind::StaticRight: own = SS_RIGHT; break;
  case DialogItemKind::Picture: own = SS_BITMAP; break;
  case DialogItemKind::Edit: own = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP; break;
  case DialogItemKind::ComboBox: own = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP; break;
  case DialogItemKind::ListBox: own = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP; break;
  case DialogItemKind::Spin: own = UDS_ARROWKEYS; break;
  case DialogItemKind::Slider: own = TBS_HORZ | WS_TABSTOP; break;
  case DialogItemKind::Progress: own = WS_BORDER; break;
  case DialogItemKind::TabStrip: own = TCS_TABS | WS_TABSTOP; break;
  case DialogItemKind::Tree: own = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP; break;
  case DialogItemKind::TreeList: own = TVS_HASBUTTONS | TVS_HASLINES | WS_BORDER | WS_TABSTOP; break;
  case DialogItemKind::Grid:
  case DialogItemKind::PropertyGrid:
  case DialogItemKind::Custom: own = WS_TABSTOP; break;
  }
  return ((WS_CHILD | WS_VISIBLE | own) | item.dwStyle) & ~item.dwStyleOff;
}

CString DialogItemClassName(const CDialogItem& item)
{
  switch (item.kind)
  {
  case DialogItemKind::PushButton:
  case DialogItemKind::DefPushButton:
  case DialogItemKind::CheckBox:
  case DialogItemKind::AutoCheckBox:
  case DialogItemKind::ThreeState:
  case DialogItemKind::AutoRadioButton:
  case DialogItemKind::GroupBox: return "Button";
  case DialogItemKind::StaticLeft:
  case DialogItemKind::StaticCenter:
  case DialogItemKind::StaticRight:
  case DialogItemKind::Picture: return "Static";
  case DialogItemKind::Edit: return "Edit";
  case DialogItemKind::ComboBox: return "ComboBox";
  case DialogItemKind::ListBox: return "ListBox";
  case DialogItemKind::Spin: return "msctls_updown32";
  case DialogItemKind::Slider: return "msctls_trackbar32";
  case DialogItemKind::Progress: return "msctls_progress32";
  case DialogItemKind::TabStrip: return "SysTabControl32";
  case DialogItemKind::Tree: return "SysTreeView32";
  case DialogItemKind::TreeList: return item.strClassName.IsEmpty() ? CString("TreeList") : item.strClassName;
  case DialogItemKind::Grid: return item.strClassName.IsEmpty() ? CString("MFCGridCtrl") : item.strClassName;
  case DialogItemKind::PropertyGrid: return item.strClassName.IsEmpty() ? CString("XTPPropertyGrid") : item.strClassName;
  case DialogItemKind::Custom: return item.strClassName;
  }
  return item.strClassName;
}
