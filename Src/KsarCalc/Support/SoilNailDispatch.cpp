// The soil-nail part of the support dispatcher: one nail check per nail type, filled with the
// analysed wall's stand where that type carries the largest force, and the wale loads of the nails.
#include "Support/KsarCalcDanmyeon.h"

#include "Driver/KsarCalcStd.h"
#include "Support/KsarCalcSoilNail.h"

#include "ObjectContainers.h"

#include "Section/KsarDanmyunStand.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"

#include <algorithm>
#include <cmath>
#include <vector>

CKsarCalcSoilNail* CKsarCalcDanmyeon::GetSoilNailCalc(LONG i) const
{
  return i >= 0 && i < GetSoilNailCalcSize() ? static_cast<CKsarCalcSoilNail*>(m_arrCalcSoilNail[i]) : nullptr;
}

void CKsarCalcDanmyeon::SetSoilNailCalc()
{
  DeleteObArrayEntries(m_arrCalcSoilNail);
  CSide side;
  if (!FindSide(side))
    return;
  const LONG nType = static_cast<LONG>(EDanmyunStandType::SoilNail);

  // The distinct nail types in order of first appearance from the top, with their wale loads.
  std::vector<LONG> arrType;
  for (INT_PTR i = 0; i < side.arrDigging.GetSize(); ++i)
  {
    CKsarSppStep* pStep = nullptr;
    const CKsarDanmyunStand* pStand = ResolveStand(side, side.arrDigging[i], nType, pStep);
    const CKsarSoilNail* pNail = pStand ? pStep->GetDataSoilNail(pStand->GetKey()) : nullptr;
    if (!pNail)
      continue;
    if (std::find(arrType.begin(), arrType.end(), pNail->GetIdxDB()) == arrType.end())
      arrType.push_back(pNail->GetIdxDB());
    AddWaleLoad(pStep->GetWale(pNail->GetKeyDataWale()));
  }

  // Each type is checked at the analysed wall's stand of the largest force (the first on equal
  // forces).
  for (const LONG nIdxDB : arrType)
  {
    const CKsarDanmyunStand* pGoverning = nullptr;
    LONG nGoverning = -1;
    double dMax = 0;
    for (INT_PTR i = 0; i < side.arrDigging.GetSize(); ++i)
    {
      CKsarSppStep* pStep = nullptr;
      const CKsarDanmyunStand* pStand = ResolveStand(side, side.arrDigging[i], nType, pStep);
      const CKsarSoilNail* pNail = pStand ? pStep->GetDataSoilNail(pStand->GetKey()) : nullptr;
      if (!pNail || pNail->GetIdxDB() != nIdxDB)
        continue;
      const LONG nStand = static_cast<LONG>(std::lround(side.arrDigging[i].x));
      const double dForce = std::fabs(m_pCalcStd->GetSoilNailAxialForce(nStand));
      if (!pGoverning || dForce > dMax)
      {
        pGoverning = pStand;
        nGoverning = nStand;
        dMax = dForce;
      }
    }
    auto* pCheck = new CKsarCalcSoilNail;
    m_arrCalcSoilNail.Add(pCheck);
    pCheck->m_pCalcStd = m_pCalcStd;
    pCheck->m_strSoilInfoGUID = side.strWallKey;
    pCheck->m_strStepKey = pGoverning->GetStepKey();
    pCheck->m_strNailKey = pGoverning->GetKey();
    pCheck->m_nStand = nGoverning;
    pCheck->CalculateAll();
  }
}
