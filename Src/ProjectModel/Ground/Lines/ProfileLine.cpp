// Absolute form and station order of profile lines.
#include "Ground/Lines/ProfileLine.h"

#include "Ground/KsarGroundInfo.h"

#include "Units/LengthUnits.h"

#include <algorithm>
#include <vector>

namespace ksar::ground
{
double ProfileElevation(const CKsarGroundInfoEx& profile, BOOL bMax)
{
  // Layers that come back null are skipped, and heights stay in metres as stored.
  std::vector<double> els;
  auto gather = [&els](const CDPointArray& line) {
    for (INT_PTR k = 0; k < line.GetSize(); ++k)
      els.push_back(line[k].y);
  };
  gather(profile.m_ptArrGround);
  gather(profile.m_ptArrWater);
  for (INT_PTR k = 0; k < profile.GetGroundInfoSize(); ++k)
    if (const CKsarGroundInfo* pLayer = profile.GetGroundInfo(k))
      gather(pLayer->m_ptArrLine);
  // max_element and min_element return the end iterator for an empty range, which must not be
  // dereferenced.
  if (els.empty())
    return 0.0;
  return bMax ? *std::max_element(els.begin(), els.end()) : *std::min_element(els.begin(), els.end());
}

CDPointArray ProfileLineToAbsoluteMm(const CDPointArray& line)
{
  CDPointArray out;
  // The sum runs in metres and is scaled only on output: dx values 0, 5 and 3 give stations 0,
  // 5000 and 8000 mm.
  double dStation = 0.0;
  for (INT_PTR i = 0; i < line.GetSize(); ++i)
  {
    dStation += line[i].x;
    out.Add(CDPoint(dStation * kMmPerM, line[i].y * kMmPerM));
  }
  return out;
}

void SortByStation(CDPointArray& points)
{
  std::vector<CDPoint> v;
  v.reserve(static_cast<std::size_t>(points.GetSize()));
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
    v.push_back(points[i]);
  // Stability matters for vertical steps: (5, 10) followed by (5, 7) must not swap, or the step
  // would run the other way.
  std::stable_sort(v.begin(), v.end(), [](const CDPoint& a, const CDPoint& b) { return a.x < b.x; });
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
    points.SetAt(i, v[static_cast<std::size_t>(i)]);
}

void InsertByStation(CDPointArray& points, const CDPoint& p)
{
  INT_PTR i = 0;
  // Stepping past equal stations puts p last among them: with stations 0, 5, 5, 9 a point at 5
  // goes to index 3.
  while (i < points.GetSize() && points[i].x <= p.x)
    ++i;
  points.InsertAt(i, p);
}

void OrderAndClean(CDPointArray& points)
{
  SortByStation(points);
  points.RemoveSamePoint(kSamePoint);
}
} // namespace ksar::ground
