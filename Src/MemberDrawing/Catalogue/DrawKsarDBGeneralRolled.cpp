// CDrawKsarDBGeneral: the rolled sections, H, I, angle and channel.
#include "Catalogue/DrawKsarDBGeneral.h"

#include "Catalogue/CatalogueFrame.h"
#include "Entry/DrawFrame.h"
#include "Entry/SectionFields.h"
#include "Shapes/SectionOutlines.h"

#include "Units/AngleUnits.h"

#include <cmath>

using namespace KsarDraw;

// Draws the H, I, angle and channel figures. The table methods read a row and hand its numbers to
// the matching method that takes plain dimensions, so both entries give the same figure. That
// method draws the outline on a child, measures it, sets the dimension scale, adds chains and
// radius leaders, then zooms and merges. The measuring has to come between outline and chains,
// since dimensions already drawn would enlarge the diagonal.
void CDrawKsarDBGeneral::DrawDataBaseHSteel(CSkedra* pDom, LONG nTable, LONG nRow, CString, LONG,
                                            int bScaleFlag)
{
  const char* table = nTable == 0 ? "HSteel" : nTable == 1 ? "HSteelPile" : nullptr;
  // The extra values arrive in the order web thickness, flange thickness, radius; a null table
  // name yields a row without numbers.
  const CRolledRow r = ReadRolledRow(m_pDBDrawStd, table, nRow, 3);
  DrawHSteel(pDom, r.first, r.second, r.v[0], r.v[1], r.v[2], bScaleFlag);
}

void CDrawKsarDBGeneral::DrawHSteel(CSkedra* pDom, double H, double B, double t1, double t2, double rr,
                                    int bScaleFlag)
{
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  SelectEnv(m_pDBDrawStd, &child, 4);
  DrawHOutline(child, H, B, t1, t2, rr);

  const double d = BeginCatalogueDims(m_pDBDrawStd, child);
  // The child's own scale is read before it is overwritten. With the flag set, 50 becomes 5;
  // without it, a diagonal of 500 gives 8.
  SetCatalogueDimScale(child, bScaleFlag ? child.GetScaleDim() * 0.1 : d * 0.008 * 2.0);
  CatalogueChain(child, "BOTTOM", -B / 2, -H / 2, B, "B", NumberText(B));
  CatalogueOverChain(child, "BOTTOM", -t1 / 2, 0, t1, "T1", NumberText(t1), 1);
  // H is measured from the top edge with a negative length, so the chain ends on the bottom edge.
  CatalogueChain(child, "RIGHT", B / 2, H / 2, -H, "H", NumberText(H));
  CatalogueOverChain(child, "RIGHT", B / 4, H / 2, -t2, "T2", NumberText(t2), 5);
  child.SetDirection("TOP");
  // Half a radius from the web face and the lower flange's inner face, inside the right-hand
  // fillet: H 300, t1 10, t2 15 and rr 18 give (14, -126).
  CatalogueLeader(child, t1 / 2 + rr / 2, -(H / 2 - t2 - rr / 2), 1, NumberText(rr), "R1");
  child.ZoomAll();
  Merge(pDom, child);
}

void CDrawKsarDBGeneral::DrawDataBaseISteel(CSkedra* pDom, LONG nRow, CString, LONG)
{
  const CRolledRow r = ReadRolledRow(m_pDBDrawStd, "ISteel", nRow, 4);
  DrawISteel(pDom, r.first, r.second, r.v[0], r.v[1], r.v[2], r.v[3]);
}

void CDrawKsarDBGeneral::DrawISteel(CSkedra* pDom, double H, double B, double t1, double t2, double r1,
                                    double r2)
{
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  SelectEnv(m_pDBDrawStd, &child, 4);
  DrawIOutline(child, H, B, t1, t2, r1, r2);
  // The outline call returns no points, so the flange geometry is computed again from the same
  // dimensions to place the radius leaders. Both calls must keep the same arguments.
  const CSlopedFlange u = IUpperFlange(H, B, t1, t2, r1, r2);

  const double d = BeginCatalogueDims(m_pDBDrawStd, child);
  SetCatalogueDimScale(child, d * (1.0 / 145.0) * 2.5);
  CatalogueChain(child, "BOTTOM", -B / 2, -H / 2, B, "B", NumberText(B));
  CatalogueChain(child, "RIGHT", B / 2, H / 2, -H, "H", NumberText(H));
  CatalogueOverChain(child, "TOP", -t1 / 2, 0, t1, "T1", NumberText(t1), 1);
  // The inner face slopes, so t2 is marked midway between web face and flange tip: B 150 and t1 10
  // give x = -40.
  CatalogueOverChain(child, "RIGHT", -(t1 / 2 + (B - t1) / 4), H / 2, -t2, "T2", NumberText(t2), 1);
  child.SetDirection("TOP");
  CatalogueLeader(child, u.toeCentre.x + r2 / 2, u.toeCentre.y - r2 / 2, 7, NumberText(r2), "R2");
  // R1 is shown on the lower flange, away from R2 on the upper one, by reflecting the root centre.
  const CDPoint rootLow = MirrorY(u.rootCentre);
  CatalogueLeader(child, rootLow.x - r1 / 2, rootLow.y - r1 / 2, 1, NumberText(r1), "R1");
  child.ZoomAll();
  Merge(pDom, child);
}

void CDrawKsarDBGeneral::DrawDataBaseLSteel(CSkedra* pDom, LONG nTable, LONG nRow, CString, LONG)
{
  const char* table = nTable == 0 ? "EqualAngles" : nTable == 1 ? "UnequalAngles" : nullptr;
  const CRolledRow r = ReadRolledRow(m_pDBDrawStd, table, nRow, 3);
  DrawLSteel(pDom, r.first, r.second, r.v[0], r.v[1], r.v[2]);
}

void CDrawKsarDBGeneral::DrawLSteel(CSkedra* pDom, double A, double B, double t, double r1, double r2)
{
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  SelectEnv(m_pDBDrawStd, &child, 4);
  // The outline starts at the heel, with x centred on the horizontal leg and y = 0 on its
  // underside; the chain and leader points below depend on this origin.
  DrawAngleOutline(child, CDPoint(-B / 2, 0), A, B, t, r1, r2);

  const double d = BeginCatalogueDims(m_pDBDrawStd, child);
  SetCatalogueDimScale(child, d * 0.008 * 4.0);
  child.SetTextHeight(1.5);
  CatalogueChain(child, "BOTTOM", -B / 2, 0, B, "B", NumberText(B));
  CatalogueChain(child, "LEFT", -B / 2, 0, A, "H", NumberText(A));
  CatalogueChain(child, "TOP", -B / 2, A, t, "T", NumberText(t));
  CatalogueChain(child, "RIGHT", B / 2, 0, t, "T", NumberText(t));
  child.SetDirection("TOP");
  CatalogueLeader(child, B / 2 - r2 / 2, t - r2 / 2, 1, NumberText(r2), "R2");
  // Half a radius off both inner faces: B 100, t 10 and r1 12 give (-34, 16).
  CatalogueLeader(child, -B / 2 + t + r1 / 2, t + r1 / 2, 1, NumberText(r1), "R1");
  child.SetDirection("TOP");
  CatalogueLeader(child, -B / 2 + t - r2 / 2, A - r2 / 2, 1, NumberText(r2), "R2");
  child.ZoomAll();
  Merge(pDom, child);
}

void CDrawKsarDBGeneral::DrawDataBaseCSteel(CSkedra* pDom, LONG nRow, CString, LONG)
{
  const CRolledRow r = ReadRolledRow(m_pDBDrawStd, "Channels", nRow, 4);
  DrawCSteel(pDom, r.first, r.second, r.v[0], r.v[1], r.v[2], r.v[3]);
}

void CDrawKsarDBGeneral::DrawCSteel(CSkedra* pDom, double H, double B, double t1, double t2, double r1,
                                    double r2)
{
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  SelectEnv(m_pDBDrawStd, &child, 4);
  DrawChannelOutline(child, H, B, t1, t2, r1, r2);
  const CSlopedFlange u = ChannelUpperFlange(H, B, t1, t2, r1, r2);

  const double d = BeginCatalogueDims(m_pDBDrawStd, child);
  SetCatalogueDimScale(child, d * 0.008 * 2.5);
  // Here the number is the first text and the symbol the second, the reverse of the other rolled
  // figures.
  CatalogueChain(child, "LEFT", 0, H / 2, -H, NumberText(H), "H");
  CatalogueChain(child, "RIGHT", B, H / 2, -t2, NumberText(t2), "T2");
  // The lower flange is measured upwards from the bottom edge. It sets no direction and relies on
  // the "RIGHT" left by the chain before it.
  child.DimMoveTo(B, -H / 2, 0, "", 0, 1, 0);
  child.DimLineTo(t2, 0, NumberText(t2), 1);
  CatalogueChain(child, "BOTTOM", 0, -H / 2, B, NumberText(B), "B");
  CatalogueChain(child, "TOP", 0, H / 2, t1, NumberText(t1), "T1");
  // The leaders start beside the sharp corners the sloped faces would make.
  const double a = kChannelSlopeDeg * kRadiansPerDegree;
  const CDPoint up(0.0, 1.0);
  // The toe is rounded, so its sharp corner is no outline point. It is found by crossing the
  // vertical through the toe with the lower flange's inner face, which falls outwards, hence the
  // minus sine.
  const CDPoint P = MeetLines(MirrorY(u.toeFace), up, MirrorY(u.toeEdge), CDPoint(std::cos(a), -std::sin(a)));
  child.SetDirection("TOP");
  CatalogueLeader(child, P.x + r2 / 2, P.y + r2 / 2, 1, NumberText(r2), "R2");
  // The same for the upper root, where the inner face rises outwards; at 5° it climbs about 8.7
  // over 100.
  const CDPoint Q = MeetLines(u.rootFace, up, u.rootWeb, CDPoint(std::cos(a), std::sin(a)));
  child.SetDirection("TOP");
  CatalogueLeader(child, Q.x - r1 / 2, Q.y + r1 / 2, 7, NumberText(r1), "R1");
  child.ZoomAll();
  Merge(pDom, child);
}
