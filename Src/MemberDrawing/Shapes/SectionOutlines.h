// The true outlines of the rolled sections, shared by the catalogue figures, the member figures and
// the rolled-member shapes: straight edges and fillets in a local frame, in drawing order. The
// sloped-flange construction of the I section and the channel puts every fillet tangent to its two
// faces. Every size may be 0: the outline then collapses onto its origin.
#pragma once

#include "Values/DPoint.h"

class CSkedraBase;

namespace KsarDraw
{

// The fillets and tangent points of one flange with a sloped inner face, the upper one (the lower is
// its mirror image in y). Face: the line through the reference point at the slope; toe edge at x =
// xTip, web face at x = xWeb.
struct CSlopedFlange
{
  CDPoint toeCentre, toeEdge, toeFace;   // toe fillet (radius r2): centre, tangent on the edge and the face
  CDPoint rootCentre, rootFace, rootWeb; // root fillet (radius r1): centre, tangent on the face and the web
};
CSlopedFlange BuildSlopedFlange(const CDPoint& reference, double slopeDeg, double xWeb, double xTip,
                                double r1, double r2);
// The meeting of the line through p1 along d1 with the line through p2 along d2; p1 when they do not
// meet (a collapsed section).
CDPoint MeetLines(const CDPoint& p1, const CDPoint& d1, const CDPoint& p2, const CDPoint& d2);
// The point mirrored in y (the lower flange) or in x (the left half).
CDPoint MirrorY(const CDPoint& p);
CDPoint MirrorX(const CDPoint& p);
// The short counter-clockwise arc about the centre from the first tangent point to the second.
void ArcByTangents(CSkedraBase& dom, const CDPoint& centre, double r, const CDPoint& from, const CDPoint& to);

// H section about its centre, web along y: 13 edges, then the four root fillets.
void DrawHOutline(CSkedraBase& dom, double H, double B, double t1, double t2, double r);
// I section about its centre, inner flange faces sloped 8°: the eight fillets, then 13 edges.
void DrawIOutline(CSkedraBase& dom, double H, double B, double t1, double t2, double r1, double r2);
// Channel with the middle of its back at the origin, flanges towards +x, inner faces sloped 5°: the
// four fillets, then 8 edges.
void DrawChannelOutline(CSkedraBase& dom, double H, double B, double t1, double t2, double r1, double r2);
// Angle with its heel at the point, leg B along +x and leg A along +y: 6 edges, then the toe, root and
// toe arcs.
void DrawAngleOutline(CSkedraBase& dom, const CDPoint& heel, double A, double B, double t, double r1,
                      double r2);

// The construction points of the channel (the catalogue figure's leaders start from them).
CSlopedFlange ChannelUpperFlange(double H, double B, double t1, double t2, double r1, double r2);
// The construction points of the I section's upper right flange.
CSlopedFlange IUpperFlange(double H, double B, double t1, double t2, double r1, double r2);

// The slopes of the inner flange faces (degrees).
inline constexpr double kISlopeDeg = 8.0;
inline constexpr double kChannelSlopeDeg = 5.0;

} // namespace KsarDraw
