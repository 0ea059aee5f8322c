// The plan geometry the column group needs after a load: its direction, the band directions in
// line-input mode, the default shapes of the group and its cells, and plan distances to its columns.
#include "Ground/KsarGeologicColSecGroup.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"

#include "Text/Rounding.h"

#include <cmath>
#include <numbers>

namespace
{
// Builds plan outlines from the positions of a group's columns. In line-input mode the direction
// between two columns is turned into an edge direction at each of them, bent to meet a
// neighbouring group where they share a column, and the outline is offset along these edges by
// half the stratum width. Otherwise the outline simply joins the columns. Columns are found
// through the key list and the root, so both must be in place first. A zero vector stands for a
// missing direction throughout.
CVector UnitOrZero(const CVector& v)
{
  const double dLen = v.GetLength();
  return dLen == 0.0 ? CVector() : v / dLen;
}

// Drops the height so that angles are measured in plan. A flattened unit vector can be shorter
// than 1, which is why the caller divides by the lengths again.
CVector Flat(CVector v)
{
  v.z = 0.0;
  return v;
}
} // namespace

CVector CKsarGeologicColSecGroup::GetDirection(BOOL bReverse) const
{
  // The list may hold more keys than resolve. If its head or tail is one that does not, the check
  // below still returns the zero vector.
  if (GetGeoColSecCount() != 2 || m_listKeyGeoColSec.IsEmpty())
    return CVector();
  const CKsarGeologicColSec* pFirst = GetGeoColSec(m_listKeyGeoColSec.GetHead());
  const CKsarGeologicColSec* pLast = GetGeoColSec(m_listKeyGeoColSec.GetTail());
  if (!pFirst || !pLast)
    return CVector();
  const CVector vA = pFirst->GetPosition(0);
  const CVector vB = pLast->GetPosition(0);
  // The height difference of the tops counts too: from (0, 0, 10) to (3, 0, 14) the result is
  // (0.6, 0, 0.8).
  return UnitOrZero(bReverse ? vA - vB : vB - vA);
}

void CKsarGeologicColSecGroup::GetDirectionAtLineMode(CVector& vDirFirst, CVector& vDirSecond) const
{
  const CVector vDir = GetDirection(FALSE);
  if (GetGeoColSecCount() != 2 || vDir.IsZero() || !m_pDataStd)
    return;
  // Points to the left of the line from first to last column, and serves as the edge direction
  // wherever no neighbour bends it.
  const CVector vPerp(-vDir.y, vDir.x, 0.0);
  const CString strFirst = GetGeoColSecFirstKey();
  const CMapStringToPtr& mapGroup = m_pDataStd->m_mapGeoColSecGroup;
  for (POSITION pos = m_listKeyGeoColSec.GetHeadPosition(); pos;)
  {
    const CString& strKey = m_listKeyGeoColSec.GetNext(pos);
    const CKsarGeologicColSec* pColSec = GetGeoColSec(strKey);
    if (!pColSec)
      continue;
    const CKsarGeologicColSecGroup* pNeighbour = nullptr;
    for (const CKsarGeologicColSecGroup& group : SmartItems<const CKsarGeologicColSecGroup>(mapGroup))
    {
      // A neighbour is another two-column group that shares this column; a group over the same
      // pair is ruled out, as it would give no corner. The first match in map order is taken.
      if (group.GetKey() != GetKey() && !IsSameGeoColSecs(&group) && group.GetGeoColSec(strKey) &&
          group.GetGeoColSecCount() == 2)
      {
        pNeighbour = &group;
        break;
      }
    }
    CVector vAt = vPerp;
    if (pNeighbour)
    {
      // Both directions are chosen to lead away from the shared column, so the angle between them
      // is the corner itself.
      const CVector vA = Flat(GetDirection(strKey == strFirst ? FALSE : TRUE));
      const CVector vB = Flat(pNeighbour->GetDirection(strKey == pNeighbour->GetGeoColSecFirstKey() ? FALSE : TRUE));
      const CVector vCross = vA.Cross(vB);
      const CVector vAxis = UnitOrZero(vCross);
      // A zero axis means the two groups run along one line; the perpendicular is then already the
      // right edge.
      if (!vAxis.IsZero())
      {
        // Cannot be zero here, since a nonzero cross product needs two nonzero vectors.
        const double dLen = vA.GetLength() * vB.GetLength();
        const double dCos = vA.Dot(vB) / dLen;
        double dSin = vCross.GetLength() / dLen;
        if (vCross.Dot(vAxis) < 0.0)
          dSin = -dSin;
        double dTheta = std::atan2(dSin, dCos);
        if (dTheta < 0.0)
          dTheta += 2.0 * std::numbers::pi;
        const CVector vTop = pColSec->GetPosition(0);
        // Half the angle gives the bisector of the corner. For a group from (-10, 0) to (0, 0) and
        // a neighbour from (0, 0) to (0, 10), the directions are (-1, 0) and (0, 1), and the edge
        // becomes about (-0.707, 0.707) for both groups, so their bands meet without a gap.
        const CDPoint half(std::cos(dTheta * 0.5), std::sin(dTheta * 0.5));
        const CVector vRotated = (vTop + vA).GetRotateByAxis(vTop, vAxis, half);
        vAt = UnitOrZero(vRotated - vTop);
        // Keeps the edge on the same side as the perpendicular, otherwise the band's outline would
        // cross itself.
        if (RoundHalfUp(vAt.x * vPerp.x + vAt.y * vPerp.y, 3) <= 0.0)
          vAt = -vAt;
      }
    }
    if (strKey == strFirst)
      vDirFirst = vAt;
    else
      vDirSecond = vAt;
  }
}

void CKsarGeologicColSecGroup::GetDefaultShapeArray(CVectorArray& vArrShape, const CString& strKey) const
{
  vArrShape.RemoveAll();
  // Stratum cells are looked up first, so a key listed for both kinds is treated as a stratum
  // cell.
  const CKsarGroundInfoStratumCell* pCell = strKey.IsEmpty() ? nullptr : GetStratumCell(strKey);
  const CKsarGroundInfoWaterCell* pWater = strKey.IsEmpty() || pCell ? nullptr : GetGroundWaterCell(strKey);
  if (!strKey.IsEmpty() && !pCell && !pWater)
    return;
  const BOOL bLineMode = m_pDataStd && m_pDataStd->IsInputLineMode();
  CVector vDirFirst;
  CVector vDirSecond;
  double dHalf = 0.0;
  if (bLineMode)
  {
    dHalf = m_pDataStd->GetWidthStratum() * 0.5;
    // Without two resolvable columns both directions stay zero, and each column then adds its
    // point twice.
    GetDirectionAtLineMode(vDirFirst, vDirSecond);
  }
  bool bFirst = true;
  for (POSITION pos = m_listKeyGeoColSec.GetHeadPosition(); pos;)
  {
    const CString& strColSec = m_listKeyGeoColSec.GetNext(pos);
    const CKsarGeologicColSec* pColSec = GetGeoColSec(strColSec);
    if (!pColSec)
      continue;
    const CVector vRef = pCell    ? pCell->GetPosition(strColSec)
                         : pWater ? pWater->GetPosition(strColSec)
                                  : pColSec->GetPosition(0);
    // The points follow the list, so the order of the keys decides the order of the corners.
    if (!bLineMode)
      vArrShape.Add(vRef);
    else if (bFirst)
    {
      vArrShape.Add(vRef + vDirFirst * dHalf);
      vArrShape.Add(vRef - vDirFirst * dHalf);
    }
    else
    {
      // The signs are reversed against the first column so that the corners run round the band.
      // Columns at (0, 0) and (10, 0) with direction (0, 1) and half width 5 give (0, 5), (0, -5),
      // (10, -5), (10, 5).
      vArrShape.Add(vRef - vDirSecond * dHalf);
      vArrShape.Add(vRef + vDirSecond * dHalf);
    }
    bFirst = false;
  }
}

void CKsarGeologicColSecGroup::GetDistFrPosition(CMapStringToDouble& mapDist, const CVector& vPos) const
{
  mapDist.RemoveAll();
  for (POSITION pos = m_listKeyGeoColSec.GetHeadPosition(); pos;)
  {
    const CString& strKey = m_listKeyGeoColSec.GetNext(pos);
    if (const CKsarGeologicColSec* pColSec = GetGeoColSec(strKey))
    {
      const CVector vTop = pColSec->GetPosition(0);
      // Heights are ignored: offsets of 3 and 4 give 5 whatever the elevations. A key listed twice
      // still has one entry.
      mapDist.SetAt(strKey, std::hypot(vTop.x - vPos.x, vTop.y - vPos.y));
    }
  }
}
