// CKsarDrawMaterial: the members in plan between two points.
#include "Shapes/KsarDrawMaterial.h"

#include "Entry/DrawFrame.h"

#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "Sections/DBMatBeam.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

const CDPoint kSquareCut(0.0, 1.0);
const CDPoint kAxis(1.0, 0.0);

bool IsFinitePoint(const CDPoint& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// A cut direction in the member's frame: one parallel to the member (or zero, or not finite) has no
// meeting with the edges and becomes a square cut.
CDPoint LocalCut(const CDPoint& cut)
{
  return cut.y == 0.0 || !IsFinitePoint(cut) ? kSquareCut : cut;
}

// A cut direction in canvas coordinates for a member along u; parallel becomes square to u.
CDPoint CanvasCut(const CDPoint& u, const CDPoint& cut)
{
  if (!IsFinitePoint(cut) || u.x * cut.y - u.y * cut.x == 0.0)
    return u.GetRotateCCW90();
  return cut;
}

// The meeting point of two lines, or the fallback when they do not meet.
CDPoint MeetOr(const CDPoint& p1, const CDPoint& d1, const CDPoint& p2, const CDPoint& d2,
               const CDPoint& fallback)
{
  CDPoint out = fallback;
  GetXyMatchLineAndLine(p1, d1, p2, d2, &out);
  return out;
}

// Where the edge line y = edge of the member's frame meets the cut line through (x, 0).
CDPoint EdgeCut(double edge, double x, const CDPoint& cut)
{
  return MeetOr(CDPoint(0.0, edge), kAxis, CDPoint(x, 0.0), cut, CDPoint(x, edge));
}

// A closed rectangle outline (0, w), (0, −w), (L, −w), (L, w), (0, w) as one polyline.
void ClosedStrip(CSkedra& c, double L, double w)
{
  c.MoveTo(0.0, w);
  c.LineTo(0.0, -w, -1);
  c.LineTo(L, -w, -1);
  c.LineTo(L, w, -1);
  c.LineTo(0.0, w, -1);
}

} // namespace

void CKsarDrawMaterial::DrawBeam_Plane(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end, LONG nView)
{
  if (!pBeam)
    return;
  switch (pBeam->m_nType)
  {
  case 0:
    DrawHBeam_Plane(pDom, pBeam, stt, end, nView, kSquareCut, kSquareCut, 1, 0, 0);
    break;
  case 2:
  case 3:
    DrawLBeam_Plane(pDom, pBeam, stt, end, 0, 0);
    break;
  case 4:
    DrawCBeam_Plane(pDom, pBeam, stt, end, nView, 0, 0);
    break;
  default:
    break; // I sections and H piles have no plan figure
  }
}

void CKsarDrawMaterial::DrawHBeam_Plane(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end,
                                        LONG nView, CDPoint sttCut, CDPoint endCut, int bPlainLayer,
                                        int bStyle, LONG nStyleKind)
{
  if (!pBeam)
    return;
  LONG nEnv = kNoEnv;
  if (bStyle)
    nEnv = nStyleKind == 0 ? 35 : nStyleKind == 1 ? 47 : kNoEnv;
  else if (bPlainLayer)
    nEnv = 58;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, nEnv);
  const double hb = pBeam->m_dB / 2.0;
  const CDPoint u = UnitOrRaw(stt, end);

  if (nView == 0)
  {
    const double L = (end - stt).GetLength();
    const CDPoint s = LocalCut(sttCut);
    const CDPoint e = LocalCut(endCut);
    const CDPoint sTop = EdgeCut(hb, 0.0, s);
    const CDPoint sBot = EdgeCut(-hb, 0.0, s);
    const CDPoint eBot = EdgeCut(-hb, L, e);
    const CDPoint eTop = EdgeCut(hb, L, e);
    child.MoveTo(sTop.x, sTop.y);
    child.LineTo(sBot.x, sBot.y, -1);
    child.LineTo(eBot.x, eBot.y, -1);
    child.LineTo(eTop.x, eTop.y, -1);
    child.LineTo(sTop.x, sTop.y, -1);
    const double hw = pBeam->m_dT1 / 2.0;
    child.LineTo(EdgeCut(hw, 0.0, s), EdgeCut(hw, L, e), -1);
    child.LineTo(EdgeCut(-hw, 0.0, s), EdgeCut(-hw, L, e), -1);
    Place(child, stt, u);
  }
  else
  {
    const CDPoint s = CanvasCut(u, sttCut);
    const CDPoint e = CanvasCut(u, endCut);
    // The two ends of the line offset by d to the right of stt → end, cut by the end lines.
    auto edge = [&](double d, CDPoint& a, CDPoint& b)
    {
      CDPoint p = stt;
      CDPoint q = end;
      GetXyOffsetSegment(p, q, d);
      a = MeetOr(p, u, stt, s, p);
      b = MeetOr(p, u, end, e, q);
    };
    CDPoint rs, re, ls, le;
    edge(hb, rs, re);
    edge(-hb, ls, le);
    child.LineTo(rs, re, -1);
    child.LineTo(ls, le, -1);
    child.LineTo(rs, ls, -1);
    child.LineTo(re, le, -1);
    if (nView == 1)
    {
      const double inner = hb - pBeam->m_dT2;
      CDPoint a, b;
      edge(inner, a, b);
      child.LineTo(a, b, -1);
      edge(-inner, a, b);
      child.LineTo(a, b, -1);
    }
  }
  Merge(pDom, child);
}

void CKsarDrawMaterial::DrawCBeam_Plane(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end,
                                        LONG nView, int bLayer, LONG nLayer2)
{
  if (!pBeam)
    return;
  const LONG nEnv = bLayer == 0 ? 58 : nLayer2 == 0 ? 47 : kNoEnv;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, nEnv);
  const double L = (end - stt).GetLength();
  if (nView == 0)
  {
    const double w = pBeam->m_dB / 2.0;
    ClosedStrip(child, L, w);
    const double y = w - pBeam->m_dT1 / 2.0;
    child.LineTo(0.0, y, L, y, -1);
  }
  else if (nView == 1)
  {
    const double w = pBeam->m_dH / 2.0;
    ClosedStrip(child, L, w);
    const double y = w - pBeam->m_dT2 / 2.0;
    child.LineTo(0.0, y, L, y, -1);
    child.LineTo(0.0, -y, L, -y, -1);
  }
  Place(child, stt, UnitOrRaw(stt, end));
  Merge(pDom, child);
}

void CKsarDrawMaterial::DrawLBeam_Plane(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end,
                                        int bLayer, LONG nLayerKind)
{
  if (!pBeam)
    return;
  const LONG nEnv = bLayer == 0 ? 58 : nLayerKind == 0 ? 47 : nLayerKind == 1 ? 34 : kNoEnv;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, nEnv);
  ClosedStrip(child, (end - stt).GetLength(), pBeam->m_dB / 2.0);
  Place(child, stt, UnitOrRaw(stt, end));
  Merge(pDom, child);
}

void CKsarDrawMaterial::DrawBearingBeam_Plane(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end,
                                              CDPoint sttCut, CDPoint endCut)
{
  if (!pBeam)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  const double L = (end - stt).GetLength();
  const double hb = pBeam->m_dB / 2.0;
  const CDPoint s = LocalCut(sttCut);
  const CDPoint e = LocalCut(endCut);
  const CDPoint sTop = EdgeCut(hb, 0.0, s);
  const CDPoint sBot = EdgeCut(-hb, 0.0, s);
  const CDPoint eTop = EdgeCut(hb, L, e);
  const CDPoint eBot = EdgeCut(-hb, L, e);
  child.LineTo(sTop, eTop, -1);
  child.LineTo(sBot, eBot, -1);
  child.LineTo(sTop, sBot, -1);
  child.LineTo(eTop, eBot, -1);
  Place(child, stt, UnitOrRaw(stt, end));
  Merge(pDom, child);
}
