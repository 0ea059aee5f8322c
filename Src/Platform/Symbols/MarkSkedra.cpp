// CMarkSkedra: leaders from marked bars to a bar mark.
#include "MarkSkedra.h"

#include "ConcSymbol.h"
#include "Skedra/SkedraBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Marks are placed in the drawing plane, so z is dropped.
CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// The point of the segment a-b nearest to p.
CDPoint NearestOnSegment(const CDPoint& a, const CDPoint& b, const CDPoint& p)
{
  const CDPoint ab = b - a;
  const double len2 = ab.x * ab.x + ab.y * ab.y;
  // A bar whose ends coincide in plan would divide by zero below.
  if (len2 == 0.0)
    return a;
  // The clamp keeps the leader on the bar itself: for a bar from (0,0) to (10,0) and a mark at
  // (14,5), t is 1.4, cut to 1, which gives the end (10,0).
  const double t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0, 1.0);
  return a + ab * t;
}

} // namespace

void CMarkSkedra::SetSkedra(CSkedraBase* canvas, const CPelmoOptionStd* option)
{
  // Only the pointers are kept, so both objects must outlive the later MarkRebar call.
  m_pCanvas = canvas;
  m_pOption = option;
}

void CMarkSkedra::SetRebar(const CTwinVectorArray& barsToMark, const CTwinVectorArray& crossingBars,
                           const CString& mark, const CString& diameterText, LONG markCount,
                           LONG positionCode, double leaderOffset)
{
  m_tvMark = barsToMark;
  m_tvCross = crossingBars;
  m_sMark = mark;
  m_sDia = diameterText;
  m_nMarkCount = markCount;
  m_nPosition = positionCode;
  m_dOffset = std::isfinite(leaderOffset) ? leaderOffset : 0.0;
  // Clears the ratio form, so one object can be reused with either overload.
  m_bAtRatio = false;
}

void CMarkSkedra::SetRebar(const CTwinVectorArray& barsToMark, const CTwinVectorArray& crossingBars,
                           const CString& mark, const CString& diameterText, double dRatio, LONG nLeaderCode,
                           LONG nMarkCode, double leaderOffset)
{
  // This call must come first because it resets m_bAtRatio. The leader code goes into m_nPosition,
  // and the count of 1 passes the test in MarkRebar.
  SetRebar(barsToMark, crossingBars, mark, diameterText, 1, nLeaderCode, leaderOffset);
  m_bAtRatio = true;
  m_dRatio = std::isfinite(dRatio) ? dRatio : 0.0;
  m_nMarkSide = nMarkCode;
}

void CMarkSkedra::MarkRebar(int, int, int)
{
  // The empty check also covers the reads of m_tvMark[0] in MarkAcross and MarkAtRatio.
  if (m_pCanvas == nullptr || m_tvMark.GetSize() == 0 || m_nMarkCount <= 0)
    return;
  const double s = m_pCanvas->GetScaleDim();
  // The ratio form is tested first because its leader code shares m_nPosition, where a 2 would
  // otherwise select MarkAcross.
  if (m_bAtRatio)
    MarkAtRatio();
  else if (m_nPosition == 2)
    MarkAcross(s);
  else
    MarkAtSide(s);
}

void CMarkSkedra::MarkAtSide(double s)
{
  double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
  for (INT_PTR i = 0; i < m_tvMark.GetSize(); ++i)
    for (const CVector* v : {&m_tvMark[i].m_v1, &m_tvMark[i].m_v2})
    {
      minX = std::min(minX, v->x);
      maxX = std::max(maxX, v->x);
      minY = std::min(minY, v->y);
      maxY = std::max(maxY, v->y);
    }
  const double distance = kMarkDistance * s;
  // Codes other than 1 and 3 keep this place above the bars. Bars spanning x 0 to 1000 and y 0 to
  // 200 at scale 50 put the mark at (500, 700).
  CDPoint mark((minX + maxX) / 2.0, maxY + distance);
  int side = 3;
  if (m_nPosition == 1)
  {
    mark = CDPoint((minX + maxX) / 2.0, minY - distance);
    side = 2;
  }
  else if (m_nPosition == 3)
  {
    mark = CDPoint(maxX + distance, (minY + maxY) / 2.0);
    side = 1;
  }
  for (INT_PTR i = 0; i < m_tvMark.GetSize(); ++i)
  {
    // Each bar gets its own leader, and all of them meet at the mark.
    const CDPoint at = NearestOnSegment(Plan(m_tvMark[i].m_v1), Plan(m_tvMark[i].m_v2), mark);
    m_pCanvas->LineTo(at, mark);
  }
  CConcSymbol(m_pOption).RebarMarkLineSide(m_pCanvas, mark, m_sMark, m_sDia, side);
}

void CMarkSkedra::MarkAcross(double s)
{
  // The frame of the bars: along the first bar and across it (its left normal).
  const CDPoint first = Plan(m_tvMark[0].m_v2) - Plan(m_tvMark[0].m_v1);
  // A first bar without length gives no direction, so the x axis stands in.
  const CDPoint along = first.GetLength() > 0.0 ? first.GetUnitVector() : CDPoint(1.0, 0.0);
  const CDPoint across = along.GetRotateCCW90();
  // a0 is the lowest position of any bar end along the frame; c0 and c1 bound the bars across it.
  double a0 = std::numeric_limits<double>::infinity(), c0 = a0, c1 = -a0;
  for (INT_PTR i = 0; i < m_tvMark.GetSize(); ++i)
    for (const CVector* v : {&m_tvMark[i].m_v1, &m_tvMark[i].m_v2})
    {
      const CDPoint p = Plan(*v);
      a0 = std::min(a0, p.x * along.x + p.y * along.y);
      const double c = p.x * across.x + p.y * across.y;
      c0 = std::min(c0, c);
      c1 = std::max(c1, c);
    }
  const double a = a0 + m_dOffset;
  const CDPoint start = along * a + across * c0;
  // The first bar's drawing direction decides the side. For bars at y = 0 and 200 and scale 50,
  // drawing it left to right puts the mark at y = 700, right to left at y = -500.
  const CDPoint mark = along * a + across * (c1 + kMarkDistance * s);
  m_pCanvas->LineTo(start, mark);
  // The circle knows four sides only, so a slanted leader takes the side of its larger component,
  // vertical on a tie.
  int side = std::fabs(across.y) >= std::fabs(across.x) ? (across.y > 0.0 ? 3 : 2) : (across.x > 0.0 ? 1 : 0);
  CConcSymbol(m_pOption).RebarMarkLineSide(m_pCanvas, mark, m_sMark, m_sDia, side);
}

void CMarkSkedra::MarkAtRatio()
{
  // Horizontal bars run along x and stand apart in y; vertical bars the other way round.
  const CDPoint first = Plan(m_tvMark[0].m_v2) - Plan(m_tvMark[0].m_v1);
  const bool bHorizontal = std::fabs(first.x) >= std::fabs(first.y);
  auto along = [&](const CVector& v) { return bHorizontal ? v.x : v.y; };
  auto across = [&](const CVector& v) { return bHorizontal ? v.y : v.x; };
  // lo and hi shrink to the run shared by every bar, while all0 and all1 grow to the whole run.
  // Bars over 0 to 1000 and 200 to 1200 share 200 to 1000.
  double lo = -std::numeric_limits<double>::infinity(), hi = -lo, c0 = hi, c1 = lo;
  double all0 = hi, all1 = lo;
  for (INT_PTR i = 0; i < m_tvMark.GetSize(); ++i)
  {
    const CVector& a = m_tvMark[i].m_v1;
    const CVector& b = m_tvMark[i].m_v2;
    lo = std::max(lo, std::min(along(a), along(b)));
    hi = std::min(hi, std::max(along(a), along(b)));
    all0 = std::min(all0, std::min(along(a), along(b)));
    all1 = std::max(all1, std::max(along(a), along(b)));
    c0 = std::min(c0, std::min(across(a), across(b)));
    c1 = std::max(c1, std::max(across(a), across(b)));
  }
  // Bars without a common run take the leader over their whole run.
  if (lo > hi)
  {
    lo = all0;
    hi = all1;
  }
  // The ratio is not limited to 0 to 1. Over a run of 200 to 1000, 0.25 gives 400.
  const double at = lo + m_dRatio * (hi - lo);
  // The leader's direction: square to the bars, on the side the code names.
  CDPoint d = bHorizontal ? CDPoint(0.0, 1.0) : CDPoint(1.0, 0.0);
  if (bHorizontal && m_nPosition == 1)
    d = CDPoint(0.0, -1.0);
  // d has one nonzero component, so the sum is its sign. The leader starts at the bar farthest
  // from the mark in order to cross them all: bars at y = 0 and 300 with offset 500 run 0 to 800
  // upward, or 300 to -500 downward.
  const double from = d.x + d.y > 0.0 ? c0 : c1;
  const double to = d.x + d.y > 0.0 ? c1 + m_dOffset : c0 - m_dOffset;
  auto point = [&](double c) { return bHorizontal ? CDPoint(at, c) : CDPoint(c, at); };
  const CDPoint end = point(to);
  m_pCanvas->LineTo(point(from), end);
  // RebarMarkLineSide: 0 left, 1 right, 2 below, 3 above.
  int side = d.y > 0.0 ? 3 : d.y < 0.0 ? 2 : 1;
  // Mark codes are numbered differently from circle sides, hence the translation. Code 2 and
  // unlisted codes keep the side that continues the leader.
  if (m_nMarkSide == 0)
    side = 3;
  else if (m_nMarkSide == 1)
    side = 2;
  else if (m_nMarkSide == 3)
    side = 1;
  CConcSymbol(m_pOption).RebarMarkLineSide(m_pCanvas, end, m_sMark, m_sDia, side);
}
