// The station geometry between two wall lines: near and far ends, the bisector of two walls, the
// search for the stretch where two walls face each other, the shift onto the wales and the corner
// clearance of a skew strut.
#include "Root/KsarDataStd.h"

#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Space/LinesAndSegments.h"
#include "Space/Planes.h"
#include "Values/TwVector.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kHalfMM = 0.0005; // half of a catalogue dimension (mm) in metres

// Angle (radians, 0 to pi) from a to b about the unit axis of a x b.
double AngleAbout(const CVector& a, const CVector& b)
{
  return a.AngleCosSinTo(b, a.Cross(b).Normalized()).GetAngleInRadians();
}

// Number of steps that carries the station from s past the farthest wall end ahead of it, with a
// margin: a station beyond every end cuts neither wall, so the search ends there.
LONG StationBound(const CVector& s, const CVector& d, double dStep, const CTwVector& a, const CTwVector& b)
{
  double dFar = 0.0;
  for (const CVector& v : {a.m_v1, a.m_v2, b.m_v1, b.m_v2})
    dFar = std::max(dFar, (v - s).Dot(d));
  return static_cast<LONG>(std::ceil(dFar / dStep)) + 2;
}

// Both marches from s along d: the first station cutting both lines, then the first station past
// it that does not. FALSE, lines unchanged, when no station within the bound cuts both.
BOOL MarchStations(CVector s, const CVector& d, double dStep, double dTol, CTwVector& line1, CTwVector& line2)
{
  const LONG nBound = StationBound(s, d, dStep, line1, line2);
  CVector P1;
  CVector Q1;
  LONG i = 0;
  for (; i <= nBound; ++i)
  {
    const BOOL b1 = GetXyzMatchSegAndPlane(s, d, line1.m_v1, line1.m_v2, P1, dTol);
    const BOOL b2 = GetXyzMatchSegAndPlane(s, d, line2.m_v1, line2.m_v2, Q1, dTol);
    if (b1 && b2)
      break;
    s = s + d * dStep;
  }
  if (i > nBound)
    return FALSE;
  CVector P2 = P1;
  CVector Q2 = Q1;
  for (; i <= nBound + 1; ++i)
  {
    const BOOL b1 = GetXyzMatchSegAndPlane(s, d, line1.m_v1, line1.m_v2, P2, dTol);
    const BOOL b2 = GetXyzMatchSegAndPlane(s, d, line2.m_v1, line2.m_v2, Q2, dTol);
    if (!(b1 && b2))
      break;
    s = s + d * dStep;
  }
  line1 = CTwVector(P1, P2);
  line2 = CTwVector(Q1, Q2);
  return TRUE;
}

} // namespace

CVector CKsarDataStd::GetNearPosAtCrossPos(const CVector& vCross, const CVector& vA, const CVector& vB)
{
  return (vA - vCross).GetLength() < (vB - vCross).GetLength() ? vA : vB;
}

CVector CKsarDataStd::GetFarPosAtCrossPos(const CVector& vCross, const CVector& vA, const CVector& vB)
{
  return (vA - vCross).GetLength() > (vB - vCross).GetLength() ? vA : vB;
}

CVector CKsarDataStd::GetBetweenVector(const CVector& a1, const CVector& a2, const CVector& b1,
                                       const CVector& b2)
{
  // The point of line a nearest to line b; parallel lines have none, and then a1 serves.
  CVector c = a1;
  CVector onB;
  GetXyzNearestLineAndLine(a1, a2 - a1, b1, b2 - b1, c, onB);
  const CVector r1 = (GetFarPosAtCrossPos(c, a1, a2) - GetNearPosAtCrossPos(c, a1, a2)).Normalized();
  const CVector r2 = (GetFarPosAtCrossPos(c, b1, b2) - GetNearPosAtCrossPos(c, b1, b2)).Normalized();
  const CVector axis = r1.Cross(r2).Normalized();
  const double dHalf = AngleAbout(r1, r2) * 0.5;
  return r1.GetRotateByAxis(CVector(), axis, CDPoint(std::cos(dHalf), std::sin(dHalf)));
}

BOOL CKsarDataStd::SetStationNotParaller(double dStep, CTwVector& line1, CTwVector& line2, int bFromStt)
{
  if (!(dStep > 0.0))
    return FALSE;
  const CVector& S1 = line1.m_v1;
  const CVector& E1 = line1.m_v2;
  CVector w;
  CVector onLine2;
  if (!GetXyzNearestLineAndLine(S1, E1 - S1, line2.m_v1, line2.m_v2 - line2.m_v1, w, onLine2))
    return FALSE;
  CVector d = GetBetweenVector(S1, E1, line2.m_v1, line2.m_v2);
  if ((w - S1).GetLength() > (w - E1).GetLength())
    d = d * -1.0;
  if (!bFromStt)
    d = d * -1.0;
  if (d.IsZero())
    return FALSE;
  const CVector s = GetXyzPerpendicularFoot(bFromStt ? S1 : E1, w, d);
  return MarchStations(s, d, dStep, 1e-5, line1, line2);
}

BOOL CKsarDataStd::SetStationParaller(double dStep, CTwVector& line1, CTwVector& line2, int bFromStt)
{
  if (!(dStep > 0.0))
    return FALSE;
  CVector d = (line1.m_v2 - line1.m_v1).Normalized();
  if (d.IsZero())
    return FALSE;
  if (!bFromStt)
    d = d * -1.0;
  return MarchStations(bFromStt ? line1.m_v1 : line1.m_v2, d, dStep, 0.0, line1, line2);
}

void CKsarDataStd::SetRePosByWale(LONG nTempObj, const CString& strStepKey, const CString& strWaleKey1,
                                  const CString& strWaleKey2, CTwVector& line1, CTwVector& line2) const
{
  const CKsarObj* pTempObj = GetTempObj(nTempObj);
  const CKsarSppStep* pStep = pTempObj ? pTempObj->GetDataSppStepKey(strStepKey) : nullptr;
  const CKsarWale* pWale1 = pStep ? pStep->GetWale(strWaleKey1) : nullptr;
  const CKsarWale* pWale2 = pStep ? pStep->GetWale(strWaleKey2) : nullptr;
  const CKsarRetainingWall* pWall1 = pWale1 ? pTempObj->GetRetainingWall(pWale1->GetKeyRWall()) : nullptr;
  const CKsarRetainingWall* pWall2 = pWale2 ? pTempObj->GetRetainingWall(pWale2->GetKeyRWall()) : nullptr;
  if (!pWall1 || !pWall2)
    return;
  double h1 = pWale1->GetDBMatBeam()->m_dH * kHalfMM;
  double h2 = pWale2->GetDBMatBeam()->m_dH * kHalfMM;
  if (pTempObj->GetStandTypeBase() == 0)
  {
    h1 += pWale1->GetDistStt().y;
    h2 += pWale2->GetDistStt().y;
  }
  const CVector m1 = pWall1->GetVDirExcave() * h1;
  const CVector m2 = pWall2->GetVDirExcave() * h2;
  line1 = CTwVector(line1.m_v1 + m1, line1.m_v2 + m1);
  line2 = CTwVector(line2.m_v1 + m2, line2.m_v2 + m2);
}

double CKsarDataStd::GetOffsetOfOverlapStrut(LONG nIdxDB, const CVector& vDirA, const CVector& vDirB) const
{
  const CKsarDBDefault* pDB = m_pDBDataStd ? m_pDBDataStd->m_pDBDefault.get() : nullptr;
  const CKsarDBStrut* pStrut = pDB ? pDB->GetStrut(nIdxDB) : nullptr;
  const CDBMatBeam* pBeam = pStrut ? pStrut->GetBeam(0) : nullptr;
  if (!pBeam)
    return 0.0;
  const double dSin = std::sin(AngleAbout(vDirA, vDirB));
  // Parallel directions have no corner to clear.
  return dSin > 1e-12 ? pBeam->m_dB * kHalfMM / dSin : 0.0;
}
