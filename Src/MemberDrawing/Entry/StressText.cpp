// The stress text of the figures.
#include "Entry/StressText.h"

#include "Entry/KsarDBDrawStd.h"

#include "Root/KsarDataStd.h"
#include "Root/UnitSlot.h"

namespace KsarDraw
{

CString StressText(const CKsarDBDrawStd* pStd, double dStored)
{
  const CKsarDataStd* pData = pStd ? pStd->m_pDataStd : nullptr;
  CString text;
  if (!pData)
  {
    // Without project data the stored number is written unconverted and with no unit, rounded to a
    // whole number: 1234.6 gives "1235".
    text.Format("%.0f", dStored);
    return text;
  }
  // The number and its unit text come from the same data object.
  text.Format("%.0f%s", pData->GetValueUnitKg_Cm2(dStored), pData->GetUnitText(UnitSlot::Kg_Cm2).GetString());
  return text;
}

} // namespace KsarDraw
