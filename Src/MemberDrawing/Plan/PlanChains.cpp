// The spacing-chain schemes of the plans.
#include "Plan/PlanChains.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"

#include "Records/Wall/WallKinds.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"
#include "ProgramSettingMng.h"
#include "Skedra/Skedra.h"
#include "Text/Rounding.h"

#include <cmath>
#include <vector>

namespace KsarDraw
{

namespace
{

// Walls of one chain group agree in their upper direction within this (unit-vector components).
constexpr double kParallelTol = 0.1;

// Leaves z out, so two points above one another are 0 apart.
double PlanDistance(const CVector& a, const CVector& b)
{
  return std::hypot(b.x - a.x, b.y - a.y);
}

// The chain steps of the groups: one segment for a single spacing, "n@L=nL" for a run; a group whose
// total rounds to less than 1 is left out.
void DrawSteps(CSkedra& child, const CDPointArray& groups, int row)
{
  for (INT_PTR i = 0; i < groups.GetSize(); ++i)
  {
    // Each group packs two numbers into a point: x is the spacing and y how often it repeats in a
    // row.
    const double length = groups.ElementAt(i).x;
    const double count = groups.ElementAt(i).y;
    if (static_cast<int>(RoundHalfUp(length * count, 1)) == 0)
      continue;
    if (count == 1.0)
    {
      child.DimLineTo(length, row, CProgramSettingMng::Comma(length), 1);
      continue;
    }
    CString text;
    // A spacing of 1800 repeated 5 times reads 5@1800=9000, apart from what Comma adds, and is
    // drawn as one segment 9000 long, not as five.
    text.Format("%d@%s=%s", static_cast<int>(count), CProgramSettingMng::Comma(length).GetString(),
                CProgramSettingMng::Comma(count * length).GetString());
    child.DimLineTo(count * length, row, text, 1);
  }
}

// Sorts the row, sets its side, starts it at its first point and draws its steps; the child is then
// turned about that point by the row's angle.
void DrawRow(CKsarDBDrawStd& std, CSkedra& child, CVectorArray& points, const CVector& angleDir,
             const CVector& excavDir, const CString& strStart, int row, bool bDedupe, bool bOneSpan)
{
  double angle = GetDirAngleDeg(angleDir.x, angleDir.y);
  // Gets the points by address and must run before the first point is read below, since the order
  // it leaves decides where the chain starts and turns.
  child.SetDirection(std.GetDimDirection(&points, excavDir, angle));
  if (bDedupe)
  {
    // Each point is compared with all those kept before it. The index moves on only when nothing
    // was removed, because RemoveAt shifts the next point into the same place: in A, B, A, C the
    // second A goes and C is then tested at index 2.
    for (INT_PTR i = 1; i < points.GetSize();)
    {
      bool same = false;
      for (INT_PTR j = 0; j < i && !same; ++j)
        same = (points.GetAt(i) - points.GetAt(j)).GetLength() < kTinyTol;
      if (same)
        points.RemoveAt(i);
      else
        ++i;
    }
  }
  // Needs at least one point. Both callers make sure of that, and the removal above never touches
  // index 0.
  const CVector p0 = points.GetAt(0);
  child.DimMoveTo(p0.x, p0.y, row, strStart, 0, 1, 1);
  if (bOneSpan)
  {
    const double length = points.GetSize() > 1 ? PlanDistance(points.GetAt(0), points.GetAt(1)) : 0.0;
    child.DimLineTo(length, row, CProgramSettingMng::Comma(length), 1);
  }
  else
  {
    CDPointArray groups;
    std.GetSameValueCnt(&points, &groups, 1);
    DrawSteps(child, groups, row);
  }
  // The steps are laid out unturned, so the rotation has to come last; a step added after it would
  // stay at the old angle.
  child.Rotate(angle * kRadiansPerDegree, p0.x, p0.y);
}

} // namespace

// The points arrive by value, so reordering them in DrawRow leaves the caller's array alone.
bool DrawWallChain(CKsarDBDrawStd& std, CSkedra* pDom, CVectorArray points, const CVector& angleDir,
                   const CVector& excavDir, const CString& strStart, LONG& nRow, bool bOneSpan)
{
  if (points.GetSize() == 0)
    return false;
  CSkedra child(pDom);
  DrawRow(std, child, points, angleDir, excavDir, strStart, static_cast<int>(nRow), false, bOneSpan);
  ++nRow;
  Merge(pDom, child);
  return true;
}

bool DrawWallGroupChains(CKsarDBDrawStd& std, CSkedra* pDom, const CStringArray* pWalls,
                         const CStringArray* pLevels, const WallPositions& positions, const CString& strStart,
                         LONG& nRow, bool bSkipBareWalls)
{
  CKsarObj* pSite = std.GetSite();
  // A null pLevels and an empty one differ: null asks for positions once per wall without a level,
  // while an empty list draws nothing.
  if (!pSite || !std.GetDBDefault() || !pWalls || pWalls->GetSize() == 0 ||
      (pLevels && pLevels->GetSize() == 0))
    return false;
  CSkedra routine(pDom);
  CSkedra group(pDom);
  std::vector<CString> work(pWalls->GetData(), pWalls->GetData() + pWalls->GetSize());
  // Works on a copy of the keys, and each pass must remove at least one or the loop would not end.
  // That relies on a wall's GetKey returning the key it was found under.
  while (!work.empty())
  {
    const CKsarRetainingWall* pFirst = pSite->GetRetainingWall(work.front());
    if (!pFirst)
    {
      work.erase(work.begin());
      continue;
    }
    const CVector ref = pFirst->GetDirIPUpper(1);
    std::vector<const CKsarRetainingWall*> members{pFirst};
    for (std::size_t i = 1; i < work.size(); ++i)
    {
      const CKsarRetainingWall* pWall = pSite->GetRetainingWall(work[i]);
      // A wall passed over here keeps its key in the work list and is looked at again as a
      // possible first wall of a later group.
      if (!pWall || pWall->GetSidePileBeamType() != kSidePileH)
        continue;
      const CVector dir = pWall->GetDirIPUpper(1);
      // Compared with the group's first wall, not the previous one, so small turns add up. From
      // (1, 0), a turn of 5 degrees gives a y of 0.087 and stays; 6 degrees gives 0.105 and ends
      // the group. A wall running the opposite way differs by 2 and ends it too.
      if (std::fabs(dir.x - ref.x) > kParallelTol || std::fabs(dir.y - ref.y) > kParallelTol)
        break;
      members.push_back(pWall);
    }
    CVectorArray points;
    INT_PTR nRaw = 0;
    for (const CKsarRetainingWall* pWall : members)
    {
      // Only the first matching entry goes, and the break is needed because erasing invalidates
      // the iterator. A key listed twice appears twice among the members, and each removes one
      // entry.
      for (auto it = work.begin(); it != work.end(); ++it)
        if (*it == pWall->GetKey())
        {
          work.erase(it);
          break;
        }
      CVectorArray own;
      if (pLevels)
      {
        for (INT_PTR k = 0; k < pLevels->GetSize(); ++k)
          if (pSite->GetDataSppStepKey(pLevels->GetAt(k)))
            positions(*pWall, pLevels->GetAt(k), own);
      }
      else
        positions(*pWall, CString(), own);
      // Counted before DrawRow drops duplicates, as the bare-wall test below needs the raw total:
      // three walls with six positions in all get no chain when bSkipBareWalls is set.
      nRaw += own.GetSize();
      CVectorArray sorted;
      CKsarDataStd::SetSortVectorArray(&own, &sorted);
      for (INT_PTR k = 0; k < sorted.GetSize(); ++k)
        points.Add(sorted.GetAt(k));
    }
    if (points.GetSize() == 0 || (bSkipBareWalls && nRaw == 2 * static_cast<INT_PTR>(members.size())))
      continue;
    DrawRow(std, group, points, pFirst->GetVDirExcave(), pFirst->GetVDirExcave(), strStart,
            static_cast<int>(nRow), true, false);
    routine << group;
  }
  // Reached even when every group was skipped, so the row is used up and true returned without a
  // chain drawn.
  ++nRow;
  Merge(pDom, routine);
  return true;
}

} // namespace KsarDraw
