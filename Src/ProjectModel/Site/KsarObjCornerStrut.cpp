// CKsarObj: buckling length of a corner strut from the stiffeners and middle piles that divide it,
// and the mapping from a design section to the number of its first analysed side.
#include "Site/KsarObj.h"

#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Member/SmartContainers.h"
#include "Plane/LineMatch.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/StandMember.h"
#include "Section/StrutBuckling.h"
#include "Sections/DBMatBeam.h"
#include "Space/LinesAndSegments.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarWale.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"

#include <cmath>

namespace
{
// The comparison is strict: a foot 0.99 m away divides the strut, one at exactly 1.0 m does not.
constexpr double kNearAxis = 1.0; // a post divides the strut when its foot lies this close (m)

// The distance from S of the foot of p on the strut's axis, when p lies near the axis.
void AddPostOnAxis(const CVector& p, const CVector& vS, const CVector& vU, CDoubleArray& out)
{
  const CVector vF = GetXyzPerpendicularFoot(p, vS, vU);
  if ((p - vF).GetLength() < kNearAxis)
    out.Add((vF - vS).GetLength());
}
} // namespace

// Collects, in metres from the strut's start, the places where stiffeners and piles divide it,
// then leaves the length and the formula text to GetCornerStrutLength. When the step, strut, wale
// or an end position is not found the result is 0.0 and strFormula keeps what the caller had in
// it.
double CKsarObj::GetLengthConerStrut(const CString& strStepKey, const CString& strStrutKey, CString& strFormula,
                                     int bStrong, int /*nUnused*/) const
{
  const CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  const CKsarStrut* pStrut = pStep ? pStep->GetDataStrut(strStrutKey) : nullptr;
  if (!pStrut)
    return 0.0;
  const CKsarWale* pWale = GetWaleOfStrut(this, pStep, pStrut);
  if (!pWale)
    return 0.0;
  CVector vS, vE;
  if (!pStrut->GetBeamPosStt(vS) || !pStrut->GetBeamPosEnd(vE))
    return 0.0;

  SCornerStrutInput in;
  const CKsarRetainingWall* pWall1 = GetRetainingWall(pStrut->GetKeyDataRWall1());
  const CKsarRetainingWall* pWall2 = GetRetainingWall(pStrut->GetKeyDataRWall2());
  // Catalogue sizes are in millimetres while positions are in metres, so the widths and the wale
  // depth are converted before they share one input. A missing wall counts as zero width.
  in.dW1 = pWall1 ? pWall1->GetWidthSidePile(1) * kMPerMm : 0.0;
  in.dW2 = pWall2 ? pWall2->GetWidthSidePile(1) * kMPerMm : 0.0;
  in.dH = pWale->GetDBMatBeam()->m_dH * kMPerMm;
  in.dL = (vE - vS).GetLength();
  const CVector vDir = vE - vS;
  // A strut of zero length keeps the zero vector as its direction, which avoids dividing by zero.
  const CVector vU = in.dL == 0.0 ? vDir : vDir * (1.0 / in.dL);

  // A horizontal stiffener is a line, so it divides the strut where the two segments cross in
  // plan; the distance to the crossing is likewise taken in plan.
  for (CKsarHStiffner& st : SmartItems<CKsarHStiffner>(pStep->m_mapHStiffner))
  {
    CVector a, b;
    CDPoint x;
    if (st.GetBeamPosStt(a) && st.GetBeamPosEnd(b) &&
        GetXyMatchSegAndSeg(CDPoint(a.x, a.y), CDPoint(b.x, b.y), CDPoint(vS.x, vS.y), CDPoint(vE.x, vE.y), &x, 0.001))
      in.arrHStiff.Add(std::hypot(x.x - vS.x, x.y - vS.y));
  }
  // A vertical stiffener is reduced to its start point, projected on the strut axis. Stiffeners
  // come from this construction step, the middle piles below from the whole site.
  for (CKsarVStiffner& st : SmartItems<CKsarVStiffner>(pStep->m_mapVStiffner))
  {
    CVector a;
    if (st.GetBeamPosStt(a))
      AddPostOnAxis(a, vS, vU, in.arrVStiff);
  }
  for (CKsarTMidPile& pile : SmartItems<CKsarTMidPile>(m_mapTMidPile))
  {
    CVector a, b;
    // Both ends must be known for the pile to count, though just the start point is projected.
    if (pile.GetBeamPosStt(a) && pile.GetBeamPosEnd(b))
      AddPostOnAxis(a, vS, vU, in.arrMidPile);
  }
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(m_mapLinning))
  {
    if (deck.IsUse() < 0)
      continue;
    for (CKsarLMidPile& pile : SmartItems<CKsarLMidPile>(deck.GetMapMidPile()))
    {
      CVector a;
      if (pile.GetBeamPosStt(a))
        AddPostOnAxis(a, vS, vU, in.arrDeckPile);
    }
  }
  return GetCornerStrutLength(in, bStrong, strFormula);
}

// Analysed sides are numbered from 0 through all design sections in order. With 2, 0 and 1
// analysed sides in sections 0, 1 and 2, section 0 gives 0, section 1 gives -1 and section 2 gives
// 2.
LONG CKsarObj::GetAnalysisIndexOfDesignSec(LONG nSec) const
{
  if (nSec < 0 || nSec >= GetDesignSecSize())
    return -1;
  LONG nCount = 0;
  for (LONG i = 0; i <= nSec; ++i)
  {
    const CKsarMapSoilAnalysis* pSection = GetDesingSec(i);
    const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    for (INT_PTR k = 0; pDanmyun && k < pDanmyun->GetAnalysisSoilInfoSize(); ++k)
    {
      // Sides that are not analysed take no number, so they must not advance the count.
      if (!pDanmyun->GetAnalysisSoilInfo(static_cast<LONG>(k))->m_bAnalysis)
        continue;
      if (i == nSec)
        return nCount;
      ++nCount;
    }
  }
  return -1;
}

// Tells whether P lies at an end of AB within dTolerance, and hands back the nearer end. ptEnd is
// written on success alone; B wins when both ends are equally far.
int CKsarObj::IsCrossSectionStand(const CDPoint& P, const CDPoint& A, const CDPoint& B, CDPoint& ptEnd,
                                  double dTolerance) const
{
  const double f = (A - P).GetLength();
  const double g = (B - P).GetLength();
  if (f > dTolerance && g > dTolerance)
    return 0;
  const CDPoint near = f < g ? A : B;
  const CDPoint dir = B - A;
  CDPoint x;
  if (!GetXyMatchLineAndLine(P, dir.GetRotateCCW90(), A, dir, &x) || (P - x).GetLength() > dTolerance)
    return 0;
  ptEnd = near;
  return 1;
}

// Splits the offset from the wall's first point into a part along the wall and a part across it,
// ignoring height. For a wall from (0,0) to (10,0), the point (4,0.3) gives 4 along and 0.3 across
// and is a hit; (4,0.5) and (10.1,0) are not.
int CKsarObj::IsStickPointAtRetain(const CVector& vPoint) const
{
  constexpr double kAcross = 0.5; // m
  for (const CKsarRetainingWall& wall : SmartItems<const CKsarRetainingWall>(m_mapRetainingWall))
  {
    const CVector a = wall.GetIPUpper(1);
    const CVector b = wall.GetIPUpper(0);
    const CDPoint ab(b.x - a.x, b.y - a.y);
    const double dLength = ab.GetLength();
    const CDPoint ap(vPoint.x - a.x, vPoint.y - a.y);
    const CDPoint u = ab.GetUnitVector();
    const double dAlong = ap.x * u.x + ap.y * u.y;
    const double dAcross = std::fabs(ap.x * u.y - ap.y * u.x);
    if (dAlong >= 0.0 && dAlong <= dLength && dAcross < kAcross)
      return 1;
  }
  return 0;
}

// The scale grows in steps with the number of walls, upper bounds included: 10 walls give 1.0, 11
// give 1.5 and 41 give 3.0.
double CKsarObj::GetKeyPlanScale() const
{
  const INT_PTR n = m_mapRetainingWall.GetCount();
  if (n <= 10)
    return 1.0;
  if (n <= 20)
    return 1.5;
  if (n <= 30)
    return 2.0;
  if (n <= 40)
    return 2.5;
  return 3.0;
}
