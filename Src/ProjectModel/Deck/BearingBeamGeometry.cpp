// A bearing beam's geometry: its sideways direction, the offsets of its edges by cardinal point, its
// plan rectangle, the crossing of a segment with it and its local frame.
#include "Deck/KsarBearingBeam.h"

#include "Deck/DeckCatalogue.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"

#include "Plane/LineMatch.h"
#include "Space/Planes.h"

CVector CKsarBearingBeam::GetVDir() const
{
  if (m_d.m_bOnWall)
  {
    const CKsarObj* pSite = GetTempObj();
    const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(m_d.m_strKeyRetWall) : nullptr;
    return pWall ? pWall->GetVDirExcave() : CVector();
  }
  const CVector d = (m_d.m_vLine1End - m_d.m_vLine1Stt).Normalized();
  return CVector(-d.y, d.x, 0.0);
}

double CKsarBearingBeam::GetDoubleOffset() const
{
  const CDBMatBeam* pPile = GetSelectedLMidPileBeam(GetTempObj());
  return pPile ? pPile->m_dH * 0.0005 : 0.0;
}

double CKsarBearingBeam::GetLeftOffsetByCardinal() const
{
  const CDBMatBeam* pBeam = GetBeam();
  const double B = pBeam ? pBeam->m_dB * kMPerMm : 0.0;
  switch (GetBeamCardinalPoint())
  {
  case 2: case 5: case 8: return B * 0.5;
  case 3: case 6: case 9: return B;
  default: return 0.0;
  }
}

double CKsarBearingBeam::GetRightOffsetByCardinal() const
{
  const CDBMatBeam* pBeam = GetBeam();
  const double B = pBeam ? pBeam->m_dB * kMPerMm : 0.0;
  switch (GetBeamCardinalPoint())
  {
  case 1: case 4: case 7: return B;
  case 2: case 5: case 8: return B * 0.5;
  default: return 0.0;
  }
}

void CKsarBearingBeam::GetRectangle(CVectorArray& arr) const
{
  arr.RemoveAll();
  CVector S;
  CVector E;
  if (!GetBeamPosStt(S) || !GetBeamPosEnd(E))
    return;
  const CVector d = GetBeamDirStt();
  const CVector n(-d.y, d.x, 0.0);
  double dLeft = 0.0;
  double dRight = 0.0;
  if (m_d.m_bDouble)
  {
    const CDBMatBeam* pBeam = GetBeam();
    dLeft = dRight = GetDoubleOffset() + (pBeam ? pBeam->m_dB * kMPerMm : 0.0);
  }
  else
  {
    dLeft = GetLeftOffsetByCardinal();
    dRight = GetRightOffsetByCardinal();
  }
  arr.Add(S + n * dLeft);
  arr.Add(E + n * dLeft);
  arr.Add(E - n * dRight);
  arr.Add(S - n * dRight);
}

int CKsarBearingBeam::GetCrossRectBearingWithSeg(CVector& vOut, const CVector& a, const CVector& b) const
{
  CVectorArray rect;
  GetRectangle(rect);
  const INT_PTR n = rect.GetSize();
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CVector& P = rect[i];
    const CVector& Q = rect[(i + 1) % n];
    CDPoint x;
    if (!GetXyMatchSegAndSeg(P, Q, a, b, &x, 0.001))
      continue;
    const CVector u = (Q - P).Normalized();
    CVector vLifted;
    if (GetXyzMatchLineAndPlane(CVector(x.x, x.y, 0.0), u, P, u, vLifted))
    {
      vOut = vLifted;
      return 1;
    }
  }
  return 0;
}

void CKsarBearingBeam::GetDistDataAxisFrStt(CVector& vOut, const CVector& p) const
{
  CVector S;
  GetBeamPosStt(S);
  CVector d = GetBeamDirStt();
  // A beam without direction has no frame of its own; the x axis keeps the answer defined.
  if (d.IsZero())
    d = CVector(1.0, 0.0, 0.0);
  // Solve x·d + y·(-d.y, d.x, 0) + z·(0, 0, 1) = p - S in plan, then z from the remainder.
  const CVector r = p - S;
  const double det = d.x * d.x + d.y * d.y;
  if (det == 0.0)
  {
    // A vertical beam: along it is z, across it the plan x and y.
    vOut = CVector(r.z / d.z, r.y, r.x);
    return;
  }
  const double x = (r.x * d.x + r.y * d.y) / det;
  const double y = (-r.x * d.y + r.y * d.x) / det;
  vOut = CVector(x, y, r.z - x * d.z);
}
