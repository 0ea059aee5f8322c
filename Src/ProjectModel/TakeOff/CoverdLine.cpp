// Hidden-line steps of a 3-D line under plane polygons seen from above.
#include "TakeOff/CoverdLine.h"

#include "Arrays/VectorArray.h"
#include "Plane/LineMatch.h"
#include "Skedra/SkedraBase.h"
#include "Space/LinesAndSegments.h"
#include "Space/Planes.h"
#include "Text/Rounding.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace
{

// Cuts a 3-D line into steps and marks those under a polygon hidden. CoverPolygon collects the
// plan points where the line meets the polygon's edges or plane, adds both line ends, flags each
// point as above, level or below, and sorts them along the line. Each neighbouring pair then
// becomes two step boundaries, and the stretch between them is hidden when its flags say so. Steps
// are shared state: successive polygons add to what earlier ones hid, and DrawSkedra finally draws
// what is still visible.
constexpr double kCrossTol = 0.001;   // plan crossing of two segments
constexpr double kPointTol = 0.0001;  // a point on a polygon edge, a point at the line's start

// Shared by every line; a change affects later comparisons but does not re-round the distances
// already stored in steps.
std::atomic<int> g_nToleranceLevel{4};

CVector Vertical(const CDPoint& p)
{
  return CVector(p.x, p.y, 0.0);
}

} // namespace

int CCoverdLine::GetToleranceLevel()
{
  return g_nToleranceLevel.load();
}

void CCoverdLine::SetToleranceLevel(int nDecimals)
{
  g_nToleranceLevel.store(nDecimals);
}

double CCoverdLine::Round(double d) const
{
  return RoundHalfUp(d, GetToleranceLevel());
}

CCoverdLine::CCoverdLine(const CVector& vStt, const CVector& vEnd) : m_vStt(vStt), m_vDir((vEnd - vStt).Normalized())
{
  // The length is stored unrounded; MakePoint rounds it when comparing.
  m_arrStep.Add(CDPoint((vEnd - vStt).GetLength(), 1.0));
}

BOOL CCoverdLine::IsCoverd() const
{
  return GetStepCount() == 1 && GetStepAttr(0) == 0 ? TRUE : FALSE;
}

CVector CCoverdLine::GetPoint(int i) const
{
  if (i < 0 || i >= GetStepCount())
    return m_vStt;
  // Step ends are distances from the start, so this relies on m_vDir having unit length.
  return m_vStt + m_vDir * m_arrStep[i].x;
}

// The index is not checked here, unlike in GetPoint, so callers must pass an existing step.
int CCoverdLine::GetStepAttr(int i) const
{
  return static_cast<int>(m_arrStep[i].y);
}

void CCoverdLine::SetStepAttr(int i, int nAttr)
{
  m_arrStep[i].y = nAttr;
}

CVector CCoverdLine::GetPointCen(int i) const
{
  if (i < 0 || i >= GetStepCount())
    return m_vStt;
  const double dFrom = i == 0 ? 0.0 : m_arrStep[i - 1].x;
  return m_vStt + m_vDir * ((dFrom + m_arrStep[i].x) * 0.5);
}

int CCoverdLine::GetPosValue(const CVector& v) const
{
  const CVector w = v - m_vStt;
  // Points within kPointTol of the start count as the start itself, which keeps a sliver step from
  // arising there.
  if (w.GetLength() < kPointTol || w.Dot(m_vDir) < 0)
    return -1;
  if (w.GetLength() > (GetEndPoint() - m_vStt).GetLength())
    return 1;
  return 0;
}

int CCoverdLine::MakePoint(const CVector& v)
{
  const int nPos = GetPosValue(v);
  if (nPos == -1)
    return -1;
  if (nPos == 1)
    return GetStepCount() - 1;
  const double d = Round((v - m_vStt).GetLength());
  for (int i = 0; i < GetStepCount(); ++i)
  {
    const double t = Round(m_arrStep[i].x);
    if (t == d)
      return i;
    if (d < t)
    {
      // The new step takes over the front part of step i and its attribute: a visible step ending
      // at 10, split at 4, becomes visible steps ending at 4 and 10. Indexes from i upward shift
      // by one.
      m_arrStep.InsertAt(i, CDPoint(d, m_arrStep[i].y));
      return i;
    }
  }
  return GetStepCount() - 1;
}

int CCoverdLine::MakePointBy2D(const CDPoint& p)
{
  CVector vOnLine, vOnVertical;
  if (!GetXyzNearestLineAndLine(m_vStt, m_vDir, Vertical(p), CVector(0, 0, 1), vOnLine, vOnVertical))
    return -1; // a vertical line has no single point under a plan position
  return MakePoint(vOnLine);
}

// Boundary a is the end of step a, and -1 stands for the line's start. With steps ending at 2, 4,
// 6 and 10, a = 0 and b = 2 drop the step ending at 4, and the attribute goes to the step from 2
// to 6.
void CCoverdLine::SetStepClear(int a, int b, int nAttr)
{
  if (a == b)
    return;
  if (b < a)
    std::swap(a, b);
  const int nBetween = b - a - 1;
  if (nBetween > 0)
    m_arrStep.RemoveAt(a + 1, nBetween);
  b = a + 1; // the step that ends at the second boundary now follows step a
  if (b >= GetStepCount())
    return;
  SetStepAttr(b, nAttr);
  // A step starts where the one before it ends, so removing step b lets the next step reach back
  // over its stretch.
  if (b < GetStepCount() - 1 && GetStepAttr(b + 1) == GetStepAttr(b))
    m_arrStep.RemoveAt(b);
  if (a >= 1 && GetStepAttr(a) == GetStepAttr(a - 1))
    m_arrStep.RemoveAt(a - 1);
}

double CCoverdLine::GetZCrossPointLineToSeg(const CDPoint& p, const CVector& a, const CVector& b) const
{
  CVector vOnLine, vOnVertical;
  // The vertical through p meets a sloping line where p lies on its plan line, and the height is
  // read at that point.
  if (!GetXyzNearestLineAndLine(a, (a - b).Normalized(), Vertical(p), CVector(0, 0, 1), vOnLine, vOnVertical))
    return Round(std::max(a.z, b.z)); // a vertical line: its top is what covers
  return Round(vOnLine.z);
}

BOOL CCoverdLine::GetCrossPolygonToLine(const CVectorArray& polygon, const CVector& a, const CVector& b,
                                        CVector& cross, CVector normal, int bStrict) const
{
  if (polygon.GetSize() < 3)
    return FALSE;
  // A zero normal asks for the polygon's own normal to be worked out.
  if (normal.x == 0 && normal.y == 0 && normal.z == 0)
    normal = polygon.GetPolygonNormal(0);
  if (!GetXyzMatchLineAndPlane(polygon[0], normal, a, (b - a).Normalized(), cross))
    return FALSE;
  CVector vProjected;
  return polygon.IsInPolygon(cross, vProjected, normal, bStrict, kPointTol);
}

BOOL CCoverdLine::GetCrossPolygonToSegment(const CVectorArray& polygon, const CVector& a, const CVector& b,
                                           CVector& cross, CVector normal, int bStrict) const
{
  if (polygon.GetSize() < 3)
    return FALSE;
  if (normal.x == 0 && normal.y == 0 && normal.z == 0)
    normal = polygon.GetPolygonNormal(0);
  const CVector& p0 = polygon[0];
  // The ends must lie strictly on opposite sides of the plane; an end on the plane makes the
  // product 0 and counts as no crossing.
  if (!((a - p0).Dot(normal) * (b - p0).Dot(normal) < 0))
    return FALSE;
  return GetCrossPolygonToLine(polygon, a, b, cross, normal, bStrict);
}

int CCoverdLine::GetAttrBy2D(const CDPoint& p, const CVectorArray& polygon, const CVector& normal) const
{
  CVector cross;
  // Cuts the polygon with the vertical through p; a miss means nothing lies over or under the line
  // there, which reads as visible.
  if (!GetCrossPolygonToLine(polygon, Vertical(p), CVector(p.x, p.y, 1.0), cross, normal, 0))
    return 1;
  const double zc = Round(cross.z);
  const double zl = GetZCrossPointLineToSeg(p, GetSttPoint(), GetEndPoint());
  // Both heights are rounded, so at 4 decimals 3.00001 and 3 count as level.
  if (zl == zc)
    return 0;
  return zl > zc ? 1 : -1;
}

void CCoverdLine::SortxyCrossArrShow(CDPointArray& points, std::vector<int>& flags) const
{
  struct CEntry
  {
    double dDist;
    CDPoint pt;
    int nFlag;
  };
  std::vector<CEntry> sorted;
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
  {
    const CDPoint& p = points[i];
    const double dx = p.x - m_vStt.x;
    const double dy = p.y - m_vStt.y;
    double d = std::sqrt(dx * dx + dy * dy);
    // Points behind the start get a negative distance and so sort ahead of it.
    if (dx * m_vDir.x + dy * m_vDir.y < 0)
      d = -d;
    d = Round(d);
    auto it = std::find_if(sorted.begin(), sorted.end(), [&](const CEntry& e) { return e.dDist >= d; });
    if (it != sorted.end() && it->dDist == d)
      continue; // the earlier point at that distance stays
    sorted.insert(it, CEntry{d, p, flags[static_cast<size_t>(i)]});
  }
  points.RemoveAll();
  flags.clear();
  for (const CEntry& e : sorted)
  {
    points.Add(e.pt);
    flags.push_back(e.nFlag);
  }
}

void CCoverdLine::CoverPolygon(CVectorArray* pPolygon)
{
  if (!pPolygon || GetStepCount() == 0)
    return;
  const CVectorArray& polygon = *pPolygon;
  const CVector vNormal = polygon.GetPolygonNormal(0);
  const CVector vStt = GetSttPoint();
  const CVector vEnd = GetEndPoint();
  CDPointArray points;
  std::vector<int> flags;
  const INT_PTR n = polygon.GetSize();
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CVector& a = polygon[i];
    // The modulo closes the polygon with the edge from its last point back to its first.
    const CVector& b = polygon[(i + 1) % n];
    if (a.x == b.x && a.y == b.y && a.z == b.z)
      continue;
    CDPoint p;
    if (!GetXyMatchSegAndSeg(CDPoint(a.x, a.y), CDPoint(b.x, b.y), CDPoint(vStt.x, vStt.y), CDPoint(vEnd.x, vEnd.y),
                             &p, kCrossTol))
      continue;
    const double zl = GetZCrossPointLineToSeg(p, vStt, vEnd);
    const double ze = GetZCrossPointLineToSeg(p, a, b);
    points.Add(p);
    flags.push_back(zl > ze ? 1 : (zl < ze ? -1 : 0));
  }
  CVector vCross;
  // Where the line pierces the polygon it passes between above and below, so a level point is
  // added to split the stretch there.
  if (GetCrossPolygonToSegment(polygon, vStt, vEnd, vCross, vNormal, 0))
  {
    points.Add(CDPoint(vCross.x, vCross.y));
    flags.push_back(0);
  }
  const CDPoint ptStt(vStt.x, vStt.y);
  const CDPoint ptEnd(vEnd.x, vEnd.y);
  // The line's ends go in after the crossings, so where one coincides with a crossing, sorting
  // keeps the crossing and its flag.
  points.Add(ptStt);
  flags.push_back(GetAttrBy2D(ptStt, polygon, vNormal));
  points.Add(ptEnd);
  flags.push_back(GetAttrBy2D(ptEnd, polygon, vNormal));
  SortxyCrossArrShow(points, flags);
  for (INT_PTR k = 0; k + 1 < points.GetSize(); ++k)
  {
    // The points run forward along the line, so making the later boundary does not shift the index
    // r of the earlier one. A point at the start gives -1, which SetStepClear accepts.
    const int r = MakePointBy2D(points[k]);
    const int t = MakePointBy2D(points[k + 1]);
    // A sum of -2 means below at both ends, and the stretch is hidden. A sum of -1 means below at
    // one end and level at the other, so a middle point decides. Other sums leave the stretch as
    // it was, and nothing here turns a hidden step visible again.
    const int s = flags[static_cast<size_t>(k)] + flags[static_cast<size_t>(k + 1)];
    if (s == -2)
      SetStepClear(r, t, 0);
    else if (s == -1)
    {
      const CVector vMid = GetPointCen(t);
      if (GetAttrBy2D(CDPoint(vMid.x, vMid.y), polygon, vNormal) == -1)
        SetStepClear(r, t, 0);
    }
  }
}

void CCoverdLine::DrawSkedra(CSkedraBase* pCanvas) const
{
  if (!pCanvas)
    return;
  for (int i = 0; i < GetStepCount(); ++i)
  {
    if (GetStepAttr(i) != 1)
      continue;
    // For the first step the index is -1, for which GetPoint gives the line's start.
    const CVector a = GetPoint(i - 1);
    const CVector b = GetPoint(i);
    pCanvas->LineTo(a.x, a.y, b.x, b.y, -1);
  }
}
