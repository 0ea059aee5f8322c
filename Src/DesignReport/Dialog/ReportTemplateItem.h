// The one way the report's dialogs and pages describe a control of their templates.
#pragma once

#include "Resources/DialogTemplate.h"

// A control at its rectangle in dialog units, with the styles added to (dwStyle) and taken from
// (dwStyleOff) its kind's own.
inline CDialogItem ReportItem(UINT nID, DialogItemKind kind, const char* pszCaption, const CRect& rect,
                              DWORD dwStyle = 0, DWORD dwStyleOff = 0)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = pszCaption;
  item.rect = rect;
  item.dwStyle = dwStyle;
  item.dwStyleOff = dwStyleOff;
  return item;
}
