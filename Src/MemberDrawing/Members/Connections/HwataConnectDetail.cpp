// CKsarDrawDBData::DrawSangseHwataConnectDetail: the foot of a corner brace on the wale in three
// figures, all from the brace's outline in the common frame (wale face along x from the origin, the
// foot at (3H, 0), the brace along 135°): the bolt plan on the wale flange, the section through the
// member at the foot and the side view of wale, brace and strut. The wale is on the wale layer, the
// brace's foot and section on the strut layer (where the brace's plan is), the stiffeners on the plate
// layer.
#include "Members/KsarDrawDBData.h"

#include "Members/Connections/HwataConnectParts.h"

#include "Entry/DrawGuards.h"
#include "Entry/MemberLayers.h"
#include "Plane/LineMatch.h"

#include "ProgramSettingMng.h"

#include <cmath>
#include <optional>
#include <vector>

using namespace KsarDraw;

namespace
{

using Comma = CProgramSettingMng;

// The brace's far end and foot corners and where the beams' centre lines meet the foot.
struct SHwataFoot
{
  CDPoint Ea, Eb, P0, P1;
  double w = 0;
  // From P0 along the foot: the distances between P0, the centre line points and P1 (a step is
  // missing when its centre line does not meet the foot), and the whole foot.
  std::vector<std::optional<double>> steps;
  double chain = 0;
};

std::optional<CDPoint> FootPoint(const SHwataFoot& f, const CDPoint& through)
{
  CDPoint x;
  if (!GetXyMatchSegAndLine(f.P0, f.P1, through, kHwataAxis, &x))
    return std::nullopt;
  return x;
}

// The foot chain from P0 over the centre lines of the beams to P1.
void FootSteps(SHwataFoot& f, const SHwataConnectParts& q, double B)
{
  std::vector<std::optional<CDPoint>> marks = {FootPoint(f, f.Eb + (B / 2.0) * kHwataFace)};
  if (q.bDouble)
    marks.push_back(FootPoint(f, f.Ea - (B / 2.0) * kHwataFace));
  std::optional<double> prev = f.P0.x;
  for (const std::optional<CDPoint>& m : marks)
  {
    const std::optional<double> x = m ? std::optional<double>(m->x) : std::nullopt;
    f.steps.push_back(prev && x ? std::optional<double>(std::fabs(*x - *prev)) : std::nullopt);
    prev = x;
  }
  f.steps.push_back(prev ? std::optional<double>(std::fabs(f.P1.x - *prev)) : std::nullopt);
  f.chain = std::fabs(f.P1.x - f.P0.x);
}

CString HoleText(double d)
{
  CString s;
  s.Format("HOLE-φ%.0f", d);
  return s;
}

} // namespace

void CKsarDrawDBData::DrawSangseHwataConnectDetail(CSkedra* pDom, LONG nHwata, LONG nStrut, LONG nKind,
                                                   double s, int bKeepScale)
{
  SHwataConnectParts q;
  if (!HwataConnectPartsOf(m_pDBDrawStd, nHwata, nStrut, q))
    return;
  CHwataConnectFrame V(m_pDBDrawStd, pDom, s, bKeepScale);
  const double H = q.H * s, B = q.B * s, tw = q.tw * s, tf = q.tf * s;
  const double ts = q.ts * s;
  const double k = V.K0(), kd = V.Kd(), Lg = 250.0 * s, u = 100.0 * s;
  const double gB = HwataEdge(q.B), gH = HwataEdge(q.H);

  SHwataFoot f;
  CDPointArray pts;
  DrawHwata(&V.M, nStrut, CDPoint(1, 0), kHwataAxis, CDPoint(3.0 * H, 0), CDPoint(0, 0), CDPoint(6.0 * H, 0),
            f.Ea, f.Eb, pts, q.bDouble ? 1 : 0, 0.0, 0, 0, 0, nHwata);
  V.M.ClearEtt(1, 0);
  const LONG nFoot = q.ext > 0 ? 2 : 1;
  if (pts.GetSize() <= nFoot)
    return;
  f.P0 = pts[0];
  f.P1 = pts[nFoot];
  f.w = (f.Ea - f.Eb).GetLength();
  FootSteps(f, q, B);
  const CDPoint P0 = f.P0;
  const double chain = f.chain;

  if (nKind == 0)
  {
    const double x1 = P0.x + B, xe = P0.x + 2.0 * B + chain;
    V.Env(kEnvWale);
    V.Line(P0.x, P0.y, xe, P0.y);
    V.Line(P0.x, P0.y - B, xe, P0.y - B);
    V.Break(P0.x, P0.y + u, P0.x, P0.y - B - u, 1, 0.5 * s);
    V.Break(xe, P0.y + u, xe, P0.y - B - u, 1, 0.5 * s);
    V.Env(10);
    for (const double y : {P0.y, P0.y - B})
    {
      const double yi = y == P0.y ? y - 6.0 * s : y + 6.0 * s;
      V.Line(x1, y, x1 + chain, y);
      V.Line(x1, yi, x1 + chain, yi);
      V.Line(x1 + chain, y, x1 + chain, yi);
    }
    V.Env(kEnvPlate);
    const double yt = P0.y - 6.0 * s, yb = P0.y - B + 6.0 * s;
    double at = x1;
    for (size_t i = 0; i + 1 < f.steps.size(); ++i)
    {
      if (!f.steps[i])
        break;
      at += *f.steps[i];
      V.Line(at - ts / 2.0, yt, at - ts / 2.0, yb);
      V.Line(at + ts / 2.0, yt, at + ts / 2.0, yb);
    }
    V.Env(kEnvStrut);
    V.Line(x1, yt, x1, yb);
    V.Line(x1 + chain, yt, x1 + chain, yb);
    V.Env(59);
    V.Line(P0.x, P0.y - B / 2.0 - tw / 2.0, xe, P0.y - B / 2.0 - tw / 2.0);
    V.Line(P0.x, P0.y - B / 2.0 + tw / 2.0, xe, P0.y - B / 2.0 + tw / 2.0);

    V.D.SetDirection("RIGHT");
    V.D.DimMoveTo(xe - 5.0 * kd * s, yb, 0, "", 0, 1, 0);
    for (const double g : {gB, q.B - 2.0 * gB, gB})
      V.D.DimLineTo(g * s, 0, Comma::Comma(g), 1);
    V.D.SetDirection("BOTTOM");
    V.D.DimMoveTo(x1, yb + k * s, 0, "", 0, 1, 0);
    if (IsUsableDivisor(q.p) && q.p > 0)
    {
      const int n = CountOf((chain / s - q.e1) / q.p);
      V.Env(10);
      for (int i = 0; i <= n; ++i)
      {
        const double x = x1 + q.e1 * s + i * q.p * s;
        DrawBoltFront(&V.M, CDPoint(x, P0.y - gB * s), q.d * s);
        DrawBoltFront(&V.M, CDPoint(x, P0.y - B + gB * s), q.d * s);
        if (i == 3)
          GiSiArrowExtend(&V.D, x, P0.y - gB * s, Lg, HoleText(q.d), "", 3, 0);
      }
      CString group;
      group.Format("%s@%s=%s", Comma::Comma(n).GetString(), Comma::Comma(q.p).GetString(),
                   Comma::Comma(n * q.p).GetString());
      const double rest = chain - (n * q.p + q.e1) * s;
      V.D.DimLineTo(q.e1 * s, 0, Comma::Comma(q.e1), 1);
      V.D.DimLineTo(n * q.p * s, 0, group, 1);
      V.D.DimLineTo(rest, 0, Comma::Comma(rest / s), 1);
    }
    V.D.DimMoveTo(x1, yb + k * s, 1, "", 0, 1, 0);
    V.D.DimLineTo(chain, 1, Comma::Comma(chain / s), 1);
  }
  else if (nKind == 1)
  {
    const double W = q.bDouble ? 2.0 * B : B, right = P0.x + W, bottom = P0.y - H;
    V.Env(kEnvStrut);
    V.Line(P0.x, P0.y, right, P0.y);
    V.Line(right, P0.y, right, bottom);
    V.Line(right, bottom, P0.x, bottom);
    V.Line(P0.x, bottom, P0.x, P0.y);
    // The web faces from left to right; the horizontal lines run between outer sides and webs.
    std::vector<double> faces = {P0.x + (B - tw) / 2.0, P0.x + (B + tw) / 2.0};
    if (q.bDouble)
      faces.insert(faces.end(), {right - (B + tw) / 2.0, right - (B - tw) / 2.0});
    std::vector<double> edges = {P0.x};
    edges.insert(edges.end(), faces.begin(), faces.end());
    edges.push_back(right);
    const double ym = P0.y - H / 2.0;
    for (const double y : {P0.y - tf, bottom + tf, ym + tw / 2.0, ym - tw / 2.0})
      for (size_t i = 0; i + 1 < edges.size(); i += 2)
        V.Line(edges[i], y, edges[i + 1], y);
    for (const double x : faces)
    {
      V.Line(x, P0.y - tf, x, ym + tw / 2.0);
      V.Line(x, ym - tw / 2.0, x, bottom + tf);
    }
    V.D.SetDirection("BOTTOM");
    V.D.DimMoveTo(P0.x, bottom + 2.0 * k * s, 0, "", 0, 1, 0);
    const std::vector<double> row0 = q.bDouble ? std::vector<double>{gB, q.B - gB, q.B - gB, gB}
                                               : std::vector<double>{gB, q.B - 2.0 * gB, gB};
    for (const double g : row0)
      V.D.DimLineTo(g * s, 0, Comma::Comma(g), 1);
    V.D.DimMoveTo(P0.x, bottom + 5.0 * k * s, 1, "", 0, 1, 0);
    for (int i = 0; i < (q.bDouble ? 2 : 1); ++i)
      V.D.DimLineTo(B, 1, Comma::Comma(q.B), 1);
    V.Env(10);
    const CDPoint bolts[] = {{P0.x + gB * s, P0.y - gH * s},
                             {P0.x + gB * s, bottom + gH * s},
                             {right - gB * s, P0.y - gH * s},
                             {right - gB * s, bottom + gH * s}};
    for (const CDPoint& b : bolts)
      DrawBoltFront(&V.M, b, q.d * s);
    GiSiArrowExtend(&V.D, bolts[0].x, bolts[0].y, Lg, HoleText(q.d), "", 3, 0);
    V.D.SetDirection("RIGHT");
    V.D.DimMoveTo(right - 5.0 * kd * s, bottom, 0, "", 0, 1, 0);
    for (const double g : {gH, q.H - 2.0 * gH, gH})
      V.D.DimLineTo(g * s, 0, Comma::Comma(g), 1);
    V.D.DimMoveTo(right - 5.0 * kd * s, bottom, 1, "", 0, 1, 0);
    V.D.DimLineTo(H, 1, Comma::Comma(q.H), 1);
  }
  else if (nKind == 2)
    DrawHwataConnectSide(*this, V, q, P0, f.Eb, f.w, s, bKeepScale);
  V.Finish();
}
