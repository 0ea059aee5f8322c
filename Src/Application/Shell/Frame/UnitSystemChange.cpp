// Unit-system box and crosshair-size rules.
#include "Frame/UnitSystemChange.h"

#include "EntryLinks/InputStdLink.h"
#include "Root/KsarDataStd.h"

int ApplyUnitSystemSelection(CKsarDataStd& data, int nSelection, CInputStdLink& input)
{
  const int nCurrent = data.IsSI() ? 1 : 0;
  int nShown = nSelection;
  if (nSelection != nCurrent)
  {
    if (nSelection < 0)
      nShown = nCurrent;
    else
      data.m_nUnitType = nSelection;
    data.SetStringUnitType();
  }
  if (CInputPageLink* pPage = input.GetCurrentDialog())
  {
    pPage->SetGridData();
    pPage->SetDataInit();
  }
  return nShown;
}

int CrossSizeOfSetting(int nValue3, int nClientWidth)
{
  if (nValue3 == 0)
    return 30;
  if (nValue3 == 100)
    return 0;
  return static_cast<int>(nValue3 * (nClientWidth / 2) * 0.01);
}
