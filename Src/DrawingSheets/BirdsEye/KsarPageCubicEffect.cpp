// The bird's-eye sheets.
#include "BirdsEye/KsarPageCubicEffect.h"

#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/VxSceneData.h"
#include "Skedra/Skedra.h"

namespace
{
// Looks up one scene of the site by index, adds its picture to a separate piece canvas and places
// that canvas on the page as a titled block. Control runs from DrawBody through DrawScenePicture
// to GetSceneData.
constexpr LONG kBlockPicture = 10000;
} // namespace

CVxSceneData* CKsarPageCubicEffect::GetSceneData(LONG nIndex, LONG nTemp) const
{
  const CKsarOutDrawStd* pSet = GetSet();
  if (!pSet || !pSet->m_pDataStd || nIndex < 0)
    return nullptr;
  CPtrArray scenes;
  // The list is built anew on each call, so an index is valid only against the scenes the site
  // gives at that moment.
  CVxSceneData::GetPtrArraySceneData(scenes, pSet->m_pDataStd, nTemp);
  return nIndex < scenes.GetSize() ? static_cast<CVxSceneData*>(scenes.GetAt(nIndex)) : nullptr;
}

void CKsarPageCubicEffect::DrawScenePicture(CSkedra& target, LONG nIndex, LONG nTemp) const
{
  if (const CVxSceneData* pScene = GetSceneData(nIndex, nTemp))
    target += pScene->m_Skedra;
}

void CKsarPageCubicEffect::DrawBody(CSkedra& page, const CKsarPageInfo& info)
{
  CKsarOutDrawStd* pSet = GetSet();
  if (!pSet)
    return;
  const double s = page.GetScaleDim();
  CSkedra child = NewPieceCanvas(page, s);
  DrawScenePicture(child, info.m_nIndex, info.m_nTemp);
  // A count of 0 covers both a scene that was not found and one with an empty picture; neither
  // gets a block.
  if (child.GetObjCount() == 0)
    return;
  PlaceStandardBlock(*pSet, page, child, s, CDPoint(70.0, -200.0), kBlockPicture, "조감도");
}
