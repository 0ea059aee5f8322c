// The scale lookup of the general sheets.
#include "General/GeneralScales.h"

#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"

// The fallback current serves only kinds without a case. A null record gives 0 instead, so callers
// that need a usable scale must test the record first, as FitDrawnSheetScale does.
double GeneralScaleOfKind(const COutDrawingOptionData* pOpt, LONG nKind, double current)
{
  if (!pOpt)
    return 0.0;
  switch (nKind)
  {
  case -1:
    return GetDrawingScale(pOpt->m_dScaleGeneral, 100.0);
  case 0:
    return GetDrawingScale(pOpt->m_dScaleGenPlan, 100.0);
  case 1:
    return GetDrawingScale(pOpt->m_dScaleJuPlan, 100.0);
  case 2:
    return GetDrawingScale(pOpt->m_dScaleTelPlan, 100.0);
  case 3:
    return GetDrawingScale(pOpt->m_dScaleProfile, 100.0);
  case 4:
    return GetDrawingScale(pOpt->m_dScaleGrouting, 100.0);
  case 5:
    return GetDrawingScale(pOpt->m_dScaleKeyPlan, 250.0);
  case 6:
    return GetDrawingScale(pOpt->m_dScalePileTable, 100.0);
  case 7:
    return GetDrawingScale(pOpt->m_dScaleGenTable, 200.0);
  // Scale kinds are not page kinds: the deck-plate page is kind 8 too, but takes its scale from
  // case 1.
  case 8:
    return GetDrawingScale(pOpt->m_dScaleTogong, 100.0);
  case 9:
    return GetDrawingScale(pOpt->m_dScaleMidPilePlan, 250.0);
  case 11:
    return GetDrawingScale(pOpt->m_dScaleConOrder, 100.0);
  default:
    return current;
  }
}
