// CKsarDrawDBData: the cap beam on the CIP piles of a wall type in cross section, in longitudinal
// section and in plan over four pile spacings, with its bars, chains and bar marks.
#include "Members/KsarDrawDBData.h"

#include "Members/WallFigures/CipFigure.h"
#include "Members/WallPlans/WallPlanFrame.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "ConcSymbol.h"
#include "MarkSkedra.h"
#include "PelmoOptionStd.h"
#include "ProgramSettingMng.h"
#include "QnBaseDrawStd.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Site/KsarObj.h"
#include "TwinVector.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

using namespace KsarDraw;

namespace
{

// The cap's bars sit this far inside its ties (mm, × f).
constexpr double kBarInset = 11.25;
// The cross section's leaders leave the cap this far (mm, × f).
constexpr double kLeaderGap = 50.0;
// The longitudinal views show this many pile spacings.
constexpr int kCapBlocks = 4;
// Line types of the numbered table: centre and hidden lines.
constexpr LONG kCentreLine = 3;
constexpr LONG kHiddenLine = 5;

struct CCapFigure
{
  CCipFigure pile;
  double Wc = 0.0, Hc = 0.0; // cap width and height
  double S = 0.0;            // pile spacing
  double u = 0.0;            // depth of pile shown below the cap
  double mainDia = 0.0, tieDia = 0.0;
  // The cap holds bars: both sizes leave room inside the cover.
  bool Inside() const { return Wc > 2.0 * pile.c && Hc > 2.0 * pile.c; }
};

bool ReadCap(const CKsarDBDrawStd* pStd, LONG nSite, LONG nWall, double f, CCapFigure& cap)
{
  if (!ReadCipFigure(pStd, nWall, f, cap.pile) || !ReadCipCap(pStd, nSite, f, cap.Wc, cap.Hc))
    return false;
  const CKsarOptBMData& options = CipSite(pStd, nSite)->m_OptBMData;
  cap.mainDia = options.GetDiaCapMainRebar();
  cap.tieDia = options.GetDiaCapTieRebar();
  cap.S = f * cap.pile.pWall->m_dSpace * kMmPerM;
  cap.u = 2.0 * cap.pile.c + 4.0 * cap.pile.s;
  return true;
}

// The cap's values for the views over four spacings: also a finite positive spacing.
bool ReadCapRun(const CKsarDBDrawStd* pStd, LONG nSite, LONG nWall, double f, CCapFigure& cap)
{
  return ReadCap(pStd, nSite, nWall, f, cap) && std::isfinite(cap.S) && cap.S > 0.0;
}

// The positions j·step for j = 1, 2, … up to length (within the guards' tolerance); the one at length
// itself is left out with bLast. Nothing for a step that is not usable.
std::vector<double> Steps(double step, double length, bool bLast)
{
  std::vector<double> out;
  if (!IsUsableDivisor(step) || step <= 0.0)
    return out;
  const int n = CountOf(length / step);
  for (int j = 1; j <= n; ++j)
    if (!(bLast && NearlyEqual(j * step, length)))
      out.push_back(j * step);
  return out;
}

// The extent of the canvases together.
CDRect ExtentOf(std::initializer_list<const CSkedra*> canvases)
{
  CDRect r;
  bool any = false;
  for (const CSkedra* c : canvases)
  {
    if (c->IsExtEmpty())
      continue;
    const CDRect e = c->GetExtRect();
    if (!any)
      r = e;
    else
      r = CDRect(std::min(r.left, e.left), std::min(r.top, e.top), std::max(r.right, e.right),
                 std::max(r.bottom, e.bottom));
    any = true;
  }
  return r;
}

// The bar lines of the marks over the four spacings: the two main bars at the cover inside the faces
// y = ±half … and the cross ties between them at every pile diameter.
void CapBarLines(const CCapFigure& cap, double yUpper, double yLower, CTwinVectorArray& mains,
                 CTwinVectorArray& ties)
{
  const double L = kCapBlocks * cap.S;
  AddBar(mains, 0.0, yUpper, L, yUpper);
  AddBar(mains, 0.0, yLower, L, yLower);
  // j = 1 … (int)(4S / D) − 1.
  const int n = CountOf(L / cap.pile.D);
  for (int j = 1; j < n; ++j)
    AddBar(ties, j * cap.pile.D, yLower, j * cap.pile.D, yUpper);
}

// The four "C.T.C" spacings along the top, on the second row.
void SpacingChain(CSkedra& dims, const CCapFigure& cap, double y)
{
  const CString text = "C.T.C" + CProgramSettingMng::Comma(cap.S / cap.pile.f);
  dims.SetDirection("TOP");
  dims.DimMoveTo(0.0, y, 1);
  for (int i = 0; i < kCapBlocks; ++i)
    dims.DimLineTo(cap.S, 1, text);
}

// The cap's bar marks: main bars "1" by one leader across both at 70 % of their run, then the ties
// "2" by one leader across them at 30 % of their height, leaving to the right.
void MarkCapBars(const CKsarDBDrawStd* pStd, CSkedra& dims, const CCapFigure& cap,
                 const CTwinVectorArray& mains, const CTwinVectorArray& ties)
{
  const double offset = 5.0 * dims.GetScaleDim() + cap.pile.c;
  CMarkSkedra mark;
  mark.SetSkedra(&dims, pStd->m_pPelmoOptionStd);
  mark.SetRebar(mains, ties, "1", BarSizeText(cap.mainDia), 0.7, 2, 0, offset);
  mark.MarkRebar(1, 0, 0);
  if (ties.GetSize() == 0)
    return;
  mark.SetRebar(ties, mains, "2", BarSizeText(cap.tieDia), 0.3, 3, 2, offset);
  mark.MarkRebar(1, 0, 0);
}

} // namespace

void CKsarDrawDBData::DrawCIPCapSide(CSkedra* pDom, LONG nSite, LONG nWall, double f)
{
  CCapFigure cap;
  if (!pDom || !ReadCap(m_pDBDrawStd, nSite, nWall, f, cap))
    return;
  const double Wc = cap.Wc, Hc = cap.Hc, c = cap.pile.c, s = cap.pile.s, D = cap.pile.D, u = cap.u;
  const double g = kLeaderGap * f;
  const CConcSymbol symbol(m_pDBDrawStd->m_pPelmoOptionStd);

  CSkedra body = MakeChild(m_pDBDrawStd, pDom, 18);
  const double k = body.GetScaleDim();
  DrawBox(body, -Wc / 2.0, -Hc, Wc / 2.0, 0.0);
  symbol.CuttingLine(&body, CDPoint(-(Wc / 2.0 + 10.0 * k), -(Hc + u)),
                     CDPoint(Wc / 2.0 + 10.0 * k, -(Hc + u)));
  CDPointArray bars;
  if (cap.Inside())
  {
    const CDRect tie(-Wc / 2.0 + c, -c, Wc / 2.0 - c, -Hc + c);
    DrawBox(body, tie.left, tie.bottom, tie.right, tie.top);
    cap.pile.pWall->GetPosMainRebarRect(tie, 4, kBarInset * f, bars);
    CQnBaseDrawStd::DrawPointRebar(&body, bars, cap.mainDia * f, 0, m_pDBDrawStd->m_pPelmoOptionStd);
  }
  body.LineTo(-D / 2.0, -Hc, -D / 2.0, -(Hc + u));
  body.LineTo(D / 2.0, -Hc, D / 2.0, -(Hc + u));

  CSkedra hidden = MakeChild(m_pDBDrawStd, pDom);
  m_pDBDrawStd->m_pPelmoOptionStd->SetEnvType(&hidden, 18, 5, -1);
  const double x = D / 2.0 - c;
  if (x > 0.0)
  {
    hidden.LineTo(-x, -(Hc + u), -x, -Hc + cap.pile.p);
    hidden.LineTo(x, -(Hc + u), x, -Hc + cap.pile.p);
    if (IsUsableDivisor(s) && s > 0.0)
    {
      const int n = CountOf((u - c) / s) + 1;
      for (int i = 0; i < n; ++i)
        hidden.LineTo(-x, -Hc - c - i * s, x, -Hc - c - i * s);
    }
  }

  CSkedra dims = MakeChild(m_pDBDrawStd, pDom, 40);
  if (cap.Inside())
  {
    const CDPoint L(Wc / 2.0 + g, -(Hc + 2.0 * c));
    for (const INT_PTR i : {INT_PTR(1), INT_PTR(0), INT_PTR(3)})
      dims.LineTo(L, bars[i]);
    symbol.RebarMarkLineSide(&dims, L, "1", BarSizeText(cap.mainDia), 1);
    const CDPoint T(Wc / 2.0 + g, -Hc / 2.0);
    dims.LineTo(CDPoint(Wc / 2.0 - c, -Hc / 2.0), T);
    symbol.RebarMarkLineSide(&dims, T, "2", BarSizeText(cap.tieDia), 1);
  }
  const CCipFigure& v = cap.pile;
  dims.SetDirection("TOP");
  if (cap.Inside())
  {
    dims.DimMoveTo(-Wc / 2.0, 0.0, 0);
    dims.DimLineTo(c, 0, v.Text(c));
    dims.DimLineTo(Wc - 2.0 * c, 0, v.Text(Wc - 2.0 * c));
    dims.DimLineTo(c, 0, v.Text(c));
  }
  dims.DimMoveTo(-Wc / 2.0, 0.0, 1);
  dims.DimLineTo(Wc, 1, v.Text(Wc));
  dims.SetDirection("LEFT");
  if (cap.Inside())
  {
    dims.DimMoveTo(-Wc / 2.0, 0.0, 0);
    dims.DimLineTo(-c, 0, v.Text(c));
    dims.DimLineTo(-(Hc - 2.0 * c), 0, v.Text(Hc - 2.0 * c));
    dims.DimLineTo(-c, 0, v.Text(c));
  }
  dims.DimMoveTo(-Wc / 2.0, 0.0, 1);
  dims.DimLineTo(-Hc, 1, v.Text(Hc));

  Merge(pDom, body);
  Merge(pDom, hidden);
  Merge(pDom, dims);
}

CDRect CKsarDrawDBData::DrawCIPCapSectionOneBlock(CSkedra* pDom, LONG nSite, LONG nWall, double f, CDPoint O,
                                                  int bLast)
{
  CCapFigure cap;
  if (!pDom || !ReadCap(m_pDBDrawStd, nSite, nWall, f, cap))
    return CDRect();
  const double S = cap.S, Hc = cap.Hc, c = cap.pile.c, s = cap.pile.s, D = cap.pile.D, u = cap.u;
  CSkedra body = MakeChild(m_pDBDrawStd, pDom, 18);
  body.LineTo(O.x, O.y, O.x + S, O.y);
  body.LineTo(O.x, O.y - Hc, O.x + S, O.y - Hc);
  if (cap.Inside())
  {
    body.LineTo(O.x, O.y - c, O.x + S, O.y - c);
    body.LineTo(O.x, O.y - Hc + c, O.x + S, O.y - Hc + c);
    for (const double x : Steps(D, S, bLast != 0))
      body.LineTo(O.x + x, O.y - c, O.x + x, O.y - Hc + c);
  }
  // The piles every D from the block's start; the one at its far end belongs to the next block.
  std::vector<double> centres = {0.0};
  for (const double x : Steps(D, S, !bLast))
    centres.push_back(x);
  const double bottom = O.y - Hc - u;
  for (const double x : centres)
  {
    body.LineTo(O.x + x - D / 2.0, O.y - Hc, O.x + x - D / 2.0, bottom);
    body.LineTo(O.x + x + D / 2.0, O.y - Hc, O.x + x + D / 2.0, bottom);
  }
  CConcSymbol(m_pDBDrawStd->m_pPelmoOptionStd)
      .CuttingLine(&body, CDPoint(O.x - D / 2.0, bottom), CDPoint(O.x + centres.back() + D / 2.0, bottom));

  // Hidden: the pile bars reaching the projection into the cap, their ties and the core section.
  CSkedra hidden = MakeChild(m_pDBDrawStd, pDom, 18);
  m_pDBDrawStd->m_pPelmoOptionStd->SetEnvLType(&hidden, kHiddenLine);
  const double bx = D / 2.0 - c;
  const int nTies = IsUsableDivisor(s) && s > 0.0 ? CountOf((u - c) / s) + 1 : 0;
  const double half = cap.pile.pWall->m_pBeam->m_dB * f / 2.0;
  for (const double x : centres)
  {
    const double X = O.x + x;
    if (bx > 0.0)
    {
      hidden.LineTo(X - bx, bottom, X - bx, O.y - Hc + cap.pile.p);
      hidden.LineTo(X + bx, bottom, X + bx, O.y - Hc + cap.pile.p);
      for (int i = 0; i < nTies; ++i)
        hidden.LineTo(X - bx, O.y - Hc - c - i * s, X + bx, O.y - Hc - c - i * s);
    }
  }
  // The core section stands in the piles at the block's ends.
  std::vector<double> cores = {0.0};
  if (bLast)
    cores.push_back(S);
  if (half > 0.0)
    for (const double x : cores)
    {
      hidden.LineTo(O.x + x - half, bottom, O.x + x - half, O.y - Hc + cap.pile.p);
      hidden.LineTo(O.x + x + half, bottom, O.x + x + half, O.y - Hc + cap.pile.p);
    }
  const CDRect extent = ExtentOf({&body, &hidden});
  Merge(pDom, body);
  Merge(pDom, hidden);
  return extent;
}

void CKsarDrawDBData::DrawCIPCapSection(CSkedra* pDom, LONG nSite, LONG nWall, double f)
{
  CCapFigure cap;
  if (!pDom || !ReadCapRun(m_pDBDrawStd, nSite, nWall, f, cap))
    return;
  CSkedra body = MakeChild(m_pDBDrawStd, pDom, 18);
  for (int i = 0; i < kCapBlocks; ++i)
    DrawCIPCapSectionOneBlock(&body, nSite, nWall, f, CDPoint(i * cap.S, 0.0), i == kCapBlocks - 1);
  const double k = body.GetScaleDim(), L = kCapBlocks * cap.S;
  const CConcSymbol symbol(m_pDBDrawStd->m_pPelmoOptionStd);
  for (const double x : {0.0, L})
    symbol.CuttingLine(&body, CDPoint(x, 10.0 * k), CDPoint(x, -(cap.Hc + 10.0 * k)));

  CSkedra dims = MakeChild(m_pDBDrawStd, pDom, 40);
  SpacingChain(dims, cap, 0.0);
  if (cap.Inside())
  {
    CTwinVectorArray mains, ties;
    CapBarLines(cap, -cap.pile.c, -(cap.Hc - cap.pile.c), mains, ties);
    MarkCapBars(m_pDBDrawStd, dims, cap, mains, ties);
  }
  Merge(pDom, body);
  Merge(pDom, dims);
}

CDRect CKsarDrawDBData::DrawCIPCapPlan_OneBlock(CSkedra* pDom, LONG nSite, LONG nWall, double f, CDPoint O,
                                                int bLast)
{
  CCapFigure cap;
  if (!pDom || !ReadCap(m_pDBDrawStd, nSite, nWall, f, cap))
    return CDRect();
  const double S = cap.S, h = cap.Wc / 2.0, c = cap.pile.c, D = cap.pile.D;
  CSkedra block = MakeChild(m_pDBDrawStd, pDom, 18);
  block.LineTo(O.x, O.y + h, O.x + S, O.y + h);
  block.LineTo(O.x, O.y - h, O.x + S, O.y - h);
  if (cap.Inside())
  {
    block.LineTo(O.x, O.y + h - c, O.x + S, O.y + h - c);
    block.LineTo(O.x, O.y - h + c, O.x + S, O.y - h + c);
    for (const double x : Steps(D, S, bLast != 0))
      block.LineTo(O.x + x, O.y - h + c, O.x + x, O.y + h - c);
  }
  // The piles, hidden under the cap, every D from 0 to S; the core section at both ends.
  CSkedra piles = MakeChild(m_pDBDrawStd, pDom, 18);
  m_pDBDrawStd->m_pPelmoOptionStd->SetEnvLType(&piles, kHiddenLine);
  piles.Circle(O.x, O.y, D / 2.0);
  for (const double x : Steps(D, S, false))
    piles.Circle(O.x + x, O.y, D / 2.0);
  const CDBMatBeam& core = *cap.pile.pWall->m_pBeam;
  DrawWallPile(*this, piles, core, O, 0.0, f);
  DrawWallPile(*this, piles, core, CDPoint(O.x + S, O.y), 0.0, f);
  block << piles;
  const CDRect rect(O.x, O.y - h, O.x + S, O.y + h);
  block.TrimByRect(rect, 0);
  const CDRect extent = ExtentOf({&block});
  Merge(pDom, block);
  return extent;
}

void CKsarDrawDBData::DrawCIPCapPlan(CSkedra* pDom, LONG nSite, LONG nWall, double f)
{
  CCapFigure cap;
  if (!pDom || !ReadCapRun(m_pDBDrawStd, nSite, nWall, f, cap))
    return;
  CSkedra body = MakeChild(m_pDBDrawStd, pDom, 18);
  for (int i = 0; i < kCapBlocks; ++i)
    DrawCIPCapPlan_OneBlock(&body, nSite, nWall, f, CDPoint(i * cap.S, 0.0), i == kCapBlocks - 1);
  const double k = body.GetScaleDim(), L = kCapBlocks * cap.S, h = cap.Wc / 2.0, c = cap.pile.c;
  CSkedra ends = MakeChild(m_pDBDrawStd, pDom, 18);
  m_pDBDrawStd->m_pPelmoOptionStd->SetEnvLType(&ends, kCentreLine);
  for (const double x : {0.0, L})
    ends.LineTo(x, h + 10.0 * k, x, -(h + 10.0 * k));
  body << ends;

  CSkedra dims = MakeChild(m_pDBDrawStd, pDom, 40);
  SpacingChain(dims, cap, h);
  const CCipFigure& v = cap.pile;
  dims.SetDirection("RIGHT");
  if (cap.Inside())
  {
    dims.DimMoveTo(L, h, 0);
    dims.DimLineTo(-c, 0, v.Text(c));
    dims.DimLineTo(-(cap.Wc - 2.0 * c), 0, v.Text(cap.Wc - 2.0 * c));
    dims.DimLineTo(-c, 0, v.Text(c));
  }
  dims.DimMoveTo(L, h, 1);
  dims.DimLineTo(-cap.Wc, 1, v.Text(cap.Wc));
  if (cap.Inside())
  {
    CTwinVectorArray mains, ties;
    CapBarLines(cap, h - c, -(h - c), mains, ties);
    MarkCapBars(m_pDBDrawStd, dims, cap, mains, ties);
  }
  Merge(pDom, body);
  Merge(pDom, dims);
}
