// CKsarDrawDBData: the member figures the cross section calls that are declared but not drawn yet:
// each records its call in the entry object's figure log and draws nothing.
#include "Members/KsarDrawDBData.h"

#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

void CKsarDrawDBData::DrawTieFront(CSkedra*, CDPoint point, LONG nTie, LONG nWall1, LONG nWall2, double dSpan,
                                   int n1, int n2, double dScale, int n3, int n4)
{
  if (!m_pDBDrawStd || !m_pDBDrawStd->m_pFigureLog)
    return;
  m_pDBDrawStd->m_pFigureLog->Record({"DrawTieFront",
                                      {point.x, point.y, double(nTie), double(nWall1), double(nWall2), dSpan,
                                       double(n1), double(n2), dScale, double(n3), double(n4)},
                                      {}});
}
