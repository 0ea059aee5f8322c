// The face division actions: the pieces of each face from the division geometry, put in the face's
// place in the tree as copies of it.
#include "Commands/DivideFaces.h"

#include "Commands/ExcavationWallPiece.h"
#include "Commands/FaceDivision.h"
#include "Commands/GroundEntities.h"

#include "VxLtEntityItem.h"

#include <memory>

namespace
{
constexpr double kPlaneTol = 0.001; // m, a division point this near a face's plane lies on it

// The surface of a stratum or ground-water cell entity; empty for any other entity.
CVectorArray TargetSurface(const CVxEntityObj* pTarget)
{
  if (const auto* pCell = dynamic_cast<const CSmartPieceStratumCell*>(pTarget))
    return pCell->GetShape();
  if (const auto* pWater = dynamic_cast<const CSmartPieceGroundWaterCell*>(pTarget))
    return pWater->GetShape();
  return {};
}
} // namespace

void CCmdActDivideFaces::OnStart()
{
  std::vector<CVectorArray> surfaces;
  for (const CVxEntityObj* pTarget : m_targets)
    if (CVectorArray s = TargetSurface(pTarget); s.GetSize() >= 3)
      surfaces.push_back(s);
  for (CVxEntityObj* pEtt : m_faces)
  {
    auto* pFace = dynamic_cast<CSmartPieceExcavationWall*>(pEtt);
    CVxLtEntityItem* pParent = pFace ? pFace->GetParentItem() : nullptr;
    if (!pParent)
      continue;
    CVectorArray boundary;
    pFace->GetArrayBoundary(boundary);
    const std::vector<CVectorArray> pieces = GetActionId() == kCmdActionDivideVert
                                                 ? DivideFaceAtPoint(boundary, m_vPoint, kPlaneTol)
                                                 : DivideFaceBySurfaces(boundary, surfaces);
    if (pieces.empty())
      continue;
    const CString strName = pFace->GetLtName();
    for (const CVectorArray& piece : pieces)
    {
      auto pNew = std::make_unique<CSmartPieceExcavationWall>();
      pNew->CopyFrom(*pFace);
      pNew->SetBoundaryArray(piece);
      CVxLtEntityItem* pItem = pParent->TakeLtEtt(pNew.release(), strName);
      GetStep().AddAddedKey(pItem->GetKey());
    }
    GetStep().RemoveItem(pFace);
  }
  Finish();
}
