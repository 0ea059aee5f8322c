// CKsarObj: the default construction stages of an analysed side: its model, the stands from the
// supports the cross-section cuts, the catalogue, the steps, and the water and merged-wall records.
#include "Site/KsarObj.h"

#include "Construction/ConstructionDefaults.h"
#include "Construction/ConstructionRecords.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Davor/StepDataDAVOR.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Model/TDM_Manager.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/StandSupport.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatWire.h"
#include "Sections/SectionUnits.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Units/LengthUnits.h"

namespace
{
// Lists of the elastic-analysis input per support kind: strut, earth anchor, raker, rock bolt,
// tie cable, soil nail.
int ElasticKindOf(EDanmyunStandType kind)
{
  switch (kind)
  {
  case EDanmyunStandType::Strut:
    return 0;
  case EDanmyunStandType::EarthAnchor:
    return 1;
  case EDanmyunStandType::Raker:
    return 2;
  case EDanmyunStandType::RockBolt:
    return 3;
  case EDanmyunStandType::TieCable:
    return 4;
  case EDanmyunStandType::SoilNail:
    return 5;
  default:
    return -1;
  }
}

double EntryOrZero(const CDoubleArray& arr, INT_PTR i)
{
  return i < arr.GetSize() ? arr[i] : 0.0;
}

void LengthenTo(CDoubleArray& arr, INT_PTR n)
{
  while (arr.GetSize() < n)
    arr.Add(0.0);
}

// Catalogue values of a stand's member (index, area m², spacing m, angle degrees); FALSE when
// the member is missing.
BOOL FillStandFromMember(const CKsarSppStep& step, const CKsarDanmyunStand& t, const CKsarDataStd* pStd,
                         CConstructionStand& out)
{
  const CString strKey = t.GetKey();
  switch (static_cast<EDanmyunStandType>(t.GetType()))
  {
  case EDanmyunStandType::Strut:
  {
    const CKsarStrut* p = step.GetDataStrut(strKey);
    if (!p)
      return FALSE;
    out.m_nIndexMember = p->GetIdxDB();
    if (const CKsarDBStrut* pDB = p->GetDBStrut())
    {
      const CDBMatBeam* pBeam = pDB->GetBeam(0);
      out.m_dArea = pBeam ? AreaM2(*pBeam) : 0.0;
      out.m_dSpacing = pDB->m_dCtc;
    }
    return TRUE;
  }
  case EDanmyunStandType::TieCable:
  {
    const CKsarTieCable* p = step.GetDataTieCable(strKey);
    if (!p)
      return FALSE;
    out.m_nIndexMember = p->GetIdxDB();
    if (const CKsarDBTieRod* pDB = p->GetDBTieCable())
      out.m_dArea = pDB->m_dArea * kM2PerMm2;
    out.m_dSpacing = p->GetSpaceOverride();
    return TRUE;
  }
  case EDanmyunStandType::EarthAnchor:
  {
    const CKsarEarthAnchor* p = step.GetDataEarthAnchor(strKey);
    if (!p)
      return FALSE;
    out.m_nIndexMember = p->GetIdxDB();
    if (const CKsarDBAnchor* pDB = p->GetDBEarthAnchor())
    {
      out.m_dArea = (pDB->m_nStrandIdx + 2) * pDB->m_pWire->m_dArea * kM2PerMm2;
      out.m_dSpacing = pDB->m_dSpace;
      out.m_dAngle = pDB->m_dAngle;
    }
    return TRUE;
  }
  case EDanmyunStandType::Raker:
  {
    const CKsarRaker* p = step.GetDataRaker(strKey);
    if (!p)
      return FALSE;
    out.m_nIndexMember = p->GetIdxDB();
    if (const CDBMatBeam* pBeam = p->GetDBMatBeam())
      out.m_dArea = AreaM2(*pBeam);
    if (const CKsarDBRaker* pDB = p->GetDBRaker())
    {
      out.m_dSpacing = pDB->m_dSpace;
      out.m_dAngle = 90.0 - pDB->m_dAngle;
    }
    return TRUE;
  }
  case EDanmyunStandType::SoilNail:
  {
    const CKsarSoilNail* p = step.GetDataSoilNail(strKey);
    if (!p)
      return FALSE;
    out.m_nIndexMember = p->GetIdxDB();
    if (const CKsarDBSoilNail* pDB = p->GetDBSoilNail())
    {
      out.m_dArea = pStd ? pStd->GetAreaRebar(pDB->m_dDiameter) * kM2PerMm2 : 0.0;
      out.m_dSpacing = pDB->m_dSpace;
      out.m_dAngle = pDB->m_dAngle;
    }
    return TRUE;
  }
  case EDanmyunStandType::RockBolt:
  {
    const CKsarRockBolt* p = step.GetDataRockBolt(strKey);
    if (!p)
      return FALSE;
    out.m_nIndexMember = p->GetIdxDB();
    if (const CKsarDBRockBolt* pDB = p->GetDBRockBolt())
    {
      // The bar area is mm², as for the soil nail.
      out.m_dArea = pStd ? pStd->GetAreaRebar(pDB->m_dDiameter) * kM2PerMm2 : 0.0;
      out.m_dSpacing = pDB->m_dSpace;
      out.m_dAngle = pDB->m_dAngle;
    }
    return TRUE;
  }
  default:
    return FALSE;
  }
}

LONG CountExcavationSteps(const CTDM_Manager& tdm)
{
  LONG n = 0;
  for (INT_PTR i = 0; i < tdm.m_arrStepDAVOR.GetSize(); ++i)
  {
    const CStepData_DAVOR* p = tdm.m_arrStepDAVOR.GetAt(i);
    if (p && p->IsFlag(DavorCard::Excavation))
      ++n;
  }
  return n;
}
} // namespace

LONG CKsarObj::GetDanmyunDetailStand(LONG nSec, LONG nKind) const
{
  const CKsarMapSoilAnalysis* pSection = GetDesingSec(nSec);
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (!pDanmyun)
    return -1;
  LONG nFound = -1;
  for (LONG i = 0; i < pDanmyun->GetDanmyunStandSize(); ++i)
    if (pDanmyun->GetDanmyunStand(i)->GetType() == nKind)
      nFound = i;
  return nFound;
}

CKsarAnaysisConstruction* CKsarObj::GetConstructionByEla(LONG n) const
{
  LONG c = -1;
  for (LONG i = 0; i < GetDesignSecSize(); ++i)
  {
    const CKsarMapSoilAnalysis* pSection = GetDesingSec(i);
    const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    for (LONG k = 0; pDanmyun && k < pDanmyun->GetConstructionSize(); ++k)
    {
      const CKsarAnalysisSoilInfo* pInfo = pDanmyun->GetAnalysisSoilInfo(k);
      CKsarAnaysisConstruction* pModel = pDanmyun->GetConstruction(k);
      if (pInfo && pInfo->m_bAnalysis && pModel && ++c == n)
        return pModel;
    }
  }
  return nullptr;
}

LONG CKsarObj::GetDiggingStepSize(LONG n)
{
  if (!GetSoilElasticAnalySis(n) || !GetAnalysisByElas(n) || !GetConstructionByEla(n))
    return 0;
  const CTDM_Manager* pTdm = GetSoilTDMManager(n, TRUE);
  return pTdm ? CountExcavationSteps(*pTdm) : 0;
}

void CKsarObj::SetDataDefaultConstruction_Stand(LONG n)
{
  CKsarSoilElasticAnalySis* pElastic = GetSoilElasticAnalySis(n);
  CKsarMapSoilAnalysis* pSection = GetAnalysisByElas(n);
  CKsarAnaysisConstruction* pModel = GetConstructionByEla(n);
  const CKsarAnalysisSoilInfo* pInfo = GetAnalysisSoilInfoByAna(n);
  if (!pElastic || !pSection || !pModel || !pInfo)
    return;
  while (pModel->GetStandSize() > 0)
    pModel->RemoveStand(pModel->GetStandSize() - 1);
  CKsarDanmyun* pDanmyun = pSection->GetDanmyun();
  CDPointArray arrStage;
  CStringArray arrKey;
  pDanmyun->GetDiggingDataAtRtWall(pInfo->GetGUID(), arrStage, pInfo->m_dGroundLevel * kMPerMm, arrKey);
  if (arrStage.GetSize() == 0)
    return;

  LONG nCounter[CKsarSoilElasticAnalySis::kSupportKinds] = {};
  const auto addStand = [&](LONG nKind, double dDepthMM) {
    CConstructionStand* p = pModel->AddStand(-1);
    p->m_nType = nKind;
    p->m_dDepth = dDepthMM * kMPerMm;
    p->m_nFromSection = 1;
    return p;
  };

  if (arrStage[0].x == -1.0)
  {
    const CKsarDanmyunRegularLinning* pRec = pDanmyun->GetRegularLinning(0);
    const CKsarLinning* pDeck = pRec ? GetLining(pRec->m_strLinningKey) : nullptr;
    if (pDeck)
    {
      const CKsarMainGirder* pGirder =
          pRec->m_arrMainGirderKey.GetSize() > 0 ? pDeck->GetMainGirder(pRec->m_arrMainGirderKey[0]) : nullptr;
      CKsarDBMainGirder* pG = pGirder ? pGirder->GetDBData() : nullptr;
      CConstructionStand* p = addStand(static_cast<LONG>(ConstructionStandKind::StrutOld), arrStage[0].y);
      p->m_nIndexMember = pDeck->GetIdxBokgong();
      if (pG)
      {
        pG->m_dGirderOpt = pG->m_dGirderSpace * kMPerMm;
        p->m_dArea = AreaM2(*pG->m_pBeam);
        p->m_dSpacing = pG->m_dGirderSpace * kMPerMm;
      }
      if (pRec->m_arrPoint2.GetSize() > 0 && pRec->m_arrPoint3.GetSize() > 0)
        p->m_dLength = (pRec->m_arrPoint2[0] - pRec->m_arrPoint3[0]).GetLength();
      p->m_dStressInit = EntryOrZero(pElastic->m_arrSupportValue[0][1], 0);
      p->m_dLossRate = EntryOrZero(pElastic->m_arrLossRate[0], 0);
      p->m_strKeySource = pRec->m_strLinningKey;
      nCounter[0] = 1;
    }
  }

  const CKsarDataStd* pStd = GetDataStd();
  for (INT_PTR s = 0; s < arrStage.GetSize(); ++s)
  {
    if (arrStage[s].x == -1.0)
      continue;
    const LONG nStand = static_cast<LONG>(arrStage[s].x);
    const CKsarDanmyunStand* pT = pDanmyun->GetDanmyunStand(nStand);
    const CKsarSppStep* pStep = pT ? GetDataSppStepKey(pT->GetStepKey()) : nullptr;
    const int nElastic = pT ? ElasticKindOf(static_cast<EDanmyunStandType>(pT->GetType())) : -1;
    if (!pStep || nElastic < 0)
      continue;
    CConstructionStand stand;
    if (!FillStandFromMember(*pStep, *pT, pStd, stand))
      continue;
    // The length the excavation-stage model gives the member (m).
    stand.m_dLength = GetStandLength(*this, *pT);
    const LONG k = nCounter[nElastic]++;
    CDoubleArray& arrStress = pElastic->m_arrSupportValue[nElastic][1];
    CDoubleArray& arrLoss = pElastic->m_arrLossRate[nElastic];
    LengthenTo(arrStress, k + 1);
    LengthenTo(arrLoss, k + 1);
    CConstructionStand* p = addStand(GetConstructionStandKind(pT->GetType()), arrStage[s].y);
    p->m_nIndexMember = stand.m_nIndexMember;
    p->m_dArea = stand.m_dArea;
    p->m_dLength = stand.m_dLength;
    p->m_dSpacing = stand.m_dSpacing;
    p->m_dAngle = stand.m_dAngle;
    p->m_dStressInit = arrStress[k];
    p->m_dLossRate = arrLoss[k];
    p->m_strKeySource = pT->GetKey();
    p->m_nNumberSource = nStand;
  }
}

void CKsarObj::SetDataDefaultConstruction_StepData(LONG n)
{
  CKsarAnaysisConstruction* pModel = GetConstructionByEla(n);
  if (GetSoilElasticAnalySis(n) && GetAnalysisByElas(n) && pModel)
    MakeDefaultConstructionStepData(*pModel);
}

void CKsarObj::SetDataDefaultConstrutcion_Step(LONG n)
{
  CKsarAnaysisConstruction* pModel = GetConstructionByEla(n);
  if (!GetSoilElasticAnalySis(n) || !GetAnalysisByElas(n) || !pModel)
    return;
  // The analysis model gives the number of excavation steps; without it the steps stay.
  const CTDM_Manager* pTdm = GetSoilTDMManager(n, TRUE);
  if (!pTdm)
    return;
  const LONG nFirst = pTdm->m_nSolver != CTDM_Manager::kSolverDavor
                          ? static_cast<LONG>(pTdm->m_arrStepEXCAV.GetSize())
                          : CountExcavationSteps(*pTdm);
  MakeDefaultConstructionSteps(*pModel, nFirst);
}

void CKsarObj::SetDataDefaultConstrutcion_Water(LONG n)
{
  CKsarAnaysisConstruction* pModel = GetConstructionByEla(n);
  if (GetSoilElasticAnalySis(n) && GetAnalysisByElas(n) && pModel)
    MakeDefaultConstructionWater(*pModel);
}

void CKsarObj::SetDataDefaultConstrutcion_HapWall(LONG n)
{
  CKsarAnaysisConstruction* pModel = GetConstructionByEla(n);
  if (GetSoilElasticAnalySis(n) && GetAnalysisByElas(n) && pModel)
    MakeDefaultConstructionHapWall(*pModel);
}
