// The common frame of the figures.
#include "Entry/DrawFrame.h"

#include "Entry/KsarDBDrawStd.h"

namespace KsarDraw
{

void SelectEnv(const CKsarDBDrawStd* pStd, CSkedraBase* pDom, LONG nCode)
{
  // The option pointer is tested as well, so a missing snapshot leaves the canvas in its current
  // environment.
  if (nCode == kNoEnv || !pStd || !pStd->m_pPelmoOptionStd || !pDom)
    return;
  pStd->m_pPelmoOptionStd->SetEnvType(pDom, nCode, 0, -1);
}

CSkedra MakeChild(const CKsarDBDrawStd* pStd, CSkedra* pDom, LONG nCode)
{
  CSkedra child(pDom);
  SelectEnv(pStd, &child, nCode);
  return child;
}

void Place(CSkedra& child, const CDPoint& anchor, const CDPoint& direction)
{
  // The move comes first: it brings the child's origin onto the anchor, which is then the fixed
  // point of the turn.
  child.Move(anchor.x, anchor.y, 0.0);
  child.Rotate(anchor, direction);
}

void Merge(CSkedra* pDom, CSkedra& child)
{
  if (pDom)
    *pDom << child;
}

CDPoint UnitOrRaw(const CDPoint& a, const CDPoint& b)
{
  const CDPoint d = b - a;
  // Coincident points have no direction, so the zero difference is returned unnormalised.
  return d.GetLength() > 0.0 ? d.GetUnitVector() : d;
}

} // namespace KsarDraw
