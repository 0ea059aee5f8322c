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

namespace
{
// The catalogue type of the stand's soil nail; -1 without a nail.
LONG NailTypeOf(const CKsarSppStep& step, const CKsarDanmyunStand& stand)
{
  const CKsarSoilNail* p = step.GetDataSoilNail(stand.GetKey());
  return p ? p->GetIdxDB() : -1;
}
} // namespace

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
  ForEachStand(side, nType,
               [&](const CKsarDanmyunStand& stand, CKsarSppStep& step, LONG)
               {
                 const CKsarSoilNail* pNail = step.GetDataSoilNail(stand.GetKey());
                 if (!pNail)
                   return;
                 if (std::find(arrType.begin(), arrType.end(), pNail->GetIdxDB()) == arrType.end())
                   arrType.push_back(pNail->GetIdxDB());
                 AddWaleLoad(step.GetWale(pNail->GetKeyDataWale()));
               });

  for (const CGoverning& g :
       FindGoverning(side, nType, arrType, NailTypeOf, &CKsarCalcStd::GetSoilNailAxialForce))
  {
    auto* pCheck = new CKsarCalcSoilNail;
    m_arrCalcSoilNail.Add(pCheck);
    pCheck->m_pCalcStd = m_pCalcStd;
    pCheck->m_strSoilInfoGUID = side.strWallKey;
    pCheck->m_strStepKey = g.pStand->GetStepKey();
    pCheck->m_strNailKey = g.pStand->GetKey();
    pCheck->m_nStand = g.nStand;
    pCheck->CalculateAll();
  }
}
