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

void CKsarDrawDBData::DrawSangseRakerDetail(CSkedra*, LONG nRaker, LONG nBase, LONG nSectionId, LONG nStep,
                                            double dScale, int bSheet)
{
  Log(m_pDBDrawStd, "DrawSangseRakerDetail",
      {double(nRaker), double(nBase), double(nSectionId), double(nStep), dScale, double(bSheet)});
}
