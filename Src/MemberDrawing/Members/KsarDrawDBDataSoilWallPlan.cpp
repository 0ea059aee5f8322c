// CKsarDrawDBData: the plan figure of a wall section, declared for the plans and recorded until the wall
// figures are drawn.
#include "Members/KsarDrawDBData.h"

#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include "Arrays/DPointArray.h"

// Records the request for a wall plan instead of drawing it. The arguments are flattened in a
// fixed order into one list of numbers, stored beside the record's name, and the call is moved
// into the figure log. The log is reached through the drawing standard; without a record, a
// standard or a log, nothing is recorded.
void CKsarDrawDBData::DrawSoilWallDBPlan(CSkedra*, const CKsarDBRetainingWall* pRecord, CDPoint start,
                                         CDPoint end, CDPoint dir, const CDPointArray& sidePiles,
                                         int nUnused1, double dScale, int nFigure, int nUnused2, int nUnused3,
                                         int nUnused4, int bLeftSide)
{
  if (!pRecord || !m_pDBDrawStd || !m_pDBDrawStd->m_pFigureLog)
    return;
  CKsarFigureCall call{"DrawSoilWallDBPlan", {}, {pRecord->m_strName}};
  call.arrNumbers = {start.x, start.y, end.x, end.y, dir.x, dir.y};
  call.arrNumbers.push_back(nUnused1);
  call.arrNumbers.push_back(dScale);
  for (const int n : {nFigure, nUnused2, nUnused3, nUnused4, bLeftSide})
    call.arrNumbers.push_back(n);
  // The count precedes the points, so the variable part can be read back: two side piles give 13
  // fixed numbers, then 2, then four coordinates, 18 in all.
  call.arrNumbers.push_back(static_cast<double>(sidePiles.GetSize()));
  for (INT_PTR i = 0; i < sidePiles.GetSize(); ++i)
  {
    call.arrNumbers.push_back(sidePiles.GetAt(i).x);
    call.arrNumbers.push_back(sidePiles.GetAt(i).y);
  }
  m_pDBDrawStd->m_pFigureLog->Record(std::move(call));
}
