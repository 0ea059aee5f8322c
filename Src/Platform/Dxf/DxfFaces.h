// The surfaces a DXF drawing holds, as polygons over vertex lists: 3DFACE entities, polyface meshes,
// polygon meshes and closed polylines (LWPOLYLINE and POLYLINE) of the ENTITIES section.
#pragma once

#include "DxfDocument.h"

#include <vector>

// The surface of one entity: its vertices and its polygons, each three or more vertex indexes in order
// round it. A 3DFACE gives one polygon of 3 or 4 corners, a mesh one polygon per face, a closed
// polyline one polygon of all its vertices.
struct CDxfFaceSet
{
  CString strType;
  CString strLayer;
  int nLine = 0; // the entity's line in the file
  std::vector<CDxfPoint> vertices;
  std::vector<std::vector<int>> polygons;
};

// Every surface of the drawing's ENTITIES section, in file order. Polygons that would be degenerate
// (fewer than 3 distinct corners) are left out, as are mesh faces whose indexes fall outside the mesh
// and polygon meshes whose vertex count does not match their size; entities left without polygons are
// not listed. Blocks and their insertions are not expanded. Coordinates are taken as world coordinates
// (a polyline's extrusion direction is not applied).
std::vector<CDxfFaceSet> GetDxfFaces(const CDxfDocument& doc);
