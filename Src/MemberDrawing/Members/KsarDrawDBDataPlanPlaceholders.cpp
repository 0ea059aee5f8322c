// CKsarDrawDBData: the member figures the plans call that are declared but not drawn yet (tie cables,
// rakers, earth anchors, soil nails, rock bolts): each records its call in the entry object's figure
// log and draws nothing.
#include "Members/KsarDrawDBData.h"

#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

#include "Arrays/DPointArray.h"

namespace
{

void Log(const CKsarDBDrawStd* pStd, const char* pszName, std::vector<double> numbers)
{
  if (pStd && pStd->m_pFigureLog)
    pStd->m_pFigureLog->Record({pszName, std::move(numbers), {}});
}

} // namespace

void CKsarDrawDBData::DrawTiePlanCable(CSkedra*, CDPointArray waleRow, LONG nTieRod, double dValue,
                                       CDPoint start, CDPoint end, int bSimplified, double dWallThick)
{
  std::vector<double> numbers = {double(waleRow.GetSize())};
  for (INT_PTR i = 0; i < waleRow.GetSize(); ++i)
  {
    numbers.push_back(waleRow[i].x);
    numbers.push_back(waleRow[i].y);
  }
  numbers.insert(numbers.end(),
                 {double(nTieRod), dValue, start.x, start.y, end.x, end.y, double(bSimplified), dWallThick});
  Log(m_pDBDrawStd, "DrawTiePlanCable", std::move(numbers));
}
