// Small pieces of the member-type pages' grids and templates.
#include "MemberType/Frame/PageItems.h"

#include "InputNumber.h"

#include "Grid/GridCtrlMng.h"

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

const CStringArray& ScrewJackChoices()
{
  static const CStringArray a = Choices({"50tonf", "100tonf", "150tonf", kNoneChoice});
  return a;
}

const CStringArray& PreloadJackChoices()
{
  static const CStringArray a = Choices({"100tonf", "150tonf", "200tonf", kNoneChoice});
  return a;
}

void CopyWithNone(const CStringArray& from, CStringArray& to)
{
  to.RemoveAll();
  for (INT_PTR i = 0; i < from.GetSize(); ++i)
    to.Add(from[i]);
  to.Add(kNoneChoice);
}

void AddJackCells(CGridCtrlMng& grid, LONG nJackType, LONG& nCapacityIndex, CString* pOtherKind,
                  double& dPosition, double& dMinLength, double& dLength)
{
  grid.AddCell(1, 0, "JACK");
  const auto jackCell = [&](int c, LONG nKind, const CStringArray& list)
  {
    if (nJackType == nKind)
      grid.AddCell(1, c, &nCapacityIndex, DT_RIGHT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO, &list);
    else if (pOtherKind)
      grid.AddCell(1, c, pOtherKind, DT_RIGHT, 0, CString(), GRID_KIND_COMBO, &list);
    else
      grid.AddCell(1, c, kNoneChoice, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX | GRID_ATTR_READONLY);
  };
  jackCell(1, 0, ScrewJackChoices());
  jackCell(2, 1, PreloadJackChoices());
  for (auto [c, p] : {std::pair{3, &dPosition}, {4, &dMinLength}, {5, &dLength}})
  {
    grid.AddCell(1, c, p);
    grid.SetCellDec(3);
  }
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
