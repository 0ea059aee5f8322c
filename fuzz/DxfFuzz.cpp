// Fuzz target of the DXF reader and the surfaces the mesh import takes from a drawing: every input
// reads or fails with a clean CException; every polygon of a surface indexes its own vertices, and
// its triangulation indexes its own corners.
#include "FuzzSupport.h"

#include "DxfFaces.h"
#include "DxfReader.h"
#include "Exceptions.h"
#include "Polygon/PolygonTriangulation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  CDxfDocument doc;
  try
  {
    doc = ReadDxfBytes(ksar::fuzz::AsBytes(data, size), "fuzz.dxf");
  }
  catch (const CException&)
  {
    return 0;
  }
  for (const CDxfFaceSet& set : GetDxfFaces(doc))
  {
    for (const std::vector<int>& polygon : set.polygons)
    {
      std::vector<CVector> corners;
      for (int i : polygon)
      {
        if (i < 0 || static_cast<std::size_t>(i) >= set.vertices.size())
          ksar::fuzz::Fail("a surface polygon indexes outside its vertices");
        const CDxfPoint& p = set.vertices[static_cast<std::size_t>(i)];
        corners.emplace_back(p.x, p.y, p.z);
      }
      for (const auto& t : TriangulatePolygon(corners))
        for (int k : t)
          if (k < 0 || static_cast<std::size_t>(k) >= corners.size())
            ksar::fuzz::Fail("a triangle indexes outside its polygon");
    }
  }
  return 0;
}
