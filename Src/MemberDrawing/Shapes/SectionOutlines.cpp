// The true outlines of the rolled sections.
#include "Shapes/SectionOutlines.h"

#include "Plane/Angles.h"
#include "Plane/LineMatch.h"
#include "Skedra/SkedraBase.h"
#include "Units/AngleUnits.h"

#include <cmath>

namespace KsarDraw
{

// The result starts as p1, so parallel lines, which have no meeting point, yield p1 rather than an
// unset point.
CDPoint MeetLines(const CDPoint& p1, const CDPoint& d1, const CDPoint& p2, const CDPoint& d2)
{
  CDPoint out = p1;
  GetXyMatchLineAndLine(p1, d1, p2, d2, &out);
  return out;
}

// Finds the centres and tangent points of the two rounded corners on an upper flange's inner face,
// a line through the reference point rising towards the tip for a positive slope. With slope 0,
// reference height 90, web face 5, tip 50, r1 = 10 and r2 = 5, the toe centre is (45, 95) with
// tangent points (45, 90) and (50, 95). The root centre is (15, 80) with tangent points (15, 90)
// and (5, 80).
CSlopedFlange BuildSlopedFlange(const CDPoint& reference, double slopeDeg, double xWeb, double xTip,
                                double r1, double r2)
{
  const double a = slopeDeg * kRadiansPerDegree;
  const CDPoint u(std::cos(a), std::sin(a));
  const CDPoint n(-std::sin(a), std::cos(a)); // into the flange
  const CDPoint up(0.0, 1.0);
  CSlopedFlange f;
  // The toe circle lies inside the flange, touching both the tip edge and the sloped face. Its
  // centre is therefore where the lines offset by r2 from each of them meet.
  f.toeCentre = MeetLines(CDPoint(xTip - r2, reference.y), up, reference + n * r2, u);
  f.toeEdge = CDPoint(xTip, f.toeCentre.y);
  // The direction is −n, straight from the centre back to the face, which gives the foot of the
  // perpendicular and so the tangent point.
  f.toeFace = MeetLines(reference, u, f.toeCentre, CDPoint(std::sin(a), -std::cos(a)));
  // The root circle lies outside the steel, hence the offset by −n · r1, below the face, and by
  // +r1 away from the web.
  f.rootCentre = MeetLines(CDPoint(xWeb + r1, 0.0), up, reference - n * r1, u);
  f.rootFace = MeetLines(reference, u, f.rootCentre, n);
  f.rootWeb = CDPoint(xWeb, f.rootCentre.y);
  return f;
}

CDPoint MirrorY(const CDPoint& p)
{
  return CDPoint(p.x, -p.y);
}

CDPoint MirrorX(const CDPoint& p)
{
  return CDPoint(-p.x, p.y);
}

void ArcByTangents(CSkedraBase& dom, const CDPoint& centre, double r, const CDPoint& from, const CDPoint& to)
{
  const double start = (from - centre).GetAngleInDegrees();
  // Subtracting two angles can miss the wanted sweep by a full turn, as 0 − 270 = −270 does for a
  // quarter turn, so the difference is normalised. The order of from and to matters: callers pass
  // them counterclockwise.
  const double sweep = GetNormalizeAngle((to - centre).GetAngleInDegrees() - start, FALSE);
  dom.Arc(centre, r, start, sweep);
}

// Draws the section about its centre with the web along y. For H = 300, web 10, flange 15 and r =
// 18, a = 5, f = 135 and e = 117. The straight lines stop where the root arcs begin, so edges and
// arcs must keep using the same a, e, f and r.
void DrawHOutline(CSkedraBase& dom, double H, double B, double t1, double t2, double r)
{
  const double a = t1 / 2.0;
  const double f = H / 2.0 - t2; // inner face of the flanges
  const double h = H / 2.0;
  const double b = B / 2.0;
  const double e = f - r; // half the straight part of the web
  // clang-format off
  const CDPoint edges[][2] = {
    {{0, h}, {b, h}},           {{b, h}, {b, f}},          {{b, f}, {a + r, f}},
    {{a, e}, {a, -e}},          {{a + r, -f}, {b, -f}},    {{b, -f}, {b, -h}},
    {{b, -h}, {-b, -h}},        {{-b, -h}, {-b, -f}},      {{-b, -f}, {-a - r, -f}},
    {{-a, -e}, {-a, e}},        {{-a - r, f}, {-b, f}},    {{-b, f}, {-b, h}},
    {{-b, h}, {0, h}},
  };
  // clang-format on
  for (const auto& s : edges)
    dom.LineTo(s[0], s[1], -1);
  // This arc runs from (a + r, f) on the flange face to (a, e) on the web. The other three join
  // the matching line ends in their own corners; the one with the negative sweep runs clockwise
  // from the web.
  dom.Arc(a + r, e, r, 90.0, 90.0);
  dom.Arc(a + r, -e, r, 180.0, 90.0);
  dom.Arc(-a - r, -e, r, 0.0, -90.0);
  dom.Arc(-a - r, e, r, 0.0, 90.0);
}

// The origin is the centre of the section, so the web face is at t1 / 2 and the tip at B / 2. Only
// the upper right flange is computed; the others are reflections of it.
CSlopedFlange IUpperFlange(double H, double B, double t1, double t2, double r1, double r2)
{
  return BuildSlopedFlange(CDPoint((B - t1) / 4.0, H / 2.0 - t2), kISlopeDeg, t1 / 2.0, B / 2.0, r1, r2);
}

// Here x = 0 is the back of the web, so the inner web face is at t1 and the tip at B. The
// reference lies midway between them: B = 90 and t1 = 9 give x = 49.5.
CSlopedFlange ChannelUpperFlange(double H, double B, double t1, double t2, double r1, double r2)
{
  return BuildSlopedFlange(CDPoint((B - t1) / 2.0 + t1, H / 2.0 - t2), kChannelSlopeDeg, t1, B, r1, r2);
}

namespace
{

// The toe and root arcs of the upper flange, then the root and toe arcs of the lower one (its mirror
// image in y, whose arcs run from the web and the edge).
void DrawFlangePairArcs(CSkedraBase& dom, const CSlopedFlange& u, double r1, double r2)
{
  ArcByTangents(dom, u.toeCentre, r2, u.toeFace, u.toeEdge);
  ArcByTangents(dom, u.rootCentre, r1, u.rootFace, u.rootWeb);
  // A reflection reverses the sense of an arc, so from and to are exchanged for the lower flange
  // to keep the sweep counterclockwise.
  ArcByTangents(dom, MirrorY(u.rootCentre), r1, MirrorY(u.rootWeb), MirrorY(u.rootFace));
  ArcByTangents(dom, MirrorY(u.toeCentre), r2, MirrorY(u.toeEdge), MirrorY(u.toeFace));
}

} // namespace

void DrawIOutline(CSkedraBase& dom, double H, double B, double t1, double t2, double r1, double r2)
{
  const CSlopedFlange u = IUpperFlange(H, B, t1, t2, r1, r2);
  DrawFlangePairArcs(dom, u, r1, r2);
  // The left half, mirrored in x.
  const auto L = [](const CDPoint& p) { return MirrorX(p); };
  // Two reflections restore the original sense, so the lower left arcs keep the order of the upper
  // right ones, while the arcs reflected once through L exchange their ends.
  const auto LL = [](const CDPoint& p) { return MirrorX(MirrorY(p)); };
  ArcByTangents(dom, L(u.toeCentre), r2, L(u.toeEdge), L(u.toeFace));
  ArcByTangents(dom, L(u.rootCentre), r1, L(u.rootWeb), L(u.rootFace));
  ArcByTangents(dom, LL(u.rootCentre), r1, LL(u.rootFace), LL(u.rootWeb));
  ArcByTangents(dom, LL(u.toeCentre), r2, LL(u.toeFace), LL(u.toeEdge));
  const double h = H / 2.0;
  const double b = B / 2.0;
  // clang-format off
  const CDPoint edges[][2] = {
    {{0, h}, {b, h}},                        {{b, h}, u.toeEdge},
    {u.toeFace, u.rootFace},                 {u.rootWeb, MirrorY(u.rootWeb)},
    {MirrorY(u.rootFace), MirrorY(u.toeFace)}, {MirrorY(u.toeEdge), {b, -h}},
    {{b, -h}, {-b, -h}},                     {{-b, -h}, LL(u.toeEdge)},
    {LL(u.toeFace), LL(u.rootFace)},         {LL(u.rootWeb), L(u.rootWeb)},
    {L(u.rootFace), L(u.toeFace)},           {L(u.toeEdge), {-b, h}},
    {{-b, h}, {0, h}},
  };
  // clang-format on
  for (const auto& s : edges)
    dom.LineTo(s[0], s[1], -1);
}

void DrawChannelOutline(CSkedraBase& dom, double H, double B, double t1, double t2, double r1, double r2)
{
  // The lower flange comes from reflecting these points in y, which works because the origin lies
  // at mid-height. The figure spans x from 0 to B, so a caller placing it works from the back of
  // the web, not from the middle of the width.
  const CSlopedFlange u = ChannelUpperFlange(H, B, t1, t2, r1, r2);
  DrawFlangePairArcs(dom, u, r1, r2);
  const double h = H / 2.0;
  // clang-format off
  const CDPoint edges[][2] = {
    {{0, h}, {0, -h}},                          {{0, h}, {B, h}},
    {{B, h}, u.toeEdge},                        {u.toeFace, u.rootFace},
    {u.rootWeb, MirrorY(u.rootWeb)},            {MirrorY(u.rootFace), MirrorY(u.toeFace)},
    {MirrorY(u.toeEdge), {B, -h}},              {{B, -h}, {0, -h}},
  };
  // clang-format on
  for (const auto& s : edges)
    dom.LineTo(s[0], s[1], -1);
}

// The legs run along +x (B) and +y (A) from the heel, which is added to each coordinate, so the
// figure is placed but never turned.
void DrawAngleOutline(CSkedraBase& dom, const CDPoint& heel, double A, double B, double t, double r1,
                      double r2)
{
  const double x = heel.x;
  const double y = heel.y;
  dom.LineTo(CDPoint(x, y), CDPoint(x + B, y), -1);
  dom.LineTo(CDPoint(x, y), CDPoint(x, y + A), -1);
  // Each leg end stops r2 short of its inner corner to leave room for the toe arc. This assumes r2
  // is no larger than t; otherwise the line would run back past the heel's side.
  dom.LineTo(CDPoint(x, y + A), CDPoint(x + t - r2, y + A), -1);
  dom.LineTo(CDPoint(x + B, y), CDPoint(x + B, y + t - r2), -1);
  dom.LineTo(CDPoint(x + t + r1, y + t), CDPoint(x + B - r2, y + t), -1);
  dom.LineTo(CDPoint(x + t, y + t + r1), CDPoint(x + t, y + A - r2), -1);
  // With the heel at (0, 0), B = 100, t = 10 and r2 = 7, the centre is (93, 3) and the arc runs
  // from (100, 3) to (93, 10), the ends of the two lines it joins. The root arc below turns the
  // other way round the corner, from the upright leg to the flat one.
  dom.Arc(x + B - r2, y + t - r2, r2, 0.0, 90.0);
  dom.Arc(x + t + r1, y + t + r1, r1, 180.0, 90.0);
  dom.Arc(x + t - r2, y + A - r2, r2, 0.0, 90.0);
}

} // namespace KsarDraw
