// Fuzz target of the contour-line surface: a DXF drawing's polylines meshed into a terrain layer,
// as the contour page imports them (the first input byte chooses the unit distance). Every input
// reads or fails with a clean CException; a mesh that was made indexes its own nodes, and a failed
// meshing leaves the layer empty.
#include "FuzzSupport.h"

#include "DxfPolylines.h"
#include "DxfReader.h"
#include "Exceptions.h"
#include "Layer/MeshLayer.h"
#include "Layer/MeshRecElement.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (size == 0)
    return 0;
  // 0 (vertices only), then 0.5 m to 63.5 m.
  const double dUnitDist = static_cast<double>(data[0] & 0x7F) * 0.5;
  std::vector<std::vector<CVector>> lines;
  try
  {
    for (const CDxfPolyline& line :
         GetDxfPolylines(ReadDxfBytes(ksar::fuzz::AsBytes(data + 1, size - 1), "fuzz.dxf")))
    {
      std::vector<CVector>& points = lines.emplace_back();
      for (const CDxfPoint& p : line.vertices)
        points.emplace_back(p.x, p.y, p.z);
      if (line.bClosed && !points.empty())
        points.push_back(points.front());
    }
  }
  catch (const CException&)
  {
    return 0;
  }
  // The program meshes up to its own bound of 200 000 points, which takes seconds; the target keeps
  // to small meshes (the points the vertices and the unit distance give, counted as the layer
  // counts them), so every run stays quick and finds faults rather than long legitimate work.
  double dPoints = 0.0;
  for (const std::vector<CVector>& points : lines)
  {
    dPoints += static_cast<double>(points.size());
    for (std::size_t i = 1; dUnitDist > 0.0 && i < points.size(); ++i)
      dPoints += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y) / dUnitDist;
  }
  if (!(dPoints <= 20000.0))
    return 0;
  CMeshLayer layer;
  try
  {
    layer.CreateMeshLayerFrContours(lines, dUnitDist);
  }
  catch (const CException&)
  {
    if (layer.GetNodeCount() != 0 || layer.GetCellCount() != 0)
      ksar::fuzz::Fail("a failed contour meshing left a mesh in the layer");
    return 0;
  }
  // Each triangle's three nodes are nodes of the layer.
  const CMapPtrToPtr& cells = *layer.GetPtrRecElement();
  for (POSITION pos = cells.GetStartPosition(); pos;)
  {
    void* pKey = nullptr;
    void* pValue = nullptr;
    cells.GetNextAssoc(pos, pKey, pValue);
    const auto* pCell = static_cast<const CMeshRecElement*>(pValue);
    for (int k = 1; k <= 3; ++k)
      if (!layer.GetMeshRecNode(pCell->GetNode(k)))
        ksar::fuzz::Fail("a contour mesh cell names a node the layer does not have");
  }
  return 0;
}
