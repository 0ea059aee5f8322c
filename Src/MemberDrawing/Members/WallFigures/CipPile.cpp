// CKsarDrawDBData: the CIP pile of a wall type in plan and in elevation and the shapes of its main
// bar and tie.
#include "Members/KsarDrawDBData.h"

#include "Members/WallFigures/CipFigure.h"
#include "Members/WallPlans/WallPlanFrame.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "ConcSymbol.h"
#include "MarkSkedra.h"
#include "QnBaseDrawStd.h"
#include "Rebar.h"
#include "Records/Wall/KsarDBCIP.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "TwinVector.h"
#include "Units/AngleUnits.h"

#include <algorithm>

using namespace KsarDraw;

namespace
{

// The bars sit this far inside the tie (mm, × f).
constexpr double kBarInset = 11.25;
// The plan's main-bar leader starts this far left of the pile (mm).
constexpr double kLeaderGap = 100.0;
// The tie leader drops the cover and this much (mm).
constexpr double kTieLeaderDrop = 250.0;
// The elevation shows 15 ties, the first and the last "VAR." runs of 300 (× f).
constexpr int kElevationTies = 15;
constexpr double kVarRun = 300.0;

CDPoint Scaled(const CDPoint& p, double f)
{
  return CDPoint(p.x * f, p.y * f);
}

// The tie square of the record about the origin, × f.
CDRect TieSquare(const CCipFigure& v)
{
  // The rectangle is asked for about the origin, so multiplying its four edges by f scales it
  // about the pile centre without moving it.
  const CDRect r = v.pWall->GetCIPTieRebarRectangle(CDPoint(0.0, 0.0));
  return CDRect(r.left * v.f, r.top * v.f, r.right * v.f, r.bottom * v.f);
}

// The main-bar centres in plan, × f.
CDPointArray MainBarCentres(const CCipFigure& v)
{
  CDPointArray points;
  // The two layouts reach figure scale by different routes. The square passed in is already × f,
  // so only the inset needs the factor and the points must not be scaled again; the circle call
  // takes no factor, so its points are scaled afterwards.
  if (v.pCip->m_nRebarShape == 0)
    v.pWall->GetPosMainRebarRect(TieSquare(v), v.pCip->GetCountMainRebar(), kBarInset * v.f, points);
  else
  {
    v.pWall->GetPosMainRebarCircle(CDPoint(0.0, 0.0), points);
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
      points[i] = Scaled(points[i], v.f);
  }
  return points;
}

} // namespace

// The pile is centred on the origin and built on three children, which are merged at the end. When
// the cover takes up the whole radius, only the outline and the diameter dimension are drawn.
void CKsarDrawDBData::DrawCIP_Plan(CSkedra* pDom, LONG nWall, double f)
{
  CCipFigure v;
  if (!pDom || !ReadCipFigure(m_pDBDrawStd, nWall, f, v))
    return;
  const CKsarDBCIP& cip = *v.pCip;
  // rt is the radius of the tie circle: D = 500 and c = 50 give r = 250 and rt = 200.
  const double r = v.D / 2.0, c = v.c, rt = r - c;
  const CConcSymbol symbol(m_pDBDrawStd->m_pPelmoOptionStd);

  CSkedra pile = MakeChild(m_pDBDrawStd, pDom, 4);
  pile.Circle(0.0, 0.0, r);
  CSkedra bars = MakeChild(m_pDBDrawStd, pDom, 10);
  CSkedra notes = MakeChild(m_pDBDrawStd, pDom, 40);
  if (rt > 0.0)
  {
    const CDRect square = TieSquare(v);
    if (cip.m_nRebarShape == 0)
      DrawBox(bars, square.left, square.bottom, square.right, square.top);
    else
      bars.Circle(0.0, 0.0, rt);
    const CDPointArray centres = MainBarCentres(v);
    CQnBaseDrawStd::DrawPointRebar(&bars, centres, cip.m_dMainDia * v.f, 0, m_pDBDrawStd->m_pPelmoOptionStd);

    const CDPoint P(-(r + kLeaderGap * v.f), 0.0);
    // At most three bars get a leader line from P; a shorter list simply gives fewer.
    for (INT_PTR i = 0; i < std::min<INT_PTR>(3, centres.GetSize()); ++i)
      notes.LineTo(P, centres[i]);
    symbol.RebarMarkLineSide(&notes, P, "C", BarSizeText(cip.m_dMainDia), 0);

    // Layout 1: the tie circle's bottom point turned 30° counter-clockwise. Layout 0: the point the
    // square's edges give, left of the pile at the height of its upper side.
    const double a = ToRadianPiFirst(30.0);
    const CDPoint M = cip.m_nRebarShape == 0
                          ? CDPoint(square.left + 0.75 * (square.bottom - square.top), square.top)
                          : CDPoint(rt * std::sin(a), -rt * std::cos(a));
    // The drop starts at M, not at the pile edge. In layout 1 with rt = 200, c = 50 and f = 1, M
    // is (100, −173.2) and the foot lies 300 lower at −473.2, well below the pile bottom at −250.
    const CDPoint foot(M.x, M.y - (c + kTieLeaderDrop * v.f));
    notes.LineTo(M, foot);
    symbol.RebarMarkLineSide(&notes, foot, "S", BarSizeText(cip.m_dTieDia), 2);
  }

  notes.SetDirection("RIGHT");
  if (rt > 0.0)
  {
    // The inner chain climbs from the bottom of the pile in steps c, 2rt, c, for example 50 + 400
    // + 50, and so ends level with the overall diameter in row 1.
    notes.DimMoveTo(r, -r, 0);
    notes.DimLineToExtend(c, 0, "", v.Text(c));
    notes.DimLineToExtend(2.0 * rt, 0, v.Text(2.0 * rt), "");
    notes.DimLineToExtend(c, 0, "", v.Text(c));
  }
  notes.DimMoveTo(r, -r, 1);
  notes.DimLineTo(v.D, 1, v.Text(v.D));

  Merge(pDom, pile);
  Merge(pDom, bars);
  Merge(pDom, notes);
}

// The elevation has its origin at the lower left corner of the pile, x across the diameter and y
// upwards. Its height follows from the fixed number of ties, not from a pile length in the record.
void CKsarDrawDBData::DrawCIP_Section(CSkedra* pDom, LONG nWall, double f)
{
  CCipFigure v;
  if (!pDom || !ReadCipFigure(m_pDBDrawStd, nWall, f, v))
    return;
  const CKsarDBCIP& cip = *v.pCip;
  const double D = v.D, c = v.c, s = v.s, var = kVarRun * v.f;
  // Fifteen ties have fourteen gaps. With c = 50, f = 1 and s = 200, H is 100 + 600 + 2800 = 3500;
  // with s = 0 the tie run vanishes and H is 700.
  const double H = 2.0 * c + 2.0 * var + (kElevationTies - 1) * s;

  CSkedra body = MakeChild(m_pDBDrawStd, pDom, 18);
  DrawBox(body, 0.0, 0.0, D, H);
  CTwinVectorArray mains, ties;
  // The same condition as rt > 0 in the plan: without room between the covers there are no bars,
  // ties, cover dimensions or marks.
  const bool bInside = D > 2.0 * c;
  if (bInside)
  {
    // Both main bars start one cover above the bottom and run past the outline's top by the
    // projection.
    AddBar(mains, c, c, c, H + v.p);
    AddBar(mains, D - c, c, D - c, H + v.p);
    // In the example above the ties run from y = 350 to 350 + 14 × 200 = 3150, which leaves the
    // same 350 below the top.
    if (s > 0.0)
      for (int k = 0; k < kElevationTies; ++k)
        AddBar(ties, c, c + var + k * s, D - c, c + var + k * s);
    CQnBaseDrawStd::DrawTvArray(&body, mains);
    CQnBaseDrawStd::DrawTvArray(&body, ties);
  }

  CSkedra dims = MakeChild(m_pDBDrawStd, pDom, 40);
  dims.SetDirection("BOTTOM");
  dims.DimMoveTo(0.0, 0.0, 0);
  if (bInside)
  {
    dims.DimLineTo(c, 0, v.Text(c));
    dims.DimLineTo(D - 2.0 * c, 0, v.Text(D - 2.0 * c));
    dims.DimLineTo(c, 0, v.Text(c));
  }
  dims.DimMoveTo(0.0, 0.0, 1);
  dims.DimLineTo(D, 1, v.Text(D));

  dims.SetDirection("RIGHT");
  // The steps c, var, 14s, var, c add up to H, so a change to the height formula has to be
  // repeated here. The projection follows as a further step above H and is not part of the overall
  // dimension.
  dims.DimMoveTo(D, 0.0, 0);
  dims.DimLineTo(c, 0, v.Text(c));
  dims.DimLineTo(var, 0, "VAR.");
  if (s > 0.0)
  {
    CString ctc;
    // The text takes the spacing from the record, not from s, so the figure factor does not enter
    // it.
    ctc.Format("C.T.C %.0f", cip.m_dTieCtc);
    dims.DimLineTo((kElevationTies - 1) * s, 0, ctc);
  }
  dims.DimLineTo(var, 0, "VAR.");
  dims.DimLineTo(c, 0, v.Text(c));
  if (v.p > 0.0)
    dims.DimLineTo(v.p, 0, v.Text(v.p));
  dims.DimMoveTo(D, 0.0, 1);
  dims.DimLineTo(H, 1, "H");

  if (bInside)
  {
    CMarkSkedra mark;
    // The marks are written onto dims, so they have to be made before dims is merged into pDom.
    mark.SetSkedra(&dims, m_pDBDrawStd->m_pPelmoOptionStd);
    // The tie list is empty when the spacing is 0, and the tie mark is then left out while the
    // main-bar mark stays.
    if (ties.GetSize() > 0)
    {
      mark.SetRebar(ties, mains, "S", BarSizeText(cip.m_dTieDia), 1, 2, (D - 2.0 * c) / 2.0);
      mark.MarkRebar(1, 0, 0);
    }
    mark.SetRebar(mains, ties, "C", BarSizeText(cip.m_dMainDia), 1, 0, 0.0);
    mark.MarkRebar(1, 0, 0);
  }
  Merge(pDom, body);
  Merge(pDom, dims);
}

// The record is read with factor 1, so the shape carries true sizes whatever the scale of the
// other figures.
void CKsarDrawDBData::DrawCIPRebar_Main(CSkedra* pDom, LONG nWall)
{
  CCipFigure v;
  if (!pDom || !ReadCipFigure(m_pDBDrawStd, nWall, 1.0, v))
    return;
  CRebar rebar;
  rebar.m_sMark = "C";
  rebar.m_nTypeRebar = 1;
  rebar.m_dDia = v.pCip->m_dMainDia;
  rebar.m_dEa = v.pCip->GetCountMainRebar();
  rebar.m_dLengthAdd = 440.0;
  rebar.m_bLengthAdd = TRUE;
  DrawBarShape(m_pDBDrawStd, pDom, rebar);
}

// The tie's shape type depends on the layout: a square one has two side lengths, a round one only
// its circumference.
void CKsarDrawDBData::DrawCIPRebar_Tie(CSkedra* pDom, LONG nWall)
{
  CCipFigure v;
  if (!pDom || !ReadCipFigure(m_pDBDrawStd, nWall, 1.0, v))
    return;
  CRebar rebar;
  rebar.m_sMark = "S";
  rebar.m_dDia = v.pCip->m_dTieDia;
  if (v.pCip->m_nRebarShape == 0)
  {
    const CDRect square = TieSquare(v);
    rebar.m_nTypeRebar = 17;
    // Both sides are held at 0 or more, so a rectangle with reversed edges cannot give a negative
    // bar length.
    rebar.m_dLengthA = std::max(0.0, square.right - square.left);
    rebar.m_dLengthB = std::max(0.0, square.top - square.bottom);
  }
  else
  {
    rebar.m_nTypeRebar = 81;
    // The circumference is taken on the diameter inside the cover: D = 500 and c = 50 give 400 ×
    // π, about 1256.6. A cover of half the diameter or more gives 0.
    rebar.m_dLengthA = std::max(0.0, (v.D - 2.0 * v.c) * 3.14159265359);
  }
  rebar.m_dLengthAdd = 100.0;
  rebar.m_bLengthAdd = TRUE;
  DrawBarShape(m_pDBDrawStd, pDom, rebar);
}
