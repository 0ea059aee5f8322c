// CKsarDrawMaterial: true sections, stiffener angles seen end-on and plates.
#include "Shapes/KsarDrawMaterial.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"
#include "Shapes/SectionOutlines.h"

#include "Sections/DBMatBeam.h"
#include "Sections/DBMatPlate.h"

using namespace KsarDraw;

namespace
{

// Draws the points as one polyline.
void Polyline(CSkedra& c, std::initializer_list<CDPoint> points)
{
  // The first point starts the polyline and the rest extend it. The figure closes only when the
  // caller repeats the first point at the end.
  bool first = true;
  for (const CDPoint& p : points)
  {
    if (first)
      c.MoveTo(p.x, p.y);
    else
      c.LineTo(p.x, p.y, -1);
    first = false;
  }
}

} // namespace

void CKsarDrawMaterial::DrawHBeam_Section(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint centre, CDPoint webDir)
{
  if (!pBeam)
    return;
  // The figure is built around a local origin on a child canvas, then turned and moved as a whole,
  // and reaches pDom through the final Merge. The other section methods here follow the same
  // pattern.
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  DrawHOutline(child, pBeam->m_dH, pBeam->m_dB, pBeam->m_dT1, pBeam->m_dT2, pBeam->m_dR1);
  // The web lies along +y in the local frame: turned by the web direction's angle − 90°, a zero
  // direction counting as angle 0 (a turn onto −y).
  Place(child, centre, webDir.GetLength() > 0.0 ? webDir.GetRotateCW90() : CDPoint(0.0, -1.0));
  Merge(pDom, child);
}

void CKsarDrawMaterial::DrawCBeam_Section(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint centre, CDPoint flangeDir)
{
  if (!pBeam)
    return;
  CDBMatBeam beam = *pBeam;
  // The product is 0 as soon as either size is 0. The lookup needs the entry object; without it
  // the record keeps its empty sizes. Because beam is a copy, the reread sizes do not reach the
  // caller.
  if (beam.m_dH * beam.m_dB == 0.0 && m_pDBDrawStd)
    beam = m_pDBDrawStd->DetailSectionByName(3, pBeam->m_strName);
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  const double h = beam.m_dH / 2.0;
  const double b = beam.m_dB / 2.0;
  const double f = h - beam.m_dT2;
  // w is the inner web face, measured from the web's back at −b. For H = 200, B = 80, web 7.5 and
  // flange 11, the values are h = 100, b = 40, f = 89 and w = −32.5.
  const double w = -b + beam.m_dT1;
  // This open line runs around the outside from one flange tip to the other. The next one follows
  // the inside between the same two tip corners, so together they close the section. The root
  // corners are drawn sharp.
  Polyline(child, {{b, -f}, {b, -h}, {-b, -h}, {-b, h}, {b, h}, {b, f}});
  Polyline(child, {{b, -f}, {w, -f}, {w, f}, {b, f}});
  // The flange tips point along local +x, so the direction is used as it is, without the quarter
  // turn the H section needs.
  Place(child, centre, flangeDir);
  Merge(pDom, child);
}

void CKsarDrawMaterial::DrawLBeam_HStiffnerFront(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint centre,
                                                 CDPoint second, int bMirror)
{
  (void)second; // the figure is placed by its centre alone
  if (!pBeam)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, 47);
  const double a = pBeam->m_dH / 2.0;
  const double b = pBeam->m_dB / 2.0;
  // One thickness serves both legs, and the corners are drawn without arcs.
  const double t = pBeam->m_dT1;
  Polyline(child, {{-b, a}, {-b, -a}, {b, -a}, {b, -a + t}, {-b + t, -a + t}, {-b + t, a}, {-b, a}});
  // The mirroring must come before the move, while x = 0 is still the centre line of the figure;
  // afterwards it would throw the angle to the other side of the canvas origin.
  if (bMirror)
    child.Mirror(0.0, TRUE);
  child.Move(centre.x, centre.y, 0.0);
  Merge(pDom, child);
}

void CKsarDrawMaterial::DrawLBeam_VStiffnerFront(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint heel,
                                                 CDPoint direction)
{
  if (!pBeam)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, 48);
  const double A = pBeam->m_dH;
  const double B = pBeam->m_dB;
  const double t = pBeam->m_dT1;
  // The heel lies on the local origin, so the placing turns the angle about its heel and the heel
  // stays on the given point. Leg A runs along local +y and leg B along +x.
  Polyline(child, {{0, 0}, {0, A}, {t, A}, {t, t}, {B, t}, {B, 0}, {0, 0}});
  Place(child, heel, direction);
  Merge(pDom, child);
}

void CKsarDrawMaterial::DrawPlate_Section(CSkedra* pDom, CDBMatPlate* pPlate, CDPoint centre)
{
  if (!pPlate)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  const double a = pPlate->m_dH / 2.0;
  const double b = pPlate->m_dB / 2.0;
  // The corners are already in canvas coordinates, so there is nothing to place; the plate stays
  // upright.
  child.Rectangle(centre.x - b, centre.y + a, centre.x + b, centre.y - a);
  Merge(pDom, child);
}

void CKsarDrawMaterial::DrawPlate_Side(CSkedra* pDom, CDBMatPlate* pPlate, CDPoint centre)
{
  if (!pPlate)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  const double a = pPlate->m_dH / 2.0;
  // t is half the thickness here. A plate 20 thick and 300 high centred at (1000, 500) spans x 990
  // to 1010 and y 350 to 650.
  const double t = pPlate->m_dT / 2.0;
  child.Rectangle(centre.x - t, centre.y + a, centre.x + t, centre.y - a);
  Merge(pDom, child);
}
