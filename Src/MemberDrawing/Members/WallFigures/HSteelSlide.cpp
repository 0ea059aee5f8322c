// CKsarDrawDBData::DrawHSteelSlide: the outline of an "HSteel" section in the oblique view about its
// centre, in the look the caller's canvas carries.
#include "Members/KsarDrawDBData.h"

#include "Members/WallFigures/ObliqueView.h"

#include "Entry/DrawFrame.h"

using namespace KsarDraw;

void CKsarDrawDBData::DrawHSteelSlide(CSkedra* pDom, LONG nId, CDPoint base, double dAngle, double dScale)
{
  if (!pDom)
    return;
  const auto corners =
      ObliqueHCorners(ReadHSteelSize(m_pDBDrawStd, nId), dScale, dAngle, base, EObliqueAnchor::Centre);
  if (!corners)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  DrawClosedOutline(child, *corners);
  Merge(pDom, child);
}
