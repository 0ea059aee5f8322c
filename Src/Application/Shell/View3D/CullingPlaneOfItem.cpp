// The culling plane of an object-tree item, from the drawn faces or the axis of its entity.
#include "View3D/CullingPlaneOfItem.h"

#include "VxEntityObj.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"

namespace
{

// Sums the entity's triangles into an area, a centroid and a normal, and falls back on the axis of
// a beam when the sums give no plane. The outputs are written only on success, so the caller can
// try one entity after another.
BOOL PlaneOfEntity(const CVxEntityObj& ett, CVector& point, CVector& normal)
{
  CVxRenderData data;
  ett.GetRenderData(data);
  CVector weightedNormal;
  CVector centroid;
  double dArea = 0.0;
  for (const CVxRenderTriangle& t : data.m_triangles)
  {
    // The cross product is twice the area: (0,0,0), (2,0,0), (0,2,0) give (0,0,4), area 2.
    // Triangles facing opposite ways cancel in the normal but still add to the area, hence the two
    // tests below.
    const CVector cross = (t.b - t.a).Cross(t.c - t.a);
    const double a = cross.GetLength() * 0.5;
    weightedNormal += cross * 0.5;
    centroid += (t.a + t.b + t.c) * (a / 3.0);
    dArea += a;
  }
  if (dArea > 0.0 && weightedNormal.GetLength() > 0.0)
  {
    point = centroid * (1.0 / dArea);
    normal = weightedNormal.Normalized();
    return TRUE;
  }
  if (ett.IsSmartBeam())
  {
    const CVector a = ett.GetPositionStt();
    const CVector b = ett.GetPositionEnd();
    if ((b - a).GetLength() > 0.0)
    {
      point = (a + b) * 0.5;
      normal = (b - a).Normalized();
      return TRUE;
    }
  }
  return FALSE;
}

} // namespace

BOOL GetCullingPlaneOfItem(const CVxLtEntityItem& item, CVector& point, CVector& normal)
{
  if (const CVxEntityObj* pEtt = item.GetEntity())
    return PlaneOfEntity(*pEtt, point, normal);
  CPtrList list;
  item.GetListEntitiesBelow(list);
  for (POSITION pos = list.GetHeadPosition(); pos;)
    if (PlaneOfEntity(*static_cast<const CVxEntityObj*>(list.GetNext(pos)), point, normal))
      return TRUE;
  return FALSE;
}
