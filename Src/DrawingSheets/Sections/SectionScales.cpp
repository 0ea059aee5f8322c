// The scale lookup of the section sheets.
#include "Sections/SectionScales.h"

#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"

double SectionScaleOfKind(const COutDrawingOptionData* pOpt, LONG nKind, double current)
{
  if (!pOpt)
    return kSectionScaleNoRecord;
  switch (nKind)
  {
  case kSectionScaleSheet:
    return GetDrawingScale(pOpt->m_dScaleSection, 50.0);
  case kSectionScaleFigure:
    return GetDrawingScale(pOpt->m_dScaleSectionDraw, 50.0);
  case kSectionScaleDetail:
    return GetDrawingScale(pOpt->m_dScaleSectionDetail, 20.0);
  case kSectionScaleDetail2:
    return GetDrawingScale(pOpt->m_dScaleSectionDetail2, 20.0);
  case kSectionScaleKeyPlan:
    return GetDrawingScale(pOpt->m_dScaleSectionKeyPlan, 250.0);
  case kSectionScaleTable:
    return GetDrawingScale(pOpt->m_dScaleSectionTable, 100.0);
  case kSectionScaleTogong:
    return GetDrawingScale(pOpt->m_dScaleTogong, 100.0);
  default:
    return current;
  }
}
