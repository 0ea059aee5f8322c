// Small pieces of the member-type pages' grids and templates.
#include "MemberType/Frame/PageItems.h"

#include "InputNumber.h"

#include "Window/Wnd.h"

CStringArray Choices(std::initializer_list<const char*> texts)
{
  CStringArray a;
  for (const char* p : texts)
    a.Add(p);
  return a;
}

const CStringArray& ButtonChoice()
{
  static const CStringArray a = Choices({""});
  return a;
}

CDialogItem PageItem(UINT nID, DialogItemKind kind, const char* caption, const CRect& rect)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  item.rect = rect;
  return item;
}

BOOL ReadEditNumber(CWnd& page, UINT nID, double& value)
{
  CWnd* pEdit = page.GetDlgItem(static_cast<int>(nID));
  if (!pEdit)
    return FALSE;
  CString strText;
  pEdit->GetWindowText(strText);
  double d = 0.0;
  if (!ParseInputNumber(strText, d))
    return FALSE;
  value = d;
  return TRUE;
}
