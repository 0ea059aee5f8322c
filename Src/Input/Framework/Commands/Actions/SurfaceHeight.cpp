// Heights of triangulated surfaces over plan points.
#include "Commands/Actions/SurfaceHeight.h"

#include "Polygon/PolygonTriangulation.h"

#include <cmath>

// Each outline is triangulated afresh and its triangles are tried in order, so the first hit wins,
// not the highest; z is written only when TRUE is returned.
BOOL GetSurfaceHeightAt(const std::vector<CVectorArray>& surfaces, double x, double y, double& z)
{
  for (const CVectorArray& surface : surfaces)
  {
    std::vector<CVector> pts;
    for (INT_PTR i = 0; i < surface.GetSize(); ++i)
      pts.push_back(surface[i]);
    for (const auto& t : TriangulatePolygon(pts))
    {
      const CVector &a = pts[t[0]], &b = pts[t[1]], &c = pts[t[2]];
      const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
      // A triangle without plan area, such as one standing upright, would divide by zero below.
      if (std::fabs(det) < 1e-12)
        continue;
      const double u = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / det;
      const double v = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / det;
      // The slack keeps a point on an edge inside despite rounding.
      if (u >= -1e-9 && v >= -1e-9 && u + v <= 1.0 + 1e-9)
      {
        z = a.z + (b.z - a.z) * u + (c.z - a.z) * v;
        return TRUE;
      }
    }
  }
  return FALSE;
}
