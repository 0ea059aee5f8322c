// The ground and excavation surfaces of the command generator and their line crossings.
#include "Ground/Services/SectionSurfaces.h"

#include "Command/OrbentStd.h"
#include "Root/KsarDataStd.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"

#include "Lists.h"

#include <algorithm>

namespace
{
// Tolerance (m) of the plan-extent test, wider than the triangle test's own.
constexpr double kExtentTol = 1e-6;
} // namespace

// Takes the outlines once, so the extents do not follow later changes, and the entries hold plain
// pointers that are valid only while the entities live. Without the item the list stays empty and
// no line finds a crossing.
CSectionSurfaces::CSectionSurfaces(const CKsarDataStd* pData, BOOL bGround)
{
  const CVxLtEntityItem* pItem =
      pData && pData->m_pOrbentStd
          ? pData->m_pOrbentStd->GetFixedLt(bGround ? OrbentFixedLt::Topographic : OrbentFixedLt::Designed)
          : nullptr;
  if (!pItem)
    return;
  CPtrList list;
  pItem->GetListEntitiesBelow(list);
  for (POSITION pos = list.GetHeadPosition(); pos;)
  {
    const auto* pEtt = static_cast<const CVxEntityObj*>(list.GetNext(pos));
    CVectorArray pts;
    if (!pEtt || !pEtt->GetOutlinePoints(pts) || pts.GetSize() == 0)
      continue;
    // Starting the extent at the first point, not at zero, keeps the origin out of it.
    CSurface s{pEtt, pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (INT_PTR i = 1; i < pts.GetSize(); ++i)
    {
      s.dMinX = std::min(s.dMinX, pts[i].x);
      s.dMinY = std::min(s.dMinY, pts[i].y);
      s.dMaxX = std::max(s.dMaxX, pts[i].x);
      s.dMaxY = std::max(s.dMaxY, pts[i].y);
    }
    m_surfaces.push_back(s);
  }
}

BOOL CSectionSurfaces::FirstCrossing(const CVector& p, const CVector& dir, CVector& out) const
{
  // Only a line with no plan movement at all can be judged by one plan position; a sloping line
  // may enter an extent elsewhere, so it is offered to every surface.
  const BOOL bVertical = dir.x == 0.0 && dir.y == 0.0;
  for (const CSurface& s : m_surfaces)
  {
    if (bVertical && (p.x < s.dMinX - kExtentTol || p.x > s.dMaxX + kExtentTol ||
                      p.y < s.dMinY - kExtentTol || p.y > s.dMaxY + kExtentTol))
      continue;
    if (s.pEtt->GetCrossPointWithLine(p, dir, out))
      return TRUE;
  }
  return FALSE;
}
