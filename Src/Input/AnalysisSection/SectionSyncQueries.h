// What the analysis-section page and its sync share: the two direction flags of a cross-section, the
// bottom line's sampling step, and the ground and designed surfaces of the command generator with
// their vertical-line crossings.
#pragma once

#include "Values/Vector.h"

#include "Types.h"

#include <vector>

class CKsarDanmyun;
class CKsarDataStd;
class CVxEntityObj;

// The cross-section's reverse flag (1: the section runs from its last corner to its first) and its
// drawing deck-direction flag (0 "복공방향", 1 "복공직각방향"), kept in its stored spare and
// option 46.
LONG& ReverseFlag(CKsarDanmyun& danmyun);
LONG ReverseFlag(const CKsarDanmyun& danmyun);
LONG& DeckDirectionFlag(CKsarDanmyun& danmyun);
LONG DeckDirectionFlag(const CKsarDanmyun& danmyun);

// The sampling step (m) of the excavation-bottom line by the number of designed surfaces: 0.005
// below 200, 0.1 to 999, 0.01 to 1499, 0.05 to 1999, 0.1 from 2000 (the program's own table, not
// monotonic).
double GetBottomSamplingStep(INT_PTR nSurfaces);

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
