// CKsarDrawDBData: the anchor's load-bearing unit at full size for the anchor detail sheet: the nose,
// the first plate, the ribbed tube of eight units, the second plate open on its far side, the flared
// transition and the neck with its half-round bore bottom. A fixed outline in millimetres, symmetric
// about y = 0, with no text and no dimension, on the anchor's layer.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Units/AngleUnits.h"

#include "Skedra/Skedra.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

constexpr double kNoseHalf = 65.0; // the nose's free end
constexpr double kNoseBase = 75.0; // the nose where it meets the first plate
constexpr double kNoseLength = 192.5;
constexpr double kPlate = 81.725; // plate thickness, also the neck's unit
constexpr double kPlateHalf = 250.0;
constexpr int kUnitCount = 8;
constexpr double kUnitLength = 136.15;
constexpr double kCollar = 43.575; // split into halves at the two ends of a unit
constexpr double kCore = 92.575;
constexpr double kCollarHalf = 125.0;
constexpr double kCoreHalf = 102.5;
constexpr double kFlareRadius = 272.4139425;
constexpr double kFlareCentreAngle = 25.0; // from the plate corner to the arc's centre
constexpr double kFlareMidAngle = -124.0;  // from the centre to the point on the arc
constexpr double kFlareEndAngle = -93.0;   // from the centre to the arc's end
constexpr double kNeckLength = 2.5;        // × the plate thickness
constexpr double kNeckReturn = 2.1667;     // × the plate thickness (as drawn, not 13/6)

CDPoint Polar(const CDPoint& c, double r, double degrees)
{
  const double a = degrees * kRadiansPerDegree;
  return CDPoint(c.x + r * std::cos(a), c.y + r * std::sin(a));
}

// A line with the upper signs, then its mirror image about y = 0.
void Pair(CSkedra& c, double x1, double y1, double x2, double y2)
{
  c.LineTo(x1, y1, x2, y2, -1);
  c.LineTo(x1, -y1, x2, -y2, -1);
}

} // namespace

void CKsarDrawDBData::DrawSangseAnchorNaeha(CSkedra* pDom)
{
  CSkedra c = MakeChild(m_pDBDrawStd, pDom, kEnvAnchor);

  c.LineTo(0.0, kNoseHalf, 0.0, -kNoseHalf, -1);
  Pair(c, 0.0, kNoseHalf, kNoseLength, kNoseBase);

  const double plateBack = kNoseLength + kPlate;
  c.LineTo(kNoseLength, kPlateHalf, kNoseLength, -kPlateHalf, -1);
  Pair(c, kNoseLength, kPlateHalf, plateBack, kPlateHalf);
  c.LineTo(plateBack, kPlateHalf, plateBack, -kPlateHalf, -1);

  const double flat = 3.0 * kCollar / 8.0;
  const double chamfer = kCollar / 8.0;
  for (int k = 0; k < kUnitCount; ++k)
  {
    const double x0 = plateBack + kUnitLength * k;
    const double xa = x0 + kCollar / 2.0;
    const double x1 = xa + kCore;
    Pair(c, x0, kCollarHalf, x0 + flat, kCollarHalf);
    Pair(c, x0 + flat, kCollarHalf, xa, kCoreHalf);
    c.LineTo(xa, kCoreHalf, xa, -kCoreHalf, -1);
    Pair(c, xa, kCoreHalf, x1, kCoreHalf);
    c.LineTo(x1, kCoreHalf, x1, -kCoreHalf, -1);
    Pair(c, x1, kCoreHalf, x1 + chamfer, kCollarHalf);
    Pair(c, x1 + chamfer, kCollarHalf, x0 + kUnitLength, kCollarHalf);
  }

  const double tubeEnd = plateBack + kUnitCount * kUnitLength;
  const double secondBack = tubeEnd + kPlate;
  c.LineTo(tubeEnd, kPlateHalf, tubeEnd, -kPlateHalf, -1);
  Pair(c, tubeEnd, kPlateHalf, secondBack, kPlateHalf);

  // The flare: the upper arc from the plate corner, then its mirror image.
  const CDPoint P(secondBack, kPlateHalf);
  const CDPoint C = Polar(P, kFlareRadius, kFlareCentreAngle);
  const CDPoint mid = Polar(C, kFlareRadius, kFlareMidAngle);
  const CDPoint end = Polar(C, kFlareRadius, kFlareEndAngle);
  c.Arc(P, mid, end);
  c.Arc(CDPoint(P.x, -P.y), CDPoint(mid.x, -mid.y), CDPoint(end.x, -end.y));

  // The neck: the upper three lines, then the lower three.
  const double xNeck = end.x + kNeckLength * kPlate;
  const double yBore = end.y - kPlate / 3.0;
  const double xBore = xNeck - kNeckReturn * kPlate;
  for (const double sign : {1.0, -1.0})
  {
    c.LineTo(end.x, sign * end.y, xNeck, sign * end.y, -1);
    c.LineTo(xNeck, sign * end.y, xNeck, sign * yBore, -1);
    c.LineTo(xNeck, sign * yBore, xBore, sign * yBore, -1);
  }
  // The bore bottom: a half circle on the two bore-line ends, bulging towards the nose.
  c.Arc(CDPoint(xBore, yBore), CDPoint(xBore - yBore, 0.0), CDPoint(xBore, -yBore));
  Merge(pDom, c);
}
