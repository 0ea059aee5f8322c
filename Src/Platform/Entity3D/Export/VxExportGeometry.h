// The geometry of the shown entities for export, as plain data: per entity its layer path and what
// the render window draws of it (colour, triangles, line strips), so that what is exported is what
// is shown, with no drawing context.
#pragma once

#include "VxRenderData.h"

#include "String.h"
#include "Types.h"

#include <vector>

class CVxEttManage;

struct CVxExportEntity
{
  // The names of the layer items above the entity, outermost first, joined by "/" (unnamed items
  // are left out; an entity under the root alone has an empty path).
  CString strLayerPath;
  CVxRenderData data;
};

// Every entity shown in the tree (or only the selected ones that are shown) with geometry, depth
// first in tree order.
std::vector<CVxExportEntity> CollectExportGeometry(const CVxEttManage& manage, BOOL bSelectedOnly);
