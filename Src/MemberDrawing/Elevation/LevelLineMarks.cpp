/*
 * Decides where level marks go on the lines of the developed elevation: stratum and water lines
 * are judged segment by segment from their model points, while ground-line marks are thinned by
 * their distance to the last one placed.
 */
#include "Elevation/LevelLineMarks.h"

#include "Elevation/DevelopedWalls.h"

#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include <cmath>

namespace KsarDraw
{

namespace
{
// Segments longer than this in plan (m) get a mark at their start.
constexpr double kMarkedSegmentLength = 5.0;
// The least distance (mm) between ground-line marks.
constexpr double kGroundMarkSpacing = 2000.0;
} // namespace

std::pair<CVector, int> GroundLineReference(const CKsarObj& site, const CStringArray& keys, const CDevelopedWall& w)
{
  // Index 0 has no key before it, so keys[w.nKeyIndex - 1] is read only above 0.
  if (w.nKeyIndex > 0 && w.nKeyIndex < keys.GetSize())
    if (const CKsarRetainingWall* pNext = site.GetNeighborRetainingWall(w.pWall, 1);
        pNext && pNext->GetKey() == keys[w.nKeyIndex - 1])
      return {w.U0, 0};
  return {w.U1, 1};
}

std::vector<CLevelLineMark> LevelLineMarks(const CVectorArray& points, bool bFirstMark, bool bClosingMark)
{
  std::vector<CLevelLineMark> marks;
  const INT_PTR m = points.GetSize();
  for (INT_PTR k = 1; k < m; ++k)
  {
    const CVector& A = points[k - 1];
    const CVector& B = points[k];
    // Only x and y count, so a steep segment is not lengthened by its height; exactly 5.0 gives no
    // mark.
    if (std::hypot(B.x - A.x, B.y - A.y) > kMarkedSegmentLength || (k == 1 && bFirstMark))
      marks.push_back({A, 1});
    if (k == m - 1 && bClosingMark)
      marks.push_back({B, 0});
  }
  return marks;
}

bool CGroundLineMarks::Place(const CDPoint& p)
{
  if (!m_marks.empty() && std::hypot(p.x - m_marks.back().x, p.y - m_marks.back().y) < kGroundMarkSpacing)
    return false;
  m_marks.push_back(p);
  return true;
}

} // namespace KsarDraw
