// CKsarDrawGen: the instrument symbols in plan.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarInstrumentation.h"

#include "Skedra/Skedra.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// The symbol sizes: R is this many drawing units per unit of size at dimension scale 1.
constexpr double kSymbolUnit = 100.0;
constexpr int kSymbolTypes = 10;

// The angle is in degrees from the positive x axis towards positive y, as in the Arc calls below.
CDPoint Polar(const CDPoint& c, double r, double degrees)
{
  return CDPoint(c.x + r * std::cos(ToRadian(degrees)), c.y + r * std::sin(ToRadian(degrees)));
}

void Line(CSkedra& c, const CDPoint& p, const CDPoint& q)
{
  c.LineTo(p.x, p.y, q.x, q.y, -1);
}

// The equilateral triangle of side 2R whose centroid is the point: base left, base right, apex.
void Triangle(const CDPoint& P, double R, CDPoint& left, CDPoint& right, CDPoint& apex)
{
  // The centroid lies a third of the height above the base, and the height is sqrt(3) * R. For R =
  // 3 the base is about 1.73 below P and the apex about 3.46 above it.
  const double y0 = P.y - std::sqrt(3.0) * R / 3.0;
  left = CDPoint(P.x - R, y0);
  right = CDPoint(P.x + R, y0);
  apex = CDPoint(P.x, y0 + std::sqrt(3.0) * R);
}

void DrawTriangle(CSkedra& c, const CDPoint& P, double R)
{
  CDPoint l, r, a;
  Triangle(P, R, l, r, a);
  Line(c, l, a);
  Line(c, l, r);
  Line(c, r, a);
}

// A rectangle and the same rectangle inset by e at top and bottom.
void InsetPair(CSkedra& c, double x1, double yTop, double x2, double yBottom, double e)
{
  c.Rectangle(x1, yTop, x2, yBottom);
  c.Rectangle(x1, yTop - e, x2, yBottom + e);
}

} // namespace

// Draws one symbol about the point, with a as its size factor and b as its turn in degrees. An
// nSite of -1 stands for the current object. Most types are built upright in C and turned once at
// the end, so a part that must not turn has to reach pDom before that.
void CKsarDrawGen::DrawTelemeterShape(CSkedra* pDom, LONG nType, CDPoint point, double a, double b,
                                      LONG nSite)
{
  // This range check lets the default branch of the switch stand for type 9 alone.
  if (!m_pDBDrawStd || !m_pDBDrawStd->m_pDataStd || nType < 0 || nType >= kSymbolTypes)
    return;
  if (!m_pDBDrawStd->m_pDataStd->GetTempObj(nSite == -1 ? m_pDBDrawStd->m_nObj : nSite))
    return;
  CSkedra C(pDom);
  CSkedra C2(pDom);
  // The symbol keeps its paper size: k undoes the scale the canvas has before its environment is set.
  const double s0 = C.GetScaleDim();
  // s0 is a divisor just below; a zero or non-finite scale would spoil every coordinate of the
  // symbol.
  if (!std::isfinite(s0) || s0 <= 0.0)
    return;
  // With s0 = 50 and a = 1, k is 2; if the environment leaves the scale at 50, R becomes 100. s0
  // must therefore be read before SelectEnv.
  const double k = kSymbolUnit / s0;
  SelectEnv(m_pDBDrawStd, &C, 24);
  const double s = C.GetScaleDim();
  const double R = s * k * a;
  const double e = 0.125 * s * a;
  C.SetTextHeight(1.25 * k * a);
  const double x = point.x;
  const double y = point.y;
  CString strLetter;
  switch (nType)
  {
  case 0:
    // Each arc sweeps 78 degrees, 96 to 174 and so on, which leaves 12-degree gaps centred on the
    // axes.
    for (const double r : {R, 1.125 * R})
      for (const double start : {96.0, 186.0, 276.0, 6.0})
        C.Arc(x, y, r, start, 78.0);
    for (int i = 0; i < 4; ++i)
    {
      const double t = 90.0 * i;
      const CDPoint P1 = Polar(point, R, t + 96.0);
      const CDPoint P2 = Polar(point, R, t + 180.0);
      const CDPoint v = Polar(CDPoint(), 0.4 * R, t + 90.0);
      Line(C, P1, P1 + v);
      Line(C, P2, P2 + v);
      Line(C, P1 + v, P2 + v);
    }
    strLetter = "I";
    break;
  case 1:
    C.Circle(x, y, R, 0, 0.0);
    C.Circle(x, y, 1.125 * R, 0, 0.0);
    strLetter = "W";
    break;
  case 2:
  {
    // For R = 100, R2 is 120 and w is 60, so the side boxes reach from 60 to 108 on either side of
    // x: w + 0.4 * R2 equals 0.9 * R2.
    const double R2 = 1.2 * R;
    const double H = 0.557 * R2;
    const double q = H / 6.0;
    const double w = R2 / 2.0;
    C.Rectangle(x - w, y + q, x + w, y - q);
    C.Rectangle(x - w, y + q - e, x + w, y - q + e);
    InsetPair(C, x - w - 0.4 * R2, y + H / 2.0, x - w, y - H / 2.0, e);
    InsetPair(C, x + w, y + H / 2.0, x + 0.9 * R2, y - H / 2.0, e);
    C.LineTo(x + 0.9 * R2, y, x + w, y, -1);
    C.LineTo(x - w - 0.4 * R2, y, x - w, y, -1);
    strLetter = "S";
    break;
  }
  case 3:
    DrawTriangle(C, point, R);
    C.Circle(x, y, R / 3.0, 1, 0.0);
    break;
  case 4:
  {
    // The arcs are centred outside the symbol on the diagonal, so they bulge towards the point. Q
    // is the end of the inner arc, 198 + 49 = 247 degrees.
    const CDPoint C1 = Polar(point, 2.99 * R, 45.0);
    C.Arc(C1, 2.228 * R, 198.0, 49.0);
    C.Arc(C1, 2.354 * R, 206.0, 38.0);
    const CDPoint Q = Polar(C1, 2.228 * R, 247.0);
    const CDPoint Q2 = Q + CDPoint(0.482 * R, 0.0);
    Line(C, Q, Q2);
    // Q2 lies about 0.063 * R above the horizontal axis, so this stroke of 0.126 * R ends as far
    // below it and closes the arm once the quarter is mirrored.
    Line(C, Q2, Q2 + CDPoint(0.0, -0.126 * R));
    // The quarter mirrored into the other three.
    C2 = C;
    // The first mirroring turns one quarter into two, and the second copies both. C2 has to be
    // taken from C afresh before the second, or a quarter would be missing.
    C2.Mirror(x, 1);
    C << C2;
    C2.ClearEtt(0, 0);
    C2 = C;
    C2.Mirror(y, 0);
    C << C2;
    strLetter = "E";
    break;
  }
  case 5:
    // Both squares stand on their corners whatever the angle; only the letter turns.
    for (const double f : {0.9, 1.0125})
    {
      // The factors differ by 1.125, the ratio of the two rings of types 0 and 1. Each square is
      // turned and merged within its own pass; this relies on Merge leaving C empty, as otherwise
      // the first square would turn again with the second.
      C.Rectangle(x - f * R, y + f * R, x + f * R, y - f * R);
      C.Rotate(ToRadian(45.0), x, y);
      Merge(pDom, C);
    }
    strLetter = "T";
    break;
  case 6:
  {
    DrawTriangle(C, point, R);
    CDPoint l, r, apex;
    Triangle(point, R, l, r, apex);
    // The fourth corner repeats the first, which makes the four-corner hatch a triangle.
    C.HatchRect(l, apex, r, l, "KHAT02", 10.0);
    break;
  }
  case 7:
    C.RectSolid(x - R, y + R, x + R, y - R, 10.0, 2.0);
    break;
  case 8:
    C.Circle(x, y, R, 1, 0.0);
    break;
  default: // 9: a solid diamond that never turns
    C.RectSolid(x - 0.9 * R, y + 0.9 * R, x + 0.9 * R, y - 0.9 * R, 10.0, 2.0);
    C.Rotate(ToRadian(45.0), x, y);
    Merge(pDom, C);
    return;
  }
  // Types 3, 6, 7 and 8 set no letter. The text is lowered by half its height to centre it on the
  // point.
  if (!strLetter.IsEmpty())
  {
    C.SetTextAlignHorz(1);
    C.TextOut(x, y - 0.5 * C.GetTextHeight(1), strLetter);
  }
  C.Rotate(point, CDPoint(std::cos(ToRadian(b)), std::sin(ToRadian(b))));
  Merge(pDom, C);
}

void CKsarDrawGen::DrawTelemeter(CSkedra* pDom, const CString& strLevelKey)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pSite)
    return;
  CSkedra child(pDom);
  for (const CKsarInstrumentation* pInst :
       ksar::site::MapMembers<CKsarInstrumentation>(pSite->m_mapInstrumentation))
  {
    if (pInst->GetKeyDataSppStep() != strLevelKey)
      continue;
    // Marks are drawn unturned and for the current object; an instrument whose type is outside 0
    // to 9 adds nothing.
    DrawTelemeterShape(&child, pInst->GetType(), GetPointInMm(pInst->GetPosition()), pInst->GetMarkSize(),
                       0.0, -1);
  }
  Merge(pDom, child);
}
