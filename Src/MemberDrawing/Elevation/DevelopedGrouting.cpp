#include "Elevation/DevelopedGrouting.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"

#include "Earthwork/KsarGrouting.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"
#include "Plane/LineMatch.h"

#include <algorithm>
#include <cmath>

namespace KsarDraw
{

namespace
{

// Stations closer than this (mm) are one.
constexpr double kSameStationTol = 1e-10;

// The wall line of the zone's wall: its upper start, its direction and normal, and its offset.
struct CWallFrame
{
  CDPoint S;
  CDPoint u;
  CDPoint n;
  double dOffset = 0.0;
};

// The signed station (mm) of a boundary point: its foot on the wall line, behind the start negative.
double StationOf(const CWallFrame& f, const CVector& P)
{
  const CDPoint p(P.x, P.y);
  CDPoint F;
  if (!GetXyMatchLineAndLine(f.S, f.u, p, f.n, &F))
    F = p;
  const double d = kMmPerM * (F - f.S).GetLength();
  const CDPoint dir = UnitOrRaw(f.S, F);
  const bool bAhead = std::fabs(dir.x - f.u.x) <= kSmallTol && std::fabs(dir.y - f.u.y) <= kSmallTol;
  return f.dOffset + (bAhead ? d : -d);
}

// The row as developed points (station, level) in stored order.
CDPointArray DevelopRow(const CWallFrame& f, const CVectorArray& row)
{
  CDPointArray out;
  for (INT_PTR i = 0; i < row.GetSize(); ++i)
    out.Add(CDPoint(StationOf(f, row[i]), kMmPerM * row[i].z));
  return out;
}

// The boundary at each station: the first segment of the row the vertical there meets.
CDPointArray BoundaryAt(const CDPointArray& row, const std::vector<double>& stations)
{
  CDPointArray out;
  for (const double s : stations)
  {
    CDPoint hit;
    if (CKsarDataStd::IsMeetArrayPointAtPoint(row, CDPoint(s, 0.0), CDPoint(0.0, 1.0), hit))
      out.Add(hit);
  }
  return out;
}

} // namespace

std::optional<CDevelopedZone> DevelopZone(const CKsarObj& site, const CStringArray& keys,
                                          const CKsarGrouting& zone, bool bEndsOnly)
{
  CDevelopedZone out;
  CWallFrame frame;
  double dOffset = 0.0;
  for (INT_PTR i = 0; i < keys.GetSize() && !out.pWall; ++i)
  {
    const CKsarRetainingWall* pWall = site.GetRetainingWall(keys[i]);
    if (!pWall)
      continue;
    if (keys[i] == zone.GetKeyRWall())
    {
      out.pWall = pWall;
      const CVector S = pWall->GetIPUpper(1);
      const CVector E = pWall->GetIPUpper(0);
      frame.S = CDPoint(S.x, S.y);
      const CDPoint d(E.x - S.x, E.y - S.y);
      frame.u = d.GetLength() > 0.0 ? d.GetUnitVector() : CDPoint(0.0, 0.0);
      frame.n = frame.u.GetRotateCCW90();
      frame.dOffset = out.dOffset = dOffset;
    }
    else
      dOffset += kMmPerM * pWall->GetLength(1);
  }
  if (!out.pWall)
    return std::nullopt;
  const CVectorArray upperRow = zone.GetVecArrayUpper();
  const CVectorArray lowerRow = zone.GetVecArrayLower();
  const CDPointArray upper = DevelopRow(frame, upperRow);
  const CDPointArray lower = DevelopRow(frame, lowerRow);
  std::vector<double> stations;
  auto add = [&](const CDPointArray& row)
  {
    for (INT_PTR i = 0; i < row.GetSize(); ++i)
    {
      if (bEndsOnly && i != 0 && i != row.GetSize() - 1)
        continue;
      const double s = row[i].x;
      if (std::none_of(stations.begin(), stations.end(),
                       [&](double t) { return std::fabs(s - t) < kSameStationTol; }))
        stations.push_back(s);
    }
  };
  add(upper);
  add(lower);
  std::sort(stations.begin(), stations.end());
  out.upper = BoundaryAt(upper, stations);
  out.lower = BoundaryAt(lower, stations);
  if (out.upper.GetSize() == 0 || out.upper.GetSize() != out.lower.GetSize())
    return std::nullopt;
  return out;
}

} // namespace KsarDraw
