// The base input page's geometry queries on the 3-D model: the ground surfaces' elevation range and
// the plan segments of picked lines and polylines.
#include "KsarInputBaseDlg.h"

#include "Command/CmdEttKinds.h"
#include "Command/CmdEttPolyline.h"
#include "Command/OrbentStd.h"
#include "Root/KsarDataStd.h"
#include "VxEttLines.h"
#include "VxEttManage.h"
#include "VxGeoCurve.h"

#include <vector>

namespace
{

// Walks the tree depth first, adding each item's entity before those of its sub-items. The entity
// of pItem itself is not taken, and pItem must not be null.
void CollectEntities(const CVxLtEntityItem* pItem, std::vector<const CVxEntityObj*>& out)
{
  for (const CVxLtEntityItem* p = pItem->GetChildItem(); p; p = p->GetNextSiblingItem())
  {
    if (const CVxEntityObj* pEtt = p->GetEntity())
      out.push_back(pEtt);
    CollectEntities(p, out);
  }
}

// The highest (bMax) or lowest drawn point of the entities under the fixed item; 0.0 without any.
double GetMaxMinElevation(const CKsarDataStd* pData, OrbentFixedLt group, bool bMax)
{
  // A missing data object, command generator or fixed item all end in a null group and so in 0.0.
  // A caller cannot tell that result from a real elevation of zero.
  const CVxLtEntityItem* pGroup =
      pData && pData->m_pOrbentStd ? pData->m_pOrbentStd->GetFixedLt(group) : nullptr;
  if (!pGroup)
    return 0.0;
  std::vector<const CVxEntityObj*> etts;
  CollectEntities(pGroup, etts);
  CVector vMin;
  CVector vMax;
  if (!CVxEttManage::GetEntitiesExtent(etts, vMin, vMax))
    return 0.0;
  return bMax ? vMax.z : vMin.z;
}

} // namespace

double CKsarInputBaseDlg::GetMaxElevationOnToporaphic() const
{
  return GetMaxMinElevation(GetDataStd(), OrbentFixedLt::Topographic, true);
}

double CKsarInputBaseDlg::GetMinElevationOnDesigned() const
{
  return GetMaxMinElevation(GetDataStd(), OrbentFixedLt::Designed, false);
}

// Neither output array is cleared, so results of several calls can be gathered. The elements of
// arrEtt are cast without a check and must have been stored as CVxEntityObj pointers; null ones
// are skipped.
void CKsarInputBaseDlg::GetArrayOfCreatedAtEttLines(CVxGeoCurveArray& arrSegment, CPtrArray& arrPolyline,
                                                    const CPtrArray& arrEtt)
{
  for (INT_PTR i = 0; i < arrEtt.GetSize(); ++i)
  {
    const auto* pEtt = static_cast<const CVxEntityObj*>(arrEtt[i]);
    if (!pEtt)
      continue;
    if (pEtt->GetEttKind() == kCmdEttKindLine)
    {
      if (const auto* pLine = dynamic_cast<const CVxEttEdge*>(pEtt))
        arrSegment.Add(CVxGeoCurve(pLine->GetPointStt(), pLine->GetPointEnd()));
      continue;
    }
    const auto* pPolyline =
        pEtt->GetEttKind() == kCmdEttKindPolyline ? dynamic_cast<const CCmdEttPolyline*>(pEtt) : nullptr;
    if (!pPolyline)
      continue;
    // The const is cast away because CPtrArray stores plain void pointers. The polyline still
    // belongs to its owner, and it is listed even when it has too few vertices to give a segment.
    arrPolyline.Add(const_cast<CCmdEttPolyline*>(pPolyline));
    const CVectorArray& pts = pPolyline->GetVectorArray();
    // Four vertices give the segments 0-1, 1-2 and 2-3; a closed polyline adds 3-0 below.
    for (INT_PTR k = 1; k < pts.GetSize(); ++k)
      arrSegment.Add(CVxGeoCurve(pts[k - 1], pts[k]));
    // With only two vertices a closing segment would run back over the single one already added.
    if (pPolyline->IsClosed() && pts.GetSize() > 2)
      arrSegment.Add(CVxGeoCurve(pts[pts.GetSize() - 1], pts[0]));
  }
}
