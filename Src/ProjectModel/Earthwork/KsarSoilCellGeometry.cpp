// The soil cell against a cut line: the area above it, the length inside the cell and the point test.
#include "Earthwork/KsarSoilCell.h"

#include "Earthwork/EarthworkRound.h"

#include "Plane/LineMatch.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Tolerance in mm for each axis, not a distance: ImportCellLine takes two points as one when x and
// y each differ by no more than this.
constexpr double kSamePoint = 0.00001;

CDPoint RoundPt(const CDPoint& p)
{
  return CDPoint(EarthworkRound(p.x, 3), EarthworkRound(p.y, 3));
}

CDRect RoundRect(const CDRect& r)
{
  return CDRect(EarthworkRound(r.left, 3), EarthworkRound(r.top, 3), EarthworkRound(r.right, 3),
                EarthworkRound(r.bottom, 3));
}

// Part of segment a–b inside the closed rectangle (Liang-Barsky); false when none.
bool ClipToRect(const CDRect& r, CDPoint& a, CDPoint& b)
{
  double t0 = 0.0;
  double t1 = 1.0;
  const CDPoint d = b - a;
  // The sides come in the order left, right, bottom, top. A negative p means the segment enters
  // across that side and may raise t0; a positive p means it leaves and may lower t1. For a
  // rectangle 0..10 both ways and a segment from (-5, 5) to (15, 5), left gives 0.25 and right
  // 0.75, so (0, 5) to (10, 5) remains.
  const double p[4] = {-d.x, d.x, -d.y, d.y};
  const double q[4] = {a.x - r.left, r.right - a.x, a.y - r.bottom, r.top - a.y};
  for (int i = 0; i < 4; ++i)
  {
    // A segment parallel to this side has no crossing to divide for: it is dropped when outside
    // the side and kept when it lies on it (q = 0).
    if (p[i] == 0.0)
    {
      if (q[i] < 0.0)
        return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1)
    return false;
  // The start is saved because a is overwritten before b is computed from it.
  const CDPoint a0 = a;
  a = a0 + d * t0;
  b = a0 + d * t1;
  return true;
}
} // namespace

double CKsarSoilCell::MyRound(double dValue, LONG nDecimals)
{
  return EarthworkRound(dValue, nDecimals);
}

CDRect CKsarSoilCell::OutputRect(const CDPointArray& line)
{
  if (line.GetSize() == 0)
    return CDRect();
  // Seeded with the first point, because a start from zeros would stretch the rectangle to the
  // origin.
  CDRect r(line[0].x, line[0].y, line[0].x, line[0].y);
  for (INT_PTR i = 1; i < line.GetSize(); ++i)
  {
    r.left = std::min(r.left, line[i].x);
    r.right = std::max(r.right, line[i].x);
    r.top = std::max(r.top, line[i].y);
    r.bottom = std::min(r.bottom, line[i].y);
  }
  return r;
}

int CKsarSoilCell::LineInCell(const CDPointArray& line) const
{
  const CDRect rl = OutputRect(line);
  const CDRect rc = ImportCDRect();
  // Touching decides the equal cases: for a cell from 0 to 100, a flat line at 0 gives
  // kLineBelowCell and one at 100 falls through to kLineAboveCell. The whole line is measured,
  // including parts beyond the cell's width.
  if (rc.bottom >= rl.top)
    return kLineBelowCell;
  if (rc.top > rl.bottom)
    return kLineThroughCell;
  return kLineAboveCell;
}

int CKsarSoilCell::GetCutLowerSoil_Width(const CDPointArray& line, CDPointArray& out) const
{
  const CDRect r = RoundRect(ImportCDRect());
  INT_PTR iLeft = -1;
  INT_PTR iRight = -1;
  CDPoint xLeft;
  CDPoint xRight;
  for (INT_PTR i = 0; i + 1 < line.GetSize(); ++i)
  {
    const CDPoint a = RoundPt(line[i]);
    const CDPoint b = RoundPt(line[i + 1]);
    CDPoint x;
    if (GetXyMatchSegAndLine(a, b, CDPoint(r.left, r.top), CDPoint(0, 1), &x))
    {
      iLeft = i;
      xLeft = x;
    }
    if (GetXyMatchSegAndLine(a, b, CDPoint(r.right, r.top), CDPoint(0, 1), &x))
    {
      iRight = i;
      xRight = x;
    }
  }
  if (iLeft < 0 || iRight < 0)
    return 0;
  out.Add(xLeft);
  // Takes the line's own points between the two crossings. For points at x = 0, 50, 100, 150 and a
  // cell from 20 to 120, iLeft is 0 and iRight is 2, so out gets 20, 50, 100, 120. With both
  // crossings in one segment nothing is added here.
  for (INT_PTR i = iLeft + 1; i <= iRight && iRight > iLeft; ++i)
    out.Add(line[i]);
  out.Add(xRight);
  return 1;
}

int CKsarSoilCell::PtInCell(const CDPoint& p) const
{
  const INT_PTR n = m_dArrPoint.GetSize();
  int nCount = 0;
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CDPoint& a = m_dArrPoint[i];
    const CDPoint& b = m_dArrPoint[(i + 1) % n];
    CDPoint x;
    const bool bHor = GetXyMatchSegAndLine(a, b, p, CDPoint(1, 0), &x) != FALSE;
    const bool bVer = GetXyMatchSegAndLine(a, b, p, CDPoint(0, 1), &x) != FALSE;
    // For a point inside, the horizontal line meets the left and right edges and the vertical one
    // the top and bottom, which makes four. A point straight above the cell reaches two.
    if (bHor != bVer)
      ++nCount;
  }
  return nCount == 4 ? 1 : 0;
}

void CKsarSoilCell::ImportCellLine(const CDPointArray& cut, CDPointArray& out) const
{
  out.RemoveAll();
  const CDRect r = ImportCDRect();
  std::vector<CDPoint> pts;
  auto cross = [&](const CDPoint& p0, const CDPoint& dir) {
    for (INT_PTR i = 0; i + 1 < cut.GetSize(); ++i)
    {
      CDPoint x;
      if (GetXyMatchSegAndLine(cut[i], cut[i + 1], p0, dir, &x))
        pts.push_back(x);
    }
  };
  cross(CDPoint(r.left, r.top), CDPoint(0, 1));
  for (INT_PTR i = 0; i + 1 < cut.GetSize(); ++i)
  {
    CDPoint x;
    // Crossings with top and bottom are needed because GetArea clamps heights between neighbouring
    // points. For a 100 x 100 cell and a line from (0, -50) to (100, 50), the point (50, 0) gives
    // 5000 + 3750 = 8750; without it the clamped strip would give 7500.
    if (GetXyMatchSegAndLine(cut[i], cut[i + 1], CDPoint(r.left, r.top), CDPoint(1, 0), &x))
      pts.push_back(x);
    if (GetXyMatchSegAndLine(cut[i], cut[i + 1], CDPoint(r.left, r.bottom), CDPoint(1, 0), &x))
      pts.push_back(x);
  }
  cross(CDPoint(r.right, r.top), CDPoint(0, 1));
  for (INT_PTR i = 0; i < cut.GetSize(); ++i)
    if (PtInCell(cut[i]))
      pts.push_back(cut[i]);
  std::vector<CDPoint> kept;
  for (const CDPoint& p : pts)
    if (std::none_of(kept.begin(), kept.end(), [&](const CDPoint& k) {
          return std::fabs(k.x - p.x) <= kSamePoint && std::fabs(k.y - p.y) <= kSamePoint;
        }))
      kept.push_back(p);
  std::stable_sort(kept.begin(), kept.end(), [](const CDPoint& a, const CDPoint& b) { return a.x < b.x; });
  for (const CDPoint& p : kept)
    out.Add(p);
}

double CKsarSoilCell::GetArea(const CDPointArray& line, int bSquareMetre) const
{
  CDPointArray cut;
  if (!GetCutLowerSoil_Width(line, cut))
    return 0.0;
  double dArea = 0.0;
  switch (LineInCell(line))
  {
  case kLineAboveCell:
    return 0.0;
  case kLineBelowCell:
    // The one-argument overload returns m², so the value goes back to mm² to suit the shared
    // conversion at the end.
    dArea = GetArea(0) * kMm2PerM2;
    break;
  default:
  {
    const CDRect r = ImportCDRect();
    CDPointArray cellLine;
    ImportCellLine(cut, cellLine);
    // Each strip between neighbouring points runs from the top down to the line; a line point
    // outside the cell's height band counts at the band's edge.
    for (INT_PTR k = 0; k + 1 < cellLine.GetSize(); ++k)
    {
      const CDPoint a = cellLine[k];
      const CDPoint b = cellLine[k + 1];
      const double ya = std::clamp(a.y, r.bottom, r.top);
      const double yb = std::clamp(b.y, r.bottom, r.top);
      dArea += (b.x - a.x) * ((r.top - ya) + (r.top - yb)) * 0.5;
    }
    dArea = std::fabs(dArea);
    break;
  }
  }
  return bSquareMetre ? dArea * kM2PerMm2 : dArea;
}

double CKsarSoilCell::GetLineLength(const CDPointArray& line) const
{
  CDPointArray cut;
  if (!GetCutLowerSoil_Width(line, cut))
    return 0.0;
  const CDRect r = RoundRect(ImportCDRect());
  double dLength = 0.0;
  for (INT_PTR i = 0; i + 1 < cut.GetSize(); ++i)
  {
    CDPoint a = RoundPt(cut[i]);
    CDPoint b = RoundPt(cut[i + 1]);
    if (ClipToRect(r, a, b))
      dLength += (b - a).GetLength();
  }
  return dLength;
}
