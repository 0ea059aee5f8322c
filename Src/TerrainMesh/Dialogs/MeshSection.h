// The section of an entity manager's faces and edges by a cut plane, in the plane's own coordinates:
// millimetres from the plane centre, x along its horizontal axis, y along its up vector.
#pragma once

#include "String.h"

#include "Values/DPoint.h"
#include "Values/Vector.h"

#include <vector>

class CVxEttManage;

// A cut plane in the scene's metres: its centre, unit normal, and the unit axes of its face.
struct CMeshCutPlane
{
  CVector vCentre;
  CVector vNormal;
  CVector vAxis;
  CVector vUp;
};

struct CMeshSection
{
  // Segments of the faces' triangles (first and second point) and the crossing points of edges.
  std::vector<std::pair<CDPoint, CDPoint>> segments;
  std::vector<CDPoint> points;
};

// Every face (kind 9) triangle crossing the plane gives the segments between its crossing points,
// every edge (kind 10) crossing it a point; the entity with strSkipKey (the plane's own face) is
// left out.
CMeshSection GetMeshSection(const CVxEttManage& manage, const CMeshCutPlane& plane, const CString& strSkipKey);
