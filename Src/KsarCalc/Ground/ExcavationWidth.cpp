// The clear width of a design section's pit.
#include "Ground/ExcavationWidth.h"

#include "Fem/SideMembers.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>

namespace
{
// Where the excavated bottom of the designed line (distance along the cut, level; mm) ends beyond
// the face: the line's end, or where it first rises to the ground level. The face itself when the
// line has no piece beyond it below the ground.
double ExcavatedBottomEnd(const CDPointArray& line, double dFace, double dGround)
{
  double dEnd = dFace;
  for (INT_PTR i = 0; i + 1 < line.GetSize(); ++i)
  {
    CDPoint a = line[i];
    const CDPoint& b = line[i + 1];
    if (b.x <= dFace || b.x <= a.x)
      continue;
    // A piece that starts behind the face counts from the face on.
    if (a.x < dFace)
      a = CDPoint(dFace, a.y + (b.y - a.y) * (dFace - a.x) / (b.x - a.x));
    if (a.y >= dGround)
      break;
    if (b.y >= dGround)
    {
      dEnd = a.x + (b.x - a.x) * (dGround - a.y) / (b.y - a.y);
      break;
    }
    dEnd = b.x;
  }
  return dEnd;
}
} // namespace

double GetExcavationWidth(const CKsarDanmyun& section, const CKsarAnalysisSoilInfo& side,
                          const CKsarRetainingWall& wall, CKsarDBDefault* pDB)
{
  if (section.IsDanilDanmyun())
    return 0.0;
  return std::max(0.0, section.GetLength() - 2 * GetSidePileHalfDepth(wall, side, pDB));
}

double GetSettlementWidth(const CKsarDanmyun& section, const CKsarAnalysisSoilInfo& side,
                          const CKsarRetainingWall& wall, CKsarDBDefault* pDB)
{
  if (!section.IsDanilDanmyun())
    return GetExcavationWidth(section, side, wall, pDB);
  const double dFace = side.m_ptWallTop.x + GetSidePileHalfDepth(wall, side, pDB);
  return ExcavatedBottomEnd(section.m_arrDesignedSurface, dFace, side.m_dGroundLevel) - dFace;
}
