// CKsarDrawDBData: the sheet-pile figures the wall plans call that are declared but not drawn yet:
// each records its call in the entry object's figure log and draws nothing.
#include "Members/KsarDrawDBData.h"

#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

void CKsarDrawDBData::DrawSheetPileAnthorType(CSkedra*, LONG nBoxType, LONG nSection, CDPoint start,
                                              CDPoint end, CDPoint dir, int bDetail, int bStraight)
{
  if (m_pDBDrawStd && m_pDBDrawStd->m_pFigureLog)
    m_pDBDrawStd->m_pFigureLog->Record({"DrawSheetPileAnthorType",
                                        {double(nBoxType), double(nSection), start.x, start.y, end.x, end.y,
                                         dir.x, dir.y, double(bDetail), double(bStraight)},
                                        {}});
}

void CKsarDrawDBData::DrawSheetPileDom(CSkedra*, double dWidth, double dHeight, double dThick, CDPoint centre,
                                       double dAngle)
{
  if (m_pDBDrawStd && m_pDBDrawStd->m_pFigureLog)
    m_pDBDrawStd->m_pFigureLog->Record(
        {"DrawSheetPileDom", {dWidth, dHeight, dThick, centre.x, centre.y, dAngle}, {}});
}
