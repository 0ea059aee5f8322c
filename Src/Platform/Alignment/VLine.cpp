// The planned profile with its parabolic vertical curves, the ground line, the cross slopes and their
// stream.
#include "VLine.h"

#include "Archive.h"

namespace
{

// Answers elevation, grade, ground and cross slope queries from station-ordered lists, and checks
// and streams those lists. Profile queries first ask CurveAt for a vertical curve around the
// station and otherwise use the straight grade from SegmentAt; ground and slopes share
// Interpolate. The queries do not check the order of the lists, so CheckProfile should have
// accepted the profile points before their results are used. A load fills local lists and replaces
// the members at its end.
constexpr LONG kVLineVersion = 1;

// Linear interpolation in a station-ordered list, level beyond its ends.
template <class T, class F> double Interpolate(const std::vector<T>& list, double dSta, F value)
{
  // The list must not be empty; both callers test for that first.
  if (dSta <= list.front().dSta)
    return value(list.front());
  // The first entry at or beyond the station ends the search. Where two entries share a station,
  // the earlier one gives the value there and the later one starts the next stretch, which makes a
  // step.
  for (std::size_t i = 1; i < list.size(); ++i)
    if (dSta <= list[i].dSta)
    {
      const T& a = list[i - 1];
      const T& b = list[i];
      const double span = b.dSta - a.dSta;
      if (span <= 0.0)
        return value(b);
      return value(a) + (value(b) - value(a)) * (dSta - a.dSta) / span;
    }
  return value(list.back());
}

} // namespace

CVLine::CVLine() = default;

CVLine::~CVLine() = default;

namespace
{

// The grade between the points i and i + 1.
double Grade(const std::vector<CVLineVip>& vips, std::size_t i)
{
  const double span = vips[i + 1].dSta - vips[i].dSta;
  // Points at one station, or in falling order, count as level instead of dividing by zero or a
  // negative span.
  return span > 0.0 ? (vips[i + 1].dEl - vips[i].dEl) / span : 0.0;
}

// The interior point whose vertical curve holds the station, or 0 when the station lies on a grade.
std::size_t CurveAt(const std::vector<CVLineVip>& vips, double dSta)
{
  // Only interior points can carry a curve, which leaves 0 free to mean none; a curve length on
  // the first or last point has no effect. The limits are exclusive because the straight grade
  // gives the same elevation and grade at a curve's ends.
  for (std::size_t k = 1; k + 1 < vips.size(); ++k)
  {
    const double half = 0.5 * vips[k].dVcl;
    if (vips[k].dVcl > 0.0 && dSta > vips[k].dSta - half && dSta < vips[k].dSta + half)
      return k;
  }
  return 0;
}

// The segment of the grade holding the station: the first or last one beyond the ends.
std::size_t SegmentAt(const std::vector<CVLineVip>& vips, double dSta)
{
  std::size_t i = 0;
  // Needs two points or more. The index stops at size − 2, so Grade can always read the point
  // after it.
  while (i + 2 < vips.size() && dSta > vips[i + 1].dSta)
    ++i;
  return i;
}

} // namespace

double CVLine::GetGradePlan(double dSta) const
{
  if (m_arrVip.size() < 2)
    return 0.0;
  if (const std::size_t k = CurveAt(m_arrVip, dSta))
  {
    const CVLineVip& v = m_arrVip[k];
    const double g1 = Grade(m_arrVip, k - 1), g2 = Grade(m_arrVip, k);
    // The grade runs linearly from g1 at the curve's start to g2 at its end, so it is their mean
    // at the intersection point.
    return g1 + (g2 - g1) * (dSta - (v.dSta - 0.5 * v.dVcl)) / v.dVcl;
  }
  return Grade(m_arrVip, SegmentAt(m_arrVip, dSta));
}

double CVLine::GetElevationPlanEl(double dSta) const
{
  if (m_arrVip.empty())
    return 0.0;
  if (m_arrVip.size() == 1)
    return m_arrVip[0].dEl;
  if (const std::size_t k = CurveAt(m_arrVip, dSta))
  {
    const CVLineVip& v = m_arrVip[k];
    const double g1 = Grade(m_arrVip, k - 1), g2 = Grade(m_arrVip, k), half = 0.5 * v.dVcl;
    const double x = dSta - (v.dSta - half);
    // The curve starts at v.dEl − g1 · half on the incoming grade. With elevation 12000, grades
    // 0.02 and −0.01, length 40000 and x = 30000 this is 12000 − 400 + 600 − 337.5 = 11862.5.
    return v.dEl - g1 * half + g1 * x + (g2 - g1) * x * x / (2.0 * v.dVcl);
  }
  const std::size_t i = SegmentAt(m_arrVip, dSta);
  // Before the first point the distance is negative, so the first grade is carried backwards.
  return m_arrVip[i].dEl + Grade(m_arrVip, i) * (dSta - m_arrVip[i].dSta);
}

BOOL CVLine::GetElevationErathOnStation(double dSta, double& dEl) const
{
  if (m_arrEarth.empty())
  {
    dEl = GetElevationPlanEl(dSta);
    return FALSE;
  }
  dEl = Interpolate(m_arrEarth, dSta, [](const CVLineEarth& e) { return e.dEl; });
  return TRUE;
}

double CVLine::GetSlope(double dSta, double dDis) const
{
  const std::vector<CVLineSlopeSide>& side = dDis < 0.0 ? m_arrSlopeLeft : m_arrSlopeRight;
  if (side.empty())
    return 0.0;
  return Interpolate(side, dSta, [](const CVLineSlopeSide& s) { return s.dSlope; });
}

void CVLine::SetSlopePairs(const std::vector<CVLineSlope>& pairs)
{
  m_arrSlopeLeft.clear();
  m_arrSlopeRight.clear();
  for (const CVLineSlope& s : pairs)
  {
    m_arrSlopeLeft.push_back({s.dSta, s.dLeft});
    m_arrSlopeRight.push_back({s.dSta, s.dRight});
  }
}

BOOL CVLine::CheckProfile(CString& strMessage) const
{
  BOOL ok = TRUE;
  for (std::size_t i = 1; i < m_arrVip.size(); ++i)
    if (m_arrVip[i].dSta <= m_arrVip[i - 1].dSta)
    {
      strMessage.AppendFormat("종단 VIP %d의 측점이 앞 VIP보다 크지 않습니다.\n", static_cast<int>(i + 1));
      ok = FALSE;
    }
  // The overlap test compares neighbours and means nothing until the stations increase.
  if (!ok)
    return FALSE;
  for (std::size_t k = 1; k + 1 < m_arrVip.size(); ++k)
  {
    const double half = 0.5 * m_arrVip[k].dVcl;
    // The first point's curve length is left out, as in CurveAt. Curves may touch: only a start
    // before the previous end is refused.
    const double prevEnd = m_arrVip[k - 1].dSta + (k - 1 == 0 ? 0.0 : 0.5 * m_arrVip[k - 1].dVcl);
    if (m_arrVip[k].dVcl < 0.0 || m_arrVip[k].dSta - half < prevEnd)
    {
      strMessage.AppendFormat("종단곡선 %d이(가) 앞의 종단곡선과 겹칩니다.\n", static_cast<int>(k + 1));
      ok = FALSE;
    }
    // Only the last interior curve is held against the end point; the earlier ones are covered
    // when the next curve checks its start.
    if (k + 2 == m_arrVip.size() && m_arrVip[k].dSta + half > m_arrVip[k + 1].dSta)
    {
      strMessage.AppendFormat("종단곡선 %d이(가) 종점을 넘습니다.\n", static_cast<int>(k + 1));
      ok = FALSE;
    }
  }
  return ok;
}

void CVLine::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kVLineVersion << static_cast<LONG>(m_arrVip.size());
    for (const CVLineVip& v : m_arrVip)
      ar << v.dSta << v.dEl << v.dVcl;
    ar << static_cast<LONG>(m_arrEarth.size());
    for (const CVLineEarth& e : m_arrEarth)
      ar << e.dSta << e.dEl;
    for (const std::vector<CVLineSlopeSide>* pSide : {&m_arrSlopeLeft, &m_arrSlopeRight})
    {
      ar << static_cast<LONG>(pSide->size());
      for (const CVLineSlopeSide& s : *pSide)
        ar << s.dSta << s.dSlope;
    }
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kVLineVersion, "CVLine");
  // The sizes given to ReadObjectCount are the bytes of one record: 24 for three doubles, 16 for
  // two.
  std::vector<CVLineVip> vips(static_cast<std::size_t>(ar.ReadObjectCount(24)));
  for (CVLineVip& v : vips)
    ar >> v.dSta >> v.dEl >> v.dVcl;
  std::vector<CVLineEarth> earth(static_cast<std::size_t>(ar.ReadObjectCount(16)));
  for (CVLineEarth& e : earth)
    ar >> e.dSta >> e.dEl;
  // Using a whole CVLine as scratch lets the version 0 branch fill both lists through
  // SetSlopePairs.
  CVLine read; // the two side lists, read aside
  if (version >= 1)
  {
    for (std::vector<CVLineSlopeSide>* pSide : {&read.m_arrSlopeLeft, &read.m_arrSlopeRight})
    {
      pSide->resize(static_cast<std::size_t>(ar.ReadObjectCount(16)));
      for (CVLineSlopeSide& s : *pSide)
        ar >> s.dSta >> s.dSlope;
    }
  }
  else
  {
    std::vector<CVLineSlope> pairs(static_cast<std::size_t>(ar.ReadObjectCount(24)));
    for (CVLineSlope& s : pairs)
      ar >> s.dSta >> s.dLeft >> s.dRight;
    read.SetSlopePairs(pairs);
  }
  // Nothing is assigned until every read has succeeded, so an exception above leaves the profile
  // as it was.
  m_arrVip = std::move(vips);
  m_arrEarth = std::move(earth);
  m_arrSlopeLeft = std::move(read.m_arrSlopeLeft);
  m_arrSlopeRight = std::move(read.m_arrSlopeRight);
}
