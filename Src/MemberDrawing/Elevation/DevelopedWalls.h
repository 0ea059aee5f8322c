// The developed coordinates of the elevation: the walls of a wall-key list laid one after another
// from left to right along their plan lengths, x = offset + 1000 × the plan distance from the wall's
// upper start point, y = elevation × 1000 (mm).
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

#include <vector>

class CKsarObj;
class CKsarRetainingWall;

namespace KsarDraw
{

// One wall of the list with its developed offset, length and reference points.
struct CDevelopedWall
{
  CString strKey;
  INT_PTR nKeyIndex = 0; // position of the key in the list
  CKsarRetainingWall* pWall = nullptr;
  double dOffset = 0.0;   // mm
  double dLength = 0.0;   // mm, GetLength(1) × 1000
  CVector U1, U0, L1, L0; // upper start, upper end, lower start, lower end (m)

  // The plan distance (mm) of a model point (m) from the upper start point.
  double Dist(const CVector& v) const;
  // The developed x (mm) of a model point (m).
  double X(const CVector& v) const { return dOffset + Dist(v); }
  // The developed point (mm) of a model point (m): (X, z × 1000).
  CDPoint Point(const CVector& v) const;
  // The developed point (mm) of an outline point (m): x along the wall from its start, y the level.
  CDPoint Point(const CDPoint& p) const;
};

// The walls of the key list in list order; a key without a wall is skipped and adds no offset.
class CDevelopedWalls
{
public:
  CDevelopedWalls(const CKsarObj& site, const CStringArray& keys);
  std::vector<CDevelopedWall>::const_iterator begin() const { return m_walls.begin(); }
  std::vector<CDevelopedWall>::const_iterator end() const { return m_walls.end(); }
  bool empty() const { return m_walls.empty(); }
  std::size_t size() const { return m_walls.size(); }
  const CDevelopedWall& operator[](std::size_t i) const { return m_walls[i]; }
  // The developed length of all walls (mm).
  double GetTotalLength() const;

private:
  std::vector<CDevelopedWall> m_walls;
};

// The group top level (mm): the caller's value, or the group's highest wall top while it is 0.0.
double GroupTopLevel(const CKsarObj& site, double dELMaxSoilGroup, LONG nGroup);

} // namespace KsarDraw
