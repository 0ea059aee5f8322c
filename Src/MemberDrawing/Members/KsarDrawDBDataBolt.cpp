// CKsarDrawDBData: bolts from the side and along their axis.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "Plane/LineMatch.h"
#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// The hexagon with its corners at the distance from the centre, at 30°, 90°, … 330°, as six lines.
void Hexagon(CSkedra& c, const CDPoint& centre, double dCorner)
{
  CDPoint corners[6];
  for (int i = 0; i < 6; ++i)
  {
    const double a = (30.0 + 60.0 * i) * kRadiansPerDegree;
    corners[i] = centre + CDPoint(std::cos(a), std::sin(a)) * dCorner;
  }
  for (int i = 0; i < 6; ++i)
    c.LineTo(corners[i], corners[(i + 1) % 6], -1);
}

// Circle, hexagon, then the centre cross in environment 50 reaching dCross to each side.
void FrontView(const CKsarDBDrawStd* pStd, CSkedra* pDom, const CDPoint& p, double d, double dCorner,
               double dCross)
{
  CSkedra child = MakeChild(pStd, pDom);
  child.Circle(p, d / 2.0, 0, 0.0);
  Hexagon(child, p, dCorner);
  SelectEnv(pStd, &child, 50);
  child.LineTo(CDPoint(p.x, p.y + dCross), CDPoint(p.x, p.y - dCross), -1);
  child.LineTo(CDPoint(p.x - dCross, p.y), CDPoint(p.x + dCross, p.y), -1);
  Merge(pDom, child);
}

// The top-face corners V0 … V5 of the nut of size z about the base point.
void NutTop(const CDPoint& base, double z, CDPoint v[6])
{
  static const double corners[6][2] = {{28, 0.56},  {152, 0.56}, {180, 1.0},
                                       {208, 0.56}, {332, 0.56}, {360, 1.0}};
  const CDPoint c(base.x, base.y + 0.26 * z);
  for (int i = 0; i < 6; ++i)
  {
    const double a = corners[i][0] * kRadiansPerDegree;
    v[i] = c + CDPoint(std::cos(a), std::sin(a)) * (corners[i][1] * z);
  }
}

// The nut's edges: the top face (its back edge V0 → V1 only with bBack), the four vertical and the
// three bottom edges.
void DrawNut(CSkedra& c, const CDPoint& base, double z, bool bBack)
{
  CDPoint v[6];
  NutTop(base, z, v);
  CDPoint w[6];
  for (int i = 2; i < 6; ++i)
    w[i] = CDPoint(v[i].x, v[i].y - 0.62 * z);
  if (bBack)
    c.LineTo(v[0], v[1], -1);
  for (int i = 1; i < 6; ++i)
    c.LineTo(v[i], v[(i + 1) % 6], -1);
  for (int i = 2; i < 6; ++i)
    c.LineTo(w[i], v[i], -1);
  for (int i = 2; i < 5; ++i)
    c.LineTo(w[i], w[i + 1], -1);
}

} // namespace

void CKsarDrawDBData::DrawBolt(CSkedra* pDom, CDPoint centre, LONG nForm, CDPoint p1, CDPoint p2, CDPoint dir,
                               double t1, double t2, double s)
{
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, 50);
  const double L = 37.0 * s;
  const double g = t1 * s + t2 * s;
  CDPoint a, h;
  if (nForm == 0)
  {
    a = UnitOrRaw(p1, p2);
    h = a.GetRotateCCW90();
  }
  else
  {
    h = dir;
    a = dir.GetRotateCW90();
  }
  // (α, β) in the bolt's frame: a across, h towards the head.
  const auto P = [&](double alpha, double beta) { return centre + a * alpha + h * beta; };
  const auto Line = [&](double x1, double y1, double x2, double y2)
  { child.LineTo(P(x1, y1), P(x2, y2), -1); };
  const auto Arc3 = [&](double x1, double y1, double x2, double y2, double x3, double y3)
  { child.Arc(P(x1, y1), P(x2, y2), P(x3, y3)); };

  if (m_pDBDrawStd && m_pDBDrawStd->m_bBoltDetail == 0)
  {
    child.SetLineColor(4);
    const CDPoint q0 = P(0.0, -1.25 * L);
    const CDPoint q1 = P(0.0, 0.75 * L);
    child.PMoveTo(q0.x, q0.y, L, 0, 0);
    child.PLineTo(q0.x, q0.y, L);
    child.PLineTo(q1.x, q1.y, L);
    child.PLineEnd();
    Merge(pDom, child);
    return;
  }
  // The chamfer bulges (1) and the centre-line overrun (10) are drawing units, not scaled.
  const double k = 11.0 * s;     // flat outer face of the head
  const double N = g + 18.0 * s; // outer face of the nut
  const double T0 = N + 1.0;
  const double T1 = T0 + 5.0 * s;
  const double E = T1 + 5.0 * s / 3.0 + 1.0;
  Line(-L / 2, 0, L / 2, 0);
  Line(-L / 2, 0, -L / 2, k);
  Line(L / 2, 0, L / 2, k);
  Line(-L / 4, 0, -L / 4, k);
  Line(L / 4, 0, L / 4, k);
  Arc3(-L / 2, k, -3 * L / 8, k + 1, -L / 4, k);
  Arc3(-L / 4, k, 0, k + 1, L / 4, k);
  Arc3(L / 4, k, 3 * L / 8, k + 1, L / 2, k);
  Line(-3 * L / 8, k + 1, 3 * L / 8, k + 1);
  Line(-L / 2, -g, L / 2, -g);
  Line(-L / 2, -g, -L / 2, -N);
  Line(L / 2, -g, L / 2, -N);
  Line(-L / 4, -g, -L / 4, -N);
  Line(L / 4, -g, L / 4, -N);
  Arc3(-L / 4, -N, -3 * L / 8, -T0, -L / 2, -N);
  Arc3(L / 4, -N, 0, -T0, -L / 4, -N);
  Arc3(L / 2, -N, 3 * L / 8, -T0, L / 4, -N);
  Line(-3 * L / 8, -T0, 3 * L / 8, -T0);
  for (int i = 0; i < 4; ++i)
    Line(-L / 4, -(T0 + i * 5.0 * s / 3.0), L / 4, -(T0 + i * 5.0 * s / 3.0));
  Line(-L / 4, -T1, -L / 4, -T0);
  Line(L / 4, -T1, L / 4, -T0);
  Line(-0.175 * L, -E, 0.175 * L, -E);
  Line(-L / 4, -T1, -0.175 * L, -E);
  Line(L / 4, -T1, 0.175 * L, -E);
  Line(0, k + 10.0, 0, -(E + 10.0));
  Merge(pDom, child);
}

void CKsarDrawDBData::DrawBoltFront(CSkedra* pDom, CDPoint centre, double d)
{
  FrontView(m_pDBDrawStd, pDom, centre, d, d - 1.0, 1.5 * d);
}

void CKsarDrawDBData::DrawUBoltFront(CSkedra* pDom, CDPoint centre, double d)
{
  FrontView(m_pDBDrawStd, pDom, centre, d, (d / 2.0) / std::cos(30.0 * kRadiansPerDegree), 1.3 * d);
}

void CKsarDrawDBData::DrawBolt3D(CSkedra* pDom, CDPoint base, double z, LONG nView, double dAngle, CDPoint q1,
                                 CDPoint q2, LONG nSide)
{
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, 50);
  DrawNut(child, base, z, nView == 0);
  if (nView == 1)
    DrawNut(child, CDPoint(base.x, base.y + 0.481 * z), z / 2.0, true);
  const double a = dAngle * kRadiansPerDegree;
  child.Rotate(base, CDPoint(std::cos(a), std::sin(a)));
  const bool sameQ = std::fabs(q1.x - q2.x) <= 1e-5 && std::fabs(q1.y - q2.y) <= 1e-5;
  if (!sameQ)
  {
    CDPoint v[6];
    NutTop(base, z, v);
    bool crosses = false;
    for (int i = 0; i < 6 && !crosses; ++i)
    {
      CDPoint x;
      crosses = GetXyMatchSegAndSeg(v[i], v[(i + 1) % 6], q1, q2, &x, 0.001) != FALSE;
    }
    if (crosses)
      child.TrimByLineOnSide(q1, q2, static_cast<int>(nSide), 1);
  }
  Merge(pDom, child);
}
