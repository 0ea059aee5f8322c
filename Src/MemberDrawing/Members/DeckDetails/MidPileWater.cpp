// CKsarDrawDBData::DrawSangseMidPileWater: an H middle pile passing through the waterproofed base slab:
// the elevations across the flanges (view 0) and along the web (view 1) with the fill-concrete pocket,
// the cut-off line, the waterproof sheet and wrapping, the water-stop plate and the layer labels; the
// plan at the water-stop plates (view 2) and the pocket plan (any other view).
#include "Members/KsarDrawDBData.h"

#include "Members/Connections/SectionMarkTriangle.h"
#include "Members/DeckDetails/DeckParts.h"
#include "Members/DeckDetails/StripSymbol.h"

#include "Entry/DetailTexts.h"
#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Sections/DBMatBeam.h"

#include "QnBaseDrawStd.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// D1 takes the outlines and gathers the rest: D2 carries dimensions, D3 notes, D4 break marks and
// D5 the section letters. They are merged into D1, which goes last into the caller's drawing.
struct SCanvases
{
  CSkedra D1, D2, D3, D4, D5;
};

// The stored section sizes (mm) and the drawn ones at s.
struct SPile
{
  // Stored values feed the printed texts and drawn ones place the lines, so the two must not be
  // mixed: with a width of 300 and s = 0.1 the line is 30 long while its text reads 300.
  double Bs, Hs, tws, tfs; // stored
  double s, B, H, tw, tf;  // drawn
  double L, SD1;
  CString name;
};

// The origin is the pile's top left corner and y falls to -3B. Both views share the slab, pocket,
// sheet and plate; view 0 then adds its wrapping and layer notes and returns, and what follows
// that return belongs to view 1.
void Elevation(CKsarDrawDBData& data, const CKsarDBDrawStd* pStd, SCanvases& c, const SPile& p, LONG nView)
{
  CSkedra &D1 = c.D1, &D2 = c.D2, &D3 = c.D3, &D4 = c.D4, &D5 = c.D5;
  const double s = p.s, B = p.B, tf = p.tf, tw = p.tw, L = p.L, SD1 = p.SD1;
  // The layer levels are proportions of the pile width, not real thicknesses, and get no
  // dimension. With B = 300 they lie at -159, -669 and -819, which leaves 510 for the slab and 150
  // for the layer below it.
  const double yT = -0.53 * B, yF = -2.23 * B, yE = -2.73 * B;
  // One thickness serves the sheet, the plate and the wrapping, and one cell length serves all
  // their strip symbols.
  const double h = 12.5 * s, cell = 75.0 * s;
  const bool bView0 = nView == 0;

  D1.LineTo(0.0, 0.0, 0.0, -3.0 * B);
  D1.LineTo(B, 0.0, B, -3.0 * B);
  for (const double y : {0.0, -3.0 * B})
    D4.CutLightning(-50.0 * s, y, B + 50.0 * s, y, 0, 0.3 * s);
  Merge(&D1, D4);
  if (bView0)
  {
    data.GiSiArrowExtend(&D2, B - B / 6.0, -0.2 * B, L, "H-PILE", p.name, 0, 0);
    D1.LineTo(tf, 0.0, tf, -3.0 * B);
    D1.LineTo(B - tf, 0.0, B - tf, -3.0 * B);
  }
  // The slab and the foundation.
  D1.LineTo(-B, yT, 2.0 * B, yT);
  D1.LineTo(-B, yE, 2.0 * B, yE);
  for (const double x : {-B, 2.0 * B})
    D4.CutLightning(x, yT + 50.0 * s, x, yE - 50.0 * s, 1, 0.3 * s);
  Merge(&D1, D4);
  D1.LineTo(-B, yF, 2.0 * B, yF);

  // The fill-concrete pocket, 50 deep, its sides chamfered at 45°.
  const double yP = yT - 50.0 * s;
  SelectEnv(pStd, &D1, 10);
  D1.LineTo(-100.0 * s, yT, -50.0 * s, yP);
  if (bView0)
    data.GiSiArrowExtend(&D2, -50.0 * s, yT - 50.0 * s / 3.0, L, "채움콘크리트", CString(), 3, 0);
  D2.SetDirection("LEFT");
  // The start is shifted inward from the pocket's edge by 3·SD1·s; the right-hand dimension
  // mirrors this with the opposite sign.
  D2.DimMoveTo(3.0 * SD1 * s - 100.0 * s, yP, 0, CString(), 0, 1, 0);
  D2.DimLineTo(50.0 * s, 0, DeckComma(50.0), 1);
  D2.SetDirection("BOTTOM");
  D2.DimMoveTo(-100.0 * s, yT, 0, CString(), 0, 1, 0);
  D2.DimLineTo(50.0 * s, 0, DeckComma(50.0), 1);
  // The middle step is the pocket's bottom, the pile plus 50 on both sides. For a 300 pile the
  // chain reads 50, 400, 50, which is the 500 opening between -100 and B + 100.
  D2.DimLineTo(B + 100.0 * s, 0, DeckComma(p.Bs + 100.0), 1);
  D2.DimLineTo(50.0 * s, 0, DeckComma(50.0), 1);
  Merge(&D1, D2);
  D1.LineTo(-50.0 * s, yP, 0.0, yP);
  D1.LineTo(B + 100.0 * s, yT, B + 50.0 * s, yP);
  D2.SetDirection("RIGHT");
  D2.DimMoveTo(B + 100.0 * s - 3.0 * SD1 * s, yP, 0, CString(), 0, 1, 0);
  D2.DimLineTo(50.0 * s, 0, DeckComma(50.0), 1);
  Merge(&D1, D2);
  D1.LineTo(B + 50.0 * s, yP, B, yP);

  // The pocket's bottom across the pile and the cut-off line.
  SelectEnv(pStd, &D1, 12);
  // The bottom edge is drawn in three parts because the stretch across the pile has its own
  // environment. The cut-off line lies 30 below the slab top, so it stays 20 above the pocket's
  // bottom.
  D1.LineTo(0.0, yP, B, yP);
  D1.LineTo(0.0, yT - 30.0 * s, B, yT - 30.0 * s);
  if (!bView0)
  {
    data.GiSiArrowExtend(&D3, B / 3.0, yT - 30.0 * s, L, "파일철거시절단선", CString(), 3, 0);
    Merge(&D1, D3);
  }

  // The waterproof sheet under the slab.
  SelectEnv(pStd, &D1, 4);
  // Sheet and plate are stacked downward from here inside the lower layer. With B = 300 and s = 1
  // the sheet runs from -719 to -731.5 and the plate to -744, above the layer's end at -819.
  const double yS0 = yF - 50.0 * s;
  D1.LineTo(-B, yS0, 2.0 * B, yS0);
  D1.LineTo(-B, yS0, -B, yS0 - h);
  D1.LineTo(2.0 * B, yS0, 2.0 * B, yS0 - h);
  D1.LineTo(-B, yS0 - h, 2.0 * B, yS0 - h);
  // The outline above is needed because plain cells draw no long edges. With B = 310 the length
  // 930 holds 12 cells of 75, so the opening piece is 30.
  DrawStrip(pStd, D1, CDPoint(-B, yS0), CDPoint(1, 0), CDPoint(0, -1), 3.0 * B, h, cell, true, false);

  // The water-stop plate seen edge-on.
  const double yS = yS0 - h;
  // The plate reaches 100 past the pile on both sides and starts where the sheet ends. Its drawn
  // thickness is the symbolic h, while the note prints 6.
  D1.Rectangle(-100.0 * s, yS, B + 100.0 * s, yS - h);
  data.GiSiArrowExtend(&D3, B / 2.0, yS - h, L, PlateText({p.Bs + 200.0, 100.0, 6.0}, kSizeX), CString(), 5,
                       0);
  Merge(&D1, D3);

  // The top of the wrapping on the pile.
  D1.LineTo(0.0, yF + 200.0 * s, B, yF + 200.0 * s);
  D2.SetDirection("RIGHT");
  D2.DimMoveTo(B - 3.0 * SD1 * s, yF, 0, CString(), 0, 1, 0);
  D2.DimLineTo(200.0 * s, 0, DeckComma(200.0), 1);

  if (bView0)
  {
    const double top = yF + 200.0 * s;
    // One band lies against the outer and one against the inner face of both flanges, given by its
    // left edge and first cell. The two bands of a flange start with opposite cells, so their
    // patterns alternate across the steel.
    const std::pair<double, bool> bands[] = {{-h, false}, {tf, true}, {B - tf - h, false}, {B, true}};
    for (const auto& [x, bHatched] : bands)
    {
      D1.Rectangle(x, top, x + h, yF);
      // A height of 200 holds two cells of 75 and a rest of 50. A band that starts hatched draws
      // that rest as a third, hatched cell; one that starts plain leaves it open, and the
      // rectangle closes it.
      DrawStrip(pStd, D1, CDPoint(x, top), CDPoint(0, -1), CDPoint(1, 0), 200.0 * s, h, cell, false,
                bHatched);
    }
    // This layer lies directly on the sheet and reaches 150 past the pile, so its length is B +
    // 300.
    D1.Rectangle(-150.0 * s, yS0 + h, B + 150.0 * s, yS0);
    DrawStrip(pStd, D1, CDPoint(-150.0 * s, yS0 + h), CDPoint(1, 0), CDPoint(0, -1), B + 300.0 * s, h, cell,
              false, false);
  }

  for (const double x : {-B / 2.0, 1.5 * B})
    CQnBaseDrawStd::InsertMivarBlock(&D1, "CGRECON", CDPoint(x, yE + 0.2 * B), SD1 / 3.0, 0.0, 0,
                                     pStd->m_pPelmoOptionStd);

  if (bView0)
  {
    const double x = -0.75 * B;
    // Two notes share one arrow point, and the different leader lengths keep their texts apart.
    data.GiSiArrowExtend(&D3, x, yE + B / 7.0, L, "기초 CONCRETE", "(T=100MM)", 2, 1);
    data.GiSiArrowExtend(&D3, x, yE + B / 7.0, 2.0 * L, "고름 CONCRETE", "(T=10MM)", 2, 1);
    data.GiSiArrowExtend(&D3, x, yF - 0.1 * B, 2.0 * L, "방수 SHEET", CString(), 2, 1);
    data.GiSiArrowExtend(&D3, x, yF - 0.1 * B, 2.8 * L, "보호 MORTAR", "T=30M/M", 2, 1);
    Merge(&D1, D3);
    return;
  }

  // View 1: the web faces and the section marks.
  SelectEnv(pStd, &D1, 5);
  D1.LineTo(B / 2.0 - tw / 2.0, 0.0, B / 2.0 - tw / 2.0, -3.0 * B);
  D1.LineTo(B / 2.0 + tw / 2.0, 0.0, B / 2.0 + tw / 2.0, -3.0 * B);
  SelectEnv(pStd, &D1, 10);
  // The mark's triangle is equilateral: with side 0.5u its height is 0.5u · sin 60°, about 0.433u.
  const double u = SD1 * s, apex = 0.5 * u * std::sin(M_PI / 3.0);
  // Mark B sits at the pile's top and mark A at the wrapping's top, 200 above the slab's
  // underside; the letter is written at the left mark only.
  for (const auto& [y0, letter] : {std::pair{0.0, "B"}, std::pair{yF + 200.0 * s, "A"}})
  {
    D1.LineTo(-2.0 * u, y0 - u, -3.0 * u, y0 - u);
    D1.LineTo(-3.0 * u, y0 - u, -3.0 * u, y0 - 1.5 * u);
    DrawSectionMarkTriangle(D1, CDPoint(-3.0 * u, y0 - 1.5 * u), CDPoint(0, -1), CDPoint(-1, 0), 0.5 * u,
                            apex);
    D5.TextOut(-4.5 * u, y0 - 2.0 * u, letter);
    Merge(&D1, D5);
    D1.LineTo(B + u, y0 - 0.5 * u, B + 2.0 * u, y0 - 0.5 * u);
    D1.LineTo(B + 2.0 * u, y0 - 0.5 * u, B + 2.0 * u, y0 - u);
    DrawSectionMarkTriangle(D1, CDPoint(B + 2.0 * u, y0 - u), CDPoint(0, -1), CDPoint(1, 0), 0.5 * u, apex);
  }
}

// One chain of the plans from the start: the steps (drawn lengths with their stored texts); a step
// marked extended writes its text below the line.
struct SStep
{
  double dLength, dText;
  bool bExtend;
};

// Draws the steps on row 0, then returns to the same point for the total on row 1. Nothing checks
// that the steps add up to the total, so a caller that changes a step must change both the drawn
// and the printed total.
void Chain(CSkedra& D2, const char* side, const CDPoint& at, std::initializer_list<SStep> steps,
           double dTotal, double dTotalText)
{
  D2.SetDirection(side);
  D2.DimMoveTo(at.x, at.y, 0, CString(), 0, 1, 0);
  for (const SStep& step : steps)
    if (step.bExtend)
      D2.DimLineToExtend(step.dLength, 0, CString(), DeckComma(step.dText), 1, 0, 0);
    else
      D2.DimLineTo(step.dLength, 0, DeckComma(step.dText), 1);
  D2.DimMoveTo(at.x, at.y, 1, CString(), 0, 1, 0);
  D2.DimLineTo(dTotal, 1, DeckComma(dTotalText), 1);
}

// Here the origin is the pile's centre, unlike the elevations, so outlines and hatches are written
// with half sizes and signs.
void Plan(CKsarDrawDBData& data, const CKsarDBDrawStd* pStd, SCanvases& c, const SPile& p,
          const CDBMatBeam& pile, LONG nView)
{
  CSkedra &D1 = c.D1, &D2 = c.D2, &D3 = c.D3;
  const double s = p.s, B = p.B, H = p.H, tw = p.tw, tf = p.tf, L = p.L, SD1 = p.SD1;
  const double Bs = p.Bs, Hs = p.Hs, tfs = p.tfs;
  data.DrawMemberHSteel(&D1, kEnvMiddlePile, pile.m_nType == 6 ? 1 : 0, pile.m_nID, CDPoint(0, 0), 0.0, s);
  const double X = B / 2.0 + 100.0 * s, Y = H / 2.0 + 100.0 * s, m = 2.0 * SD1 * s;
  D1.Rectangle(-X, Y, X, -Y);
  const double f = 50.0 * s, g = 100.0 * s;
  if (nView == 2)
  {
    Chain(D2, "TOP", CDPoint(-X, Y - m), {{g, 100.0, false}, {B, Bs, false}, {g, 100.0, false}}, B + 2.0 * g,
          Bs + 200.0);
    // The flange steps are marked extended because they are short beside their neighbours. For a
    // 300 deep pile with 15 flanges the chain is 100, 15, 270, 15, 100, in total 500.
    Chain(D2, "RIGHT", CDPoint(X - m, -Y),
          {{g, 100.0, false},
           {tf, tfs, true},
           {H - 2.0 * tf, Hs - 2.0 * tfs, false},
           {tf, tfs, true},
           {g, 100.0, false}},
          H + 2.0 * g, Hs + 200.0);
    SelectEnv(pStd, &D1, 10);
    D1.LineTo(-X, H / 2.0, X, H / 2.0);
    SelectEnv(pStd, &D1, 4);
    const double yi = H / 2.0 - tf;
    // The plate is hatched in pieces around the steel so that the H itself stays clear: a strip
    // beyond both flanges, a block beside the flange tips and the two recesses beside the web. For
    // a 300×300×10×15 pile these cover 238300 of the 250000 square, and the remaining 11700 is the
    // steel.
    D1.HatchRect(-X, Y, X, Y, X, H / 2.0, -X, H / 2.0, "KHAT02", 1000.0);
    for (const double side : {-1.0, 1.0})
    {
      D1.HatchRect(side * X, H / 2.0, side * B / 2.0, H / 2.0, side * B / 2.0, -H / 2.0, side * X, -H / 2.0,
                   "KHAT02", 1000.0);
      D1.HatchRect(side * B / 2.0, yi, side * tw / 2.0, yi, side * tw / 2.0, -yi, side * B / 2.0, -yi,
                   "KHAT02", 1000.0);
    }
    SelectEnv(pStd, &D1, 10);
    D1.LineTo(-X, -H / 2.0, X, -H / 2.0);
    SelectEnv(pStd, &D1, 4);
    D1.HatchRect(-X, -H / 2.0, X, -H / 2.0, X, -Y, -X, -Y, "KHAT02", 1000.0);
    // The side plate runs from the web face to the outer edge: with a width of 300 and a web of 10
    // it is (500 - 10) / 2 = 245, which is the 145 recess plus the 100 overhang.
    data.GiSiArrowExtend(&D3, -X + f, 0.0, L, PlateText({Hs, (Bs + 200.0 - p.tws) / 2.0, 6.0}, kSizeX),
                         CString(), 4, 0);
    data.GiSiArrowExtend(&D3, 0.0, -Y + f, L, PlateText({Bs + 200.0, 100.0, 6.0}, kSizeX), CString(), 5, 0);
    Merge(&D1, D3);
    return;
  }
  Chain(D2, "TOP", CDPoint(-X, Y - m),
        {{f, 50.0, false}, {f, 50.0, true}, {B, Bs, false}, {f, 50.0, false}, {f, 50.0, true}}, B + 2.0 * g,
        Bs + 200.0);
  Chain(D2, "RIGHT", CDPoint(X - m, -Y),
        {{f, 50.0, false}, {f, 50.0, true}, {H, Hs, false}, {f, 50.0, false}, {f, 50.0, true}}, H + 2.0 * g,
        Hs + 200.0);
  // The pocket's bottom lies 50 outside the pile and its top edge 100 outside. The four diagonals
  // join their corners and show the sloping sides from above.
  const double xi = B / 2.0 + f, yi = H / 2.0 + f;
  D1.Rectangle(-xi, yi, xi, -yi);
  for (const double sx : {-1.0, 1.0})
    for (const double sy : {-1.0, 1.0})
      D1.LineTo(sx * X, sy * Y, sx * xi, sy * yi);
  D1.HatchRect(-xi, yi, xi, yi, xi, -yi, -xi, -yi, "KHAT03", 1000.0);
}

} // namespace

void CKsarDrawDBData::DrawSangseMidPileWater(CSkedra* pDom, LONG nPileType, LONG nView, double dScale,
                                             int bKeepScale, LONG nKind)
{
  const double s = dScale;
  SCanvases c{MakeChild(m_pDBDrawStd, pDom, 4), MakeChild(m_pDBDrawStd, pDom, 40),
              MakeChild(m_pDBDrawStd, pDom, 40), MakeChild(m_pDBDrawStd, pDom, 56),
              MakeChild(m_pDBDrawStd, pDom, 43)};
  if (!IsUsableScale(s))
    return;
  if (!bKeepScale)
  {
    c.D1.SetLTScale(7.0 * s);
    c.D2.SetScaleDim(15.0 * s);
    c.D3.SetScaleDim(10.0 * s);
  }
  // The dimension scale is read from D1 and sizes the marks and offsets; the text height divides
  // by it, hence the check for zero first.
  const double SD1 = c.D1.GetScaleDim();
  if (!bKeepScale && IsUsableDivisor(SD1))
    c.D5.SetTextHeight(50.0 / SD1 * s);
  CKsarDBDefault* pDB = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  // Kinds other than 1 and 2 have no catalogue here and end with nothing drawn, as does a record
  // without its beam.
  const CKsarDBMidPile* pPile = !pDB         ? nullptr
                                : nKind == 2 ? pDB->GetLMidPile(nPileType)
                                : nKind == 1 ? pDB->GetTMidPile(nPileType)
                                             : nullptr;
  if (!pPile || !pPile->m_pBeam)
    return;
  const CDBMatBeam& beam = *pPile->m_pBeam;
  // The values are assigned by position, so they must keep the order of the fields in SPile; web
  // thickness comes before flange thickness.
  const SPile p{beam.m_dB,     beam.m_dH,      beam.m_dT1,     beam.m_dT2, s,   s * beam.m_dB,
                s * beam.m_dH, s * beam.m_dT1, s * beam.m_dT2, 150.0 * s,  SD1, beam.m_strName};
  if (nView == 0 || nView == 1)
    Elevation(*this, m_pDBDrawStd, c, p, nView);
  else
    Plan(*this, m_pDBDrawStd, c, p, beam, nView);
  // D3 and D4 were merged where they were used, but the plans' chains and the elevations' last
  // dimension are still on D2.
  Merge(&c.D1, c.D2);
  Merge(&c.D1, c.D5);
  Merge(pDom, c.D1);
}
