// The ground and excavation surfaces of the command generator with their line crossings, which the
// cross-sections and the earthwork sections sample.
#pragma once

#include "Values/Vector.h"

#include "Types.h"

#include <vector>

class CKsarDataStd;
class CVxEntityObj;

// The surface entities under the command generator's natural ground item (bGround) or its
// excavation ground item, in tree order, each with its plan extent, so that a vertical line is
// offered only to the surfaces whose extent holds it.
class CSectionSurfaces
{
public:
  CSectionSurfaces(const CKsarDataStd* pData, BOOL bGround);
  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_surfaces.size()); }
  // The first surface (in tree order) that the line through p along dir meets, and where; a
  // vertical line skips the surfaces whose plan extent does not hold it. FALSE when none meets it.
  BOOL FirstCrossing(const CVector& p, const CVector& dir, CVector& out) const;

private:
  struct CSurface
  {
    const CVxEntityObj* pEtt = nullptr;
    double dMinX = 0.0, dMinY = 0.0, dMaxX = 0.0, dMaxY = 0.0;
  };
  std::vector<CSurface> m_surfaces;
};
