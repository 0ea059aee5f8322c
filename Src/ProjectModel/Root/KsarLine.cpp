// The line value: lengths, directions, elevation over a plan point, points at a distance and
// crossings.
#include "Root/KsarLine.h"

#include "Plane/LineMatch.h"
#include "Units/AngleUnits.h"

#include <cmath>

namespace
{
// Measures a line between two points, walks along it and intersects it with others. Distances and
// angles build on the unit directions from GetAngleFmVector and GetAngleFmPoint. Crossings start
// in plan: IsCross_CDPoint finds the plan point, and IsCross_CVector lifts it to the first line's
// elevation through GetVector. The two end points are the only state, and apart from Init the
// methods here leave them unchanged.
constexpr double kSameTol = 0.00001;

CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// Degrees in [0, 360): a direction that rounds to a full turn is 0.
double FoldDegrees(double d)
{
  return d >= 360.0 ? d - 360.0 : d;
}
} // namespace

void CKsarLine::Serialize(CArchive& /*ar*/) {}

void CKsarLine::Init()
{
  m_vStt = CVector();
  m_vEnd = CVector();
}

BOOL CKsarLine::operator==(const CKsarLine& other) const
{
  return m_vStt.x == other.m_vStt.x && m_vStt.y == other.m_vStt.y && m_vStt.z == other.m_vStt.z &&
         m_vEnd.x == other.m_vEnd.x && m_vEnd.y == other.m_vEnd.y && m_vEnd.z == other.m_vEnd.z;
}

double CKsarLine::GetLength(int bSpace) const
{
  const CVector d = m_vEnd - m_vStt;
  return bSpace ? d.GetLength() : CDPoint(d.x, d.y).GetLength();
}

CVector CKsarLine::GetAngleFmVector(int bReverse) const
{
  return (bReverse ? m_vStt - m_vEnd : m_vEnd - m_vStt).Normalized();
}

CDPoint CKsarLine::GetAngleFmPoint(int bReverse) const
{
  const CVector d = bReverse ? m_vStt - m_vEnd : m_vEnd - m_vStt;
  return CDPoint(d.x, d.y).GetUnitVector();
}

double CKsarLine::GetAngleFmDouble(int bReverse) const
{
  // Dropping z shortens the unit vector but does not turn it in plan, so the angle holds for
  // sloping lines too.
  const CVector u = GetAngleFmVector(bReverse);
  return FoldDegrees(CDPoint(u.x, u.y).GetAngleInDegrees());
}

CVector CKsarLine::GetVector(const CDPoint& p) const
{
  const double dx = std::fabs(m_vEnd.x - m_vStt.x);
  const double dy = std::fabs(m_vEnd.y - m_vStt.y);
  // The larger span keeps the slope well defined when the line runs along one axis. From (0, 0, 0)
  // to (1, 4, 8) the y span wins, and p.y = 1 gives elevation 2.
  const bool bAlongX = dx >= dy;
  // The line in the vertical plane of its larger plan span, met with the vertical through p.
  const CDPoint a(bAlongX ? m_vStt.x : m_vStt.y, m_vStt.z);
  const CDPoint dir =
      CDPoint(bAlongX ? m_vEnd.x - m_vStt.x : m_vEnd.y - m_vStt.y, m_vEnd.z - m_vStt.z).GetUnitVector();
  CDPoint X;
  if (!GetXyMatchLineAndLine(a, dir, CDPoint(bAlongX ? p.x : p.y, 0.0), CDPoint(0.0, 1.0), &X))
    return CVector();
  return CVector(p.x, p.y, X.y);
}

CVector CKsarLine::GetDistPoint(int bFromStart, double dDist, int bPlan) const
{
  const CVector& from = bFromStart ? m_vStt : m_vEnd;
  const CVector u = GetAngleFmVector(bFromStart ? 0 : 1);
  if (!bPlan)
    return from + u * dDist;
  const double dPlan = GetLength(0);
  if (dPlan == 0.0)
    return CVector(); // no plan direction to measure along
  // Converts the plan distance to one along the slope. From (0, 0, 0) to (3, 4, 12) the lengths
  // are 13 and 5, so 2.5 in plan becomes 6.5 and lands on (1.5, 2, 6).
  return from + u * (dDist * GetLength(1) / dPlan);
}

double CKsarLine::GetAngle(const CKsarLine& other) const
{
  if (*this == other)
    return -1.0;
  const CDPoint d1 = GetAngleFmPoint(0);
  const CDPoint d2 = other.GetAngleFmPoint(0);
  CDPoint X;
  // Works from a point and a direction, so the lines may meet beyond their end points.
  if (!GetXyMatchLineAndLine(Plan(m_vStt), d1, Plan(other.m_vStt), d2, &X))
    return -1.0;
  // Directions of 350 and 10 degrees differ by -340, which becomes 20.
  double d = d2.GetAngleInDegrees() - d1.GetAngleInDegrees();
  if (d < 0.0)
    d += 360.0;
  return FoldDegrees(d);
}

BOOL CKsarLine::IsCross(const CKsarLine& other, CVector& vCross, int bSpace) const
{
  if (!bSpace)
  {
    auto same = [](const CVector& a, const CVector& b)
    { return std::fabs(a.x - b.x) <= kSameTol && std::fabs(a.y - b.y) <= kSameTol; };
    // Starts are compared with starts and ends with ends, so the same line drawn backwards does
    // not count as equal.
    if (same(m_vStt, other.m_vStt) && same(m_vEnd, other.m_vEnd))
    {
      vCross = CVector(-1, -1, -1);
      return TRUE;
    }
    return IsCross_CDPoint(m_vStt, m_vEnd, other.m_vStt, other.m_vEnd, vCross);
  }
  if (*this == other)
  {
    vCross = CVector(-1, -1, -1);
    return TRUE;
  }
  if (!IsCross_CVector(m_vStt, m_vEnd, other.m_vStt, other.m_vEnd, vCross))
    return FALSE;
  const CVector P = other.GetDistPoint(1, (vCross - other.m_vStt).GetLength(), 1);
  return std::fabs(P.x - vCross.x) <= kSameTol && std::fabs(P.y - vCross.y) <= kSameTol &&
         std::fabs(P.z - vCross.z) <= kSameTol;
}

BOOL CKsarLine::IsCross_CDPoint(const CVector& a1, const CVector& a2, const CVector& b1, const CVector& b2,
                                CVector& vCross)
{
  CDPoint X;
  const BOOL bCross = GetXyMatchSegAndSeg(Plan(a1), Plan(a2), Plan(b1), Plan(b2), &X, 0.001);
  // Written even when nothing crosses, so vCross means something only after a TRUE result.
  vCross = CVector(X.x, X.y, 0.0);
  return bCross;
}

BOOL CKsarLine::IsCross_CVector(const CVector& a1, const CVector& a2, const CVector& b1, const CVector& b2,
                                CVector& vCross)
{
  if (!IsCross_CDPoint(a1, a2, b1, b2, vCross))
    return FALSE;
  // The plan crossing carries the first line's elevation there.
  vCross = CKsarLine(a1, a2).GetVector(CDPoint(vCross.x, vCross.y));
  return TRUE;
}
