// CKsarDrawGen: the buried utilities a design section records, on its cross section.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/SectionGeometry.h"

#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRecords.h"

#include "Arrays/VectorArray.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace KsarDraw;

namespace
{

constexpr LONG kEnvUtility = 51;
constexpr double kSamePoint = 1e-10; // mm: outline corners closer than this are one
constexpr double kSharedEnd = 1e-5;  // mm: utilities whose ends are this close share the end
constexpr double kHatchScale = 1000.0;
const char* const kHatchPattern = "KHAT03";

struct CUtilityPoints
{
  const CKsarDanmyunUtility* pUtility = nullptr;
  std::vector<CDPoint> points; // section mm, in drawing order
};

// The points paired by proximity: each next remaining point with the nearest of the rest (3-D; the
// earlier on equal distances).
CVectorArray PairByProximity(const CVectorArray& src)
{
  std::vector<CVector> rest;
  for (INT_PTR i = 0; i < src.GetSize(); ++i)
    rest.push_back(src.GetAt(i));
  CVectorArray out;
  while (!rest.empty())
  {
    const CVector a = rest.front();
    rest.erase(rest.begin());
    out.Add(a);
    if (rest.empty())
      break;
    size_t nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < rest.size(); ++k)
      if (const double d = (rest[k] - a).GetLength(); d < best)
      {
        best = d;
        nearest = k;
      }
    out.Add(rest[nearest]);
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(nearest));
  }
  return out;
}

bool NearlySame(const CDPoint& a, const CDPoint& b, double tol)
{
  return (a - b).GetLength() <= tol;
}

// The hatch of the two-point utility d–e against the first other utility that shares one of its ends.
void HatchWithPartner(CSkedra& C, const std::vector<CUtilityPoints>& all, size_t self, const CDPoint& d,
                      const CDPoint& e)
{
  for (size_t j = 0; j < all.size(); ++j)
  {
    const std::vector<CDPoint>& q = all[j].points;
    if (j == self || all[j].pUtility->GetBound() || q.size() < 2)
      continue;
    for (size_t k = 0; k < q.size(); ++k)
    {
      const CDPoint& R = (k % 2 == 1 || k + 1 == q.size()) ? q[k - 1] : q[k + 1];
      if (NearlySame(q[k], d, kSharedEnd))
      {
        C.HatchRect(d, R, CDPoint(R.x, e.y), e, kHatchPattern, kHatchScale);
        return;
      }
      if (NearlySame(q[k], e, kSharedEnd))
      {
        C.HatchRect(e, R, CDPoint(R.x, d.y), d, kHatchPattern, kHatchScale);
        return;
      }
    }
  }
}

} // namespace

void CKsarDrawGen::DrawCrossSection_Utility(CSkedra* pDom, LONG nSite, LONG nDesignSec)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  if (!refs || refs->pDanmyun->GetDanmyunUtilitySize() == 0)
    return;
  const CKsarDanmyun& danmyun = *refs->pDanmyun;
  const CDPoint P0 = GetPointInMm(danmyun.m_vOrigin);
  // Every utility's points in section coordinates; a pipe of more than two points in its paired
  // order, worked out on a copy (the stored order stays as entered).
  std::vector<CUtilityPoints> all;
  for (INT_PTR i = 0; i < danmyun.GetDanmyunUtilitySize(); ++i)
  {
    const CKsarDanmyunUtility* pUtility = danmyun.GetDanmyunUtility(static_cast<LONG>(i));
    if (!pUtility)
      continue;
    CVectorArray points;
    pUtility->GetVectorArray(points);
    if (!pUtility->GetBound() && points.GetSize() > 2)
      points = PairByProximity(points);
    CUtilityPoints u{pUtility, {}};
    for (INT_PTR k = 0; k < points.GetSize(); ++k)
      u.points.emplace_back((GetPointInMm(points.GetAt(k)) - P0).GetLength(), points.GetAt(k).z * kMmPerM);
    all.push_back(std::move(u));
  }

  CSkedra C = MakeChild(m_pDBDrawStd, pDom, kEnvUtility);
  for (size_t i = 0; i < all.size(); ++i)
  {
    const CKsarDanmyunUtility& utility = *all[i].pUtility;
    const std::vector<CDPoint>& p = all[i].points;
    if (p.empty())
      continue;
    if (!utility.GetBound() && p.size() > 2)
    {
      for (size_t k = 0; k + 1 < p.size(); k += 2)
        C.LineTo(p[k], p[k + 1]);
    }
    else if (utility.IsDraw() && utility.GetBound())
    {
      std::vector<CDPoint> corners;
      for (size_t k = 0; k + 1 < p.size(); ++k)
      {
        C.LineTo(p[k], p[k + 1]);
        for (const CDPoint& end : {p[k], p[k + 1]})
          if (std::none_of(corners.begin(), corners.end(),
                           [&](const CDPoint& c) { return NearlySame(c, end, kSamePoint); }))
            corners.push_back(end);
      }
      if (corners.size() >= 4)
        C.HatchRect(corners[0], corners[1], corners[2], corners[3], kHatchPattern, kHatchScale);
    }
    else if (utility.IsDraw() && p.size() == 2)
    {
      C.LineTo(p[0], p[1]);
      HatchWithPartner(C, all, i, p[0], p[1]);
    }
  }
  Merge(pDom, C);
}
