// CKsarDanmyun: the main girders and deck middle piles of a deck that the section line cuts, written
// into the section's deck record of that deck.
#include "Section/KsarDanmyun.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Member/SmartContainers.h"
#include "Plane/LineMatch.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Space/LinesAndSegments.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace
{
constexpr double kSegTolerance = 0.001;
constexpr double kEqualDistance = 1e-5;

CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// Distance of the point from its foot on the line through A along the unit direction U.
double DistToLine(const CVector& p, const CVector& a, const CVector& u)
{
  return (p - GetXyzPerpendicularFoot(p, a, u)).GetLength();
}

// One bearing beam crossed by the cut: its beam ends, the crossing, its plan direction and the
// level of the beam at the crossing.
struct CutBearing
{
  CVector a, b;
  CDPoint x;
  CDPoint dir;
  double z = 0.0;
  double dHalfWidth = 0.0; // half the beam's flange (m)
};

// Whether the girder from gs to ge rests on the bearing beam: it meets the beam's axis, or ends on
// its flange (a girder laid to the beam's reference line at one of its edges stops short of the axis).
bool RestsOn(const CVector& gs, const CVector& ge, const CutBearing& bearing)
{
  CDPoint u = Plan(ge) - Plan(gs);
  u = u.GetLength() > 0.0 ? u.GetUnitVector() * bearing.dHalfWidth : u;
  return GetXyMatchSegAndSeg(Plan(gs) - u, Plan(ge) + u, Plan(bearing.a), Plan(bearing.b), nullptr,
                             kSegTolerance);
}

bool CutBearingBeam(const CKsarBearingBeam* pBeam, const CDPoint& p1, const CDPoint& p2, CutBearing& out)
{
  if (!pBeam || !pBeam->GetBeamPosStt(out.a) || !pBeam->GetBeamPosEnd(out.b))
    return false;
  const CDBMatBeam* pSection = pBeam->GetBeam();
  out.dHalfWidth = pSection ? pSection->m_dB * 0.5 * kMPerMm : 0.0;
  if (!GetXyMatchSegAndSeg(p1, p2, Plan(out.a), Plan(out.b), &out.x, kSegTolerance))
    return false;
  out.dir = (Plan(out.b) - Plan(out.a)).GetUnitVector();
  const double dLen = (Plan(out.a) - Plan(out.b)).GetLength();
  // A beam without plan length keeps the level of its start.
  out.z = dLen > 0.0 ? out.a.z + (out.b.z - out.a.z) * (Plan(out.a) - out.x).GetLength() / dLen : out.a.z;
  return true;
}
} // namespace

void CKsarDanmyun::GetCrossSectionMidPile(const CString& strDeckKey, const CVector& vP1, const CVector& vP2)
{
  const CKsarLinning* pDeck = m_pTempObj ? m_pTempObj->GetLining(strDeckKey) : nullptr;
  CKsarDanmyunRegularLinning* pRec = GetRegularLinning(strDeckKey);
  if (!pDeck || !pRec)
    return;
  pRec->m_arrMidPileKey.RemoveAll();
  pRec->m_arrMidPilePos.RemoveAll();
  pRec->m_arrMidPileKey2.RemoveAll();
  const CDPoint p1 = Plan(vP1);
  const CDPoint p2 = Plan(vP2);
  const CDPoint u = (p2 - p1).GetUnitVector();
  const CVector u3(u.x, u.y, 0.0);
  for (INT_PTR k = 0; k < pRec->m_arrText2.GetSize(); ++k)
  {
    const CString strBearing = pRec->m_arrText2[k];
    CKsarBearingBeam* pBeam = pDeck->GetBearing(strBearing);
    if (!pBeam)
      continue;
    const CDPoint s = pBeam->GetPosPlanStt();
    const CDPoint e = pBeam->GetPosPlanEnd();
    const CKsarLMidPile* pBest = nullptr;
    double dBest = std::numeric_limits<double>::infinity();
    for (CKsarLMidPile& pile : SmartItems<CKsarLMidPile>(pDeck->GetMapMidPile()))
    {
      CVector v;
      if (!pile.GetBeamPosStt(v) ||
          !GetXyMatchSegAndSeg(Plan(v) - u, Plan(v) + u, s, e, nullptr, kSegTolerance))
        continue;
      const double d = DistToLine(pile.GetPositionStt(), vP1, u3);
      if (d <= dBest)
      {
        dBest = d;
        pBest = &pile;
      }
    }
    if (!pBest)
      continue;
    pBeam->SetKeyLMidPile(pBest->GetKey());
    if (GetXyMatchSegAndSeg(p1, p2, s, e, nullptr, kSegTolerance))
    {
      pRec->m_arrMidPileKey.Add(pBest->GetKey());
      pRec->m_arrMidPilePos.Add(pBest->GetPositionStt());
      pRec->m_arrMidPileKey2.Add(strBearing);
    }
  }
}

void CKsarDanmyun::GetCrossSectionMainGrider(const CString& strDeckKey, const CVector& vP1,
                                             const CVector& vP2)
{
  const CKsarLinning* pDeck = m_pTempObj ? m_pTempObj->GetLining(strDeckKey) : nullptr;
  CKsarDanmyunRegularLinning* pRec = GetRegularLinning(strDeckKey);
  if (!pDeck || !pRec)
    return;
  const CDPoint p1 = Plan(vP1);
  const CDPoint p2 = Plan(vP2);
  const CVector uCut = (vP2 - vP1).GetLength() > 0.0 ? (vP2 - vP1) / (vP2 - vP1).GetLength() : CVector();
  const INT_PTR n = pRec->m_arrText2.GetSize();
  std::vector<std::pair<INT_PTR, INT_PTR>> handled;
  const auto isHandled = [&](INT_PTR j, INT_PTR i)
  {
    for (const auto& h : handled)
      if ((h.first == j && h.second == i) || (h.first == i && h.second == j))
        return true;
    return false;
  };
  for (INT_PTR j = 0; j < n; ++j)
  {
    for (INT_PTR i = 0; i < n; ++i)
    {
      CutBearing bj, bi;
      if (i == j || !CutBearingBeam(pDeck->GetBearing(pRec->m_arrText2[j]), p1, p2, bj) ||
          !CutBearingBeam(pDeck->GetBearing(pRec->m_arrText2[i]), p1, p2, bi) || isHandled(j, i))
        continue;
      std::vector<const CKsarMainGirder*> candidates;
      std::vector<double> distances;
      for (CKsarMainGirder& girder : SmartItems<CKsarMainGirder>(pDeck->GetMapMainGirder()))
      {
        CVector gs, ge;
        if (!girder.GetBeamPosStt(gs) || !girder.GetBeamPosEnd(ge) || !RestsOn(gs, ge, bj) ||
            !RestsOn(gs, ge, bi))
          continue;
        candidates.push_back(&girder);
        distances.push_back(DistToLine(girder.GetPositionStt(), vP1, uCut));
      }
      if (candidates.empty())
        continue;
      handled.emplace_back(j, i);
      double dMin = distances[0];
      for (double d : distances)
        dMin = std::min(dMin, d);
      std::size_t c = 0;
      while (std::fabs(distances[c] - dMin) > kEqualDistance)
        ++c;
      const CKsarMainGirder* pGirder = candidates[c];
      // Bearing points of the pair; a record without them gives no support points.
      if (j >= pRec->m_arrPoint1.GetSize() || i >= pRec->m_arrPoint1.GetSize())
        continue;
      const CDBMatBeam* pBeam = pGirder->GetBeam();
      const double dHalf = pBeam ? pBeam->m_dH * 0.5 * kMPerMm : 0.0;
      const CDPoint qj = Plan(pRec->m_arrPoint1[j]);
      const CDPoint qi = Plan(pRec->m_arrPoint1[i]);
      const CDPoint gs = Plan(pGirder->GetPositionStt());
      const CDPoint ge = Plan(pGirder->GetPositionEnd());
      const bool bStartJ = (qj - gs).GetLength() < (qi - gs).GetLength();
      const CutBearing& first = bStartJ ? bj : bi;
      const CutBearing& second = bStartJ ? bi : bj;
      const CDPoint along = (qi - qj).GetUnitVector();
      CDPoint x1, x2;
      if (!GetXyMatchLineAndLine(qj, along, gs, first.dir, &x1) ||
          !GetXyMatchLineAndLine(qj, along, ge, second.dir, &x2))
        continue;
      pRec->m_arrMainGirderKey.Add(pGirder->GetKey());
      pRec->m_arrMainGirderStt.Add(CVector(x1.x, x1.y, first.z + dHalf));
      pRec->m_arrMainGirderEnd.Add(CVector(x2.x, x2.y, second.z + dHalf));
    }
  }
}
