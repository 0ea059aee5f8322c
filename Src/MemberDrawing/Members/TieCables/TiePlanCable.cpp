// CKsarDrawDBData::DrawTiePlanCable: one tie cable seen from above between the outer faces of its two
// wales: at each end the cable's passage through the wale as 14 links, the bearing plate, the nut
// with its bulging face and the projecting cable end; between the wales a plain band for the outer
// thirds and chain links in the middle, cut at the inner edge of the far third. Sheet mode (a span)
// runs along +x; plan mode (span 0) runs from start to end with the wall directions of the outline
// at the ends. Each end is drawn in its own frame (s along the cable, t along the wale) with the
// sign o of its outward direction along s (−1 at the start, +1 at the far end).
#include "Members/KsarDrawDBData.h"

#include "Members/Rakers/RakerParts.h"
#include "Members/TieCables/TieParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDefault.h"
#include "Plane/CircleMatch.h"
#include "Plane/LineMatch.h"
#include "Units/AngleUnits.h"

#include <cmath>
#include <numbers>

using namespace KsarDraw;

namespace
{

// The frame of one end: its origin on the cable axis, the cable direction u, the wale direction v.
struct STieEnd
{
  CDPoint O, u, v;
  double o = -1.0;    // outward sign along s
  double bulge = 1.0; // the side the nut face bulges to, along (−v.y, v.x)
  CDPoint At(double s, double t) const { return O + u * s + v * t; }
};

struct STiePlan
{
  STieSizes z;
  double d = 0.0, h = 0.0, a = 0.0, p = 0.0, D = 0.0;
  double theta = 0.0, sigma = 1.0;
  bool bOutline = false;
};

void Line(CSkedraBase& F, const STieEnd& f, double s1, double t1, double s2, double t2)
{
  F.LineTo(f.At(s1, t1), f.At(s2, t2), -1);
}

// The wale passage, the plate, the nut and the cable end of one end, then its outer third.
void DrawEnd(CSkedraBase& F, const STiePlan& c, const STieEnd& f, bool bChords)
{
  const double o = f.o, H = c.z.H, d = c.d, a = c.a, r = d / 2.0;
  const double up = c.theta + (o < 0.0 ? 180.0 : 360.0), low = c.theta + (o < 0.0 ? 360.0 : 180.0);
  const double sweep = o * 180.0 * c.sigma;
  if (!c.bOutline)
    for (int k = 0; k < kTieLinks; ++k)
    {
      const double sk = -o * (H - k * d);
      F.Arc(f.At(sk + o * r, a), r, up, sweep);
      F.Arc(f.At(sk + o * r, -a), r, low, sweep);
      // A link's first side is the end side of the one before it.
      if (k == 0)
        Line(F, f, sk, a, sk, -a);
      Line(F, f, sk + o * d, a, sk + o * d, -a);
      if (bChords)
      {
        Line(F, f, sk, a, sk + o * d, a);
        Line(F, f, sk, -a, sk + o * d, -a);
      }
    }
  else
  {
    Line(F, f, 0.0, a, 0.0, -a);
    Line(F, f, -o * H, a, -o * H, -a);
    Line(F, f, 0.0, a, -o * H, a);
    Line(F, f, 0.0, -a, -o * H, -a);
  }

  const double tp = o * c.z.tp, W = c.z.Wp / 2.0;
  Line(F, f, 0.0, W, 0.0, -W);
  Line(F, f, 0.0, -W, tp, -W);
  Line(F, f, 0.0, W, tp, W);
  Line(F, f, tp, W, tp, -W);
  if (!c.bOutline)
    F.HatchRect(f.At(0.0, W), f.At(0.0, -W), f.At(tp, -W), f.At(tp, W), "KHAT02", 1000.0);

  const double h = c.h, sn = tp + o * c.z.anchorage.n;
  Line(F, f, tp, h / 2.0, tp, -h / 2.0);
  for (const double t : {-h / 2.0, h / 2.0, h / 4.0, -h / 4.0})
    Line(F, f, tp, t, sn, t);
  // Each apex: the face segment between its neighbours moved outward by the bulge, met by the line
  // through the apex's face point along the cable; the face point when they do not meet.
  const CDPoint shift = CDPoint(-f.v.y, f.v.x) * (f.bulge * kTieBulge);
  auto apex = [&](double t0, double t1)
  {
    const CDPoint p = f.At(sn, (t0 + t1) / 2.0);
    CDPoint x = p;
    return GetXyMatchSegAndLine(f.At(sn, t0) + shift, f.At(sn, t1) + shift, p, f.u, &x) ? x : p;
  };
  const CDPoint aU = apex(h / 4.0, h / 2.0), aM = apex(-h / 4.0, h / 4.0), aL = apex(-h / 2.0, -h / 4.0);
  F.Arc(f.At(sn, h / 4.0), aU, f.At(sn, h / 2.0));
  F.Arc(f.At(sn, -h / 4.0), aM, f.At(sn, h / 4.0));
  F.Arc(f.At(sn, -h / 2.0), aL, f.At(sn, -h / 4.0));
  F.LineTo(aU, aL, -1);

  const double sa = (aM - f.O).GetDotCross(f.u).x, len = c.z.anchorage.e - c.z.anchorage.n - kTieBulge;
  if (!c.bOutline && c.p > 0.0)
  {
    const double q = c.p / 2.0;
    for (int i = 0; i < kTieLoops; ++i)
    {
      const double si = sa + o * i * c.p;
      F.Arc(f.At(si + o * q, h / 4.0), q, c.theta + 360.0, 180.0 * c.sigma);
      F.Arc(f.At(si + o * q, -h / 4.0), q, c.theta + 180.0, 180.0 * c.sigma);
      // Each loop closes with its end side, where the next one starts; the first starts at the apexes.
      Line(F, f, si + o * c.p, h / 4.0, si + o * c.p, -h / 4.0);
    }
  }
  else if (c.bOutline && len > 0.0)
  {
    const double se = sa + o * len;
    Line(F, f, sa, h / 4.0, sa, -h / 4.0);
    Line(F, f, se, h / 4.0, se, -h / 4.0);
    Line(F, f, sa, h / 4.0, se, h / 4.0);
    Line(F, f, sa, -h / 4.0, se, -h / 4.0);
  }

  const double s1 = -o * H, s2 = -o * (H + c.D / 3.0), g = c.z.g / 2.0;
  Line(F, f, s1, g, s1, -g);
  Line(F, f, s1, -g, s2, -g);
  Line(F, f, s1, g, s2, g);
  Line(F, f, s2, g, s2, -g);
}

// The middle third between the inner edges of the outer thirds.
void DrawMiddle(CSkedraBase& F, const STiePlan& c, const STieEnd& fs, const STieEnd& fe)
{
  const double H = c.z.H, g = c.z.g, k = H + c.D / 3.0;
  const CDPoint Us = fs.At(k, g / 2.0), Ue = fe.At(-k, g / 2.0), Le = fe.At(-k, -g / 2.0);
  const CDPoint& u = fs.u;
  const int m = IsUsableDivisor(c.d) ? CountOf((Ue - Us).GetLength() / c.d, kMaxTieElements) : 0;
  const CDPoint P0 = Us - fs.v * (0.2 * g), Q0 = fs.At(k, -0.3 * g);
  if (c.bOutline)
  {
    const CDPoint Pe = Ue - fe.v * (0.2 * g), Qe = Le + fe.v * (0.2 * g);
    F.LineTo(P0, Q0, -1);
    F.LineTo(Pe, Qe, -1);
    CDPoint x;
    const bool bCross = GetXyMatchSegAndSeg(P0, Pe, Q0, Qe, &x, 0.001) != FALSE;
    F.LineTo(P0, bCross ? Qe : Pe, -1);
    F.LineTo(Q0, bCross ? Pe : Qe, -1);
    return;
  }
  const double q = m > 0 ? (Ue - Us).GetLength() / m : 0.0;
  if (m <= 0 || !IsUsableDivisor(q))
    return;
  const double r = q / 2.0;
  const double rad = ToRadianPiFirst(c.theta + 45.0);
  const CDPoint w(std::cos(rad), std::sin(rad));
  const CDPoint C = Q0 - u * r;
  CDPoint m1, m2;
  // The first arc, from Q0 to where the vertical through Us meets the lower half of its circle; in
  // sheet mode that line only touches the circle at Q0 and no arc is needed.
  if (GetXyMatchLineAndArc(Us, CDPoint(0.0, 1.0), C, r, std::numbers::pi, 0.0, &m1, &m2) > 0 &&
      (m1 - Q0).GetLength() > 1e-6 * std::max(1.0, r))
    F.Arc(Q0, C - w * r, m1);
  auto cut = [&](const CDPoint& a, const CDPoint& b)
  {
    CDPoint x;
    const bool bCut = GetXyMatchSegAndSeg(a, b, Ue, Le, &x, 0.001) != FALSE;
    F.LineTo(a, bCut ? x : b, -1);
    return bCut;
  };
  // Each twist's second crossing is the next one's first, drawn once.
  bool bCut2 = false;
  for (int j = 0; j < m; ++j)
  {
    const CDPoint Pj = P0 + u * (j * q), Qj = Q0 + u * (j * q);
    F.Arc(Pj + u * r, r, c.theta + 180.0, -180.0 * c.sigma);
    const bool bCut1 = j == 0 ? cut(Pj, Qj) : bCut2;
    bCut2 = cut(Pj + u * q, Qj + u * q);
    if (!bCut1 && !bCut2)
      F.Arc(Qj + u * r, r, c.theta + 360.0, -180.0 * c.sigma);
  }
}

} // namespace

void CKsarDrawDBData::DrawTiePlanCable(CSkedra* pDom, CDPointArray waleRow, LONG nTieRod, double dValue,
                                       CDPoint start, CDPoint end, int bSimplified, double dWallThick)
{
  std::vector<double> numbers = {double(waleRow.GetSize())};
  for (INT_PTR i = 0; i < waleRow.GetSize(); ++i)
  {
    numbers.push_back(waleRow[i].x);
    numbers.push_back(waleRow[i].y);
  }
  numbers.insert(numbers.end(),
                 {double(nTieRod), dValue, start.x, start.y, end.x, end.y, double(bSimplified), dWallThick});
  LogTieCall(m_pDBDrawStd, "DrawTiePlanCable", std::move(numbers));

  STiePlan c;
  if (!ReadTieSizes(m_pDBDrawStd, nTieRod, c.z) || !AllFinite({dValue, start.x, start.y, end.x, end.y}))
    return;
  c.bOutline = bSimplified != 0;
  c.d = c.z.H / 14.0;
  c.h = 1.2 * c.z.g;
  c.a = c.z.g / 2.0 - c.d / 2.0;
  c.p = TieLoopPitch(c.z.anchorage);
  STieEnd fs, fe;
  fs.O = start;
  fs.o = -1.0;
  fe.o = 1.0;
  if (dValue != 0.0)
  {
    fs.u = fe.u = CDPoint(1.0, 0.0);
    fs.v = fe.v = CDPoint(0.0, 1.0);
    fe.O = start + CDPoint(dValue, 0.0);
    c.D = dValue;
    fe.bulge = -1.0;
  }
  else
  {
    c.D = (end - start).GetLength();
    // Coincident ends have no direction.
    if (!IsUsableDivisor(c.D))
      return;
    fs.u = fe.u = (end - start) / c.D;
    fe.O = end;
    CDPoint r1, r2, r3, r4;
    if (CKsarDBDefault* pDB = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr)
      pDB->GetMeetPointArraySttEnd(waleRow, start, end, r1, r2, r3, r4);
    // A wall direction that was not found is taken square to the cable on its side.
    fs.v = r3.GetLength() > 0.0 ? r3.GetUnitVector() : fs.u.GetRotateCCW90();
    fe.v = r4.GetLength() > 0.0 ? -r4.GetUnitVector() : fs.u.GetRotateCW90();
    c.sigma = fs.u.y > 0.0 ? -1.0 : 1.0;
    c.theta = fs.u.GetAngleInDegrees();
    fe.bulge = c.sigma;
  }
  fs.bulge = c.sigma;

  CSkedra F = MakeChild(m_pDBDrawStd, pDom);
  F.SetLTScale(5.0);
  SelectEnv(m_pDBDrawStd, &F, 42);
  DrawEnd(F, c, fs, true);
  DrawEnd(F, c, fe, false);
  DrawMiddle(F, c, fs, fe);
  Merge(pDom, F);
}
