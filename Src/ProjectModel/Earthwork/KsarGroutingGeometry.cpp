// The grouting zone's geometry: catalogue links, boundaries with depths and added columns, column
// positions of rows 1 and 2, length, vertical extent and the stratum type it lies in.
#include "Earthwork/KsarGrouting.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "Space/LinesAndSegments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Derives column positions, lengthened outlines, measures and the stratum type from the zone's two
// stored boundaries and its catalogue record. SetSpanArrayRow1 has to run first: row 2 and the
// lengthening at both ends read the row-1 positions it leaves behind. Catalogue, wall and strata
// are reached through the site object, and each lookup handles a missing link by returning null,
// an empty list or -1. The outline getters work on copies, so the stored boundaries never take on
// depths or added columns.
constexpr double kSameValue = 1e-10;

// Removes every later value within 1e-10 of an earlier one; sorts ascending when asked.
void RemoveNearValues(CDoubleArray& arr, bool bSort)
{
  std::vector<double> kept;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
  {
    const double v = arr[i];
    // Each value is compared with the kept ones only, so the first of a group of near-equal values
    // survives.
    if (std::none_of(kept.begin(), kept.end(), [&](double k) { return std::fabs(k - v) < kSameValue; }))
      kept.push_back(v);
  }
  if (bSort)
    std::sort(kept.begin(), kept.end());
  arr.RemoveAll();
  for (double v : kept)
    arr.Add(v);
}

CVector FirstOf(const CVectorArray& arr)
{
  return arr.GetSize() > 0 ? arr.GetAt(0) : CVector();
}

CVector LastOf(const CVectorArray& arr)
{
  return arr.GetSize() > 0 ? arr.GetAt(arr.GetUpperBound()) : CVector();
}

double Chord(const CVectorArray& arr, BOOL bPlan)
{
  if (arr.GetSize() == 0)
    return 0.0;
  // Bends between the ends do not count: from (0, 0, 0) to (3, 4, 12) the chord is 5 in plan and
  // 13 in space.
  const CVector d = LastOf(arr) - FirstOf(arr);
  return bPlan ? std::hypot(d.x, d.y) : d.GetLength();
}
} // namespace

const CVectorArray* CKsarGrouting::GetPieceByStratum(INT_PTR i) const
{
  if (i < 0 || i >= m_arrPieceByStratum.GetSize())
    return nullptr;
  return dynamic_cast<const CVectorArray*>(m_arrPieceByStratum[i]);
}

CKsarDBGrouting* CKsarGrouting::GetDBData() const
{
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetGrouting(m_nIdxDB) : nullptr;
}

CKsarDBRetainingWall* CKsarGrouting::GetDBDataRetW() const
{
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetRetainingWall(m_strDBNameRWallBit) : nullptr;
}

CVector CKsarGrouting::GetUpperStt() const
{
  return FirstOf(m_arrUpper);
}

CVector CKsarGrouting::GetUpperEnd() const
{
  return LastOf(m_arrUpper);
}

CVector CKsarGrouting::GetLowerStt() const
{
  return FirstOf(m_arrLower);
}

CVector CKsarGrouting::GetLowerEnd() const
{
  return LastOf(m_arrLower);
}

CVectorArray CKsarGrouting::GetVecArrUpperApplyDepth() const
{
  CVectorArray arr(m_arrUpper);
  // Only z changes, so the plan length is the same with and without the depth.
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    arr[i].z += m_dProtrusionWater;
  return arr;
}

CVectorArray CKsarGrouting::GetVecArrLowerApplyDepth() const
{
  CVectorArray arr(m_arrLower);
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    arr[i].z -= m_dUnderDepthStone;
  return arr;
}

namespace
{
void JoinOutline(CVectorArray& out, const CVectorArray& upper, const CVectorArray& lower)
{
  out.RemoveAll();
  out += upper;
  for (INT_PTR i = lower.GetSize(); i-- > 0;)
    out.Add(lower[i]);
}
} // namespace

void CKsarGrouting::GetBoundaryApplyDepth(CVectorArray& out) const
{
  JoinOutline(out, GetVecArrUpperApplyDepth(), GetVecArrLowerApplyDepth());
}

void CKsarGrouting::GetVecArrByAddingFrLeft(CVectorArray& line) const
{
  if (line.GetSize() < 2 || m_arrSpanRow1.GetSize() < 2)
    return;
  // The sign of the count carries through: at a first spacing of 0.4, 2 added columns give 0.8 and
  // -1 gives -0.4.
  const double a = (m_arrSpanRow1[1] - m_arrSpanRow1[0]) * m_nAddLeft;
  CKsarRetainingWallBit::GetVecArrApplyAddDistStt(line, line.GetAt(0), line.GetAt(1), a);
}

void CKsarGrouting::GetVecArrByAddingFrRight(CVectorArray& line) const
{
  const INT_PTR n = m_arrSpanRow1.GetSize();
  if (line.GetSize() < 2 || n < 2)
    return;
  // The end uses the last spacing, which can differ from the first under the tangent rule.
  const double a = (m_arrSpanRow1[n - 1] - m_arrSpanRow1[n - 2]) * m_nAddRight;
  const INT_PTR m = line.GetSize();
  CKsarRetainingWallBit::GetVecArrApplyAddDistEnd(line, line.GetAt(m - 2), line.GetAt(m - 1), a);
}

void CKsarGrouting::GetBoundaryApplyAll(CVectorArray& out) const
{
  // Depths and added columns are applied to each boundary separately before joining, because the
  // lengthening needs the open line's own first and last segments.
  CVectorArray upper = GetVecArrUpperApplyDepth();
  CVectorArray lower = GetVecArrLowerApplyDepth();
  GetVecArrByAddingFrLeft(upper);
  GetVecArrByAddingFrRight(upper);
  GetVecArrByAddingFrLeft(lower);
  GetVecArrByAddingFrRight(lower);
  JoinOutline(out, upper, lower);
}

void CKsarGrouting::GetRegularPositions(double dLength, double dDia, double dSpan, CDoubleArray& out)
{
  out.RemoveAll();
  // Written as negated comparisons so that a NaN length or spacing is rejected too.
  if (!(dSpan > 0.0) || !(dLength > 0.0))
    return;
  const double r = dDia / 2.0;
  // The small allowance keeps the last column of an exact multiple (0.3 / 0.1 is 2.999...).
  const double nCount = std::floor(dLength / dSpan + 1e-9);
  for (double i = 0; i < nCount; i += 1.0)
  {
    const double x = r + i * dSpan;
    // The count alone does not ensure a fit. Length 1.0, diameter 0.4 and spacing 0.25 give four
    // candidates 0.2, 0.45, 0.7 and 0.95; the last would reach 1.15 and is dropped.
    if (r <= x && x + r <= dLength + 1e-9)
      out.Add(x);
  }
  RemoveNearValues(out, true);
}

void CKsarGrouting::GetTangentPositions(const CDoubleArray& wallColumns, BOOL bFromStt, double dLength,
                                        double dDia, CDoubleArray& out)
{
  // out must be a different array from wallColumns, which is read only after this.
  out.RemoveAll();
  std::vector<double> d;
  for (INT_PTR i = 0; i < wallColumns.GetSize(); ++i)
    d.push_back(wallColumns[i]);
  if (bFromStt)
    std::sort(d.begin(), d.end());
  else
    std::sort(d.begin(), d.end(), std::greater<double>());
  const double r = dDia / 2.0;
  for (std::size_t i = 0; i + 1 < d.size(); ++i)
  {
    double x = (d[i] + d[i + 1]) / 2.0;
    // Counting from the far end measures back from the greatest column. Columns 0.2, 0.8, 1.4 have
    // midpoints 1.1 and 0.5, which become 0.3 and 0.9; from the start they would stay 0.5 and 1.1.
    if (!bFromStt)
      x = d[0] - x;
    if (r <= x && x + r <= dLength)
      out.Add(x);
  }
  RemoveNearValues(out, true);
}

void CKsarGrouting::GetRow2Positions(const CDoubleArray& row1, double dDia, CDoubleArray& out)
{
  out.RemoveAll();
  // Row 1 at 0.2, 0.5, 0.8 with diameter 0.4 gives row 2 at 0.4 and 0.7. The bound i + 1 also
  // covers an empty row 1.
  for (INT_PTR i = 0; i + 1 < row1.GetSize(); ++i)
    out.Add(row1[i] + dDia / 2.0);
  RemoveNearValues(out, false);
}

void CKsarGrouting::SetSpanArrayRow1(const CString& strKeyBit)
{
  // Cleared before the lookups, so a missing catalogue record, wall or wall piece leaves no
  // positions from an earlier call.
  m_arrSpanRow1.RemoveAll();
  const CKsarDBGrouting* pDB = GetDBData();
  if (!pDB)
    return;
  const double dDia = pDB->GetDia(m_strDBNameRWallBit);
  const double dLength = GetLength(TRUE);
  // Only the tangent rule needs the wall piece; every other offset type works from the catalogue
  // spacing and ignores strKeyBit.
  if (pDB->GetIdxOffsetType(m_strDBNameRWallBit) == 1)
  {
    CKsarObj* pSite = GetTempObj();
    CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(GetKeyRWall()) : nullptr;
    CKsarRetainingWallBit* pBit = pWall ? pWall->GetBit(strKeyBit) : nullptr;
    if (!pBit)
      return;
    CDoubleArray columns;
    pBit->GetCipScwDistArray(columns);
    GetTangentPositions(columns, m_bDirRetWallStt, dLength, dDia, m_arrSpanRow1);
  }
  else
    GetRegularPositions(dLength, dDia, pDB->GetSpan(m_strDBNameRWallBit), m_arrSpanRow1);
  // With five positions, -2 at the start and -1 at the end leave the third and fourth. An end
  // asking for more than is present removes nothing. Positive counts add no positions here; they
  // only lengthen the outlines.
  if (m_nAddLeft < 0 && m_arrSpanRow1.GetSize() >= -static_cast<INT_PTR>(m_nAddLeft))
    m_arrSpanRow1.RemoveAt(0, -m_nAddLeft);
  if (m_nAddRight < 0 && m_arrSpanRow1.GetSize() >= -static_cast<INT_PTR>(m_nAddRight))
    m_arrSpanRow1.RemoveAt(m_arrSpanRow1.GetSize() + m_nAddRight, -m_nAddRight);
}

void CKsarGrouting::GetSpanArrayRow2(CDoubleArray& out) const
{
  out.RemoveAll();
  const CKsarDBGrouting* pDB = GetDBData();
  if (!pDB)
    return;
  // Follows the row-1 positions as last set, including the columns removed at the ends.
  GetRow2Positions(m_arrSpanRow1, pDB->GetDia(m_strDBNameRWallBit), out);
}

double CKsarGrouting::GetLength(BOOL bPlan) const
{
  return std::max(Chord(m_arrUpper, bPlan), Chord(m_arrLower, bPlan));
}

BOOL CKsarGrouting::GetDistVector(double dDist, CVector& vTop, CVector& vBottom) const
{
  CVectorArray outline;
  // This is the stored outline, without applied depths or added columns.
  GetBoundary(outline);
  const INT_PTR n = outline.GetSize();
  if (n < 2)
    return FALSE;
  double zMin = outline[0].z;
  double zMax = outline[0].z;
  for (INT_PTR i = 1; i < n; ++i)
  {
    zMin = std::min(zMin, outline[i].z);
    zMax = std::max(zMax, outline[i].z);
  }
  const CVector vFirst = GetUpperStt();
  // The direction is the plan chord of the upper boundary, so dDist runs along that straight line
  // even where the boundary bends.
  const CDPoint u = (CDPoint(GetUpperEnd()) - CDPoint(vFirst)).GetUnitVector();
  const CVector q(vFirst.x + u.x * dDist, vFirst.y + u.y * dDist, 0.0);
  // The probe reaches 100 m past the outline at both ends, so its own ends cannot cut off a
  // crossing.
  const CVector probeTop(q.x, q.y, zMax + 100.0);
  const CVector probeBottom(q.x, q.y, zMin - 100.0);
  CVectorArray hits;
  for (INT_PTR i = 0; i < n; ++i)
  {
    CVector x;
    // The modulo supplies the closing edge from the last point back to the first.
    if (!GetXyzMatchSegAndSeg(outline[i], outline[(i + 1) % n], probeTop, probeBottom, x))
      continue;
    bool bSeen = false;
    // A vertical through a corner meets two edges in one point; counting it once keeps the test
    // for two distinct points valid.
    for (INT_PTR k = 0; k < hits.GetSize() && !bSeen; ++k)
      bSeen = (hits[k] - x).GetLength() < kSameValue;
    if (!bSeen)
      hits.Add(x);
  }
  if (hits.GetSize() < 2)
    return FALSE;
  // The hits must run from highest to lowest z, since the top is taken from the front and the
  // bottom from the back.
  hits.Sort(2, FALSE);
  vTop = hits.GetAt(0);
  vBottom = hits.GetAt(hits.GetUpperBound());
  return TRUE;
}

LONG CKsarGrouting::GetStratumTypeAmongBoundary() const
{
  CKsarObj* pSite = GetTempObj();
  CKsarDataStd* pStd = pSite ? pSite->GetDataStd() : nullptr;
  CVectorArray outline;
  GetBoundary(outline);
  if (!pStd || outline.GetSize() == 0)
    return -1;
  CStringList groups;
  // The groups are looked up with the stored outline, the cells below with the outline that
  // includes the applied depths.
  pStd->GetArrGeoColSecGroupAsEachPoint(outline, groups);
  const CVectorArray upper = GetVecArrUpperApplyDepth();
  CVectorArray outlineDepth;
  GetBoundaryApplyDepth(outlineDepth);
  CMapStringToString mapCell;
  for (POSITION pos = groups.GetHeadPosition(); pos;)
  {
    const CString strGroup = groups.GetNext(pos);
    CStringList cells;
    if (upper.GetSize() > 0 && outlineDepth.GetSize() > 0)
      pStd->GetCrossStratumCellWithVecArr(cells, strGroup, upper, outlineDepth);
    for (POSITION pc = cells.GetHeadPosition(); pc;)
    {
      const CString strCell = cells.GetNext(pc);
      // A cell enters the map only if its stratum type is not there yet, so the map's count is the
      // number of different types, not of cells. Three cells of two types give 2 and hence
      // kMixedStrata.
      if (!pStd->IsExistSameStratumType(mapCell, strGroup, strCell))
        mapCell.SetAt(strCell, strGroup);
    }
  }
  // The root answers 0 for several types, the same value as the soil type: keep them apart here.
  if (mapCell.GetCount() > 1)
    return kMixedStrata;
  // At most one type is left here, so the root's answer cannot stand for a mixture.
  return pStd->GetStratumTypeForBM(mapCell);
}
