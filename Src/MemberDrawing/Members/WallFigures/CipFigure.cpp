// The shared values of the CIP figures.
#include "Members/WallFigures/CipFigure.h"

#include "Members/WallFigures/WallFigureCanvases.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "ConcSymbol.h"
#include "ProgramSettingMng.h"
#include "Rebar.h"
#include "Records/Wall/KsarDBCIP.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "TwinVector.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace KsarDraw
{

// Reads wall, CIP and site records into lengths multiplied by the drawing scale f, and offers
// small helpers for bar marks and shapes. Text divides f out again, so at f = 0.5 a drawn 400 is
// labelled as 800. It relies on ReadCipFigure having succeeded, which guarantees a positive f. The
// figure points at the records instead of copying them.
CString CCipFigure::Text(double length) const
{
  return CProgramSettingMng::Comma(length / f);
}

bool ReadCipFigure(const CKsarDBDrawStd* pStd, LONG nWall, double f, CCipFigure& out)
{
  const CKsarDBRetainingWall* pWall = FigureWall(pStd, nWall);
  if (!pWall || !pWall->m_pCIP || !std::isfinite(f) || f <= 0.0)
    return false;
  const CKsarDBCIP& cip = *pWall->m_pCIP;
  out.pWall = pWall;
  out.pCip = &cip;
  out.f = f;
  out.D = f * pWall->m_dThick * kMmPerM;
  out.c = f * cip.m_dCover;
  out.s = f * cip.m_dTieCtc;
  out.p = f * cip.m_dExtra;
  // A refusal here leaves out partly filled, so callers must not use it after false. D must be
  // positive because CapBarLines divides by it.
  if (!std::isfinite(out.D) || out.D <= 0.0 || !std::isfinite(out.c) || !std::isfinite(out.s) ||
      !std::isfinite(out.p))
    return false;
  // A negative tie spacing becomes 0, which the cap views take as no pile ties.
  if (out.s < 0.0)
    out.s = 0.0;
  return true;
}

const CKsarObj* CipSite(const CKsarDBDrawStd* pStd, LONG nSite)
{
  // The result can be null; ReadCap dereferences it unchecked only because ReadCipCap has already
  // succeeded for the same site.
  return pStd && pStd->m_pDataStd ? pStd->m_pDataStd->GetTempObj(nSite) : nullptr;
}

bool ReadCipCap(const CKsarDBDrawStd* pStd, LONG nSite, double f, double& Wc, double& Hc)
{
  const CKsarObj* pSite = CipSite(pStd, nSite);
  if (!pSite)
    return false;
  Wc = pSite->m_OptBMData.m_dCapBeamWidth * kMmPerM * f;
  Hc = pSite->m_OptBMData.m_dCapBeamHeight * kMmPerM * f;
  return std::isfinite(Wc) && std::isfinite(Hc) && Wc > 0.0 && Hc > 0.0;
}

CString BarSizeText(double diameter)
{
  CString text;
  // Rounds to a whole number, so 15.9 reads D16.
  text.Format("D%.0f", diameter);
  return text;
}

void DrawBarShape(const CKsarDBDrawStd* pStd, CSkedra* pDom, const CRebar& rebar)
{
  CSkedra child = MakeChild(pStd, pDom, 18);
  const double k = child.GetScaleDim();
  const CConcSymbol symbol(pStd->m_pPelmoOptionStd);
  // Offsets are multiples of the dimension scale: with k = 50 the shape sits at x = 2500.
  symbol.RebarDetailBasic(&child, rebar.m_nTypeRebar, CDPoint(50.0 * k, 0.0), 1.0, &rebar);
  symbol.DrawJewonBar(&child, &rebar, CDPoint(0.0, -20.0 * k));
  Merge(pDom, child);
}

void AddBar(CTwinVectorArray& bars, double x1, double y1, double x2, double y2)
{
  bars.Add(CTwinVector(CVector(x1, y1, 0.0), CVector(x2, y2, 0.0)));
}

} // namespace KsarDraw
