// CKsarDrawDBData: the corner brace between a strut end (or a bracket end) and the wale, in plan.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBBracket.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"

#include "Arrays/DPointArray.h"
#include "Plane/Angles.h"
#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "ProgramSettingMng.h"
#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <cmath>
#include <vector>

using namespace KsarDraw;

namespace
{

// The end plate reaches this far beyond the brace sides along the wale, drawing units at any scale.
constexpr double kPlateOverhang = 60.0;
// More computed bolts than this is a damaged record: none are drawn.
constexpr int kMaxBolts = 99;

// The brace, its end plate's thickness and the section it continues, by source: 0 the strut's own
// brace, 1 the brace of the strut's bracket. No brace for another source or a missing entry.
struct SHwataParts
{
  const CKsarDBHwata* pBrace = nullptr;
  double dPlateT = 0;
  const CDBMatBeam* pSection = nullptr;
};

// nBraceIndex −1 is the strut's own brace index; bMainWhenNarrow takes the strut's main section for
// a bracket section of no width.
SHwataParts HwataParts(const CKsarDBDefault& catalogue, const CKsarDBStrut& strut, LONG nSource,
                       LONG nBraceIndex, bool bMainWhenNarrow)
{
  SHwataParts parts;
  const CDBMatBeam* pMain = strut.GetBeam(0);
  if (nSource == 0)
  {
    parts.pBrace = catalogue.GetHwata(nBraceIndex >= 0 ? nBraceIndex : strut.m_nHwataIndex);
    const CDBMatPlate* pPlate =
        strut.m_bHwata && parts.pBrace ? parts.pBrace->GetPlateMagam(0) : strut.m_pEndPlate.get();
    parts.dPlateT = pPlate ? pPlate->m_dT : 0.0;
    parts.pSection = pMain;
  }
  else if (nSource == 1)
  {
    const CKsarDBBracket& bracket = *strut.m_pBracket;
    parts.pBrace = bracket.m_pHwata.get();
    parts.dPlateT = bracket.m_pPlate->m_dT;
    parts.pSection = bracket.m_pBeam->m_dB != 0 || !bMainWhenNarrow ? bracket.m_pBeam.get() : pMain;
  }
  if (!parts.pSection)
    parts.pBrace = nullptr;
  return parts;
}

// The section's width × s; for a double strut twice the member's (pipe or section) width and the gap.
double BraceWidth(const CKsarDBStrut& strut, const CDBMatBeam& section, int bDouble, double dGap, double s)
{
  if (!bDouble)
    return s * section.m_dB;
  const double w0 = strut.m_bPipe ? s * strut.m_pPipe->m_dDia : s * section.m_dB;
  return 2.0 * w0 + dGap;
}

CDPoint DirectionAt(double degrees)
{
  const double a = degrees * kRadiansPerDegree;
  return CDPoint(std::cos(a), std::sin(a));
}

double DegreesOf(const CDPoint& v)
{
  return std::atan2(v.y, v.x) * kDegreesPerRadian;
}

// The two sides of a brace from its axis start → ab, w apart, prolonged to the plate face (through face
// along u; n from the wale into the strut), cut there at the brace's angles and, with a chamfer height,
// chamfered: the shorter side runs to the face, the longer stops at the chamfer line and drops square
// onto it. Appends the sides' points on the face (with their chamfer corners) from the −w/2 side.
struct SBraceSides
{
  CDPoint fm, fp; // far ends of the −w/2 and +w/2 sides
  CDPoint k1, k2; // their ends on the plate face
};

SBraceSides DrawBraceSides(CSkedra& c, const CKsarDBHwata& brace, const CDPoint& start, const CDPoint& ab,
                           double w, const CDPoint& face, const CDPoint& u, const CDPoint& n, double dChamfer,
                           CDPointArray& walePoints)
{
  const CDPoint D = UnitOrRaw(start, ab);
  CDPoint fmNear = start, fmFar = ab, fpNear = start, fpFar = ab;
  GetXyOffsetSegment(fmNear, fmFar, -w / 2.0);
  GetXyOffsetSegment(fpNear, fpFar, w / 2.0);
  SBraceSides out{fmFar, fpFar, face, face};
  const CDPoint& Fm = out.fm;
  const CDPoint& Fp = out.fp;
  // A failed crossing keeps the previous point, the first being the wale start on the plate face.
  CDPoint xm = face, xp = face;
  GetXyMatchLineAndLine(Fm, D, face, u, &xm);
  GetXyMatchLineAndLine(Fp, D, face, u, &xp);
  const bool firstNotSmaller =
      std::fabs(GetXyAngleAtPoint(ab, start, xm)) >= std::fabs(GetXyAngleAtPoint(ab, start, xp));
  const double cutM = DegreesOf(xm - Fm) + (firstNotSmaller ? -brace.m_dAngleB : -brace.m_dAngleA);
  const double cutP = DegreesOf(xp - Fp) + (firstNotSmaller ? brace.m_dAngleA : brace.m_dAngleB);
  CDPoint ym = xm, yp = xp;
  GetXyMatchLineAndLine(Fm, DirectionAt(cutM), face, u, &ym);
  GetXyMatchLineAndLine(Fp, DirectionAt(cutP), face, u, &yp);

  out.k1 = ym;
  out.k2 = yp;
  if (dChamfer == 0)
  {
    c.LineTo(Fm, ym, -1);
    c.LineTo(Fp, yp, -1);
    walePoints.Add(ym);
    walePoints.Add(yp);
    return out;
  }
  // Each side's chamfer corner is where it meets the chamfer line.
  const CDPoint chamfer = face + n * dChamfer;
  const auto Corner = [&](const CDPoint& f, const CDPoint& y)
  {
    CDPoint z = y;
    GetXyMatchSegAndLine(f, y, chamfer, u, &z);
    return z;
  };
  const auto Drop = [&](const CDPoint& z)
  {
    CDPoint d = z;
    GetXyMatchLineAndLine(z, n, face, u, &d);
    return d;
  };
  const CDPoint zm = Corner(Fm, ym);
  const CDPoint zp = Corner(Fp, yp);
  const double lm = (ym - Fm).GetLength();
  const double lp = (yp - Fp).GetLength();
  if (lm < lp || NearlyEqual(lm, lp))
  {
    c.LineTo(Fm, ym, -1);
    out.k2 = Drop(zp);
    c.LineTo(Fp, zp, -1);
    c.LineTo(zp, out.k2, -1);
  }
  else
  {
    c.LineTo(Fp, yp, -1);
    out.k1 = Drop(zm);
    c.LineTo(Fm, zm, -1);
    c.LineTo(zm, out.k1, -1);
  }
  walePoints.Add(out.k1);
  walePoints.Add(zm);
  walePoints.Add(zp);
  walePoints.Add(out.k2);
  return out;
}

} // namespace

void CKsarDrawDBData::DrawHwata_R(CSkedra* pDom, LONG nStrut, CDPoint D, CDPoint A, CDPoint W0, CDPoint W1,
                                  CDPointArray& bracePoints, CDPointArray& walePoints, int bDouble,
                                  double dGap, LONG nSource, int bNoBolts, double s)
{
  CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  if (!pCatalogue || nStrut < 0 || nStrut >= pCatalogue->GetStrutSize())
    return;
  const CKsarDBStrut& strut = *pCatalogue->GetStrut(nStrut);
  const SHwataParts parts = HwataParts(*pCatalogue, strut, nSource, -1, true);
  if (!parts.pBrace)
    return;
  const CKsarDBHwata& brace = *parts.pBrace;
  const CDBMatBeam& section = *parts.pSection;
  CSkedra c = MakeChild(m_pDBDrawStd, pDom, 37);

  const double w = BraceWidth(strut, section, bDouble, dGap, s);

  // The normal n from the wale into the strut: towards the wale line shifted by 200 to the right
  // when the axis reaches that line, else the other way.
  const CDPoint u = UnitOrRaw(W0, W1);
  const CDPoint shifted = W0 + u.GetRotateCW90() * 200.0;
  CDPoint hit;
  const bool towardsRight = GetXyMatchSegAndLine(A, A + D * 900.0, shifted, u, &hit) != FALSE;
  const CDPoint n = towardsRight ? UnitOrRaw(W0, shifted) : UnitOrRaw(shifted, W0);
  const double te = s * parts.dPlateT;
  const CDPoint face = W0 + n * te;

  const CDPoint ab = A + D * (s * brace.m_dLength);
  const SBraceSides sides = DrawBraceSides(c, brace, A, ab, w, face, u, n, s * brace.m_dChamfer, walePoints);
  const CDPoint& Fm = sides.fm;
  const CDPoint& Fp = sides.fp;
  const CDPoint& k1 = sides.k1;
  const CDPoint& k2 = sides.k2;
  c.LineTo(A, ab, -1);
  c.LineTo(Fm, Fp, -1);

  // Bolts along the plate face from K1 at the edge distance, then at the pitch.
  CDPointArray boltCentres;
  const double len = (k2 - k1).GetLength();
  const double e = s * brace.m_dPartStart;
  const double p = s * brace.m_dPartMiddle;
  if (!bNoBolts && len >= e && IsUsableDivisor(p))
  {
    const int count = CountOf((len - e) / p);
    if (count <= kMaxBolts)
    {
      const CDPoint v = UnitOrRaw(k1, k2);
      const CDBMatBeam* pMain = strut.GetBeam(0);
      for (int i = 0; i <= count; ++i)
      {
        const CDPoint centre = k1 + v * (e + i * p);
        DrawBolt(&c, centre, 1, k1, k2, v, parts.dPlateT, pMain ? pMain->m_dT2 : 0.0, s);
        boltCentres.Add(centre);
      }
    }
  }

  // The end plate between the plate face and the wale face, overhanging the sides.
  SelectEnv(m_pDBDrawStd, &c, 37);
  const CDPoint k1w = k1 - n * te;
  const CDPoint k2w = k2 - n * te;
  const CDPoint v = UnitOrRaw(A, k1w);
  const CDPoint o1 = k1w + v * kPlateOverhang;
  const CDPoint o2 = k2w - v * kPlateOverhang;
  const CDPoint i1 = k1 + v * kPlateOverhang;
  const CDPoint i2 = k2 - v * kPlateOverhang;
  c.LineTo(o1, o2, -1);
  c.LineTo(i1, i2, -1);
  c.LineTo(o1, i1, -1);
  c.LineTo(o2, i2, -1);

  bracePoints.Add(Fp);
  bracePoints.Add(Fm);
  bracePoints.Add(o1);
  for (INT_PTR i = 0; i < boltCentres.GetSize(); ++i)
    bracePoints.Add(boltCentres[i]);
  bracePoints.Add(o2);
  Merge(pDom, c);
}

void CKsarDrawDBData::DrawHwata(CSkedra* pDom, LONG nStrut, CDPoint P, CDPoint D, CDPoint A,
                                CDPoint waleStart, CDPoint waleEnd, CDPoint& farPlus, CDPoint& farMinus,
                                CDPointArray& points, int bDouble, double dGap, LONG nSource, int bNoBolts,
                                int bHiddenAxis, LONG nBraceIndex)
{
  CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  if (!pCatalogue || nStrut < 0 || nStrut >= pCatalogue->GetStrutSize())
    return;
  const CKsarDBStrut& strut = *pCatalogue->GetStrut(nStrut);
  const SHwataParts parts = HwataParts(*pCatalogue, strut, nSource, nBraceIndex, false);
  if (!parts.pBrace)
    return;
  const CKsarDBHwata& brace = *parts.pBrace;
  const CDBMatBeam& section = *parts.pSection;
  const double te = parts.dPlateT;
  const double w = BraceWidth(strut, section, bDouble, dGap, 1.0);
  CSkedra a = MakeChild(m_pDBDrawStd, pDom, 37);
  CSkedra b = MakeChild(m_pDBDrawStd, pDom, 40);

  // The axis starts a plate thickness off the wale, on the side away from it.
  const CDPoint q = P.GetRotateCCW90();
  CDPoint hit;
  const bool touches = GetXyMatchSegAndSeg(A + q * te, A, waleStart, waleEnd, &hit, 0.001) != FALSE;
  const CDPoint S = touches ? A - q * te : A + q * te;
  const CDPoint sEnd = S + D * brace.m_dLength;
  if (bDouble && bHiddenAxis)
  {
    SelectEnv(m_pDBDrawStd, &a, 59);
    a.LineTo(S, sEnd, -1);
    SelectEnv(m_pDBDrawStd, &a, 37);
  }
  b.SetTextHeight(0);
  const CDPoint mid = S + (sEnd - S) * 0.5;
  b.TextOut(mid, "화타길이");
  Merge(&a, b);

  // The plate face: the wale moved by a plate thickness towards the axis.
  CDPoint f0 = waleStart, f1 = waleEnd;
  GetXyOffsetSegment(f0, f1, -te);
  if (!GetXyMatchSegAndSeg(S, sEnd, f0, f1, &hit, 0.001))
  {
    f0 = waleStart;
    f1 = waleEnd;
    GetXyOffsetSegment(f0, f1, te);
  }
  const CDPoint u = UnitOrRaw(f0, f1);
  const CDPoint n = UnitOrRaw(waleStart, f0);
  const SBraceSides sides = DrawBraceSides(a, brace, S, sEnd, w, f0, u, n, brace.m_dChamfer, points);
  a.LineTo(S, sEnd, -1);
  a.LineTo(sides.fm, sides.fp, -1);

  // Bolts along the wale direction from K1.
  const double len = (sides.k2 - sides.k1).GetLength();
  const double e = brace.m_dPartStart;
  const double p = brace.m_dPartMiddle;
  if (!bNoBolts && len >= e && IsUsableDivisor(p))
  {
    const int count = CountOf((len - e) / p);
    if (count <= kMaxBolts)
      for (int i = 0; i <= count; ++i)
        DrawBolt(&a, sides.k1 + P * (e + i * p), 0, sides.k1, sides.k2, CDPoint(), te, section.m_dT2, 1.0);
  }

  // The end plate on the face and the plate on the brace's far edge, each te thick.
  SelectEnv(m_pDBDrawStd, &a, 25);
  const auto PlateOn = [&](const CDPoint& p1, const CDPoint& p2)
  {
    CDPoint o1 = p1, o2 = p2;
    GetXyOffsetSegment(o1, o2, te);
    a.LineTo(p1, p2, -1);
    a.LineTo(o1, o2, -1);
    a.LineTo(p1, o1, -1);
    a.LineTo(p2, o2, -1);
  };
  PlateOn(sides.k1, sides.k2);
  PlateOn(sides.fp, sides.fm);

  // The strut's web hidden under the brace: on the +w/2 side, and on the −w/2 side of a double strut.
  SelectEnv(m_pDBDrawStd, &a, 59);
  const CDPoint m = D.GetRotateCCW90();
  const double g = (section.m_dB - section.m_dT1) / 2.0;
  const double h = (section.m_dB + section.m_dT1) / 2.0;
  const CDPoint r = DirectionAt(-45.0);
  const CDPoint wale0(waleStart.x, waleStart.y + te);
  const CDPoint wale1(waleEnd.x, waleEnd.y + te);
  const auto Web = [&](const CDPoint& f, const CDPoint& side)
  {
    const CDPoint q1 = f + side * g + r * g;
    a.LineTo(q1, q1 - side * 20.0, -1);
    a.LineTo(q1 - side * 20.0, f, -1);
    const CDPoint q2 = f + side * h + r * g;
    a.LineTo(q2, q2 + side * 20.0, -1);
    a.LineTo(q2 + side * 20.0, f + side * section.m_dB, -1);
    for (const double k : {g, h})
    {
      const CDPoint top = f + side * k;
      CDPoint foot = top;
      if (GetXyMatchSegAndLine(wale0, wale1, top, D, &foot))
        a.LineTo(top, foot, -1);
    }
  };
  Web(sides.fp, m);
  if (bDouble)
    Web(sides.fm, -m);

  farPlus = sides.fp;
  farMinus = sides.fm;
  Merge(pDom, a);
}

void CKsarDrawDBData::DrawHwata_Dim(CSkedra* pDom, LONG nMode, LONG nBraceIndex, LONG nStrut, CDPoint D,
                                    CDPoint F1, CDPoint F2, CDPointArray points)
{
  CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  const CKsarDBHwata* pBrace = pCatalogue ? pCatalogue->GetHwata(nBraceIndex) : nullptr;
  if (!pBrace || nStrut < 0 || nStrut >= pCatalogue->GetStrutSize() || points.GetSize() < 2)
    return;
  const CDBMatBeam* pMain = pCatalogue->GetStrut(nStrut)->GetBeam(0);
  const double B = pMain ? pMain->m_dB : 0.0;
  const double H = pMain ? pMain->m_dH : 0.0;
  CSkedra c = MakeChild(m_pDBDrawStd, pDom, 40);
  const double d = 2.0 * c.GetScaleDim();
  const auto Step = [&](double length, int row)
  { c.DimLineTo(length, row, CProgramSettingMng::Comma(length)); };
  const CDPoint& p0 = points[0];
  const CDPoint& p1 = points[1];
  const bool chamfer = pBrace->m_dChamfer != 0 && points.GetSize() >= 3;

  c.SetDirection("RIGHT");
  c.DimMoveTo(p1.x - d, p1.y, 0);
  if (!chamfer)
    Step(std::fabs(F2.y - p1.y), 0);
  else
  {
    Step(pBrace->m_dChamfer, 0);
    Step(std::fabs(F2.y - points[2].y), 0);
  }
  c.SetDirection("LEFT");
  c.DimMoveTo(p0.x + d, p0.y, 0);
  Step(std::fabs(F1.y - p0.y), 0);
  if (nMode == 1)
  {
    Step(std::fabs(F1.y - F2.y), 0);
    c.SetDirection("TOP");
    c.DimMoveTo(F2.x, F2.y - d, 0);
    Step(std::fabs(F2.x - p1.x), 0);
  }

  // Along the bottom: from the brace's plate-face ends to the strut flanges (each flange of a double
  // brace) and overall.
  const CDPoint m = D.GetRotateCCW90();
  CDPoint x = p0;
  GetXyMatchSegAndLine(p0, p1, F1 - m * (B / 2.0), D, &x);
  std::vector<double> values;
  if (nBraceIndex == 1)
  {
    CDPoint x2 = p1;
    GetXyMatchSegAndLine(p0, p1, F2 + m * (B / 2.0), D, &x2);
    values = {std::fabs(x.x - p0.x), std::fabs(x.x - x2.x), std::fabs(x2.x - p1.x)};
  }
  else
    values = {std::fabs(x.x - p0.x), std::fabs(x.x - p1.x)};
  const CDPoint start(p0.x, p0.y + d - (nMode == 1 ? 0.0 : H));
  c.SetDirection("BOTTOM");
  c.DimMoveTo(start.x, start.y, 0);
  for (const double v : values)
    if (v > 0)
      Step(v, 0);
  c.DimMoveTo(start.x, start.y, 1);
  Step(std::fabs(p0.x - p1.x), 1);
  Merge(pDom, c);
}
