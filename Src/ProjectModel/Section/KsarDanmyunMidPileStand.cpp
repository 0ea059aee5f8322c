// CKsarDanmyun: the strut middle piles and their piece brackets that a strut of the section brings
// into it as stands, placed on the section line.
#include "Section/KsarDanmyun.h"

#include "Member/SmartContainers.h"
#include "Plane/LineMatch.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Wall/KsarRetainingWall.h"

namespace
{
CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// |e - P| plus the distance of e from C measured along u.
double AlongLine(const CDPoint& e, const CDPoint& c, const CDPoint& u, const CDPoint& p)
{
  // The line through e at right angles to u meets the line through C at the foot of e. With C at
  // (0,0), u (1,0), e (2,3) and P (6,3), the foot is (2,0), so the result is 4 + 2 = 6. Both parts
  // are lengths without sign. If no crossing is found, only |e - P| counts.
  CDPoint x;
  const double dAlong = GetXyMatchLineAndLine(e, u.GetRotateCCW90(), c, u, &x) ? (x - c).GetLength() : 0.0;
  return (e - p).GetLength() + dAlong;
}
} // namespace

// Adds a stand for each middle pile of the given strut, then one for each bracket on those piles.
// Side A, its wall and the strut must exist, or nothing is added. Side B may be absent.
void CKsarDanmyun::GetCrossSectionMidPileAtStand(LONG nSideA, LONG nSideB, const CString& strStrutKey,
                                                 const CString& strStepKey, LONG /*nOption*/)
{
  const CKsarAnalysisSoilInfo* pA = GetAnalysisSoilInfo(nSideA);
  const CKsarAnalysisSoilInfo* pB = GetAnalysisSoilInfo(nSideB);
  const CKsarRetainingWall* pWallA = (pA && m_pTempObj) ? m_pTempObj->GetRetainingWall(pA->GetGUID()) : nullptr;
  // A wall for side A implies a non-null site object, so the code after this return uses
  // m_pTempObj without another test.
  if (!pWallA)
    return;
  const CKsarRetainingWall* pWallB = pB ? m_pTempObj->GetRetainingWall(pB->GetGUID()) : nullptr;
  const CDPoint dirA = pWallA->GetExcavateDir();
  // Without a second wall or side, direction and position fall back to those of side A.
  const CDPoint dirB = pWallB ? pWallB->GetExcavateDir() : dirA;
  const CDPoint ca = Plan(pA->m_vPos);
  const CDPoint cb = pB ? Plan(pB->m_vPos) : ca;
  const CKsarSppStep* pStep = m_pTempObj->GetDataSppStepKey(strStepKey);
  const CKsarStrut* pStrut = pStep ? pStep->GetDataStrut(strStrutKey) : nullptr;
  if (!pStrut)
    return;
  const CDPoint s0 = Plan(pStrut->GetPositionStt());
  const CDPoint s1 = Plan(pStrut->GetPositionEnd());
  const CDPoint n = (s1 - s0).GetUnitVector().GetRotateCCW90();
  const CString strWall1 = pStrut->GetKeyDataRWall1();
  const CString strWall2 = pStrut->GetKeyDataRWall2();

  CStringArray candidates;
  for (CKsarTMidPile& pile : SmartItems<CKsarTMidPile>(m_pTempObj->m_mapTMidPile))
  {
    // Piles that name this strut as their stand take precedence.
    if (pile.GetKeyDataIdxStand() == strStrutKey)
      candidates.Add(pile.GetKey());
  }
  // The search by position runs only when no pile names the strut. It lays a short line across the
  // strut direction, one unit to each side of the pile, and accepts the pile if that line meets
  // the strut in plan.
  if (candidates.GetSize() == 0)
    for (CKsarTMidPile& pile : SmartItems<CKsarTMidPile>(m_pTempObj->m_mapTMidPile))
    {
      const CDPoint p = Plan(pile.GetPositionStt());
      if (GetXyMatchSegAndSeg(p - n, p + n, s0, s1, nullptr, 0.001))
        candidates.Add(pile.GetKey());
    }

  for (INT_PTR k = 0; k < candidates.GetSize(); ++k)
  {
    const CString strPileKey = candidates[k];
    const CKsarTMidPile* pPile = m_pTempObj->GetDataMidPile(strPileKey);
    CVector vStt, vEnd;
    // A pile that is already a stand is passed over together with its brackets, so repeated calls
    // don't add it twice.
    if (!pPile || !pPile->GetBeamPosStt(vStt) || !pPile->GetBeamPosEnd(vEnd) || IsExistStand(strPileKey))
      continue;
    const CDPoint p = Plan(vStt);
    CDPoint plan = p;
    // Two sides on the same wall are handled like a single side.
    const BOOL bTwoWalls = pB && pA->GetGUID() != pB->GetGUID();
    // The pile is moved onto the section line by measuring from the wall where the strut starts:
    // its distance along the strut is laid off in that wall's digging direction. When two
    // different walls are given and the strut starts at neither, the pile keeps its own plan
    // position.
    if (bTwoWalls && strWall1 == pA->GetGUID())
      plan = ca + dirA * AlongLine(s0, ca, dirA, p);
    else if (bTwoWalls && strWall1 == pB->GetGUID())
      plan = cb + dirB * AlongLine(s0, cb, dirB, p);
    else if (!bTwoWalls && strWall2 == pA->GetGUID() && strWall1 != pA->GetGUID())
      plan = ca + dirA * AlongLine(s1, ca, dirB, p);
    else if (!bTwoWalls)
      plan = ca + dirA * AlongLine(s0, ca, dirA, p); // also when neither strut end names the wall
    CKsarDanmyunStand* pStand = AddDanmyunStand(-1);
    pStand->SetKey(strPileKey);
    pStand->SetType(static_cast<LONG>(EDanmyunStandType::MidPile));
    pStand->SetStandKey(strStrutKey);
    // Both ends get the same plan point and keep their own levels, so the pile is drawn vertical.
    pStand->SetVPosStt(CVector(plan.x, plan.y, vStt.z));
    pStand->SetVPosEnd(CVector(plan.x, plan.y, vEnd.z));
    pStand->SetVPosAng(CVector());
    pStand->SetStepKey(strStepKey);

    // The brackets on this pile, each once.
    for (const CMapStringToPtr::CPair* q = m_pTempObj->m_mapPeaceBracketTMidPile.PGetFirstAssoc(); q;
         q = m_pTempObj->m_mapPeaceBracketTMidPile.PGetNextAssoc(q))
    {
      CKsarPeaceBracket_TMidPile* pBracket = m_pTempObj->GetDataMidPile_PeaceBracket(q->key);
      // The bracket keys are checked too, because a bracket may have become a stand without its
      // pile.
      if (!pBracket || pBracket->GetKeyDataMidPile() != strPileKey || IsExistStand(q->key))
        continue;
      pBracket->SetTempObj(m_pTempObj);
      CKsarDanmyunStand* pB9 = AddDanmyunStand(-1);
      pB9->SetKey(q->key);
      // A bracket refers to itself as its stand, whereas a pile refers to its strut.
      pB9->SetStandKey(q->key);
      pB9->SetType(static_cast<LONG>(EDanmyunStandType::PeaceBracket));
      // Only the plan position of a bracket is kept; both its levels are written as 0.
      pB9->SetVPosStt(CVector(pBracket->GetPositionStt().x, pBracket->GetPositionStt().y, 0.0));
      pB9->SetVPosEnd(CVector(pBracket->GetPositionEnd().x, pBracket->GetPositionEnd().y, 0.0));
    }
  }
}
