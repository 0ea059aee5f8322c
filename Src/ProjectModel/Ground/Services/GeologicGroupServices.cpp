// Services of the column group: columns by position, overlapping line groups, the inside test on a
// vertical line, the top-down order of the stratum cells and distance weighting of boring data.
#include "Ground/KsarGeologicColSecGroup.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"

#include "BoringData.h"
#include "BoringSoilValues.h"
#include "Layer/MeshLayer.h"

#include <algorithm>
#include <vector>

namespace
{
// Answers position questions for a group of soil columns and its ground cells, and derives layer
// values from neighbouring columns. Columns and cells are kept as keys and looked up one by one,
// so a key with nothing behind it is passed over. The inside test and the ordering of stratum
// cells both rest on CrossVertical, which meets a polygon with a vertical line. For derived
// values, SetBoringDataAccordingDist gathers distances and quantities per column and weights each
// quantity through the two GetValueAccordingDist overloads.
constexpr double kClashTolerance = 1e-9;
constexpr double kVerticalReach = 10000.0; // m above and below the point

// The quantities weighted per layer, in the order they are collected.
constexpr int kWeighted = 10;

// The crossing of the vertical line through (x, y) with a polygon; FALSE when it misses.
BOOL CrossVertical(CVector& vOut, const CVectorArray& vArrShape, const CVector& vLow, const CVector& vHigh)
{
  // Fewer than three points span no plane to cross.
  if (vArrShape.GetSize() < 3)
    return FALSE;
  // The result lands in a local first, so the caller's vOut changes only on a hit.
  CVector vCross;
  if (!CMeshLayer::GetTpCrossPolygonToLine(vCross, vArrShape, vHigh, vLow, FALSE, CVector(), 0,
                                           kClashTolerance))
    return FALSE;
  vOut = vCross;
  return TRUE;
}
} // namespace

CKsarGeologicColSec* CKsarGeologicColSecGroup::GetGeoColSecByPos(const CVector& vPos) const
{
  for (POSITION pos = m_listKeyGeoColSec.GetHeadPosition(); pos;)
  {
    CKsarGeologicColSec* pColSec = GetGeoColSec(m_listKeyGeoColSec.GetNext(pos));
    // The node test comes with a small tolerance in height too, so it can accept a point just
    // above the top or below the bottom, which the exact height bounds of InIncludePos refuse. The
    // first matching column in list order wins.
    if (pColSec && (pColSec->GetNodeBoring(vPos) >= 0 || pColSec->InIncludePos(vPos)))
      return pColSec;
  }
  return nullptr;
}

// Looks for a different group that holds the same column and has exactly two columns; a group of
// three sharing the column does not count. The result points at the group in the root's map, not
// at a copy.
CKsarGeologicColSecGroup* CKsarGeologicColSecGroup::GetOverlapGroup(const CString& strKeyColSec) const
{
  if (!m_pDataStd)
    return nullptr;
  for (CKsarGeologicColSecGroup& group :
       SmartItems<CKsarGeologicColSecGroup>(m_pDataStd->m_mapGeoColSecGroup))
    if (group.GetKey() != GetKey() && group.GetGeoColSec(strKeyColSec) && group.GetGeoColSecCount() == 2)
      return &group;
  return nullptr;
}

// One shared column is enough. Every key may cost a pass over all groups of the root, since
// GetOverlapGroup searches them afresh.
BOOL CKsarGeologicColSecGroup::IsOverlapGroup() const
{
  for (POSITION pos = m_listKeyGeoColSec.GetHeadPosition(); pos;)
  {
    const CString& strKey = m_listKeyGeoColSec.GetNext(pos);
    if (GetGeoColSec(strKey) && GetOverlapGroup(strKey))
      return TRUE;
  }
  return FALSE;
}

// An empty key means the group's own outline. Any other key is tried as a stratum cell and then as
// a water cell, so a stratum cell wins if both exist; an unknown key gives FALSE. On success vOut
// is the point of the shape above or below vPos, not vPos itself.
BOOL CKsarGeologicColSecGroup::IsInside(CVector& vOut, const CVector& vPos, const CString& strKey) const
{
  CVectorArray vArrShape;
  if (strKey.IsEmpty())
    vArrShape = m_vArrShape;
  else if (const CKsarGroundInfoStratumCell* pCell = GetStratumCell(strKey))
    pCell->GetVecArrShape(vArrShape);
  else if (const CKsarGroundInfoWaterCell* pWater = GetGroundWaterCell(strKey))
    pWater->GetVecArrShape(vArrShape);
  else
    return FALSE;
  // A group or cell made in this session (the wizard's, one placed on the ground page) has no
  // stored shape yet: it takes the default shape a loaded one gets.
  if (vArrShape.GetSize() == 0)
    GetDefaultShapeArray(vArrShape, strKey);
  // The reach makes the test depend on the plan position: a point at height 50 is tested from
  // -9950 to 10050.
  const CVector vReach(0.0, 0.0, kVerticalReach);
  return CrossVertical(vOut, vArrShape, vPos - vReach, vPos + vReach);
}

// Heights are compared at one common place, the centre of the group's outline, because sloping
// cells have no single height. The highest cell comes first.
void CKsarGeologicColSecGroup::GetSortedStratumCellKeyArray(CStringArray& arrKey) const
{
  arrKey.RemoveAll();
  const CVector vCentre = m_vArrShape.GetCenter();
  const CVector vUp(0.0, 0.0, 1.0);
  struct Entry
  {
    double dZ;
    CString strKey;
  };
  std::vector<Entry> entries;
  for (POSITION pos = m_listKeyStratumCell.GetHeadPosition(); pos;)
  {
    const CString& strKey = m_listKeyStratumCell.GetNext(pos);
    const CKsarGroundInfoStratumCell* pCell = GetStratumCell(strKey);
    if (!pCell)
      continue;
    CVectorArray vArrShape;
    pCell->GetVecArrShape(vArrShape);
    // Only a real crossing measures the cell; a missed cell counts at its shape's own mean height.
    CVector vCross;
    const double dZ =
        CrossVertical(vCross, vArrShape, vCentre, vCentre + vUp) ? vCross.z : vArrShape.GetCenter().z;
    entries.push_back({dZ, strKey});
  }
  // The stable sort leaves cells of equal height in their list order, so repeated calls give the
  // same sequence.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.dZ > b.dZ; });
  for (const Entry& e : entries)
    arrKey.Add(e.strKey);
}

// Each value is weighted by the part of the total distance that is not its own, so nearer values
// count more. Distances 1 and 3 with values 10 and 20 give (3 * 10 + 1 * 20) / 4 = 12.5. With
// three distances the weights add up to 2, and the caller has to halve the result.
double CKsarGeologicColSecGroup::GetValueAccordingDist(double v0, double v1, double v2, double d0, double d1,
                                                       double d2)
{
  const double dSum = d0 + d1 + d2;
  // All distances are zero here, since they are not negative; the first value is returned
  // unweighted instead of dividing by zero.
  if (dSum == 0.0)
    return v0;
  return ((dSum - d0) * v0 + (dSum - d1) * v1 + (dSum - d2) * v2) / dSum;
}

double CKsarGeologicColSecGroup::GetValueAccordingDist(const CDoubleArray& dArrDist,
                                                       const CDoubleArray& dArrValue)
{
  const INT_PTR n = dArrDist.GetSize();
  // Only two or three columns can be weighted; any other count gives 0.0, which
  // SetBoringDataAccordingDist then writes to the target.
  if ((n != 2 && n != 3) || dArrValue.GetSize() < n)
    return 0.0;
  if (n == 2)
    return GetValueAccordingDist(dArrValue[0], dArrValue[1], 0.0, dArrDist[0], dArrDist[1], 0.0);
  const double dSum = dArrDist[0] + dArrDist[1] + dArrDist[2];
  const double dValue =
      GetValueAccordingDist(dArrValue[0], dArrValue[1], dArrValue[2], dArrDist[0], dArrDist[1], dArrDist[2]);
  // Distances 1, 2, 3 with values 10, 20, 30 give 220 / 6 = 36.67, halved to 18.33. For a zero sum
  // the helper has returned the plain first value, which must not be halved.
  return dSum == 0.0 ? dValue : dValue * 0.5;
}

void CKsarGeologicColSecGroup::SetBoringDataAccordingDist(CKsarGeologicColSec* pTarget, const CVector& vPos,
                                                          LONG nIndex, LONG nTypeStratum) const
{
  if (!pTarget)
    return;
  CMapStringToDouble mapDist;
  GetDistFrPosition(mapDist, vPos);
  CDoubleArray dArrDist;
  CDoubleArray dArrValue[kWeighted];
  for (const CMapStringToDouble::CPair* p = mapDist.PGetFirstAssoc(); p; p = mapDist.PGetNextAssoc(p))
  {
    dArrDist.Add(p->value);
    const CKsarGeologicColSec* pColSec = GetGeoColSec(p->key);
    // A column without a layer of this type still adds its distance and a zero per quantity, which
    // keeps the distance and value arrays aligned by index.
    const LONG i = pColSec ? pColSec->GetBoringIndexByType(nTypeStratum) : -1;
    const CBoringData* pLayer = i >= 0 ? pColSec->GetBoringDataEx()->GetBoringByIndex(i) : nullptr;
    auto perLayer = [&](const CDoubleArray& arr) { return pLayer && i < arr.GetSize() ? arr[i] : 0.0; };
    // The order is a contract with the writing below: 0 to 5 go into the layer, 6 to 9 into the
    // per-layer arrays. A new quantity needs both ends and kWeighted changed.
    const double dValues[kWeighted] = {
        pLayer ? static_cast<double>(pLayer->m_nNValue) : 0.0,
        pLayer ? pLayer->m_dFrictionAngle : 0.0,
        pLayer ? BoringSoilValue(*pLayer, EBoringSoilValue::GammaT) : 0.0,
        pLayer ? BoringSoilValue(*pLayer, EBoringSoilValue::Cohesion) : 0.0,
        pLayer ? BoringSoilValue(*pLayer, EBoringSoilValue::Ks) : 0.0,
        pLayer ? BoringSoilValue(*pLayer, EBoringSoilValue::Further) : 0.0,
        pLayer ? perLayer(pColSec->m_dArrGammaSub) : 0.0,
        pLayer ? perLayer(pColSec->m_dArrFrictionResist) : 0.0,
        pLayer ? perLayer(pColSec->m_dArrBondStress) : 0.0,
        pLayer ? perLayer(pColSec->m_dArrBearing) : 0.0,
    };
    for (int k = 0; k < kWeighted; ++k)
      dArrValue[k].Add(dValues[k]);
  }
  double dResult[kWeighted];
  for (int k = 0; k < kWeighted; ++k)
    dResult[k] = GetValueAccordingDist(dArrDist, dArrValue[k]);

  if (CBoringData* pLayer = pTarget->GetBoringDataEx()->GetBoringByIndex(nIndex))
  {
    // The cast drops the fraction, so a weighted N of 12.8 is stored as 12.
    pLayer->m_nNValue = static_cast<LONG>(dResult[0]);
    pLayer->m_dFrictionAngle = dResult[1];
    BoringSoilValue(*pLayer, EBoringSoilValue::GammaT) = dResult[2];
    BoringSoilValue(*pLayer, EBoringSoilValue::Cohesion) = dResult[3];
    BoringSoilValue(*pLayer, EBoringSoilValue::Ks) = dResult[4];
    BoringSoilValue(*pLayer, EBoringSoilValue::Further) = dResult[5];
  }
  CDoubleArray* perLayer[] = {&pTarget->m_dArrGammaSub, &pTarget->m_dArrFrictionResist,
                              &pTarget->m_dArrBondStress, &pTarget->m_dArrBearing};
  for (int k = 0; k < 4; ++k)
    if (nIndex >= 0 && nIndex < perLayer[k]->GetSize())
      perLayer[k]->SetAt(nIndex, dResult[6 + k]);
}
