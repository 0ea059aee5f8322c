// The one way the drawing set's dialogs describe a control of their templates.
#pragma once

#include "Resources/DialogTemplate.h"

// A control of a template: id, kind, caption and the styles added to the kind's own.
inline CDialogItem DialogItem(UINT nID, DialogItemKind kind, const char* caption = "", DWORD dwStyle = 0)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  item.dwStyle = dwStyle;
  return item;
}
