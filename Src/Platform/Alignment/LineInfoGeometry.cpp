// Building an alignment's plan line from its intersection points: tangent lengths of spiral–arc–spiral
// curves, the checks that the curves fit, and the chain of elements with their stations.
#include "LineInfo.h"

#include "Plane/TransitionCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// What one intersection point needs of the line: its legs, the curve and its tangent lengths.
struct CurveFit
{
  double dThetaIn = 0.0;
  double dThetaOut = 0.0;
  double dDelta = 0.0; // signed deflection
  // Stays FALSE for a radius of 0 or less and for a point in line with its neighbours; all lengths
  // below are then 0.
  BOOL bCurved = FALSE;
  int nTurn = 1;
  double dL1 = 0.0, dL2 = 0.0, dArc = 0.0;
  double dT1 = 0.0, dT2 = 0.0;
};

CDPoint Direction(double angle)
{
  return CDPoint(std::cos(angle), std::sin(angle));
}

// The angle brought into (−π, π].
double ToHalfTurn(double angle)
{
  const double pi = std::numbers::pi;
  // fmod leaves a value between −2π and 2π, so one turn added or subtracted is enough. Legs
  // heading 170° and −170° differ by −340°, which becomes a left turn of 20°.
  angle = std::fmod(angle, 2.0 * pi);
  if (angle > pi)
    angle -= 2.0 * pi;
  else if (angle <= -pi)
    angle += 2.0 * pi;
  return angle;
}

// Shift p and set-back k of a transition of length l on a circle of radius r: the circle moved away from
// the tangent by p, its centre k beyond the transition's start.
void Shift(double a, double l, double r, double& p, double& k)
{
  if (l <= 0.0)
  {
    p = k = 0.0;
    return;
  }
  const CDPoint xy = GetClothoidXy(a, l);
  // The angle turned along the transition. Going back from its end by the circle's own rise and
  // run over this angle gives p and k.
  const double tau = l / (2.0 * r);
  p = xy.y - r * (1.0 - std::cos(tau));
  k = xy.x - r * std::sin(tau);
}

} // namespace

BOOL CLineInfo::SetDataIp(CString& strMessage)
{
  // Checks and fits come first, and elements and computed split fields are written only once
  // everything has passed. A refused line therefore has no elements, while its splits keep the
  // results of the last successful run.
  m_arrElement.clear();
  const CString name = m_strName.IsEmpty() ? CString("(이름 없음)") : m_strName;
  BOOL ok = TRUE;

  // Point i of m_arrSplit is pts[i + 1], so it lies between legs[i] and legs[i + 1].
  std::vector<CDPoint> pts{m_xyStt};
  for (const CLineSplit& ip : m_arrSplit)
    pts.push_back(ip.m_xyIp);
  pts.push_back(m_xyEnd);
  std::vector<double> legs(pts.size() - 1);
  for (std::size_t i = 0; i + 1 < pts.size(); ++i)
  {
    legs[i] = (pts[i + 1] - pts[i]).GetLength();
    if (legs[i] == 0.0)
    {
      strMessage.AppendFormat("선형 %s: %d번째 점과 %d번째 점이 같습니다.\n", name, static_cast<int>(i + 1),
                              static_cast<int>(i + 2));
      ok = FALSE;
    }
  }
  // A leg without length has no direction, so the angles below cannot be formed.
  if (!ok)
    return FALSE;

  std::vector<CurveFit> fits(m_arrSplit.size());
  for (std::size_t i = 0; i < m_arrSplit.size(); ++i)
  {
    CurveFit& f = fits[i];
    const CLineSplit& ip = m_arrSplit[i];
    const CDPoint dIn = pts[i + 1] - pts[i];
    const CDPoint dOut = pts[i + 2] - pts[i + 1];
    f.dThetaIn = std::atan2(dIn.y, dIn.x);
    f.dThetaOut = std::atan2(dOut.y, dOut.x);
    f.dDelta = ToHalfTurn(f.dThetaOut - f.dThetaIn);
    const double delta = std::fabs(f.dDelta);
    // Near a half turn sin(delta) goes to 0 and the tangent lengths grow without bound.
    if (delta >= std::numbers::pi - 1e-9)
    {
      strMessage.AppendFormat("선형 %s: IP%d에서 선형이 되돌아갑니다.\n", name, static_cast<int>(i + 1));
      ok = FALSE;
      continue;
    }
    f.nTurn = f.dDelta < 0.0 ? -1 : 1;
    f.bCurved = ip.m_dR > 0.0 && delta > 1e-12;
    if (!f.bCurved)
      continue;
    const double r = ip.m_dR;
    // L = A² / R: A = 50000 and R = 100000 give a spiral of 25000 mm.
    f.dL1 = ip.m_dA1 > 0.0 ? ip.m_dA1 * ip.m_dA1 / r : 0.0;
    f.dL2 = ip.m_dA2 > 0.0 ? ip.m_dA2 * ip.m_dA2 / r : 0.0;
    // Each spiral takes L / (2R) of the deflection and the arc the rest. For 40° (0.698 rad) with
    // two such spirals, 0.448 rad remain, an arc of about 44.8 m.
    const double alpha = delta - f.dL1 / (2.0 * r) - f.dL2 / (2.0 * r);
    // The small allowance accepts spirals that meet exactly without an arc; the clamp below then
    // turns a rounding residue into length 0.
    if (alpha < -1e-12)
    {
      strMessage.AppendFormat("선형 %s: IP%d의 완화곡선이 교각에 비해 너무 깁니다.\n", name,
                              static_cast<int>(i + 1));
      ok = FALSE;
      continue;
    }
    f.dArc = r * std::max(alpha, 0.0);
    double p1, k1, p2, k2;
    Shift(ip.m_dA1, f.dL1, r, p1, k1);
    Shift(ip.m_dA2, f.dL2, r, p2, k2);
    // Unequal shifts move the circle's centre off the bisector, so each tangent length uses both.
    // With equal shifts both formulas reduce to k + (r + p)·tan(delta / 2).
    f.dT1 = k1 + (r + p2) / std::sin(delta) - (r + p1) / std::tan(delta);
    f.dT2 = k2 + (r + p1) / std::sin(delta) - (r + p2) / std::tan(delta);
  }
  // The tangents of neighbouring curves must fit on the leg between their points.
  for (std::size_t i = 0; ok && i < legs.size(); ++i)
  {
    // The first and last legs carry one tangent at most. The loop is skipped after a failed point,
    // whose fit is incomplete, and it stops at the first leg that is too short.
    const double used = (i > 0 ? fits[i - 1].dT2 : 0.0) + (i < fits.size() ? fits[i].dT1 : 0.0);
    if (used > legs[i] * (1.0 + 1e-12))
    {
      strMessage.AppendFormat("선형 %s: %d번째 구간에서 곡선의 접선길이가 구간 길이를 넘습니다.\n", name,
                              static_cast<int>(i + 1));
      ok = FALSE;
    }
  }
  // Runs even when the plan has failed, so the user gets both sets of reasons at once. The
  // profile's own messages do not name the line, hence the extra one.
  if (!CheckProfile(strMessage))
  {
    strMessage.AppendFormat("선형 %s: 종단 선형을 확인하십시오.\n", name);
    ok = FALSE;
  }
  if (!ok)
    return FALSE;

  double sta = m_dStaStt;
  CDPoint cur = m_xyStt;
  auto addStraight = [&](const CDPoint& to, double angle)
  {
    const double len = (to - cur).GetLength();
    // Curves that touch each other, or a curve that starts at the line's start, leave no straight
    // between them.
    if (len <= 0.0)
      return;
    CLineElement e;
    e.type = LineElementType::Straight;
    e.dStaStt = sta;
    e.dLength = len;
    e.xyStt = cur;
    e.dAngleStt = angle;
    e.CompleteEnds();
    e.xyEnd = to; // the leg's own end point, free of rounding
    m_arrElement.push_back(e);
    sta += len;
    cur = to;
  };
  for (std::size_t i = 0; i < m_arrSplit.size(); ++i)
  {
    const CurveFit& f = fits[i];
    CLineSplit& ip = m_arrSplit[i];
    ip.m_dTangent1 = f.dT1;
    ip.m_dTangent2 = f.dT2;
    ip.m_dDeflection = f.dDelta;
    if (!f.bCurved)
    {
      addStraight(ip.m_xyIp, f.dThetaIn);
      // At a sharp corner all five stations fall together.
      ip.m_dStaTs = ip.m_dStaSc = ip.m_dStaCs = ip.m_dStaSt = ip.m_dStaMid = sta;
      continue;
    }
    addStraight(ip.m_xyIp - Direction(f.dThetaIn) * f.dT1, f.dThetaIn);
    ip.m_dStaTs = sta;
    CDPoint xy = cur;
    double angle = f.dThetaIn;
    auto push = [&](CLineElement e)
    {
      e.dStaStt = sta;
      e.dRadius = ip.m_dR;
      e.nTurn = f.nTurn;
      e.CompleteEnds();
      m_arrElement.push_back(e);
      sta += e.dLength;
      xy = e.xyEnd;
      angle = e.dAngleEnd;
    };
    if (f.dL1 > 0.0)
    {
      CLineElement e;
      e.type = LineElementType::SpiralIn;
      e.dLength = f.dL1;
      e.dA = ip.m_dA1;
      e.xyStt = xy;
      e.dAngleStt = angle;
      push(e);
    }
    ip.m_dStaSc = sta;
    if (f.dArc > 0.0)
    {
      CLineElement e;
      e.type = LineElementType::Arc;
      e.dLength = f.dArc;
      e.xyStt = xy;
      e.dAngleStt = angle;
      push(e);
    }
    ip.m_dStaCs = sta;
    // The exit spiral is fixed by its end on the outgoing leg, and CompleteEnds works back to its
    // start, which has to meet the arc's end.
    const CDPoint st = ip.m_xyIp + Direction(f.dThetaOut) * f.dT2;
    if (f.dL2 > 0.0)
    {
      CLineElement e;
      e.type = LineElementType::SpiralOut;
      e.dLength = f.dL2;
      e.dA = ip.m_dA2;
      e.xyEnd = st;
      e.dAngleEnd = f.dThetaOut;
      push(e);
    }
    ip.m_dStaSt = sta;
    ip.m_dStaMid = 0.5 * (ip.m_dStaTs + ip.m_dStaSt);
    // Going on from the exact tangent point keeps the curve's rounding out of the next leg.
    cur = st;
  }
  const CDPoint last = pts[pts.size() - 2];
  // The direction comes from the leg's points, since cur may already equal the end point when the
  // last curve reaches it.
  addStraight(m_xyEnd, std::atan2(m_xyEnd.y - last.y, m_xyEnd.x - last.x));
  return TRUE;
}
