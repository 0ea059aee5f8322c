// The write-back of edited buried lengths from the take-off list into the members, and the soil
// areas of an earthwork section per earthwork soil class.
#include "Site/KsarObj.h"

#include "TakeOff/TakeOffKinds.h"

#include "Earthwork/KsarSoilCell.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Site/TempJewon.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"

#include <algorithm>
#include <vector>

void CKsarObj::SetSaveBurying()
{
  // Only members that keep a buried length take one back: struts and wales. The other kinds'
  // members have no such field yet, so their records are skipped.
  for (INT_PTR i = 0; i < m_arrJewon.GetSize(); ++i)
  {
    const auto* pRec = dynamic_cast<const CTempJewon*>(m_arrJewon[i]);
    if (!pRec || pRec->m_arrKey.GetSize() != 2)
      continue;
    const CKsarSppStep* pStep = GetDataSppStepKey(pRec->m_arrKey[0]);
    if (!pStep)
      continue;
    switch (static_cast<TakeOffKind>(pRec->m_nClassBig))
    {
    case TakeOffKind::Strut:
      if (CKsarStrut* pStrut = pStep->GetDataStrut(pRec->m_arrKey[1]))
        pStrut->SetTakeOffValue(pRec->m_dLengthBurying);
      break;
    case TakeOffKind::Wale:
      if (CKsarWale* pWale = pStep->GetWale(pRec->m_arrKey[1]))
        pWale->SetTakeOffValue(pRec->m_dLengthBurying);
      break;
    default:
      break;
    }
  }
}

namespace
{

// The bounding box of every point of the cell (top the highest elevation); FALSE for a cell
// without points. Cells of any number of points are placed by their true extent.
BOOL GetCellExtent(const CKsarSoilCell& cell, double& dTop, double& dBottom)
{
  const CDPointArray& pts = cell.GetPoints();
  if (pts.GetSize() == 0)
    return FALSE;
  dTop = dBottom = pts[0].y;
  for (INT_PTR i = 1; i < pts.GetSize(); ++i)
  {
    dTop = std::max(dTop, pts[i].y);
    dBottom = std::min(dBottom, pts[i].y);
  }
  return TRUE;
}

} // namespace

void CKsarObj::GetSoilCellData(const CString& strKey, double dUpper, double dLower, CDoubleArray& areas) const
{
  // Cell areas are m²; the table shows them x 1000000.
  constexpr double kAreaFactor = 1000000.0;
  areas.RemoveAll();
  const CKsarTogongDanmyun* pSection = GetTogongDanmyun(strKey);
  if (!pSection)
    return;
  const INT_PTR nNames = m_arrTogongSoilName.GetSize();
  std::vector<double> sums(static_cast<size_t>(nNames), 0.0);
  for (int nSide = 0; nSide < 2; ++nSide)
    for (INT_PTR i = 0; i < pSection->GetSoilCellSize(nSide); ++i)
    {
      const CKsarSoilCell* pCell = pSection->GetSoilCell(nSide, static_cast<LONG>(i));
      double dTop = 0, dBottom = 0;
      if (!pCell || !GetCellExtent(*pCell, dTop, dBottom) || !(dTop <= dUpper && dBottom >= dLower))
        continue;
      for (INT_PTR n = 0; n < nNames; ++n)
        if (pCell->GetSoilName() == m_arrTogongSoilName[n])
          sums[static_cast<size_t>(n)] += kAreaFactor * pCell->GetArea(0);
    }
  for (const double d : sums)
    areas.Add(d);
}

void CKsarObj::SetTogongSoilName(const CStringArray& names)
{
  if (names.GetSize() == 0)
    return;
  m_arrTogongSoilName.Copy(names);
}

void CKsarObj::SetDataDefaultSoilName()
{
  CStringArray names;
  for (const char* p : {"토사", "풍화암", "연암", "경암"})
    names.Add(p);
  SetTogongSoilName(names);
}

double CKsarObj::GetSidePileLen(LONG n) const
{
  if (n < 0)
    return 0.0;
  CDoubleArray distances;
  GetSidePileDist(n, &distances, TRUE);
  return distances.GetSize() > 0 ? distances[distances.GetSize() - 1] - distances[0] : 0.0;
}
