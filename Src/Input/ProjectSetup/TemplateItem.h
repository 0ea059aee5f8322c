// The one way the setup pages and popups describe a control of their templates.
#pragma once

#include "Resources/DialogTemplate.h"

// A control of a template: id, kind, caption, and the styles added to (dwStyle) and taken from
// (dwStyleOff) the kind's own.
inline CDialogItem TemplateItem(UINT nID, DialogItemKind kind, const char* caption = "", DWORD dwStyle = 0,
                                DWORD dwStyleOff = 0)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  item.dwStyle = dwStyle;
  item.dwStyleOff = dwStyleOff;
  return item;
}
