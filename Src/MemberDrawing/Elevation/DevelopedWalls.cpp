/*
 * Lays the walls of a key list end to end and turns model points in metres into drawing points in
 * millimetres. The constructor fixes each wall's offset once, and the point functions only add to
 * it.
 */
#include "Elevation/DevelopedWalls.h"

#include "Entry/DrawUnits.h"

#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include <cmath>

namespace KsarDraw
{

double CDevelopedWall::Dist(const CVector& v) const
{
  // A distance has no sign, so a point lying before U1 still gets a positive x.
  return kMmPerM * std::hypot(v.x - U1.x, v.y - U1.y);
}

CDPoint CDevelopedWall::Point(const CVector& v) const
{
  return CDPoint(X(v), v.z * kMmPerM);
}

CDPoint CDevelopedWall::Point(const CDPoint& p) const
{
  return CDPoint(dOffset + kMmPerM * p.x, kMmPerM * p.y);
}

CDevelopedWalls::CDevelopedWalls(const CKsarObj& site, const CStringArray& keys)
{
  double dOffset = 0.0;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    CKsarRetainingWall* pWall = site.GetRetainingWall(keys[i]);
    if (!pWall)
      continue;
    CDevelopedWall w;
    w.strKey = keys[i];
    w.nKeyIndex = i;
    w.pWall = pWall;
    w.dOffset = dOffset;
    w.dLength = pWall->GetLength(1) * kMmPerM;
    w.U1 = pWall->GetIPUpper(1);
    w.U0 = pWall->GetIPUpper(0);
    w.L1 = pWall->GetIPLower(1);
    w.L0 = pWall->GetIPLower(0);
    m_walls.push_back(w);
    // Walls of 12 m and 8 m get the offsets 0 and 12000, and the total becomes 20000.
    dOffset += w.dLength;
  }
}

double CDevelopedWalls::GetTotalLength() const
{
  return m_walls.empty() ? 0.0 : m_walls.back().dOffset + m_walls.back().dLength;
}

double GroupTopLevel(const CKsarObj& site, double dELMaxSoilGroup, LONG nGroup)
{
  return dELMaxSoilGroup != 0.0 ? dELMaxSoilGroup : site.GetELMaxSoilGroup(nGroup, 1);
}

} // namespace KsarDraw
