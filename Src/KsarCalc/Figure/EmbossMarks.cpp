// The marks of a failing support on a result diagram: "N.G" and a toothed or waved border, drawn by
// the drawing library's embossed frames straight on the canvas.
#include "Fem/KsarSectionFem.h"

#include "Sections/KsarDrawGen.h"

#include "Skedra/Skedra.h"
#include "Values/DRect.h"

void CKsarSectionFem::DrawNG(CSkedra* pDom, const CDRect& rect) const
{
  CKsarDrawGen gen;
  CDRect r = rect;
  gen.DrawNG(pDom, r);
}

void CKsarSectionFem::DrawEmbossingRect(CSkedra* pDom, const CDRect& rect, DWORD nStyle, int nCountHor,
                                        int nCountVer) const
{
  CKsarDrawGen gen;
  CDRect r = rect;
  gen.DrawEmbossingRect(pDom, r, nStyle, nCountHor, nCountVer);
}

void CKsarSectionFem::DrawEmbossingRect(CSkedra* pDom, double x1, double x2, double y1, double y2,
                                        DWORD nStyle, int nCountHor, int nCountVer) const
{
  CKsarDrawGen gen;
  gen.DrawEmbossingRect(pDom, x1, x2, y1, y2, nStyle, nCountHor, nCountVer);
}

void CKsarSectionFem::DrawEmbossingLine(CSkedra* pDom, const CDPoint& p1, const CDPoint& p2, DWORD nEdge,
                                        DWORD nStyle, int nCount) const
{
  CKsarDrawGen gen;
  CDPoint a = p1;
  CDPoint b = p2;
  gen.DrawEmbossingLine(pDom, a, b, nEdge, nStyle, nCount);
}
