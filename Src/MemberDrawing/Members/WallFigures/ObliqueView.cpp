// The oblique view of the retaining-wall figures and the pieces drawn in it.
#include "Members/WallFigures/ObliqueView.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/SectionFields.h"
#include "Members/WallPlans/WallPlanFrame.h"

#include "Plane/RotateOffset.h"
#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <cmath>

namespace KsarDraw
{

SHSize ReadHSteelSize(const CKsarDBDrawStd* pStd, LONG nId)
{
  const CRolledRow row = ReadRolledRow(pStd, "HSteel", nId, 2);
  return {row.first, row.second, row.v[0], row.v[1]};
}

std::optional<std::array<CDPoint, 12>> ObliqueHCorners(const SHSize& z, double s, double angle,
                                                       const CDPoint& anchor, EObliqueAnchor where)
{
  const double a = ToRadianPiFirst(angle);
  const double c = std::cos(a);
  if (!IsUsableDivisor(c) || !std::isfinite(s) || !std::isfinite(anchor.x) || !std::isfinite(anchor.y))
    return std::nullopt;
  const double H = z.H * s, B = z.B * s, tw = z.tw * s, tf = z.tf * s;
  if (!std::isfinite(H + B + tw + tf))
    return std::nullopt;
  const CDPoint u(c, std::sin(a)), w(c, -std::sin(a));
  const CDPoint P1 = where == EObliqueAnchor::Centre ? anchor - w * (H / 2.0) - u * (B / 2.0) : anchor;
  const double F = tf * c, G = (H - 2.0 * tf) / c;
  const double bc = B * c, wr = (B + tw) / 2.0 * c, wl = (B - tw) / 2.0 * c;
  // Along u and along w, corner by corner.
  const double table[12][2] = {{0, 0},      {bc, 0},     {bc, F},         {wr, F},
                               {wr, F + G}, {bc, F + G}, {bc, 2 * F + G}, {0, 2 * F + G},
                               {0, F + G},  {wl, F + G}, {wl, F},         {0, F}};
  std::array<CDPoint, 12> out;
  for (int i = 0; i < 12; ++i)
    out[i] = P1 + u * table[i][0] + w * table[i][1];
  return out;
}

void DrawClosedOutline(CSkedraBase& dom, const std::array<CDPoint, 12>& corners)
{
  for (std::size_t i = 0; i < corners.size(); ++i)
    dom.LineTo(corners[i], corners[(i + 1) % corners.size()], -1);
}

std::array<CDPoint, 2> DrawOwnDimensionLines(CSkedraBase& dim, const CDPoint& P, const CDPoint& Q,
                                             const CDPoint& v, double g, const SOwnDimStyle& style)
{
  const CDPoint a = v * (style.a * g), b = v * (style.b * g), c = v * (style.c * g);
  dim.LineTo(P + a, P + b, -1);
  if (style.bFirstTwice)
    dim.LineTo(P + a, P + b, -1);
  dim.LineTo(Q + a, Q + b, -1);
  dim.LineTo(P + c, Q + c, -1);
  dim.Circle(P + c, style.r * g, 1, 0.0);
  dim.Circle(Q + c, style.r * g, 1, 0.0);
  return {P + c, Q + c};
}

void WriteTurnedText(CSkedra& text, CSkedra& main, const CDPoint& at, const CString& str,
                     const CDPoint& direction)
{
  text.TextOut(at, str);
  text.Rotate(at, direction);
  Merge(&main, text);
}

void DrawOwnDimension(CSkedraBase& dim, CSkedra& text, CSkedra& main, const CDPoint& P, const CDPoint& Q,
                      const CDPoint& v, double g, const SOwnDimStyle& style, const CString& str,
                      const CDPoint& direction)
{
  const std::array<CDPoint, 2> line = DrawOwnDimensionLines(dim, P, Q, v, g, style);
  WriteTurnedText(text, main, (line[0] + line[1]) * 0.5 + v * (style.t * g), str, direction);
}

namespace
{

double Cross(const CDPoint& a, const CDPoint& b)
{
  return a.x * b.y - a.y * b.x;
}

// Where the lines through the two segments meet; false for parallel lines.
bool LinesMeet(const std::array<CDPoint, 2>& e, const std::array<CDPoint, 2>& f, CDPoint& X)
{
  const CDPoint d1 = e[1] - e[0], d2 = f[1] - f[0];
  const double den = Cross(d1, d2);
  if (!IsUsableDivisor(den))
    return false;
  X = e[0] + d1 * (Cross(f[0] - e[0], d2) / den);
  return std::isfinite(X.x) && std::isfinite(X.y);
}

} // namespace

std::vector<CDPoint> CageByOffsets(const std::array<std::array<CDPoint, 2>, 4>& edges,
                                   const std::array<double, 4>& covers)
{
  CDPoint centre;
  for (const auto& e : edges)
    centre = centre + (e[0] + e[1]) * 0.125;
  // The sign that puts a point on the panel's side of edge i.
  std::array<double, 4> inward{};
  std::array<std::array<CDPoint, 2>, 4> moved = edges;
  for (int i = 0; i < 4; ++i)
  {
    const CDPoint d = edges[i][1] - edges[i][0];
    inward[i] = Cross(d, centre - edges[i][0]) >= 0.0 ? 1.0 : -1.0;
    // A positive offset moves an edge to its right, that is away from a panel on its left.
    GetXyOffsetSegment(moved[i][0], moved[i][1], -inward[i] * covers[i]);
  }
  auto inside = [&](const CDPoint& X)
  {
    for (int i = 0; i < 4; ++i)
      if (inward[i] * Cross(moved[i][1] - moved[i][0], X - moved[i][0]) < -0.001)
        return false;
    return true;
  };
  // A = back × first end, B = front × first end, C = front × second end, D = back × second end. Two
  // moved edges meet outside their own lengths when a cover is less than the slant of the other
  // edge's move; the corner counts while it lies on the inner side of every moved edge (covers that
  // overlap leave no such side).
  const int pairs[4][2] = {{0, 2}, {1, 2}, {1, 3}, {0, 3}};
  std::vector<CDPoint> out;
  for (const auto& p : pairs)
  {
    CDPoint X;
    if (LinesMeet(moved[p[0]], moved[p[1]], X) && inside(X))
      out.push_back(X);
  }
  return out;
}

SBarSpread SpreadBars(double L, double p)
{
  SBarSpread out;
  if (!IsUsableDivisor(p) || p < 0.0 || !std::isfinite(L) || L < 0.0)
    return out;
  int n = CountOf(L / p);
  double r = L - n * p;
  if (r < p)
  {
    --n;
    r += p;
  }
  out.n = n;
  out.p = p;
  out.e = r / 2.0;
  for (int i = 0; i <= n; ++i)
    out.positions.push_back(out.e + i * p);
  return out;
}

SBarSpread DrawCageBars(const CKsarDBDrawStd* pStd, CSkedra& rebar, const std::vector<CDPoint>& cage,
                        double p, double q, double qRow, double K, std::vector<CDPoint>& backRow)
{
  const CDPoint A = cage[0], B = cage[1], C = cage[2], D = cage[3];
  rebar.LineTo(A, D, -1);
  rebar.LineTo(A, B, -1);
  rebar.LineTo(D, C, -1);
  rebar.LineTo(B, C, -1);
  const SBarSpread bars = SpreadBars((D - A).GetLength(), p);
  const CDPoint d = UnitOrRaw(A, D);
  const CDPoint& u = kObliqueU;
  const CDPoint& w = kObliqueW;
  auto dot = [&](const CDPoint& P) { DrawBarDot(pStd, rebar, P, K); };
  dot(A - u * q + w * qRow);
  for (const double x : bars.positions)
  {
    backRow.push_back(A + d * x + w * qRow);
    dot(backRow.back());
  }
  backRow.push_back(D + u * q + w * q);
  dot(backRow.back());
  dot(B - u * q - w * qRow);
  for (const double x : bars.positions)
    dot(B + d * x - w * qRow);
  dot(C + u * q - w * q);
  return bars;
}

void DrawObliqueBox(CSkedraBase& dom, const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d,
                    double h)
{
  const CDPoint down(0, -h);
  dom.LineTo(a, d, -1);
  dom.LineTo(d, c, -1);
  dom.LineTo(b, c, -1);
  dom.LineTo(a, b, -1);
  for (const CDPoint& P : {b, c, d})
    dom.LineTo(P, P + down, -1);
  dom.LineTo(b + down, c + down, -1);
  dom.LineTo(c + down, d + down, -1);
}

} // namespace KsarDraw
