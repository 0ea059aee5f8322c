// The support dispatcher: supports of the analysed wall by kind, one strut check per strut type
// at its governing stand, and the wale loads for the side-pile check.
#include "Support/KsarCalcDanmyeon.h"

#include "Driver/KsarCalcStd.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcRakerBlock.h"
#include "Support/KsarCalcRockBolt.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcTieCable.h"

#include "ObjectContainers.h"

#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Units/MassUnits.h"
#include "Units/UnitText.h"

#include <cmath>
#include <vector>

namespace
{
LONG StandType(EDanmyunStandType type)
{
  return static_cast<LONG>(type);
}

// One raker or raker-block check per type, filled for its governing raker and run; a type without
// a governing stand keeps an unfilled check.
template <class TCheck>
void RunRakerChecks(CObArray& arrCheck, const CKsarCalcDanmyeon& owner, const CString& strWallKey,
                    const std::vector<CKsarCalcDanmyeon::CGoverning>& arrGoverning)
{
  for (const CKsarCalcDanmyeon::CGoverning& g : arrGoverning)
  {
    auto* pCheck = new TCheck;
    arrCheck.Add(pCheck);
    if (!g.pStand)
      continue;
    pCheck->m_pCalcStd = owner.m_pCalcStd;
    pCheck->m_strSoilInfoKey = strWallKey;
    pCheck->m_strStepKey = g.pStand->GetStepKey();
    pCheck->m_strRakerKey = g.pStand->GetKey();
    pCheck->m_nStand = g.nStand;
    pCheck->CalculateAll();
  }
}

// The catalogue type of the stand's member of each kind; -1 without the member.
LONG StrutTypeOf(const CKsarSppStep& step, const CKsarDanmyunStand& stand)
{
  const CKsarStrut* p = step.GetDataStrut(stand.GetKey());
  return p ? p->GetIdxDB() : -1;
}

LONG RakerTypeOf(const CKsarSppStep& step, const CKsarDanmyunStand& stand)
{
  const CKsarRaker* p = step.GetDataRaker(stand.GetKey());
  return p ? p->GetIdxDB() : -1;
}
} // namespace

CKsarCalcDanmyeon::CKsarCalcDanmyeon()
    : m_pCalcAnchor(std::make_unique<CKsarCalcAnchor>()),
      m_pCalcRockBolt(std::make_unique<CKsarCalcRockBolt>()),
      m_pCalcTieCable(std::make_unique<CKsarCalcTieCable>())
{
}

CKsarCalcDanmyeon::~CKsarCalcDanmyeon()
{
  DeleteObArrayEntries(m_arrCalcStrut);
  DeleteObArrayEntries(m_arrCalcRaker);
  DeleteObArrayEntries(m_arrCalcRakerBlock);
  DeleteObArrayEntries(m_arrCalcSoilNail);
}

CKsarCalcStrut* CKsarCalcDanmyeon::GetStrutCalc(LONG i) const
{
  return i >= 0 && i < GetStrutCalcSize() ? static_cast<CKsarCalcStrut*>(m_arrCalcStrut[i]) : nullptr;
}

CKsarCalcRaker* CKsarCalcDanmyeon::GetRakerCalc(LONG i) const
{
  return i >= 0 && i < GetRakerCalcSize() ? static_cast<CKsarCalcRaker*>(m_arrCalcRaker[i]) : nullptr;
}

CKsarCalcRakerBlock* CKsarCalcDanmyeon::GetRakerBlockCalc(LONG i) const
{
  return i >= 0 && i < GetRakerBlockCalcSize() ? static_cast<CKsarCalcRakerBlock*>(m_arrCalcRakerBlock[i])
                                               : nullptr;
}

void CKsarCalcDanmyeon::ResetResults()
{
  DeleteObArrayEntries(m_arrCalcStrut);
  DeleteObArrayEntries(m_arrCalcRaker);
  DeleteObArrayEntries(m_arrCalcRakerBlock);
  m_pCalcAnchor->ResetResults();
  m_pCalcRockBolt->ResetResults();
  m_pCalcTieCable->ResetResults();
  DeleteObArrayEntries(m_arrCalcSoilNail);
  m_nWaleLoadCount = 0;
}

void CKsarCalcDanmyeon::CalculateAll()
{
  CSide side;
  if (!FindSide(side))
  {
    ResetResults();
    return;
  }
  m_nWaleLoadCount = 0;
  SetStrutCalc();
  SetAnchorCalc();
  SetRakerCalc();
  SetRakerBlockCalc();
  SetRockCalc();
  SetTieCableCalc();
  SetSoilNailCalc();
  side.pDanmyun->SetCalcBokgong(side.pSite, m_nSection);
}

BOOL CKsarCalcDanmyeon::FindSide(CSide& side) const
{
  // The driver's side (its indices are the ones copied into m_nSite and m_nSection).
  const CAnalysisTarget* pTarget = m_pCalcStd ? &m_pCalcStd->GetSide() : nullptr;
  side.pSite = pTarget ? pTarget->pSite : nullptr;
  side.pDanmyun = pTarget ? pTarget->pDanmyun : nullptr;
  const CKsarAnalysisSoilInfo* pInfo = pTarget ? pTarget->pSide : nullptr;
  const CKsarSoilElasticAnalySis* pInput = pTarget ? pTarget->pInput : nullptr;
  if (!pInput)
    return FALSE;
  side.strWallKey = pInfo->GetGUID();
  CStringArray arrKey;
  side.pDanmyun->GetDiggingDataAtRtWall(side.strWallKey, side.arrDigging, pInput->m_dEmbedLength, arrKey);
  return TRUE;
}

CKsarDanmyunStand* CKsarCalcDanmyeon::ResolveStand(const CSide& side, const CDPoint& pt, LONG nStandType,
                                                   CKsarSppStep*& pStep)
{
  pStep = nullptr;
  const LONG nStand = static_cast<LONG>(std::lround(pt.x));
  CKsarDanmyunStand* pStand = nStand >= 0 ? side.pDanmyun->GetDanmyunStand(nStand) : nullptr;
  if (!pStand || pStand->GetType() != nStandType)
    return nullptr;
  pStep = side.pSite->GetDataSppStepKey(pStand->GetStepKey());
  return pStep ? pStand : nullptr;
}

CKsarWale* CKsarCalcDanmyeon::FindPairWale(const CKsarObj& site, const CKsarSppStep& step,
                                           const CString& strWale1, const CString& strWale2)
{
  if (CKsarWale* pWale = step.GetWale(strWale1))
    return pWale;
  if (CKsarWale* pWale = step.GetWale(strWale2))
    return pWale;
  if (CKsarWale* pWale = step.GetWale(0.0))
    return pWale;
  if (CKsarWale* pWale = site.GetWale(strWale1))
    return pWale;
  return site.GetWale(strWale2);
}

void CKsarCalcDanmyeon::AddWaleLoad(const CKsarWale* pWale)
{
  if (!pWale)
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  double dWeight = pWale->GetDBMatBeam()->m_dWeight * kTonPerKg;
  if (root.IsSI())
    dWeight *= kUnitGravity;
  m_pCalcStd->AddWaleLoad(m_nWaleLoadCount, dWeight);
  ++m_nWaleLoadCount;
}

void CKsarCalcDanmyeon::SetStrutCalc()
{
  DeleteObArrayEntries(m_arrCalcStrut);
  CSide side;
  if (!FindSide(side))
    return;
  const LONG nType = StandType(EDanmyunStandType::Strut);

  // The distinct strut types in order of first appearance from the top, with their wale loads.
  std::vector<LONG> arrType;
  ForEachStand(side, nType,
               [&](const CKsarDanmyunStand& stand, CKsarSppStep& step, LONG)
               {
                 const CKsarStrut* pStrut = step.GetDataStrut(stand.GetKey());
                 if (!pStrut)
                   return;
                 if (std::find(arrType.begin(), arrType.end(), pStrut->GetIdxDB()) == arrType.end())
                   arrType.push_back(pStrut->GetIdxDB());
                 AddWaleLoad(
                     FindPairWale(*side.pSite, step, pStrut->GetKeyDataWale1(), pStrut->GetKeyDataWale2()));
               });

  for (const CGoverning& g :
       FindGoverning(side, nType, arrType, StrutTypeOf, &CKsarCalcStd::GetStrutAxialForce))
  {
    auto* pCheck = new CKsarCalcStrut;
    m_arrCalcStrut.Add(pCheck);
    if (!g.pStand)
      continue;
    pCheck->m_pCalcStd = m_pCalcStd;
    pCheck->m_strWallKey = side.strWallKey;
    pCheck->m_strStepKey = g.pStand->GetStepKey();
    pCheck->m_strStrutKey = g.pStand->GetKey();
    pCheck->m_nStand = g.nStand;
    pCheck->CalculateAll();
  }
}

std::vector<CKsarCalcDanmyeon::CGoverning>
CKsarCalcDanmyeon::FindGoverning(const CSide& side, LONG nStandType, const std::vector<LONG>& arrType,
                                 LONG (*pfnType)(const CKsarSppStep&, const CKsarDanmyunStand&),
                                 double (CKsarCalcStd::*pfnForce)(LONG) const) const
{
  // Each type is checked at the analysed wall's stand of the largest force (the first on equal
  // forces). Stands of the other wall have no force of this wall's analysis.
  std::vector<CGoverning> arrGoverning;
  for (const LONG nIdxDB : arrType)
  {
    CGoverning g;
    g.nIdxDB = nIdxDB;
    double dMax = 0;
    ForEachStand(side, nStandType,
                 [&](const CKsarDanmyunStand& stand, CKsarSppStep& step, LONG nStand)
                 {
                   if (pfnType(step, stand) != nIdxDB)
                     return;
                   const double dForce = std::fabs((m_pCalcStd->*pfnForce)(nStand));
                   if (!g.pStand || dForce > dMax)
                   {
                     g.pStand = &stand;
                     g.nStand = nStand;
                     dMax = dForce;
                   }
                 });
    arrGoverning.push_back(g);
  }
  return arrGoverning;
}

void CKsarCalcDanmyeon::SetAnchorCalc()
{
  CKsarCalcAnchor& check = *m_pCalcAnchor;
  check.m_pCalcStd = m_pCalcStd;
  check.m_arrSoilInfoGuid.RemoveAll();
  check.m_arrStepKey.RemoveAll();
  check.m_arrAnchorKey.RemoveAll();
  check.m_arrStandIndex.RemoveAll();
  CSide side;
  if (FindSide(side))
  {
    const LONG nType = StandType(EDanmyunStandType::EarthAnchor);
    ForEachStand(side, nType,
                 [&](const CKsarDanmyunStand& stand, CKsarSppStep& step, LONG nStand)
                 {
                   const CKsarEarthAnchor* pAnchor = step.GetDataEarthAnchor(stand.GetKey());
                   if (!pAnchor)
                     return;
                   check.m_arrSoilInfoGuid.Add(side.strWallKey);
                   check.m_arrStepKey.Add(stand.GetStepKey());
                   check.m_arrAnchorKey.Add(stand.GetKey());
                   check.m_arrStandIndex.Add(nStand);
                   check.m_nStand = nStand;
                   AddWaleLoad(step.GetWale(pAnchor->GetKeyDataWale()));
                 });
  }
  // The check always runs: without anchors it holds empty lists.
  check.CalculateAll();
}

void CKsarCalcDanmyeon::SetRakerCalc()
{
  DeleteObArrayEntries(m_arrCalcRaker);
  CSide side;
  if (!FindSide(side))
    return;
  const LONG nType = StandType(EDanmyunStandType::Raker);
  std::vector<LONG> arrType;
  ForEachStand(side, nType,
               [&](const CKsarDanmyunStand& stand, CKsarSppStep& step, LONG)
               {
                 const CKsarRaker* pRaker = step.GetDataRaker(stand.GetKey());
                 if (!pRaker)
                   return;
                 if (std::find(arrType.begin(), arrType.end(), pRaker->GetIdxDB()) == arrType.end())
                   arrType.push_back(pRaker->GetIdxDB());
                 AddWaleLoad(step.GetWale(pRaker->GetKeyDataWale()));
               });
  RunRakerChecks<CKsarCalcRaker>(
      m_arrCalcRaker, *this, side.strWallKey,
      FindGoverning(side, nType, arrType, RakerTypeOf, &CKsarCalcStd::GetRakerAxialForce));
}

void CKsarCalcDanmyeon::SetRakerBlockCalc()
{
  DeleteObArrayEntries(m_arrCalcRakerBlock);
  CSide side;
  if (!FindSide(side))
    return;
  const LONG nType = StandType(EDanmyunStandType::Raker);
  std::vector<LONG> arrType;
  ForEachStand(side, nType,
               [&](const CKsarDanmyunStand& stand, CKsarSppStep& step, LONG)
               {
                 const LONG nIdxDB = RakerTypeOf(step, stand);
                 if (nIdxDB >= 0 && std::find(arrType.begin(), arrType.end(), nIdxDB) == arrType.end())
                   arrType.push_back(nIdxDB);
               });
  RunRakerChecks<CKsarCalcRakerBlock>(
      m_arrCalcRakerBlock, *this, side.strWallKey,
      FindGoverning(side, nType, arrType, RakerTypeOf, &CKsarCalcStd::GetRakerAxialForce));
}

void CKsarCalcDanmyeon::SetTieCableCalc()
{
  CKsarCalcTieCable& check = *m_pCalcTieCable;
  check.m_pCalcStd = m_pCalcStd;
  check.m_arrSoilInfoKey.RemoveAll();
  check.m_arrStepKey.RemoveAll();
  check.m_arrCableKey.RemoveAll();
  check.m_arrStand.RemoveAll();
  CSide side;
  if (!FindSide(side))
    return;
  const LONG nType = StandType(EDanmyunStandType::TieCable);
  ForEachStand(side, nType,
               [&](const CKsarDanmyunStand& stand, CKsarSppStep& step, LONG nStand)
               {
                 const CKsarTieCable* pTie = step.GetDataTieCable(stand.GetKey());
                 if (!pTie)
                   return;
                 check.m_arrSoilInfoKey.Add(side.strWallKey);
                 check.m_arrStepKey.Add(stand.GetStepKey());
                 check.m_arrCableKey.Add(stand.GetKey());
                 check.m_arrStand.Add(nStand);
                 check.m_nStand = nStand;
                 AddWaleLoad(
                     FindPairWale(*side.pSite, step, pTie->GetKeyDataWale1(), pTie->GetKeyDataWale2()));
               });
  // The check runs only for a section with tie cables; otherwise it holds no levels.
  if (check.m_arrStepKey.GetSize() > 0)
    check.CalculateAll();
  else
    check.ResetResults();
}

void CKsarCalcDanmyeon::SetRockCalc()
{
  CKsarCalcRockBolt& check = *m_pCalcRockBolt;
  check.m_pCalcStd = m_pCalcStd;
  check.m_arrSoilInfoGuid.RemoveAll();
  check.m_arrStepKey.RemoveAll();
  check.m_arrBoltKey.RemoveAll();
  check.m_arrStandIndex.RemoveAll();
  CSide side;
  if (FindSide(side))
  {
    const LONG nType = StandType(EDanmyunStandType::RockBolt);
    ForEachStand(side, nType,
                 [&](const CKsarDanmyunStand& stand, CKsarSppStep& step, LONG nStand)
                 {
                   if (!step.GetDataRockBolt(stand.GetKey()))
                     return;
                   check.m_arrSoilInfoGuid.Add(side.strWallKey);
                   check.m_arrStepKey.Add(stand.GetStepKey());
                   check.m_arrBoltKey.Add(stand.GetKey());
                   check.m_arrStandIndex.Add(nStand);
                   check.m_nStand = nStand;
                 });
  }
  check.CalculateAll();
}
