// Mesh generation from contour lines: the polylines are sampled at the unit distance and their points
// triangulated in plan.
#include "Layer/MeshLayer.h"

#include "Geometry/Delaunay.h"

#include "Exceptions.h"

#include <cmath>

namespace
{
// The number of sample points of the polylines at the unit distance (as a double: a tiny unit
// distance must not overflow the count).
double CountSamples(const std::vector<std::vector<CVector>>& polylines, double dUnitDist)
{
  double dCount = 0.0;
  for (const std::vector<CVector>& line : polylines)
  {
    dCount += static_cast<double>(line.size());
    if (!(dUnitDist > 0.0))
      continue;
    for (std::size_t i = 1; i < line.size(); ++i)
    {
      const double dLength = std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
      dCount += std::max(0.0, std::ceil(dLength / dUnitDist - 1e-9) - 1.0);
    }
  }
  return dCount;
}
} // namespace

void CMeshLayer::CreateMeshLayerFrContours(const std::vector<std::vector<CVector>>& polylines,
                                           double dUnitDist)
{
  const double dCount = CountSamples(polylines, dUnitDist);
  if (dCount > kMaxContourPoints)
  {
    CString text;
    text.Format("등고선 점의 수(%.0f)가 너무 많습니다. 최소길이를 늘려 주십시오.", dCount);
    throw CException(text);
  }
  std::vector<CVector> samples;
  samples.reserve(static_cast<std::size_t>(dCount));
  for (const std::vector<CVector>& line : polylines)
    for (std::size_t i = 0; i < line.size(); ++i)
    {
      if (i > 0 && dUnitDist > 0.0)
      {
        // The segment in equal parts no longer than the unit distance, its elevation interpolated.
        const CVector& a = line[i - 1];
        const CVector& b = line[i];
        const double dLength = std::hypot(b.x - a.x, b.y - a.y);
        const int nParts = static_cast<int>(std::max(1.0, std::ceil(dLength / dUnitDist - 1e-9)));
        for (int k = 1; k < nParts; ++k)
          samples.push_back(a + (b - a) * (static_cast<double>(k) / nParts));
      }
      samples.push_back(line[i]);
    }
  std::vector<CPlanPoint> plan;
  plan.reserve(samples.size());
  for (const CVector& v : samples)
    plan.push_back({v.x, v.y});
  const std::vector<std::array<int, 3>> triangles = TriangulateDelaunay(plan, m_dTolerance);
  if (triangles.empty())
    throw CException(
        "등고선으로 지반면을 만들 수 없습니다. 등고선의 점이 한 직선 위에 있거나 너무 적습니다.");
  // Built in a working layer and taken over whole; node i + 1 is sample i.
  CMeshLayer work;
  std::vector<LONG> ids(samples.size(), 0);
  for (const std::array<int, 3>& tri : triangles)
  {
    LONG n[3];
    for (int k = 0; k < 3; ++k)
    {
      LONG& id = ids[static_cast<std::size_t>(tri[k])];
      if (id == 0)
      {
        id = tri[k] + 1;
        work.SetNodeAt(id, new CMeshRecNode(samples[static_cast<std::size_t>(tri[k])]));
      }
      n[k] = id;
    }
    work.NewCell(n[0], n[1], n[2]);
  }
  work.m_bTriangle = TRUE;
  work.m_strName = m_strName;
  work.m_nReserved = m_nReserved;
  work.m_dHalfWidth = m_dHalfWidth;
  work.m_dMeshSize = dUnitDist > 0.0 ? dUnitDist : m_dMeshSize;
  SwapContent(work);
  SetRecNodeElement();
}
