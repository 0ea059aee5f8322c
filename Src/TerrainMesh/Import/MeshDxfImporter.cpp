// DXF surfaces into face entities: each entity's polygons become triangles of one face under the layer
// item of its drawing layer.
#include "Import/MeshDxfImporter.h"

#include "Polygon/PolygonTriangulation.h"

#include "DxfFaces.h"
#include "VxEttFace.h"

#include <memory>
#include <vector>

void CMeshDxfImporter::ImportDrawing(const CString& strPath, CVxEttManage&, CVxLtEntityItem* pParent)
{
  if (!pParent)
    return;
  // Everything is read and built before the first entity is attached, so a bad file attaches nothing.
  const std::vector<CDxfFaceSet> sets = GetDxfFaces(ReadDxfFile(strPath, m_limits));
  struct Made
  {
    CString layer, type;
    std::unique_ptr<CVxEttFace> face;
  };
  std::vector<Made> faces;
  for (const CDxfFaceSet& set : sets)
  {
    auto pFace = std::make_unique<CVxEttFace>();
    for (const CDxfPoint& p : set.vertices)
      pFace->AddVertex(CVector(p.x, p.y, p.z));
    for (const std::vector<int>& polygon : set.polygons)
    {
      std::vector<CVector> corners;
      for (int i : polygon)
        corners.push_back(pFace->GetVertexArray()[i]);
      for (const auto& t : TriangulatePolygon(corners))
        pFace->AddTriangle(polygon[static_cast<std::size_t>(t[0])], polygon[static_cast<std::size_t>(t[1])],
                           polygon[static_cast<std::size_t>(t[2])]);
    }
    if (pFace->GetTriangleCount() > 0)
      faces.push_back({set.strLayer, set.strType, std::move(pFace)});
  }
  for (Made& made : faces)
  {
    CVxLtEntityItem* pLayer = pParent->GetChildItem(made.layer);
    if (!pLayer)
      pLayer = pParent->TakeLtEtt(new CVxLtEntityItem(made.layer));
    pLayer->TakeLtEtt(made.face.release(), made.type);
  }
}
