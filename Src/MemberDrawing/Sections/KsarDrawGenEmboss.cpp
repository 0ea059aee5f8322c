// CKsarDrawGen: embossed frames and the NG mark.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"

#include "Skedra/Skedra.h"
#include "Values/DRect.h"

#include <cmath>

using namespace KsarDraw;

// Draws one edge of a frame, with its teeth pointing outwards. A horizontal edge runs from left p1
// to right p2, a vertical one from top p1 to bottom p2; the step is positive only in that order.
void CKsarDrawGen::DrawEmbossingLine(CSkedra* pDom, CDPoint& p1, CDPoint& p2, ULONG nEdge, ULONG nStyle,
                                     int nCount)
{
  if (!pDom)
    return;
  // A plain edge is a single line and needs neither nEdge nor nCount, so it is handled before they
  // are tested.
  if (nStyle == kEmbossPlain)
  {
    pDom->LineTo(p1, p2, -1);
    return;
  }
  if ((nStyle != kEmbossArcs && nStyle != kEmbossZigzag) || nCount < 1)
    return;
  const bool horizontal = nEdge == kEmbossEdgeTop || nEdge == kEmbossEdgeBottom;
  const bool vertical = nEdge == kEmbossEdgeLeft || nEdge == kEmbossEdgeRight;
  if (!horizontal && !vertical)
    return;
  const double s = horizontal ? (p2.x - p1.x) / nCount : (p1.y - p2.y) / nCount;
  // Truncated to a whole unit, so the tip can sit slightly off the middle: a tooth 25 wide has it
  // at 12, not 12.5.
  const double h = std::trunc(s / 2.0); // the apex of a tooth
  for (int i = 0; i < nCount; ++i)
  {
    if (nStyle == kEmbossArcs)
    {
      if (horizontal)
        pDom->Arc(p1.x + s / 2 + i * s, p1.y, s / 2, nEdge == kEmbossEdgeTop ? 0.0 : 180.0, 180.0);
      else
        pDom->Arc(p1.x, p2.y + s / 2 + i * s, s / 2, nEdge == kEmbossEdgeLeft ? 90.0 : 270.0, 180.0);
      continue;
    }
    if (horizontal)
    {
      // A zigzag tooth is as high as it is wide, twice the rise of an arc of the same width.
      const double apex = nEdge == kEmbossEdgeTop ? p1.y + s : p1.y - s;
      pDom->LineTo(CDPoint(p1.x + i * s, p1.y), CDPoint(p1.x + i * s + h, apex), -1);
      pDom->LineTo(CDPoint(p1.x + i * s + h, apex), CDPoint(p1.x + (i + 1) * s, p1.y), -1);
    }
    else
    {
      const double apex = nEdge == kEmbossEdgeLeft ? p1.x - s : p1.x + s;
      pDom->LineTo(CDPoint(p1.x, p2.y + i * s), CDPoint(apex, p2.y + i * s + h), -1);
      pDom->LineTo(CDPoint(apex, p2.y + i * s + h), CDPoint(p1.x, p2.y + (i + 1) * s), -1);
    }
  }
}

void CKsarDrawGen::DrawEmbossingRect(CSkedra* pDom, CDRect& rect, ULONG nStyle, int nCountTB, int nCountLR)
{
  DrawEmbossingRect(pDom, rect.left, rect.right, rect.top, rect.bottom, nStyle, nCountTB, nCountLR);
}

void CKsarDrawGen::DrawEmbossingRect(CSkedra* pDom, double dLeft, double dRight, double dTop, double dBottom,
                                     ULONG nStyle, int nCountTB, int nCountLR)
{
  if (!pDom)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  child.SetLineColor(6);
  // Named variables because DrawEmbossingLine takes its points by non-const reference. Both side
  // edges are passed top corner first, as it expects.
  CDPoint lt(dLeft, dTop), rt(dRight, dTop), lb(dLeft, dBottom), rb(dRight, dBottom);
  DrawEmbossingLine(&child, lt, rt, kEmbossEdgeTop, nStyle, nCountTB);
  DrawEmbossingLine(&child, lb, rb, kEmbossEdgeBottom, nStyle, nCountTB);
  DrawEmbossingLine(&child, lt, lb, kEmbossEdgeLeft, nStyle, nCountLR);
  DrawEmbossingLine(&child, rt, rb, kEmbossEdgeRight, nStyle, nCountLR);
  Merge(pDom, child);
}

void CKsarDrawGen::DrawNG(CSkedra* pDom, CDRect& rect)
{
  if (!pDom)
    return;
  pDom->SetTextColor(4);
  CString text;
  text.Format("%s", "N.G");
  pDom->TextOut(rect.left, rect.top, text);
  // Six teeth along the top and bottom and three down each side: a rectangle of 600 by 300 gets
  // teeth 100 wide all round.
  DrawEmbossingRect(pDom, rect, kEmbossZigzag, 6, 3);
}
