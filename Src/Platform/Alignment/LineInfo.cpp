// Queries of an alignment's plan line (points, directions, feet and offsets) and its stream.
#include "LineInfo.h"

#include "Archive.h"

#include <cmath>
#include <limits>

namespace
{

constexpr LONG kLineInfoVersion = 0;

CDPoint Direction(double angle)
{
  return CDPoint(std::cos(angle), std::sin(angle));
}

// The right normal of a direction: positive offsets lie on this side.
CDPoint RightNormal(double angle)
{
  return CDPoint(std::sin(angle), -std::cos(angle));
}

} // namespace

CLineInfo::CLineInfo() = default;

CLineInfo::~CLineInfo() = default;

CLineSplit* CLineInfo::GetLineSplitByIp(int nIndex)
{
  if (nIndex < 0 || nIndex >= GetIpsu())
    return nullptr;
  return &m_arrSplit[static_cast<std::size_t>(nIndex)];
}

const CLineSplit* CLineInfo::GetLineSplitByIp(int nIndex) const
{
  // The non-const overload only checks the range and returns an address, so casting const away
  // here changes nothing and keeps one bounds check.
  return const_cast<CLineInfo*>(this)->GetLineSplitByIp(nIndex);
}

double CLineInfo::GetStationEpLine() const
{
  return m_arrElement.empty() ? m_dStaStt : m_arrElement.back().GetStaEnd();
}

// Binary search for the last element whose start station is not above dSta; it relies on
// m_arrElement being in ascending station order. With starts 0, 100 and 250, station 120 gives the
// second element, and 100 does too, because a joint belongs to the element that starts there. A
// station before the first start still gives the first element, so callers test for the ends
// themselves.
const CLineElement* CLineInfo::FindElement(double dSta) const
{
  if (m_arrElement.empty())
    return nullptr;
  std::size_t lo = 0, hi = m_arrElement.size() - 1;
  while (lo < hi)
  {
    // Rounding up is needed: with lo = 0 and hi = 1, rounding down would give mid = 0, and lo =
    // mid would loop forever.
    const std::size_t mid = (lo + hi + 1) / 2;
    if (m_arrElement[mid].dStaStt <= dSta)
      lo = mid;
    else
      hi = mid - 1;
  }
  return &m_arrElement[lo];
}

CDPoint CLineInfo::GetXyLine(double dSta) const
{
  const CLineElement* e = FindElement(dSta);
  if (!e)
    return m_xyStt;
  // The difference is negative here, so the point steps backwards along the start tangent.
  if (dSta < e->dStaStt)
    return e->xyStt + Direction(e->dAngleStt) * (dSta - e->dStaStt);
  if (dSta > e->GetStaEnd())
    return e->xyEnd + Direction(e->dAngleEnd) * (dSta - e->GetStaEnd());
  return e->GetPoint(dSta - e->dStaStt);
}

double CLineInfo::GetAngleLine(double dSta) const
{
  const CLineElement* e = FindElement(dSta);
  if (!e)
    return 0.0;
  if (dSta < e->dStaStt)
    return e->dAngleStt;
  if (dSta > e->GetStaEnd())
    return e->dAngleEnd;
  return e->GetAngle(dSta - e->dStaStt);
}

CDPoint CLineInfo::GetXyLineDis(double dSta, double dDis) const
{
  return GetXyLine(dSta) + RightNormal(GetAngleLine(dSta)) * dDis;
}

// Offers each perpendicular foot to consider, which keeps the nearest. dSta and dDis are written
// only when a foot is accepted, and on equal distances the earlier candidate stays.
BOOL CLineInfo::GetFoot(const CDPoint& pt, double& dSta, double& dDis, double dStaMin, double dStaMax) const
{
  if (m_arrElement.empty())
    return FALSE;
  // Two zeros mean no limit, so a range of exactly 0 to 0 cannot be asked for.
  const BOOL bRange = dStaMin != 0.0 || dStaMax != 0.0;
  double best = std::numeric_limits<double>::infinity();
  BOOL found = FALSE;
  auto consider = [&](double sta, const CDPoint& foot, double angle)
  {
    if (bRange && (sta < dStaMin || sta > dStaMax))
      return;
    const double d = (pt - foot).GetLength();
    if (d < best)
    {
      best = d;
      dSta = sta;
      const CDPoint v = pt - foot;
      // The projection on the right normal gives the sign: for a line along +x the normal is (0,
      // -1), so a point 5 below it gets +5.
      dDis = v.x * RightNormal(angle).x + v.y * RightNormal(angle).y;
      found = TRUE;
    }
  };
  std::vector<double> feet;
  for (const CLineElement& e : m_arrElement)
  {
    // GetFeet appends, so lengths left from the previous element would otherwise be paired with
    // this element's stations.
    feet.clear();
    e.GetFeet(pt, feet);
    for (double t : feet)
      consider(e.dStaStt + t, e.GetPoint(t), e.GetAngle(t));
  }
  // The tangents continued before the start and after the end.
  const CLineElement& first = m_arrElement.front();
  // Signed distance of pt along the start direction; only a negative value puts the foot on the
  // extension before the start.
  const double before = (pt - first.xyStt).x * Direction(first.dAngleStt).x +
                        (pt - first.xyStt).y * Direction(first.dAngleStt).y;
  if (before < 0.0)
    consider(first.dStaStt + before, first.xyStt + Direction(first.dAngleStt) * before, first.dAngleStt);
  const CLineElement& last = m_arrElement.back();
  const double after =
      (pt - last.xyEnd).x * Direction(last.dAngleEnd).x + (pt - last.xyEnd).y * Direction(last.dAngleEnd).y;
  if (after > 0.0)
    consider(last.GetStaEnd() + after, last.xyEnd + Direction(last.dAngleEnd) * after, last.dAngleEnd);
  return found;
}

BOOL CLineInfo::GetStationMatchVerticalByXy(const CDPoint& pt, double& dSta, double dStaMin,
                                            double dStaMax) const
{
  double sta = 0.0, dis = 0.0;
  if (!GetFoot(pt, sta, dis, dStaMin, dStaMax))
    return FALSE;
  dSta = sta;
  return TRUE;
}

double CLineInfo::GetDisMatchVerticalByXy(const CDPoint& pt, double dStaMin, double dStaMax) const
{
  // A result of 0 can also mean that pt lies on the line; GetStationMatchVerticalByXy tells the
  // two cases apart.
  double sta = 0.0, dis = 0.0;
  return GetFoot(pt, sta, dis, dStaMin, dStaMax) ? dis : 0.0;
}

void CLineInfo::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kLineInfoVersion;
    CVLine::Serialize(ar);
    // The loading branch reads these fields in this same order, so both must change together.
    ar << m_strName << m_dStaStt << m_dStep << m_xyStt << m_xyEnd << static_cast<LONG>(m_arrSplit.size());
    for (const CLineSplit& s : m_arrSplit)
      ar << s.m_xyIp << s.m_dR << s.m_dA1 << s.m_dA2;
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kLineInfoVersion, "CLineInfo");
  // Reading into a local object leaves this one untouched if a read throws. Its element list is
  // empty, so the final assignment also drops any geometry built earlier.
  CLineInfo loaded;
  loaded.CVLine::Serialize(ar);
  ar >> loaded.m_strName >> loaded.m_dStaStt >> loaded.m_dStep >> loaded.m_xyStt >> loaded.m_xyEnd;
  const LONG count = ar.ReadObjectCount(40);
  for (LONG i = 0; i < count; ++i)
  {
    CLineSplit s;
    ar >> s.m_xyIp >> s.m_dR >> s.m_dA1 >> s.m_dA2;
    loaded.m_arrSplit.push_back(s);
  }
  *this = std::move(loaded);
}
