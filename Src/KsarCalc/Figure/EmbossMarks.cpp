// The marks of a failing support on a result diagram: "N.G" and a toothed or waved border.
#include "Fem/KsarSectionFem.h"

#include "Skedra/Skedra.h"
#include "Values/DRect.h"

#include <cmath>

namespace
{
constexpr DWORD kEdgeLeft = 10001;
constexpr DWORD kEdgeRight = 10003;
constexpr DWORD kEdgeTop = 10005;
constexpr DWORD kEdgeBottom = 10009;
constexpr DWORD kStyleStraight = 10000;
constexpr DWORD kStyleWave = 10001;
constexpr DWORD kStyleTeeth = 10003;
} // namespace

void CKsarSectionFem::DrawNG(CSkedra* pDom, const CDRect& rect) const
{
  if (!pDom)
    return;
  pDom->SetTextColor(4);
  CString strText;
  strText.Format("%s", "N.G");
  pDom->TextOut(rect.left, rect.top, strText);
  DrawEmbossingRect(pDom, rect, kStyleTeeth, 6, 3);
}

void CKsarSectionFem::DrawEmbossingRect(CSkedra* pDom, const CDRect& rect, DWORD nStyle, int nCountHor,
                                        int nCountVer) const
{
  DrawEmbossingRect(pDom, rect.left, rect.right, rect.top, rect.bottom, nStyle, nCountHor, nCountVer);
}

void CKsarSectionFem::DrawEmbossingRect(CSkedra* pDom, double x1, double x2, double y1, double y2,
                                        DWORD nStyle, int nCountHor, int nCountVer) const
{
  if (!pDom)
    return;
  CSkedra border(pDom);
  border.SetLineColor(6);
  DrawEmbossingLine(&border, CDPoint(x1, y1), CDPoint(x2, y1), kEdgeTop, nStyle, nCountHor);
  DrawEmbossingLine(&border, CDPoint(x1, y2), CDPoint(x2, y2), kEdgeBottom, nStyle, nCountHor);
  DrawEmbossingLine(&border, CDPoint(x1, y1), CDPoint(x1, y2), kEdgeLeft, nStyle, nCountVer);
  DrawEmbossingLine(&border, CDPoint(x2, y1), CDPoint(x2, y2), kEdgeRight, nStyle, nCountVer);
  *pDom << border;
}

void CKsarSectionFem::DrawEmbossingLine(CSkedra* pDom, const CDPoint& p1, const CDPoint& p2, DWORD nEdge,
                                        DWORD nStyle, int nCount) const
{
  if (!pDom || nCount <= 0)
    return;
  if (nStyle == kStyleStraight)
  {
    pDom->LineTo(p1, p2);
    return;
  }
  // Along x from p1 for the top and bottom edges, along y from p2 for the side edges.
  const bool bAlongX = nEdge == kEdgeTop || nEdge == kEdgeBottom;
  const bool bKnown = bAlongX || nEdge == kEdgeLeft || nEdge == kEdgeRight;
  const double D = !bKnown ? 0.0 : bAlongX ? (p2.x - p1.x) / nCount : (p1.y - p2.y) / nCount;
  const CDPoint start = bAlongX ? p1 : p2;
  const CDPoint step = bAlongX ? CDPoint(D, 0) : CDPoint(0, D);
  if (nStyle == kStyleWave)
  {
    double dStart = 0;
    switch (nEdge)
    {
    case kEdgeLeft:
      dStart = 90;
      break;
    case kEdgeRight:
      dStart = 270;
      break;
    case kEdgeBottom:
      dStart = 180;
      break;
    default:
      break;
    }
    for (int i = 0; i < nCount; ++i)
    {
      const CDPoint c(start.x + step.x * (i + 0.5), start.y + step.y * (i + 0.5));
      pDom->Arc(c.x, c.y, std::fabs(D) / 2, dStart, 180);
    }
    return;
  }
  if (nStyle != kStyleTeeth)
    return;
  // The peak half a step further (the half step truncated), set off across the edge by D.
  CDPoint offset;
  switch (nEdge)
  {
  case kEdgeLeft:
    offset = CDPoint(-D, 0);
    break;
  case kEdgeRight:
    offset = CDPoint(D, 0);
    break;
  case kEdgeTop:
    offset = CDPoint(0, D);
    break;
  case kEdgeBottom:
    offset = CDPoint(0, -D);
    break;
  default:
    break;
  }
  const double dHalf = std::trunc(D / 2);
  CDPoint current = start;
  for (int i = 0; i < nCount; ++i)
  {
    const CDPoint peak(current.x + (bAlongX ? dHalf : 0) + offset.x,
                       current.y + (bAlongX ? 0 : dHalf) + offset.y);
    const CDPoint next(current.x + step.x, current.y + step.y);
    pDom->LineTo(current, peak);
    pDom->LineTo(peak, next);
    current = next;
  }
}
