// The plane polyline and outline tools over twin-vector lists.
#include "RebarPlacing.h"

#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Cleans, chains, clips, intersects and measures lists of plane segments that stand for polylines
// or closed outlines. Clipping collects the places where a segment meets the outline, splits it
// there and tests the middle of each piece with the point-in-area check. Sides and parallelism
// come from cross products in x and y; z is only carried along when a segment is cut. Methods that
// cut or reorder build a new list and move it over the caller's at the end, and nothing is kept
// between calls.
double Cross(const CDPoint& a, const CDPoint& b)
{
  return a.x * b.y - a.y * b.x;
}

double Dot(const CDPoint& a, const CDPoint& b)
{
  return a.x * b.x + a.y * b.y;
}

bool SamePoint(const CDPoint& a, const CDPoint& b, double dTol)
{
  return std::fabs(a.x - b.x) <= dTol && std::fabs(a.y - b.y) <= dTol;
}

// The foot of the perpendicular is clamped to the segment. For p = (12, 5) and a segment from (0,
// 0) to (10, 0), t is 1.2, becomes 1, and the distance is measured to the end point: about 5.39.
double DistPointToSeg(const CDPoint& p, const CDPoint& a, const CDPoint& b)
{
  const CDPoint ab = b - a;
  const double len2 = Dot(ab, ab);
  if (len2 == 0.0)
    return (p - a).GetLength();
  const double t = std::clamp(Dot(p - a, ab) / len2, 0.0, 1.0);
  return (p - (a + ab * t)).GetLength();
}

// Parameters along a–b (0..1) where the segment c–d crosses or touches it; a collinear overlap gives
// the parameters of c and d that fall inside a–b.
void AddCrossParameters(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d,
                        std::vector<double>& ts)
{
  const CDPoint r = b - a;
  const CDPoint s = d - c;
  const double len2 = Dot(r, r);
  if (len2 == 0.0)
    return;
  const double denom = Cross(r, s);
  const double tol = CRebarPlacing::kOnLineTol;
  // The cross product grows with both lengths, so the limit is scaled by them and really tests the
  // angle. A c–d of zero length also takes this branch.
  if (std::fabs(denom) <= 1e-12 * std::sqrt(len2) * std::max(s.GetLength(), 1e-300))
  {
    // Parallel: only a collinear edge adds its end points lying on a–b.
    if (std::fabs(Cross(r, c - a)) / std::sqrt(len2) > tol)
      return;
    for (const CDPoint& q : {c, d})
    {
      // The ends of a–b themselves are left out, so collinear edges that merely share an end point
      // add nothing.
      const double t = Dot(q - a, r) / len2;
      if (t > 0.0 && t < 1.0)
        ts.push_back(t);
    }
    return;
  }
  // Solves a + r·t = c + s·u. For (0, 0)–(10, 0) and (4, -2)–(4, 2), denom is 40, t = 16 / 40 =
  // 0.4 and u = 20 / 40 = 0.5.
  const double t = Cross(c - a, s) / denom;
  const double u = Cross(c - a, r) / denom;
  // The tolerance is a distance; dividing by each segment's length turns it into a parameter. A
  // touch just beyond an end is accepted and then clamped onto it.
  const double tTol = tol / std::sqrt(len2);
  const double uTol = tol / std::max(s.GetLength(), 1e-300);
  if (t >= -tTol && t <= 1.0 + tTol && u >= -uTol && u <= 1.0 + uTol)
    ts.push_back(std::clamp(t, 0.0, 1.0));
}

CVector Lerp(const CVector& a, const CVector& b, double t)
{
  return CVector(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}

// Only identical coordinates count as duplicates; points that differ by rounding are both kept.
void AddUnique(CDPointArray& out, const CDPoint& p)
{
  for (INT_PTR i = 0; i < out.GetSize(); ++i)
    if (out[i].x == p.x && out[i].y == p.y)
      return;
  out.Add(p);
}

// The predicate must be strict, so that among equal points the first one in the list wins. An
// empty list gives a default point.
template <class Pick> CDPoint PickPoint(const CTwinVectorArray& list, Pick better)
{
  if (list.GetSize() == 0)
    return CDPoint();
  CDPoint best = list[0].m_v1;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    for (const CDPoint& p : {CDPoint(list[i].m_v1), CDPoint(list[i].m_v2)})
      if (better(p, best))
        best = p;
  return best;
}
} // namespace

void CRebarPlacing::RemoveMinLengthLine(CTwinVectorArray& list, double dMinLength)
{
  // Without a positive minimum, only segments of practically no length go.
  const double limit = dMinLength > 0.0 ? dMinLength : 1e-10;
  // Runs backwards, so a removal does not shift entries still to be visited.
  for (INT_PTR i = list.GetSize() - 1; i >= 0; --i)
    if (list[i].GetLength(TRUE) <= limit)
      list.RemoveAt(i);
}

void CRebarPlacing::RemoveMeanlessTwinVector(CTwinVectorArray& list)
{
  // Must come first, since a segment of no length has no direction to compare below.
  RemoveMinLengthLine(list);
  INT_PTR i = 1;
  while (i < list.GetSize())
  {
    CTwinVector& prev = list[i - 1];
    const CTwinVector& cur = list[i];
    const CDPoint d1 = (CDPoint(prev.m_v2) - CDPoint(prev.m_v1)).GetUnitVector();
    const CDPoint d2 = (CDPoint(cur.m_v2) - CDPoint(cur.m_v1)).GetUnitVector();
    const bool joined = SamePoint(prev.m_v2, cur.m_v1, 1e-10);
    // The positive dot product keeps a segment that folds back on the previous one. (0, 0)–(5, 0)
    // and (5, 0)–(9, 0) become (0, 0)–(9, 0). The last and first segments are not compared, so a
    // closed outline that starts in the middle of an edge keeps that joint.
    if (joined && std::fabs(Cross(d1, d2)) <= 1e-9 && Dot(d1, d2) > 0.0)
    {
      // The end point has to be copied before RemoveAt, because cur refers into the list. The
      // index then stays, as the next segment has moved to i and must be compared with the longer
      // prev.
      prev.m_v2 = cur.m_v2;
      list.RemoveAt(i);
      continue;
    }
    ++i;
  }
}

// Chains segments by touching ends. Each run starts with the first segment left, keeps that one's
// direction and grows at either end, turning others round where needed. Runs that do not touch
// follow one another in the result.
void CRebarPlacing::Sort(CTwinVectorArray& list, double dTol)
{
  CTwinVectorArray rest(list);
  CTwinVectorArray out;
  while (rest.GetSize() > 0)
  {
    std::vector<CTwinVector> run{rest[0]};
    rest.RemoveAt(0);
    bool grown = true;
    while (grown)
    {
      grown = false;
      for (INT_PTR i = 0; i < rest.GetSize(); ++i)
      {
        const CTwinVector& tv = rest[i];
        if (SamePoint(tv.m_v1, run.back().m_v2, dTol))
          run.push_back(tv);
        else if (SamePoint(tv.m_v2, run.back().m_v2, dTol))
          run.push_back(CTwinVector(tv.m_v2, tv.m_v1, tv.m_sInfo));
        else if (SamePoint(tv.m_v2, run.front().m_v1, dTol))
          run.insert(run.begin(), tv);
        else if (SamePoint(tv.m_v1, run.front().m_v1, dTol))
          run.insert(run.begin(), CTwinVector(tv.m_v2, tv.m_v1, tv.m_sInfo));
        else
          continue;
        // tv refers into rest, so it is copied into the run before this removal, and the scan
        // starts again because the run now has a new end.
        rest.RemoveAt(i);
        grown = true;
        break;
      }
    }
    for (const CTwinVector& tv : run)
      out.Add(tv);
  }
  list = std::move(out);
}

// Counts the edges crossed by a ray from p towards larger x; an odd count means inside. In a
// square from 0 to 10, p = (5, 5) sees only the edge at x = 10. The edges may come in any order or
// direction but must close the outline.
BOOL CRebarPlacing::CheckXyByTvArrayArea(const CDPoint& p, const CTwinVectorArray& area, BOOL bIncludeBoundary)
{
  bool inside = false;
  for (INT_PTR i = 0; i < area.GetSize(); ++i)
  {
    const CDPoint a = area[i].m_v1;
    const CDPoint b = area[i].m_v2;
    if (DistPointToSeg(p, a, b) <= kOnLineTol)
      return bIncludeBoundary ? TRUE : FALSE;
    // Half-open rule on y so a vertex shared by two edges counts once.
    if ((a.y > p.y) != (b.y > p.y))
    {
      // The two ends lie on different sides of p.y here, so the divisor is never zero.
      const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (x > p.x)
        inside = !inside;
    }
  }
  return inside ? TRUE : FALSE;
}

// A segment from x = -5 to 15 across a square from 0 to 10 is split at 0, 0.25, 0.75 and 1. With
// bInside the piece from 0 to 10 stays; without it the two outer pieces do.
void CRebarPlacing::GetTvArrayByCrossTvArrayArea(CTwinVectorArray& list, const CTwinVectorArray& area,
                                                 BOOL bInside)
{
  CTwinVectorArray out;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    const CTwinVector& tv = list[i];
    std::vector<double> ts{0.0, 1.0};
    for (INT_PTR k = 0; k < area.GetSize(); ++k)
      AddCrossParameters(tv.m_v1, tv.m_v2, area[k].m_v1, area[k].m_v2, ts);
    std::sort(ts.begin(), ts.end());
    // A cut through a corner reports nearly the same parameter for both edges, which would leave a
    // sliver between them.
    ts.erase(std::unique(ts.begin(), ts.end(), [](double x, double y) { return y - x <= 1e-12; }), ts.end());
    // Neighbouring pieces kept on the same side are joined again so an uncut segment stays whole.
    bool open = false;
    CVector start;
    CVector end;
    for (std::size_t k = 0; k + 1 < ts.size(); ++k)
    {
      const CVector p0 = Lerp(tv.m_v1, tv.m_v2, ts[k]);
      const CVector p1 = Lerp(tv.m_v1, tv.m_v2, ts[k + 1]);
      // The ends of a piece may lie on the outline itself, so only its middle tells the side.
      const CDPoint mid = (CDPoint(p0) + CDPoint(p1)) * 0.5;
      // The boundary counts as inside in both modes: a piece running along the outline is kept
      // with bInside and dropped without it.
      const BOOL keep = bInside ? CheckXyByTvArrayArea(mid, area, TRUE) : !CheckXyByTvArrayArea(mid, area, TRUE);
      if (keep)
      {
        if (!open)
          start = p0;
        end = p1;
        open = true;
      }
      else if (open)
      {
        out.Add(CTwinVector(start, end, tv.m_sInfo));
        open = false;
      }
    }
    // A run that reaches the end of the segment has no dropped piece after it to close it.
    if (open)
      out.Add(CTwinVector(start, end, tv.m_sInfo));
  }
  RemoveMinLengthLine(out);
  list = std::move(out);
}

// Points are added to what out already holds, and duplicates are checked against those too; a
// caller that wants only this result has to pass an empty array.
void CRebarPlacing::GetXyMatchTvArrAndTvArr(const CTwinVectorArray& a, const CTwinVectorArray& b, CDPointArray& out)
{
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
  {
    for (INT_PTR k = 0; k < b.GetSize(); ++k)
    {
      std::vector<double> ts;
      const CDPoint a1 = a[i].m_v1;
      const CDPoint a2 = a[i].m_v2;
      AddCrossParameters(a1, a2, b[k].m_v1, b[k].m_v2, ts);
      for (double t : ts)
        AddUnique(out, a1 + (a2 - a1) * t);
    }
  }
}

void CRebarPlacing::GetXyMatchTvArrAndLine(const CTwinVectorArray& list, const CDPoint& p, const CDPoint& dir,
                                           CDPointArray& out)
{
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    CDPoint x;
    if (GetXyMatchSegAndLine(list[i].m_v1, list[i].m_v2, p, dir, &x))
      AddUnique(out, x);
  }
}

// Both ends of b must lie within dTol of the line through a; then the shared stretch is measured
// along a. For a from 0 to 10 and b from 8 to 15 it is 2. Segments that only meet end to end share
// 0 and do not overlap.
BOOL CRebarPlacing::IsOverlap(const CTwinVector& a, const CTwinVector& b, double dTol)
{
  const CDPoint a1 = a.m_v1;
  const CDPoint a2 = a.m_v2;
  const CDPoint d = a2 - a1;
  const double len = d.GetLength();
  if (len == 0.0)
    return FALSE;
  const CDPoint u = d / len;
  const CDPoint b1 = b.m_v1;
  const CDPoint b2 = b.m_v2;
  if (std::fabs(Cross(u, b1 - a1)) > dTol || std::fabs(Cross(u, b2 - a1)) > dTol)
    return FALSE;
  const double s1 = Dot(b1 - a1, u);
  const double s2 = Dot(b2 - a1, u);
  const double lo = std::max(0.0, std::min(s1, s2));
  const double hi = std::min(len, std::max(s1, s2));
  return hi - lo > dTol ? TRUE : FALSE;
}

// Moves the first start point back by d1 and the last end point on by d2, along their own
// segments; negative values shorten.
void CRebarPlacing::StretchTvArr(CTwinVectorArray& list, double d1, double d2)
{
  if (list.GetSize() == 0)
    return;
  CTwinVector& first = list[0];
  const CDPoint u1 = (CDPoint(first.m_v1) - CDPoint(first.m_v2)).GetUnitVector();
  first.m_v1.x += u1.x * d1;
  first.m_v1.y += u1.y * d1;
  CTwinVector& last = list[list.GetUpperBound()];
  // Worked out after the first end has moved, which matters when the list has one segment and both
  // ends belong to it.
  const CDPoint u2 = (CDPoint(last.m_v2) - CDPoint(last.m_v1)).GetUnitVector();
  last.m_v2.x += u2.x * d2;
  last.m_v2.y += u2.y * d2;
}

// For a segment pointing along +x the normal is (0, -1), so positive distances move it towards
// smaller y. Different d1 and d2 tilt it.
void CRebarPlacing::Offset(CTwinVector& tv, double d1, double d2)
{
  const CDPoint u = (CDPoint(tv.m_v2) - CDPoint(tv.m_v1)).GetUnitVector();
  if (u.x == 0.0 && u.y == 0.0)
    return;
  // The right-hand normal of the segment's direction.
  const CDPoint n(u.y, -u.x);
  tv.m_v1.x += n.x * d1;
  tv.m_v1.y += n.y * d1;
  tv.m_v2.x += n.x * d2;
  tv.m_v2.y += n.y * d2;
}

void CRebarPlacing::TrimTvArrayByLine(CTwinVectorArray& list, const CDPoint& p1, const CDPoint& p2, BOOL bRight,
                                      BOOL, BOOL, BOOL)
{
  const CDPoint dir = p2 - p1;
  const double len = dir.GetLength();
  if (len == 0.0)
    return;
  // Signed distance from the line, positive on the side that is kept.
  const double sign = bRight ? -1.0 : 1.0;
  // The cross product is positive to the left of p1–p2. For a line from (0, 0) to (10, 0), the
  // point (3, 2) gives 2 and is kept unless bRight is set.
  const auto side = [&](const CVector& v) { return sign * Cross(dir, CDPoint(v) - p1) / len; };
  CTwinVectorArray out;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    const CTwinVector& tv = list[i];
    const double s1 = side(tv.m_v1);
    const double s2 = side(tv.m_v2);
    const bool keep1 = s1 >= -kOnLineTol;
    const bool keep2 = s2 >= -kOnLineTol;
    if (keep1 && keep2)
    {
      out.Add(tv);
      continue;
    }
    if (!keep1 && !keep2)
      continue;
    // One end on each side: cut where the segment meets the line.
    const CVector cut = Lerp(tv.m_v1, tv.m_v2, s1 / (s1 - s2));
    // With s1 = 2 and s2 = -6 the cut lies at 2 / 8 = 0.25 of the segment. The remaining part
    // keeps its direction and m_sInfo.
    out.Add(keep1 ? CTwinVector(tv.m_v1, cut, tv.m_sInfo) : CTwinVector(cut, tv.m_v2, tv.m_sInfo));
  }
  RemoveMinLengthLine(out);
  list = std::move(out);
}

CDPoint CRebarPlacing::GetXyLeft(const CTwinVectorArray& list)
{
  return PickPoint(list, [](const CDPoint& p, const CDPoint& b) { return p.x < b.x; });
}

CDPoint CRebarPlacing::GetXyRight(const CTwinVectorArray& list)
{
  return PickPoint(list, [](const CDPoint& p, const CDPoint& b) { return p.x > b.x; });
}

CDPoint CRebarPlacing::GetXyTop(const CTwinVectorArray& list)
{
  return PickPoint(list, [](const CDPoint& p, const CDPoint& b) { return p.y > b.y; });
}

CDPoint CRebarPlacing::GetXyBottom(const CTwinVectorArray& list)
{
  return PickPoint(list, [](const CDPoint& p, const CDPoint& b) { return p.y < b.y; });
}

// Top is the largest y and bottom the smallest, the reverse of the ascending order the view window
// uses.
CDRect CRebarPlacing::GetRect(const CTwinVectorArray& list)
{
  if (list.GetSize() == 0)
    return CDRect();
  return CDRect(GetXyLeft(list).x, GetXyTop(list).y, GetXyRight(list).x, GetXyBottom(list).y);
}

// This is the middle of the bounding box, not the centroid of the outline.
CDPoint CRebarPlacing::GetXyCenter(const CTwinVectorArray& list)
{
  const CDRect r = GetRect(list);
  return CDPoint((r.left + r.right) * 0.5, (r.top + r.bottom) * 0.5);
}

// Each side starts where the one before ends, so the result is a closed outline the area methods
// can use. With top above bottom, as GetRect returns it, the sides run clockwise and a positive
// Offset moves them inwards.
void CRebarPlacing::SetFromRect(CTwinVectorArray& list, const CDRect& r)
{
  list.RemoveAll();
  const CVector lt(r.left, r.top, 0.0);
  const CVector rt(r.right, r.top, 0.0);
  const CVector rb(r.right, r.bottom, 0.0);
  const CVector lb(r.left, r.bottom, 0.0);
  list.Add(CTwinVector(lt, rt));
  list.Add(CTwinVector(rt, rb));
  list.Add(CTwinVector(rb, lb));
  list.Add(CTwinVector(lb, lt));
}

CDPoint CRebarPlacing::RotateXy(const CDPoint& point, const CDPoint& centre, double dAngle, BOOL)
{
  // The angle comes in degrees and is converted for the helper, which also takes the centre before
  // the point.
  return GetXyRotatePoint(centre, point, dAngle * kRadiansPerDegree);
}
