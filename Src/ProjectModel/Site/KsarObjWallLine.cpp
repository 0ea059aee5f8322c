// The site's wall line: neighbours of a wall, soil groups and the walls of a group along the line
// or by name, wall-line points and developed positions, group elevations and the default support-
// level elevations, directions, the perpendicular foot, the walls' offset lines, the earth anchors
// of a group and the completeness of an elastic input's soil layers.
#include "Site/KsarObj.h"

#include "Root/KsarDataStd.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Site/KsarOptionLayer.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarWallOffsetLine.h"

#include "Member/SmartContainers.h"

#include "Plane/LineMatch.h"
#include "Text/Rounding.h"
#include "TwinVector.h"
#include "Units/LengthUnits.h"
#include "VxEntityObj.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{

// Drops every point within 1e-10 of an earlier one.
void RemoveRepeatedPoints(CVectorArray& arr)
{
  // The inner loop runs from the back so that RemoveAt shifts only points already compared. The
  // earliest copy is the one that stays, so an outline that ends on its own first point loses that
  // closing point and comes out open.
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    for (INT_PTR j = arr.GetSize() - 1; j > i; --j)
      if ((arr[j] - arr[i]).GetLength() < 1e-10)
        arr.RemoveAt(j);
}

// The walls of the map in map order (null entries left out).
std::vector<CKsarRetainingWall*> Walls(const CMapStringToPtr& map)
{
  return ksar::site::MapMembers<CKsarRetainingWall>(map);
}

// Linear search by exact text; returns the first position, or -1 when the text is absent.
INT_PTR Find(const CStringArray& arr, const CString& s)
{
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    if (arr[i] == s)
      return i;
  return -1;
}

// The number after the first character of a wall name ("W 3" -> 3); 0 when there is none.
LONG NameNumber(const CString& strName)
{
  // The first character is skipped whatever it is, then spaces, then one optional sign. "W12"
  // gives 12 and "W-2" gives -2; a name with no digit at that place gives 0.
  const char* p = strName.GetString();
  if (!*p)
    return 0;
  ++p;
  while (*p == ' ')
    ++p;
  bool bNegative = false;
  if (*p == '-' || *p == '+')
    bNegative = *p++ == '-';
  LONG n = 0;
  // The cap keeps the value inside LONG: a last digit is only taken while n is below 100000000, so
  // the result has at most nine digits.
  while (*p >= '0' && *p <= '9' && n < 100000000)
    n = n * 10 + (*p++ - '0');
  return bNegative ? -n : n;
}

// The wall's upper start and end moved towards the excavation by half the side-pile width.
void OffsetEnds(const CKsarRetainingWall& wall, CVector& S, CVector& E)
{
  // The pile width is in mm while the points are in m, hence the factor. The offset has no z part,
  // so both ends keep their elevation.
  const double w = wall.GetWidthSidePile(TRUE) * kMPerMm;
  const CDPoint v = wall.GetExcavateDir();
  const CVector vOffset(v.x * w, v.y * w, 0.0);
  S = wall.GetIPUpper(TRUE) + vOffset;
  E = wall.GetIPUpper(FALSE) + vOffset;
}

CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// One end of the wall's offset line: the meeting with the neighbour's offset line at that end, the
// wall's own offset point without a neighbour, else one of the wall's upper points.
CVector OffsetLineEnd(const CKsarObj& site, const CKsarRetainingWall& wall, int bEnd)
{
  CVector S;
  CVector E;
  OffsetEnds(wall, S, E);
  // The neighbour is looked up separately for each end, so a wall can have a mitred corner at one
  // end and a free end at the other.
  const CKsarRetainingWall* pNeighbor = site.GetNeighborRetainingWall(&wall, bEnd);
  if (!pNeighbor)
    return bEnd ? E : S;
  CVector NS;
  CVector NE;
  OffsetEnds(*pNeighbor, NS, NE);
  CDPoint X;
  // The corner is computed in plan only, with both offset lines as segments and a tolerance of
  // 0.001; the elevation has to be put back from the wall itself.
  if (GetXyMatchSegAndSeg(Plan(S), Plan(E), Plan(NS), Plan(NE), &X, 0.001))
    return CVector(X.x, X.y, wall.GetIPUpper(bEnd ? FALSE : TRUE).z); // z of the wall's own end
  return pNeighbor->GetSoilIP(TRUE) == wall.GetSoilIP(TRUE) ? wall.GetIPUpper(TRUE) : wall.GetIPUpper(FALSE);
}
} // namespace

// Finds the wall that touches the given end of pWall, comparing upper points. Both ends of the
// other wall are tried, so the two walls may have been drawn in opposite directions. Where several
// walls meet at one point, the first in map order is returned. A null wall or a free end gives
// null.
CKsarRetainingWall* CKsarObj::GetNeighborRetainingWall(const CKsarRetainingWall* pWall, int bEnd) const
{
  if (!pWall)
    return nullptr;
  const CVector P = pWall->GetIPUpper(bEnd ? FALSE : TRUE);
  for (CKsarRetainingWall* pOther : Walls(m_mapRetainingWall))
  {
    // A wall matches its own end point, so it must be left out by key.
    if (pOther->GetKey() == pWall->GetKey())
      continue;
    if (CVxEntityObj::EQUAL_CDPoint(P, pOther->GetIPUpper(TRUE), 1e-5) ||
        CVxEntityObj::EQUAL_CDPoint(P, pOther->GetIPUpper(FALSE), 1e-5))
      return pOther;
  }
  return nullptr;
}

// ---- soil groups ----------------------------------------------------------------------------------------

BOOL CKsarObj::GetSoilGroupName(CStringArray* pNames) const
{
  // Collects the distinct group names in the order in which the map first yields them. A group
  // index is nothing but a position in this list, so it can change meaning when walls are added,
  // removed or regrouped.
  if (!pNames)
    return FALSE;
  pNames->RemoveAll();
  for (const CKsarRetainingWall* pWall : Walls(m_mapRetainingWall))
    if (Find(*pNames, pWall->GetWallGroupName()) < 0)
      pNames->Add(pWall->GetWallGroupName());
  return TRUE;
}

CString CKsarObj::GetSoilGroupName(LONG nIndex) const
{
  CStringArray names;
  GetSoilGroupName(&names);
  // The name list is rebuilt on each call, so loops over many indices should fetch the whole list
  // once instead. An index outside the list gives an empty name.
  return nIndex >= 0 && nIndex < names.GetSize() ? names[nIndex] : CString();
}

LONG CKsarObj::GetSoilGroupSize() const
{
  CStringArray names;
  GetSoilGroupName(&names);
  return static_cast<LONG>(names.GetSize());
}

// Collects the wall keys of group n, or of all walls when n is negative. With bSort the keys are
// chained along the line from wall to wall; otherwise they stay in map order. Returns FALSE when
// no wall qualifies. The walls with a zero GetBitSize are left out for a named group but kept for
// a negative n.
BOOL CKsarObj::GetSoilGroup(LONG n, CStringArray* pKeys, BOOL bSort) const
{
  if (!pKeys)
    return FALSE;
  pKeys->RemoveAll();
  CStringArray A;
  if (n < 0)
  {
    for (const CKsarRetainingWall* pWall : Walls(m_mapRetainingWall))
      A.Add(pWall->GetKey());
  }
  else
  {
    const CString strName = GetSoilGroupName(n);
    // The size test is needed because an index past the list yields an empty name, which a wall
    // without a group name would match.
    if (n < GetSoilGroupSize())
      for (const CKsarRetainingWall* pWall : Walls(m_mapRetainingWall))
        if (pWall->GetWallGroupName() == strName && pWall->GetBitSize() > 0)
          A.Add(pWall->GetKey());
  }
  if (A.GetSize() == 0)
    return FALSE;
  if (!bSort)
  {
    *pKeys = A;
    return TRUE;
  }

  // Each pass of the loop below moves exactly one key from A to the result, which is what makes
  // the loop end.
  auto moveOut = [&](INT_PTR i)
  {
    pKeys->Add(A[i]);
    A.RemoveAt(i);
  };
  INT_PTR iStart = 0;
  for (INT_PTR i = 1; i < A.GetSize(); ++i)
    if (GetRetainingWall(A[i])->GetSoilIP(FALSE) <= GetRetainingWall(A[iStart])->GetSoilIP(FALSE))
      iStart = i;
  // The wall must be fetched before moveOut, which removes the entry and shifts the indices after
  // it.
  const CKsarRetainingWall* pCurrent = GetRetainingWall(A[iStart]);
  moveOut(iStart);
  while (A.GetSize() > 0)
  {
    if (A.GetSize() == 1)
    {
      moveOut(0);
      break;
    }
    const CKsarRetainingWall* pNext = GetNeighborRetainingWall(pCurrent, 1);
    if (pNext)
    {
      // If the neighbour at the end is already placed, the chain entered this wall from that side,
      // so it has to go on from the wall's start.
      if (Find(*pKeys, pNext->GetKey()) >= 0) // the current wall runs backwards
        pNext = GetNeighborRetainingWall(pCurrent, 0);
      // The neighbour may be absent, already placed, or outside the requested group. In all these
      // cases the index is -1 and the chain resumes with the last key left in A.
      const INT_PTR i = pNext ? Find(A, pNext->GetKey()) : -1;
      if (i >= 0)
      {
        moveOut(i);
        pCurrent = pNext;
      }
      else
      {
        pCurrent = GetRetainingWall(A[A.GetSize() - 1]);
        moveOut(A.GetSize() - 1);
      }
      continue;
    }
    // Nothing touches the current wall's end, so the chain jumps to the remaining wall whose start
    // index is closest to the last end index, the later one on a tie. With end 5 and remaining
    // starts 3, 7 and 6, the distances are 2, 2 and 1 and the wall starting at 6 follows.
    const LONG e = GetRetainingWall((*pKeys)[pKeys->GetSize() - 1])->GetSoilIP(FALSE);
    INT_PTR iBest = 0;
    for (INT_PTR i = 1; i < A.GetSize(); ++i)
      if (std::labs(e - GetRetainingWall(A[i])->GetSoilIP(TRUE)) <= std::labs(e - GetRetainingWall(A[iBest])->GetSoilIP(TRUE)))
        iBest = i;
    pCurrent = GetRetainingWall(A[iBest]);
    moveOut(iBest);
  }
  return TRUE;
}

// Fills the list with running numbers 0, 1, 2 and so on, one per wall of the group. They count
// within the group and are not positions in the map. Walls with a zero GetBitSize are counted
// here, so the list can be longer than the key list of the same group.
BOOL CKsarObj::GetSoilGroup(LONG n, CDoubleArray* pList) const
{
  if (!pList)
    return FALSE;
  pList->RemoveAll();
  const std::vector<CKsarRetainingWall*> walls = Walls(m_mapRetainingWall);
  if (n < 0)
  {
    for (std::size_t i = 0; i < walls.size(); ++i)
      pList->Add(static_cast<double>(i));
    return TRUE;
  }
  const CString strName = GetSoilGroupName(n);
  int k = 0;
  for (const CKsarRetainingWall* pWall : walls)
    if (pWall->GetWallGroupName() == strName)
      pList->Add(static_cast<double>(k++));
  return n < GetSoilGroupSize();
}

// Lists all walls by the number in their name, so "W 2" comes before "W10". Both outputs are
// optional and run parallel: entry i of each belongs to the same wall. They are cleared first, so
// an empty site leaves them empty and returns FALSE.
BOOL CKsarObj::GetSoilGroup_Sort(LONG /*nUnused*/, CStringArray* pNames, CStringArray* pKeys) const
{
  if (pNames)
    pNames->RemoveAll();
  if (pKeys)
    pKeys->RemoveAll();
  std::vector<CKsarRetainingWall*> walls = Walls(m_mapRetainingWall);
  if (walls.empty())
    return FALSE;
  for (std::size_t n = walls.size(); n > 1; --n)
    for (std::size_t i = 0; i + 1 < n; ++i)
      if (NameNumber(walls[i]->GetWallName()) > NameNumber(walls[i + 1]->GetWallName()))
        std::swap(walls[i], walls[i + 1]);
  for (const CKsarRetainingWall* pWall : walls)
  {
    if (pNames)
      pNames->Add(pWall->GetWallName());
    if (pKeys)
      pKeys->Add(pWall->GetKey());
  }
  return TRUE;
}

// Gives the keys of the walls switched on in profile n, in order along the line; a negative n
// gives the whole line. Returns FALSE for a null array, an unknown profile or an empty selection.
BOOL CKsarObj::GetSoilGroup_Profile(LONG n, CStringArray* pKeys, int /*nUnused*/) const
{
  if (!pKeys)
    return FALSE;
  CStringArray line;
  GetSoilGroup(-1, &line, TRUE);
  if (n < 0)
  {
    *pKeys = line;
    return pKeys->GetSize() > 0;
  }
  pKeys->RemoveAll();
  const CKsarOptionProfile* pProfile = GetOptProfile(n);
  if (!pProfile)
    return FALSE;
  // The profile's m_arrLayer flags are indexed by position in the name-sorted list, not by
  // position along the line, so each wall's name is translated through that list. Changing the
  // sort in GetSoilGroup_Sort would attach the flags to other walls.
  CStringArray names;
  GetSoilGroup_Sort(0, &names, nullptr);
  for (INT_PTR k = 0; k < line.GetSize(); ++k)
  {
    // The key was taken from the map a moment ago, so the lookup needs no null test; the other
    // loops over GetSoilGroup keys rely on the same thing.
    const CKsarRetainingWall* pWall = GetRetainingWall(line[k]);
    const INT_PTR i = Find(names, pWall->GetWallName());
    if (i >= 0 && i < pProfile->m_arrLayer.GetSize() && TruncToInt(pProfile->m_arrLayer[i]) != 0 &&
        pWall->GetBitSize() > 0)
      pKeys->Add(line[k]);
  }
  return pKeys->GetSize() > 0;
}

// ---- wall-line points -------------------------------------------------------------------------------------

CVector CKsarObj::GetIPUpper(LONG i) const
{
  // An index outside the list gives a default point instead of an access error.
  return i >= 0 && i < m_arrIPUpper.GetSize() ? m_arrIPUpper.GetAt(i) : CVector();
}

CVector CKsarObj::GetIPLower(LONG i) const
{
  return i >= 0 && i < m_arrIPLower.GetSize() ? m_arrIPLower.GetAt(i) : CVector();
}

namespace
{
double Coordinate(const CVector& v, LONG nType)
{
  // Any other type makes all points compare equal, so the extreme-point searches then keep the
  // first wall's point.
  switch (nType)
  {
  case 1:
    return v.x;
  case 2:
    return v.y;
  case 3:
    return v.z;
  default:
    return 0.0;
  }
}
} // namespace

CVector CKsarObj::GetIPMaxSoilWall(LONG nType) const
{
  CVector out;
  bool bFirst = true;
  for (const CKsarRetainingWall* pWall : Walls(m_mapRetainingWall))
  {
    int bStart = 0;
    const CVector v = pWall->GetIPMax(bStart);
    // The first wall is taken without a comparison, so the default point never competes, for
    // instance when all coordinates are negative. The whole point of the winning wall is returned,
    // not just the compared coordinate.
    if (bFirst || Coordinate(v, nType) > Coordinate(out, nType))
      out = v;
    bFirst = false;
  }
  return out;
}

CVector CKsarObj::GetIPMinSoilWall(LONG nType) const
{
  CVector out;
  bool bFirst = true;
  for (const CKsarRetainingWall* pWall : Walls(m_mapRetainingWall))
  {
    int bStart = 0;
    const CVector v = pWall->GetIPMin(bStart);
    // Mirrors the maximum search; on equal coordinates the earlier wall stays.
    if (bFirst || Coordinate(v, nType) < Coordinate(out, nType))
      out = v;
    bFirst = false;
  }
  return out;
}

// Position on the line unrolled into a plane: x is the first wall's start x plus the lengths
// passed so far, while y and z are the wall's real ones. With a start x of 10 and lengths 4 and 6,
// the second wall starts at 14 and ends at 20. Walls are taken in map order, and an unknown key
// yields the end of the line.
CVector CKsarObj::GetIPSoilLower_Exp(const CString& strKey, BOOL bStt) const
{
  const std::vector<CKsarRetainingWall*> walls = Walls(m_mapRetainingWall);
  if (walls.empty())
    return CVector();
  CVector out(walls.front()->GetIPLower(TRUE).x, 0.0, 0.0);
  for (const CKsarRetainingWall* pWall : walls)
  {
    const CVector s = pWall->GetIPLower(TRUE);
    out.y = s.y;
    out.z = s.z;
    // Leaving before the length is added is what separates a wall's start from its end.
    if (bStt && pWall->GetKey() == strKey)
      break;
    const CVector e = pWall->GetIPLower(FALSE);
    out.y = e.y;
    out.z = e.z;
    out.x += pWall->GetLength(TRUE);
    if (!bStt && pWall->GetKey() == strKey)
      break;
  }
  return out;
}

// Sums the wall lengths of group n in map order, up to but not including strKey when bStop is set.
// A key that is not in the group therefore gives the full length.
double CKsarObj::GetLengthSoilExp(LONG n, const CString& strKey, BOOL bStop) const
{
  CStringArray keys;
  GetSoilGroup(n, &keys, FALSE);
  double d = 0.0;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    if (bStop && keys[i] == strKey)
      break;
    d += GetRetainingWall(keys[i])->GetLength(TRUE);
  }
  return RoundHalfUp(d, 4);
}

CVector CKsarObj::GetVDirSoilWall(const CString& strKey) const
{
  const CKsarRetainingWall* pWall = GetRetainingWall(strKey);
  if (!pWall)
    return CVector();
  const CVector d = pWall->GetIPLower(TRUE) - pWall->GetIPUpper(TRUE);
  // A wall whose upper and lower start points coincide has no direction to normalise, so straight
  // down is used.
  return d.IsZero() ? CVector(0, 0, -1) : d.Normalized();
}

BOOL CKsarObj::IsSoilWallEqualDir(const CString& strKeyA, const CString& strKeyB) const
{
  const CKsarRetainingWall* pA = GetRetainingWall(strKeyA);
  const CKsarRetainingWall* pB = GetRetainingWall(strKeyB);
  if (!pA || !pB)
    return FALSE;
  // The test joins start to start and end to end; parallel walls running the same way give two
  // joining lines that do not cross. For (0,0)-(10,0) and (0,5)-(10,5) the joins lie at x = 0 and
  // x = 10, giving TRUE. With the second wall reversed they cross at (5, 2.5), giving FALSE.
  CDPoint x;
  return !GetXyMatchSegAndSeg(pA->GetIPUpper(TRUE), pB->GetIPUpper(TRUE), pA->GetIPUpper(FALSE),
                              pB->GetIPUpper(FALSE), &x, 0.001);
}

// ---- elevations ---------------------------------------------------------------------------------------------

double CKsarObj::GetELMaxSoilGroup(LONG n, BOOL bExt) const
{
  CStringArray keys;
  GetSoilGroup_Profile(n, &keys, 0);
  double d = 0.0;
  bool bFirst = true;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    const CKsarRetainingWall* pWall = GetRetainingWall(keys[i]);
    if (pWall->GetBitSize() == 0)
    {
      bFirst = false;
      continue;
    }
    // The protrusion is mm, the elevations m.
    const double x = pWall->GetMaxEL(TRUE) + (bExt ? pWall->GetTopExtension() * kMPerMm : 0.0);
    if (bFirst || x > d)
      d = x;
    bFirst = false;
  }
  // The search runs in m but the result is in mm, so callers working in m must convert it back.
  return d * kMmPerM;
}

double CKsarObj::GetELMinSoilGroup(LONG n, BOOL bExt) const
{
  CStringArray keys;
  GetSoilGroup(n, &keys, FALSE);
  double d = 0.0;
  bool bFirst = true;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    const CKsarRetainingWall* pWall = GetRetainingWall(keys[i]);
    if (pWall->GetBitSize() == 0)
    {
      bFirst = false;
      continue;
    }
    // The bottom protrusion lengthens the wall downwards, so it is subtracted; like the top one it
    // is in mm.
    const double x = pWall->GetMaxEL(FALSE) - (bExt ? pWall->GetBottomExtension() * kMPerMm : 0.0);
    if (bFirst || x < d)
      d = x;
    bFirst = false;
  }
  return d * kMmPerM;
}

double CKsarObj::GetELMaxSoilArray(const CStringArray* pKeys, int /*nUnused*/) const
{
  double d = 0.0;
  bool bFirst = true;
  for (INT_PTR i = 0; pKeys && i < pKeys->GetSize(); ++i)
  {
    // These keys come from the caller and may be unknown, so the lookup is tested for null here. A
    // null key array simply gives 0.
    const CKsarRetainingWall* pWall = GetRetainingWall((*pKeys)[i]);
    if (!pWall || pWall->GetBitSize() == 0)
    {
      bFirst = false;
      continue;
    }
    const double x = pWall->GetIPUpper(TRUE).z * kMmPerM;
    if (bFirst || x >= d)
      d = x;
    bFirst = false;
  }
  return d;
}

double CKsarObj::GetSppStepLevelOffset(BOOL bFirst) const
{
  // The smaller 1.5 applies only to the first level and only while m_nSppStepRecommand is set; all
  // other spacings are 2.5.
  return bFirst && m_nSppStepRecommand != 0 ? 1.5 : 2.5;
}

// Proposes support-level elevations in m, highest first: the first lies b below the highest wall
// top and the others follow at spacing c.
void CKsarObj::GetArrElevRWalls(CDoubleArray& arr) const
{
  arr.RemoveAll();
  const double b = GetSppStepLevelOffset(TRUE);
  const double c = GetSppStepLevelOffset(FALSE);
  const double top = GetELMaxSoilGroup(-1, FALSE) * kMPerMm;
  const double bottom = GetELMinSoilGroup(-1, FALSE) * kMPerMm;
  // Truncation keeps the lowest level at least c above the bottom. With top 10, bottom 0, b 1.5
  // and c 2.5 the quotient 3.4 gives three levels: 8.5, 6.0 and 3.5. A shallow excavation, or a
  // site without walls, gives k of zero or less and an empty list.
  const int k = TruncToInt((top - bottom - b) / c);
  for (int i = 0; i < k; ++i)
  {
    const double e = top - b - i * c;
    bool bNear = false;
    for (INT_PTR j = 0; j < arr.GetSize(); ++j)
      bNear = bNear || std::fabs(arr[j] - e) < 0.001;
    if (!bNear)
      arr.Add(e);
  }
  for (INT_PTR n = arr.GetSize(); n > 1; --n)
    for (INT_PTR i = 0; i + 1 < n; ++i)
      if (arr[i] < arr[i + 1])
        std::swap(arr[i], arr[i + 1]);
}

CString CKsarObj::GetFirstKeyDataRWall() const
{
  const std::vector<CKsarRetainingWall*> walls = Walls(m_mapRetainingWall);
  return walls.empty() ? CString() : walls.front()->GetKey();
}

// Finds the wall nearest to pt among those that a perpendicular from pt actually hits. dDist
// receives the distance from that wall's start to the foot, not the distance to the wall: for a
// wall (0,0)-(10,0) and the point (4,3) it is 4. Without a hit the key is empty and dDist is left
// unchanged.
CString CKsarObj::GetPerPointSoilWall(const CString& /*strUnused*/, CDPoint pt, double& dDist) const
{
  CString strBest;
  double dBest = 0.0;
  double sBest = 0.0;
  for (const CKsarRetainingWall* pWall : Walls(m_mapRetainingWall))
  {
    const CDPoint S = pWall->GetIPUpper(TRUE);
    const CDPoint E = pWall->GetIPUpper(FALSE);
    const CVector t = pWall->GetDirStt(TRUE, TRUE);
    const CDPoint nrm(-t.y, t.x);
    CDPoint F;
    // The point may lie on either side of the wall, so the normal is tried in both senses.
    if (!GetXyMatchSegAndRayBack(S, E, pt, nrm, &F) && !GetXyMatchSegAndRayBack(S, E, pt, -nrm, &F))
      continue;
    const double d = (F - pt).GetLength();
    if (strBest.IsEmpty() || d < dBest)
    {
      strBest = pWall->GetKey();
      dBest = d;
      sBest = (F - S).GetLength();
    }
  }
  if (!strBest.IsEmpty())
    dDist = sBest;
  return strBest;
}

void CKsarObj::GetAllRetaingWallOnTop(CVectorArray& arr) const
{
  arr.RemoveAll();
  CVector vLastEnd;
  bool bFirst = true;
  for (const CKsarRetainingWall* pWall : Walls(m_mapRetainingWall))
  {
    const CVector s = pWall->GetIPUpper(TRUE);
    // A single pass in map order: after the first wall, one is taken only if it starts in plan
    // where the last taken wall ended, within 1e-5.
    if (!bFirst && (std::fabs(s.x - vLastEnd.x) > 1e-5 || std::fabs(s.y - vLastEnd.y) > 1e-5))
      continue;
    arr.Add(s);
    vLastEnd = pWall->GetIPUpper(FALSE);
    arr.Add(vLastEnd);
    bFirst = false;
  }
  RemoveRepeatedPoints(arr);
}

void CKsarObj::GetAreaOfWallTops(CVectorArray& arr) const
{
  arr.RemoveAll();
  std::vector<CKsarRetainingWall*> walls = Walls(m_mapRetainingWall);
  if (walls.empty())
    return;
  arr.Add(walls.front()->GetIPUpper(TRUE));
  arr.Add(walls.front()->GetIPUpper(FALSE));
  walls.erase(walls.begin());
  // Each next wall is the one with an end nearest in plan to the outline's last point, taken from
  // that end, so walls joined end to start follow one another and separate walls close an area.
  while (!walls.empty())
  {
    const CVector last = arr[arr.GetSize() - 1];
    std::size_t nBest = 0;
    bool bFromEnd = false;
    double dBest = -1.0;
    for (std::size_t i = 0; i < walls.size(); ++i)
      for (const bool bEnd : {false, true})
      {
        const CVector p = walls[i]->GetIPUpper(bEnd ? FALSE : TRUE);
        const double d = std::hypot(p.x - last.x, p.y - last.y);
        // A negative dBest marks that nothing has been measured yet. The strict comparison keeps
        // the earlier wall, and its start before its end, on equal distances.
        if (dBest < 0.0 || d < dBest)
        {
          dBest = d;
          nBest = i;
          bFromEnd = bEnd;
        }
      }
    // The near end goes in first. With the last point (10,0), a wall (10,10)-(10,0) is entered
    // from its end and adds (10,0), then (10,10); the repeated corner is dropped at the end.
    arr.Add(walls[nBest]->GetIPUpper(bFromEnd ? FALSE : TRUE));
    arr.Add(walls[nBest]->GetIPUpper(bFromEnd ? TRUE : FALSE));
    walls.erase(walls.begin() + static_cast<std::ptrdiff_t>(nBest));
  }
  RemoveRepeatedPoints(arr);
}

// ---- offset lines ---------------------------------------------------------------------------------------

void CKsarObj::GetOffsetLineRetWall(CKsarWallOffsetLineArray& lines) const
{
  lines.RemoveAll();
  for (const CKsarRetainingWall* pWall : Walls(m_mapRetainingWall))
  {
    if (pWall->GetBitSize() == 0)
      continue;
    CKsarWallOffsetLine line;
    line.m_strKeyWall = pWall->GetKey();
    line.m_vStt = OffsetLineEnd(*this, *pWall, FALSE);
    line.m_vEnd = OffsetLineEnd(*this, *pWall, TRUE);
    lines.Add(line);
  }
}

// ---- soil layers of an elastic input --------------------------------------------------------------------

BOOL CKsarObj::IsDefaultGibanGeonSu(LONG n) const
{
  const CKsarSoilElasticAnalySis* p = n < 0 ? nullptr : GetSoilElasticAnalySis(n);
  if (!p)
    return FALSE;
  // The ten arrays are parallel columns with one entry per soil layer. An empty name column or any
  // difference in length, such as four names and three depths, returns TRUE; only a complete table
  // returns FALSE. A missing input also returns FALSE.
  const INT_PTR sizes[] = {p->m_arrSoilName.GetSize(), p->m_arrN.GetSize(),
                           p->m_arrDepth.GetSize(),    p->m_arrGammaT.GetSize(),
                           p->m_arrGammaSub.GetSize(), p->m_arrCohesion.GetSize(),
                           p->m_arrPhi.GetSize(),      p->m_arrKs.GetSize(),
                           p->m_arrFriction.GetSize(), p->m_arrLayerChange.GetSize()};
  if (sizes[0] == 0)
    return TRUE;
  for (const INT_PTR k : sizes)
    if (k != sizes[0])
      return TRUE;
  return FALSE;
}

// ---- earth anchors ---------------------------------------------------------------------------------------------

BOOL CKsarObj::IsAnchor(LONG n) const
{
  CStringArray keys;
  GetSoilGroup(n, &keys, FALSE);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (GetRetainingWall(keys[i])->IsAnchor())
      return TRUE;
  return FALSE;
}

LONG CKsarObj::GetEarthAnchorSize(LONG n) const
{
  CStringArray keys;
  GetSoilGroup(n, &keys, FALSE);
  LONG nCount = 0;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    const CKsarRetainingWall* pWall = GetRetainingWall(keys[i]);
    if (!pWall->IsAnchor())
      continue;
    // Anchors are stored per support step, so every step is searched for those that refer to this
    // wall's key.
    for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(m_mapSppStep))
      for (const CKsarEarthAnchor& a : SmartItems<const CKsarEarthAnchor>(step.m_mapEarthAnchor))
        nCount += a.GetKeyDataRWall() == pWall->GetKey() ? 1 : 0;
  }
  return nCount;
}

// ---- wall-line rows from an exchange file ---------------------------------------------------------------

void CKsarObj::SetSoilIPData(LONG nType, CTwinVectorArray* pLower, CTwinVectorArray* pUpper)
{
  // The rows are appended, so upper and lower points pair up by index only if both lists are empty
  // on entry.
  for (INT_PTR i = 0; pUpper && i < pUpper->GetSize(); ++i)
    m_arrIPUpper.Add((*pUpper)[i].m_v1);
  // All lower points share the z of the first lower row and take x and y from the upper points;
  // the other lower rows are not read.
  const double z0 = pLower && pLower->GetSize() > 0 ? (*pLower)[0].m_v1.z : 0.0;
  for (INT_PTR i = 0; i < m_arrIPUpper.GetSize(); ++i)
    m_arrIPLower.Add(CVector(m_arrIPUpper[i].x, m_arrIPUpper[i].y, z0));
  CKsarDataStd* pDataStd = GetDataStd();
  if (!pDataStd)
    return;
  const LONG nIndex = static_cast<LONG>(pDataStd->GetIndexTempObj(this));
  if (nIndex < 0)
    return; // a negative index would mean every site
  pDataStd->SetDataDefaultSoilPlane(nIndex);
  pDataStd->SetDataDefaultSoilWall(nIndex, nType);
}
