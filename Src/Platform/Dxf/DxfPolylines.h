// The polylines a drawing holds (LWPOLYLINE and plain POLYLINE), each as its vertices in order.
#pragma once

#include "DxfDocument.h"

#include <vector>

struct CDxfPolyline
{
  CString strLayer;
  int nLine = 0; // the entity's line in the file
  BOOL bClosed = FALSE;
  std::vector<CDxfPoint> vertices;
};

// The vertices of a LWPOLYLINE or a POLYLINE in order. A 2-D polyline's vertices lie at its elevation
// (code 38 of a LWPOLYLINE, code 30 of a POLYLINE); a 3-D polyline's at their own z.
std::vector<CDxfPoint> GetPolylineVertices(const CDxfEntity& e);

// Every LWPOLYLINE and every POLYLINE that is not a mesh (flags 16 and 64) of the ENTITIES section, in
// file order; polylines with fewer than two vertices are left out. Blocks are not expanded.
std::vector<CDxfPolyline> GetDxfPolylines(const CDxfDocument& doc);
