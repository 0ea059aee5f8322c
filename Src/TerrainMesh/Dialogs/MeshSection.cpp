// The section of the faces and edges of the 3-D scene by the measure dialog's plane.
#include "Dialogs/MeshSection.h"

#include "Units/LengthUnits.h"

#include "Space/Planes.h"
#include "VxEttFace.h"
#include "VxEttLines.h"
#include "VxEttManage.h"

namespace
{

// Cuts the scene's entities with a plane and returns the result as flat drawing data.
// GetMeshSection walks the manager's items, sends faces through AddFace triangle by triangle and
// tests edges directly; both use Crossing to find a point in space and ToPlane to flatten it. The
// scene and the plane are in metres, the section in millimetres.
constexpr double kSameTolerance = 1e-9;

// Projects the offset from the centre onto the two unit axes: a point 2 m along vAxis and 1 m
// along vUp becomes (2000, 1000).
CDPoint ToPlane(const CMeshCutPlane& plane, const CVector& v)
{
  const CVector d = v - plane.vCentre;
  return CDPoint(d.Dot(plane.vAxis) * kMmPerM, d.Dot(plane.vUp) * kMmPerM);
}

BOOL Crossing(const CMeshCutPlane& plane, const CVector& a, const CVector& b, CVector& out)
{
  return GetXyzMatchSegAndPlane(plane.vCentre, plane.vNormal, a, b, out, 0.0);
}

void AddFace(const CMeshCutPlane& plane, const CVxEttFace& face, CMeshSection& section)
{
  const CVectorArray& v = face.GetVertexArray();
  for (INT_PTR t = 0; t < face.GetTriangleCount(); ++t)
  {
    const CVxThreeNode& tri = face.GetTriangle(t);
    const LONG n[3] = {tri.n1, tri.n2, tri.n3};
    // A triangle that refers to a vertex outside the array is skipped, and the rest of the face is
    // still cut.
    if (n[0] < 0 || n[1] < 0 || n[2] < 0 || n[0] >= v.GetSize() || n[1] >= v.GetSize() || n[2] >= v.GetSize())
      continue;
    std::vector<CDPoint> pts;
    for (int e = 0; e < 3; ++e)
    {
      CVector x;
      if (!Crossing(plane, v[n[e]], v[n[(e + 1) % 3]], x))
        continue;
      const CDPoint p = ToPlane(plane, x);
      // A corner on the plane is met by both of its edges: one point.
      bool known = false;
      // Compared after flattening, so the tolerance is in millimetres.
      for (const CDPoint& q : pts)
        known = known || (std::abs(q.x - p.x) < kSameTolerance && std::abs(q.y - p.y) < kSameTolerance);
      if (!known)
        pts.push_back(p);
    }
    // Two crossing points give one segment and three give three; a triangle that only touches the
    // plane with a corner leaves one point and adds nothing.
    for (std::size_t i = 0; i < pts.size(); ++i)
      for (std::size_t j = i + 1; j < pts.size(); ++j)
        section.segments.emplace_back(pts[i], pts[j]);
  }
}

} // namespace

CMeshSection GetMeshSection(const CVxEttManage& manage, const CMeshCutPlane& plane, const CString& strSkipKey)
{
  CMeshSection section;
  const CMapStringToPtr& items = manage.GetMapItem();
  for (const CMapStringToPtr::CPair* p = items.PGetFirstAssoc(); p; p = items.PGetNextAssoc(p))
  {
    // The map stores untyped pointers, so this cast is right only while its values are
    // CVxLtEntityItem objects.
    const auto* pItem = static_cast<const CVxLtEntityItem*>(p->value);
    const CVxEntityObj* pEtt = pItem->GetEntity();
    if (!pEtt || pItem->GetKey() == strSkipKey)
      continue;
    if (const auto* pFace = dynamic_cast<const CVxEttFace*>(pEtt))
      AddFace(plane, *pFace, section);
    else if (const auto* pEdge = dynamic_cast<const CVxEttEdge*>(pEtt))
    {
      CVector x;
      if (Crossing(plane, pEdge->GetPointStt(), pEdge->GetPointEnd(), x))
        section.points.push_back(ToPlane(plane, x));
    }
  }
  return section;
}
