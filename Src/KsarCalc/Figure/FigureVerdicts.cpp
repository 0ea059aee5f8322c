// The verdicts the section figure marks: each support asks the check of its own kind, through the
// check's judges, so the figure and the chapters never disagree.
#include "Fem/KsarSectionFem.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/SupportOrdinal.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcRockBolt.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcTieCable.h"

#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"

namespace
{
// Turns the results of the support checks into the pass or fail that the section figure asks for.
// Struts and rakers are asked for by their ordinal in the model, so their checks are first
// gathered in a list, and OrdinalVerdict then maps the ordinal back to a stand and the stand to a
// check. Anchors, rock bolts and tie cables are asked for by key and need no such mapping. Without
// a driver or its section check the answer is TRUE, so nothing is marked as failing.
constexpr LONG kStandStrut = 0;
constexpr LONG kStandRaker = 3;

// The catalogue type of the strut (raker) member of a stand; -1 without the member.
LONG MemberType(const CKsarObj& site, const CString& strStepKey, const CString& strKey, LONG nStandType)
{
  const CKsarSppStep* pStep = site.GetDataSppStepKey(strStepKey);
  if (!pStep)
    return -1;
  if (nStandType == kStandStrut)
  {
    const CKsarStrut* pStrut = pStep->GetDataStrut(strKey);
    return pStrut ? pStrut->GetIdxDB() : -1;
  }
  // Every type other than strut is looked up as a raker, so callers must pass one of these two
  // kinds.
  const CKsarRaker* pRaker = pStep->GetDataRaker(strKey);
  return pRaker ? pRaker->GetIdxDB() : -1;
}

// The verdict of the support of model ordinal nOrdinal among the stands of nStandType: the check
// governed by that stand, else the check of the stand member's catalogue type; TRUE when none.
// Each check is (governing stand, step key, member key, verdict).
struct CGovernedCheck
{
  LONG nStand;
  CString strStepKey;
  CString strKey;
  BOOL bOk;
};
// Inverts GetModelSupportOrdinal by trying the stands of the digging data until one yields
// nOrdinal, then looks for that stand's check.
BOOL OrdinalVerdict(const CKsarCalcStd* pCalcStd, LONG nStandType, LONG nOrdinal,
                    const std::vector<CGovernedCheck>& arrCheck)
{
  const CKsarDataStd* pRoot = pCalcStd ? pCalcStd->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? pCalcStd->GetSide().pSite : nullptr;
  const CKsarMapSoilAnalysis* pSection = pSite ? pCalcStd->GetSide().pSection : nullptr;
  CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  const CKsarAnalysisSoilInfo* pSide = pDanmyun ? pCalcStd->GetSide().pSide : nullptr;
  const CKsarSoilElasticAnalySis* pInput = pSide ? pCalcStd->GetSide().pInput : nullptr;
  // pInput is set only when every pointer before it was, so this one test covers the whole chain.
  if (!pInput || nOrdinal < 0)
    return TRUE;
  CDPointArray arrDigging;
  CStringArray arrKey;
  pDanmyun->GetDiggingDataAtRtWall(pSide->GetGUID(), arrDigging, pInput->m_dEmbedLength, arrKey);
  const CKsarDanmyunStand* pStand = nullptr;
  LONG nStand = -1;
  for (INT_PTR i = 0; i < arrDigging.GetSize() && !pStand; ++i)
  {
    const LONG nIndex = static_cast<LONG>(arrDigging[i].x);
    // The deck point has a negative index and is passed over. When the deck strut exists it holds
    // strut ordinal 0, no stand yields that number, and the verdict is TRUE.
    if (nIndex >= 0 && GetModelSupportOrdinal(*pDanmyun, arrDigging, nIndex, nStandType) == nOrdinal)
    {
      pStand = pDanmyun->GetDanmyunStand(nIndex);
      nStand = nIndex;
    }
  }
  if (!pStand)
    return TRUE;
  // The stand's own check has to be sought through the whole list before a check shared by member
  // type may answer.
  for (const CGovernedCheck& c : arrCheck)
    if (c.nStand == nStand)
      return c.bOk;
  const LONG nType = MemberType(*pSite, pStand->GetStepKey(), pStand->GetKey(), nStandType);
  // If stand 4 has no check but its strut has the catalogue type of the strut checked at stand 2,
  // it takes the verdict of stand 2. The first check of that type decides. Requiring nType >= 0
  // keeps two missing members, both -1, from matching.
  for (const CGovernedCheck& c : arrCheck)
    if (nType >= 0 && MemberType(*pSite, c.strStepKey, c.strKey, nStandType) == nType)
      return c.bOk;
  return TRUE;
}
} // namespace

BOOL CKsarSectionFem::IsStrutOk(LONG nOrdinal) const
{
  if (!m_pCalcStd || !m_pCalcStd->m_pCalcDanmyeon)
    return TRUE;
  const CKsarCalcDanmyeon& d = *m_pCalcStd->m_pCalcDanmyeon;
  std::vector<CGovernedCheck> arrCheck;
  for (LONG i = 0; i < d.GetStrutCalcSize(); ++i)
  {
    const CKsarCalcStrut& c = *d.GetStrutCalc(i);
    // The values must follow the field order of CGovernedCheck.
    arrCheck.push_back({c.m_nStand, c.m_strStepKey, c.m_strStrutKey, c.IsOk()});
  }
  return OrdinalVerdict(m_pCalcStd, kStandStrut, nOrdinal, arrCheck);
}

BOOL CKsarSectionFem::IsRakerOk(LONG nOrdinal) const
{
  if (!m_pCalcStd || !m_pCalcStd->m_pCalcDanmyeon)
    return TRUE;
  const CKsarCalcDanmyeon& d = *m_pCalcStd->m_pCalcDanmyeon;
  std::vector<CGovernedCheck> arrCheck;
  for (LONG i = 0; i < d.GetRakerCalcSize(); ++i)
  {
    const CKsarCalcRaker& c = *d.GetRakerCalc(i);
    arrCheck.push_back({c.m_nStand, c.m_strStepKey, c.m_strRakerKey, c.IsRakerOk()});
  }
  return OrdinalVerdict(m_pCalcStd, kStandRaker, nOrdinal, arrCheck);
}

BOOL CKsarSectionFem::IsAnchorOk(const CString& strKey) const
{
  return !m_pCalcStd || !m_pCalcStd->m_pCalcDanmyeon ||
         m_pCalcStd->m_pCalcDanmyeon->m_pCalcAnchor->IsAnchorOk(strKey);
}

BOOL CKsarSectionFem::IsRockBoltOk(const CString& strKey) const
{
  if (!m_pCalcStd || !m_pCalcStd->m_pCalcDanmyeon)
    return TRUE;
  const CKsarCalcRockBolt& c = *m_pCalcStd->m_pCalcDanmyeon->m_pCalcRockBolt;
  // The index addresses both the levels and the keys, so the shorter of the two ends the search.
  for (LONG i = 0; i < c.GetLevelSize() && i < c.m_arrBoltKey.GetSize(); ++i)
    if (c.m_arrBoltKey[i] == strKey)
      return c.IsLengthOk(i) && c.IsForceOk();
  return TRUE;
}

BOOL CKsarSectionFem::IsTieOk(const CString& strKey) const
{
  if (!m_pCalcStd || !m_pCalcStd->m_pCalcDanmyeon)
    return TRUE;
  const CKsarCalcTieCable& c = *m_pCalcStd->m_pCalcDanmyeon->m_pCalcTieCable;
  // Bounded by both the level count and the key array; a cable without a level here passes.
  for (LONG i = 0; i < c.GetLevelSize() && i < c.m_arrCableKey.GetSize(); ++i)
    if (c.m_arrCableKey[i] == strKey)
      return c.IsTensionOk(i);
  return TRUE;
}
