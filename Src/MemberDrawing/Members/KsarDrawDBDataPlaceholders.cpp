// CKsarDrawDBData: the member figures the cross section calls that are declared but not drawn yet:
// each records its call in the entry object's figure log and draws nothing.
#include "Members/KsarDrawDBData.h"

#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

namespace
{

void Log(const CKsarDBDrawStd* pStd, const char* name, std::vector<double> numbers,
         std::vector<CString> texts = {})
{
  if (pStd && pStd->m_pFigureLog)
    pStd->m_pFigureLog->Record({name, std::move(numbers), std::move(texts)});
}

} // namespace

void CKsarDrawDBData::DrawTieFront(CSkedra*, CDPoint point, LONG nTie, LONG nWall1, LONG nWall2, double dSpan,
                                   int n1, int n2, double dScale, int n3, int n4)
{
  Log(m_pDBDrawStd, "DrawTieFront",
      {point.x, point.y, double(nTie), double(nWall1), double(nWall2), dSpan, double(n1), double(n2), dScale,
       double(n3), double(n4)});
}

CDRect CKsarDrawDBData::DrawSangseJackConnectSingleWale(CSkedra*, LONG nStrut, LONG nView, CDPoint& centre,
                                                        double dScale, int bCompact, int bShort, int bInset,
                                                        CDBMatBeam* pWale)
{
  Log(m_pDBDrawStd, "DrawSangseJackConnectSingleWale",
      {double(nStrut), double(nView), centre.x, centre.y, dScale, double(bCompact), double(bShort),
       double(bInset)},
      {pWale ? pWale->m_strName : CString()});
  return CDRect();
}
