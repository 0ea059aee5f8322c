// CKsarDrawMaterial: the members standing vertically, drawn down from the top point over the distance
// to the second point whatever the direction between them.
#include "Shapes/KsarDrawMaterial.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"

#include "Sections/DBMatBeam.h"
#include "Sections/DBMatOBeam.h"
#include "Sections/DBMatSheetPile.h"
#include "Records/Wall/WallKinds.h"

using namespace KsarDraw;

namespace
{

// The closed outline (−w, 0), (−w, −L), (w, −L), (w, 0), (−w, 0) as one polyline.
void HangingOutline(CSkedra& c, double w, double L)
{
  // The top edge lies on y = 0 and the body runs down to −L, so moving the origin to the top point
  // hangs the member from it.
  c.MoveTo(-w, 0.0);
  c.LineTo(-w, -L, -1);
  c.LineTo(w, -L, -1);
  c.LineTo(w, 0.0, -1);
  c.LineTo(-w, 0.0, -1);
}

// The child is moved but not turned, which is what keeps each member vertical even when its second
// point lies off to one side.
void Hang(CSkedra* pDom, CSkedra& child, const CDPoint& top)
{
  child.Move(top.x, top.y, 0.0);
  Merge(pDom, child);
}

} // namespace

void CKsarDrawMaterial::DrawHBeam_Vert(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint top, CDPoint second,
                                       LONG nView, int bPlainLayer, int bStyle)
{
  if (!pBeam)
    return;
  // The style flag wins when both flags are set; with neither, no environment is asked for.
  const LONG nEnv = bStyle ? 31 : bPlainLayer ? 58 : kNoEnv;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, nEnv);
  // L is the full distance between the points, not their difference in height: top (0, 0) and
  // second (300, −400) hang a member 500 long.
  const double L = (second - top).GetLength();
  if (nView == 0)
  {
    HangingOutline(child, pBeam->m_dB / 2.0, L);
    // The environment is switched after the outline is drawn, so it applies to the two web lines
    // and not to the flange edges. Moving this line up would change the outline too.
    SelectEnv(m_pDBDrawStd, &child, 59);
    const double a = pBeam->m_dT1 / 2.0;
    child.LineTo(-a, 0.0, -a, -L, -1);
    child.LineTo(a, 0.0, a, -L, -1);
  }
  else if (nView == 1)
  {
    const double h = pBeam->m_dH / 2.0;
    const double f = h - pBeam->m_dT2;
    // These are the outer and inner faces of both flanges. H = 300 with a flange of 15 gives lines
    // at 150, 135, −150 and −135; the two lines below close the top and bottom across the full
    // height.
    for (double x : {h, f, -h, -f})
      child.LineTo(x, 0.0, x, -L, -1);
    child.LineTo(h, 0.0, -h, 0.0, -1);
    child.LineTo(h, -L, -h, -L, -1);
  }
  Hang(pDom, child, top);
}

void CKsarDrawMaterial::DrawSheetHBeam_Vert(CSkedra* pDom, CDBMatSheetPile* pPile, CDPoint top,
                                            CDPoint second, LONG nView)
{
  if (!pPile)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, 20);
  const double L = (second - top).GetLength();
  // The record's m_dH is the section height h, m_dB the section width W.
  const double w = (nView == 0 ? pPile->m_dH : pPile->m_dB) / 2.0;
  // The outline starts and ends in the middle of the top edge, so that edge is made of two pieces.
  child.MoveTo(0.0, 0.0);
  child.LineTo(-w, 0.0, -1);
  child.LineTo(-w, -L, -1);
  child.LineTo(w, -L, -1);
  child.LineTo(w, 0.0, -1);
  child.LineTo(0.0, 0.0, -1);
  Hang(pDom, child, top);
}

void CKsarDrawMaterial::DrawOBeam_Vert(CSkedra* pDom, CDBMatOBeam* pPipe, CDPoint top, CDPoint second,
                                       LONG nView)
{
  if (!pPipe)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  const double L = (second - top).GetLength();
  const double r = pPipe->m_dDia / 2.0;
  // Both views show the outer diameter alone; the wall thickness of the pipe does not appear. View
  // 0 is one polyline, view 1 four separate lines.
  if (nView == 0)
    HangingOutline(child, r, L);
  else if (nView == 1)
  {
    child.LineTo(r, 0.0, r, -L, -1);
    child.LineTo(-r, 0.0, -r, -L, -1);
    child.LineTo(r, 0.0, -r, 0.0, -1);
    child.LineTo(r, -L, -r, -L, -1);
  }
  Hang(pDom, child, top);
}

void CKsarDrawMaterial::DrawSidePile_Vert(CSkedra* pDom, LONG nPileKind, CDBMatBeam* pBeam,
                                          CDBMatOBeam* pPipe, CDPoint top, CDPoint toe)
{
  // The member is first merged into this canvas and then, once, into pDom. Passing 0 for both
  // flags makes DrawHBeam_Vert ask for no environment of its own, which would otherwise replace
  // the one selected here. A null record or another pile kind leaves this canvas without lines.
  CSkedra pile = MakeChild(m_pDBDrawStd, pDom, kEnvSidePile);
  if (nPileKind == kSidePileH)
    DrawHBeam_Vert(&pile, pBeam, top, toe, 1, 0, 0);
  else if (nPileKind == kSidePilePipe)
    DrawOBeam_Vert(&pile, pPipe, top, toe, 1);
  Merge(pDom, pile);
}
