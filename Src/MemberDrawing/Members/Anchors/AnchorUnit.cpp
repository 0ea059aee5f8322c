// CKsarDrawDBData: the anchor's load-bearing unit and the P.C cone, two small figures placed along an
// anchor axis in a local frame (a along the direction d, b along d turned a quarter turn).
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"

#include "Skedra/Skedra.h"

using namespace KsarDraw;

namespace
{

// The local frame of the two figures. d is used as given: a longer vector stretches the figure, and a
// zero one collapses it onto the origin.
struct SAxisFrame
{
  CDPoint o, d, n;
  CDPoint At(double a, double b) const { return o + d * a + n * b; }
};

// One line from (a1, b1) to (a2, b2), and with bPair its twin at −b1, −b2 after it.
void Line(CSkedra& c, const SAxisFrame& f, double a1, double b1, double a2, double b2, bool bPair = false)
{
  c.LineTo(f.At(a1, b1), f.At(a2, b2), -1);
  if (bPair)
    c.LineTo(f.At(a1, -b1), f.At(a2, -b2), -1);
}

// The unit's sizes (mm): a tube flaring from 26 to 30 wide, a plate 100 wide and 16.345 thick, eight
// ribs of 27.23 on a base length of 8.715, and a nose 70 wide whose apex stands at 0.9 of the way from
// the body's end to the nominal length 350.
constexpr double kTubeEnd = 38.5;
constexpr double kPlateBack = 54.845;
constexpr double kRibLength = 27.23;
constexpr int kRibCount = 8;
constexpr double kRibBase = 8.715;
constexpr double kRibOuter = 25.0;
constexpr double kRibInner = 20.5;
constexpr double kNominalLength = 350.0;

} // namespace

void CKsarDrawDBData::DrawAnchorNaeha(CSkedra* pDom, CDPoint O, CDPoint d)
{
  // No environment of its own: the unit takes the look the caller's canvas has now.
  CSkedra c = MakeChild(m_pDBDrawStd, pDom, kNoEnv);
  const SAxisFrame f{O, d, d.GetRotateCCW90()};

  Line(c, f, 0.0, 13.0, 0.0, -13.0);
  Line(c, f, 0.0, 13.0, kTubeEnd, 15.0, true);

  Line(c, f, kTubeEnd, 50.0, kTubeEnd, -50.0);
  Line(c, f, kTubeEnd, 50.0, kPlateBack, 50.0, true);
  Line(c, f, kPlateBack, 50.0, kPlateBack, -50.0);

  const double crest = kRibBase * 3.0 / 8.0;
  const double flank = kRibBase / 8.0;
  const double grooveStart = crest + flank;
  const double grooveEnd = kRibLength - crest - flank;
  for (int k = 0; k < kRibCount; ++k)
  {
    const double x0 = kPlateBack + kRibLength * k;
    Line(c, f, x0, kRibOuter, x0 + crest, kRibOuter, true);
    Line(c, f, x0 + crest, kRibOuter, x0 + grooveStart, kRibInner, true);
    Line(c, f, x0 + grooveStart, kRibInner, x0 + grooveStart, -kRibInner);
    Line(c, f, x0 + grooveStart, kRibInner, x0 + grooveEnd, kRibInner, true);
    Line(c, f, x0 + grooveEnd, kRibInner, x0 + grooveEnd, -kRibInner);
    Line(c, f, x0 + grooveEnd, kRibInner, x0 + grooveEnd + flank, kRibOuter, true);
    Line(c, f, x0 + grooveEnd + flank, kRibOuter, x0 + kRibLength, kRibOuter, true);
  }

  const double xe = kPlateBack + kRibCount * kRibLength;
  Line(c, f, xe, 35.0, xe, -35.0);
  c.Arc(f.At(xe, -35.0), f.At(xe + 0.9 * (kNominalLength - xe), 0.0), f.At(xe, 35.0));
  Merge(pDom, c);
}

void CKsarDrawDBData::DrawAnchorPcCone(CSkedra* pDom, CDPoint O, CDPoint d, double S)
{
  CSkedra c = MakeChild(m_pDBDrawStd, pDom, 38);
  const SAxisFrame f{O, d, d.GetRotateCCW90()};

  // Bearing plate.
  Line(c, f, 0.0, 0.5 * S, -0.075 * S, 0.5 * S, true);
  Line(c, f, 0.0, 0.5 * S, 0.0, -0.5 * S);
  Line(c, f, -0.075 * S, 0.5 * S, -0.075 * S, -0.5 * S);
  // Block behind the plate, open towards it.
  Line(c, f, -0.075 * S, 0.366 * S, -0.266 * S, 0.366 * S, true);
  Line(c, f, -0.266 * S, 0.366 * S, -0.266 * S, -0.366 * S);
  // Cone narrowing from the plate's width.
  Line(c, f, -0.075 * S, 0.5 * S, -0.391 * S, 0.366 * S, true);
  Line(c, f, -0.391 * S, 0.366 * S, -0.391 * S, -0.366 * S);
  // Sleeve.
  Line(c, f, -0.075 * S, 0.32485 * S, -0.5627 * S, 0.32485 * S, true);
  Line(c, f, -0.5627 * S, 0.32485 * S, -0.5627 * S, -0.32485 * S);
  // The two strips in front of the plate, open towards it: the +n one, then the −n one.
  for (const double sign : {1.0, -1.0})
  {
    Line(c, f, 0.0, sign * 0.32485 * S, 0.311 * S, sign * 0.32485 * S);
    Line(c, f, 0.0, sign * 0.36245 * S, 0.311 * S, sign * 0.36245 * S);
    Line(c, f, 0.311 * S, sign * 0.32485 * S, 0.311 * S, sign * 0.36245 * S);
  }
  Merge(pDom, c);
}
