// CKsarDrawDBData::DrawSangseSocket: the socket detail at five times its size: on top its
// cross-section with three grooves, one carrying the grouting hose, and the size leaders; below it the
// socket cut lengthwise with the bar ends inside, dimensioned in real millimetres.
#include "Members/KsarDrawDBData.h"

#include "Members/SoilNails/SoilNailParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Plane/CircleMatch.h"
#include "ProgramSettingMng.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Units/AngleUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// The cross-section's radii and the grooves' centre distance (real mm).
constexpr double kOuter = 45.0;
constexpr double kGrooveCentre = 40.9999995;
constexpr double kGroove = 7.5;
constexpr double kHose = 6.5;
constexpr double kGrooveAngles[3] = {90.0, 210.0, 330.0};

CDPoint Polar(const CDPoint& c, double radius, double dDegrees)
{
  const double a = dDegrees * kRadiansPerDegree;
  return c + CDPoint(std::cos(a), std::sin(a)) * radius;
}

// The grade letter of the first soil nail record: "H" for a non-zero grade, "D" for grade 0 or an
// empty list.
CString GradeLetter(const CKsarDBDrawStd* pStd)
{
  const CKsarDBDefault* pCatalogue = pStd ? pStd->GetDBDefault() : nullptr;
  const CKsarDBSoilNail* pNail =
      pCatalogue && pCatalogue->GetSoilNailSize() > 0 ? pCatalogue->GetSoilNail(0) : nullptr;
  return pNail && pNail->m_nGrade != 0 ? "H" : "D";
}

// The outline of the cross-section: the outer arcs between neighbouring grooves and the grooves.
void DrawCrossSection(CSkedra& F, const CDPoint& C, double f)
{
  // Each groove's edge points: ccw the one counter-clockwise of the groove seen from C, cw the other.
  CDPoint ccw[3], cw[3];
  for (int i = 0; i < 3; ++i)
  {
    const CDPoint G = Polar(C, kGrooveCentre * f, kGrooveAngles[i]);
    // The first point lies left of C → G, that is counter-clockwise of the groove.
    if (GetXyMatchCircleAndCircle(C, kOuter * f, G, kGroove * f, &ccw[i], &cw[i]) == 0)
      ccw[i] = cw[i] = G;
  }
  // The outer arc from a groove's counter-clockwise edge to the next groove's clockwise edge.
  for (int i = 0; i < 3; ++i)
  {
    const CDPoint& p = ccw[i];
    const CDPoint& q = cw[(i + 1) % 3];
    const CDPoint M = (p + q) * 0.5;
    const CDPoint d = M - C;
    const double len = d.GetLength();
    F.Arc(p, C + (len > 0.0 ? d / len : d) * (kOuter * f), q);
  }
  for (int i = 0; i < 3; ++i)
    F.Arc(ccw[i], Polar(C, (kGrooveCentre - kGroove) * f, kGrooveAngles[i]), cw[i]);
}

// The socket cut lengthwise, standing on y = 0 about x = 0: lines drawn for −x first, then +x.
void DrawLengthwise(CSkedra& F, double f)
{
  const auto across = [&](double x, double y) { F.LineTo(-x * f, y * f, x * f, y * f, -1); };
  const auto sides = [&](double x, double y1, double y2)
  {
    F.LineTo(-x * f, y1 * f, -x * f, y2 * f, -1);
    F.LineTo(x * f, y1 * f, x * f, y2 * f, -1);
  };
  across(45.0, 0.0);
  sides(45.0, 0.0, 7.0);
  across(45.0, 7.0);
  sides(31.0, 7.0, 29.5);
  across(31.0, 29.5);
  double y = 29.5;
  for (int i = 0; i < 4; ++i)
  {
    sides(20.0, y, y + 19.0);
    across(20.0, y + 19.0);
    y += 19.0;
    if (i < 3)
    {
      across(29.0, y);
      sides(29.0, y, y + 5.0);
      across(29.0, y + 5.0);
      y += 5.0;
    }
  }
  sides(31.0, 120.5, 143.0);
  across(31.0, 120.5);
  sides(45.0, 143.0, 150.0);
  across(45.0, 143.0);
  across(45.0, 150.0);
}

// The bar ends inside the socket.
void DrawBarEnds(CSkedra& F, double f)
{
  const auto sides = [&](double x, double y1, double y2)
  {
    F.LineTo(-x * f, y1 * f, -x * f, y2 * f, -1);
    F.LineTo(x * f, y1 * f, x * f, y2 * f, -1);
  };
  sides(20.0, 0.0, 17.5);
  F.LineTo(-20.0 * f, 17.5 * f, 20.0 * f, 17.5 * f, -1);
  sides(20.0, 150.0, 132.5);
  F.LineTo(-20.0 * f, 132.5 * f, 20.0 * f, 132.5 * f, -1);
  for (const double x : {-14.5, -12.5, 14.5, 12.5})
    F.LineTo(x * f, 17.5 * f, x * f, 132.5 * f, -1);
}

// The lengthwise chain beside the socket and its overall length, then the width rows below it.
void DrawSocketDimensions(CSkedra& T, double f)
{
  const auto comma = [](double v) { return CProgramSettingMng::Comma(v); };
  T.SetDirection("RIGHT");
  T.DimMoveTo(30.0 * f, 0.0, 0, "", 0, 1, 0);
  // The short steps write their text outside the extension lines.
  const auto shortStep = [&](double v) { T.DimLineToExtend(v * f, 0, "", comma(v), 1, 0, 0); };
  const auto step = [&](double v) { T.DimLineTo(v * f, 0, comma(v), 1); };
  shortStep(7.0);
  step(17.5);
  for (int i = 0; i < 4; ++i)
  {
    shortStep(5.0);
    step(19.0);
  }
  shortStep(5.0);
  step(17.5);
  shortStep(7.0);
  T.DimMoveTo(30.0 * f, 0.0, 1, "", 0, 1, 0);
  T.DimLineTo(150.0 * f, 1, comma(150.0), 1);

  T.SetDirection("BOTTOM");
  T.DimMoveTo(-45.0 * f, 10.0 * f, 0, "", 0, 1, 0);
  for (const double v : {14.0, 11.0, 20.0})
    T.DimLineTo(v * f, 0, comma(v), 1);
  T.DimMoveTo(-45.0 * f, 20.0 * f, 1, "", 0, 1, 0);
  T.DimLineTo(45.0 * f, 1, comma(45.0), 1);
  T.DimMoveTo(-45.0 * f, 30.0 * f, 2, "", 0, 1, 0);
  T.DimLineTo(90.0 * f, 2, comma(90.0), 1);
}

} // namespace

void CKsarDrawDBData::DrawSangseSocket(CSkedra* pDom, double dScale, int bKeepScale)
{
  LogNailBoltCall(m_pDBDrawStd, "DrawSangseSocket", {dScale, double(bKeepScale)});
  if (!std::isfinite(dScale))
    return;
  CSkedra F = MakeChild(m_pDBDrawStd, pDom);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom);
  if (!bKeepScale)
    T.SetScaleDim(10.0 * dScale);
  SelectEnv(m_pDBDrawStd, &T, 40);
  const CString letter = GradeLetter(m_pDBDrawStd);
  SelectEnv(m_pDBDrawStd, &F, 4);

  const double f = 5.0 * dScale;
  // The point 100 above the lengthwise view's origin is not scaled.
  const CDPoint C(0.0, 195.0 * f + 100.0);
  DrawCrossSection(F, C, f);
  for (const double radius : {12.5, 14.5, 20.0})
    F.Circle(C.x, C.y, radius * f, 0, 0);

  const double s = F.GetScaleDim();
  const auto leader = [&](const CDPoint& p, const CString& text, LONG nCode)
  { GiSiArrowExtend(&T, p.x, p.y, 2.0 * s, text, "", nCode, 0); };
  struct SSize
  {
    const char* size;
    double radius, angle;
    LONG code;
  };
  for (const SSize& z : {SSize{"25", 12.5, -70.0, 7}, SSize{"29", 14.5, 30.0, 1}, SSize{"40", 20.0, 120.0, 3},
                         SSize{"90", kOuter, 140.0, 3}, SSize{"15", kGrooveCentre - kGroove, -30.0, 7}})
    leader(Polar(C, z.radius * f, z.angle), letter + z.size, z.code);

  SelectEnv(m_pDBDrawStd, &F, 45);
  const CDPoint G2 = Polar(C, kGrooveCentre * f, kGrooveAngles[1]);
  F.Circle(G2.x, G2.y, kHose * f, 0, 0);
  leader(Polar(C, (kGrooveCentre + kHose) * f, 210.0), "Grouting 주입호스(" + letter + "13)", 4);

  SelectEnv(m_pDBDrawStd, &F, 4);
  DrawLengthwise(F, f);
  SelectEnv(m_pDBDrawStd, &F, 5);
  DrawBarEnds(F, f);
  DrawSocketDimensions(T, f);
  SelectEnv(m_pDBDrawStd, &F, 36);
  F.LineTo(0.0, C.y + 54.0 * f, 0.0, -20.0 * f, -1);
  F.LineTo(-54.0 * f, C.y, 54.0 * f, C.y, -1);
  Merge(&F, T);
  Merge(pDom, F);
}
