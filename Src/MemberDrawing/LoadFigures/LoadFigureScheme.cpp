// The symbols, the deck cross-section and the wheel placement shared by the deck load figures.
#include "LoadFigures/LoadFigureScheme.h"

#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace KsarDraw::LoadScheme
{

namespace
{

constexpr double kHead = 200.0;
// Half the width of the head's base, which makes the head as wide as it is long.
constexpr double kHalfHead = 100.0;
// A side of a wheel table never places more wheels than this, whatever its limit.
constexpr int kMaxWheelsPerSide = 1000;

void Rectangle(CSkedra& c, double x1, double y1, double x2, double y2)
{
  c.LineTo(x1, y1, x2, y1);
  c.LineTo(x2, y1, x2, y2);
  c.LineTo(x2, y2, x1, y2);
  c.LineTo(x1, y2, x1, y1);
}

} // namespace

// NaN fails the finite test, so callers may divide by an accepted value.
bool IsDrawable(double value)
{
  return std::isfinite(value) && value > 0.0;
}

void ArrowHead(CSkedra& c, const CDPoint& tip, const CDPoint& u, double dLength, double dHalfWidth)
{
  const CDPoint base = tip + u * dLength;
  // u turned by 90° counter-clockwise. With u = (0, 1) n is (−1, 0), so a 200 by 200 head at (x,
  // 0) has its corners at (x − 100, 200) and (x + 100, 200). u must have length 1, or the head is
  // scaled with it.
  const CDPoint n(-u.y, u.x);
  // For an arrow pointing down (u up), n points left: the left corner first.
  const CDPoint left = base + n * dHalfWidth;
  const CDPoint right = base - n * dHalfWidth;
  c.LineTo(tip, left);
  c.LineTo(tip, right);
  c.LineTo(left, right);
}

void LoadArrow(CSkedra& c, double x, double y0, double dShaft)
{
  // The shaft runs through the head to the tip, so dShaft is the height of the whole arrow.
  c.LineTo(x, y0, x, y0 + dShaft);
  ArrowHead(c, CDPoint(x, y0), CDPoint(0, 1), kHead, kHalfHead);
}

void PinSupport(CSkedra& c, double x, double dLeg)
{
  // Drop and half-width of a leg at 45°: a leg of 300 gives about 212.
  const double d = dLeg * std::cos(M_PI / 4.0);
  c.LineTo(x, 0, x + d, -d);
  c.LineTo(x, 0, x - d, -d);
  c.LineTo(x + d, -d, x - d, -d);
}

void RollerSupport(CSkedra& c, double x, double r)
{
  c.Circle(x, -r, r);
}

void SimpleBeam(CSkedra& c)
{
  c.LineTo(0, 0, kMemberLength, 0);
  PinSupport(c, 0, 300);
  RollerSupport(c, kMemberLength, 150);
}

void UniformLoad(CSkedra& c)
{
  c.LineTo(0, 500, kMemberLength, 500);
  for (int i = 0; i <= 4; ++i)
  {
    const double x = i * kMemberLength / 4.0;
    // The shaft stops at the base of the head, whose tip touches the beam at y = 0.
    c.LineTo(x, 500, x, kHead);
    ArrowHead(c, CDPoint(x, 0), CDPoint(0, 1), kHead, kHalfHead);
  }
}

// The head is an equilateral triangle of side 300 whose direction is fixed: it points towards −x
// whatever b is, so b has to lie to the right of a at the same height for the shaft to fit. Head
// and shaft are drawn as outlines.
void MovingLoadArrow(CSkedra& c, const CDPoint& a, const CDPoint& b)
{
  const double side = 300.0;
  const CDPoint c1 = a + CDPoint(std::cos(M_PI / 6.0), std::sin(M_PI / 6.0)) * side;
  const CDPoint c2 = a + CDPoint(std::cos(-M_PI / 6.0), std::sin(-M_PI / 6.0)) * side;
  c.LineTo(a, c1);
  c.LineTo(c1, c2);
  c.LineTo(c2, a);
  CDPoint ends[2];
  const double offsets[2] = {200.0 / 3.0, -200.0 / 3.0};
  for (int i = 0; i < 2; ++i)
  {
    CDPoint p = a, q = b;
    GetXyOffsetSegment(p, q, offsets[i]);
    CDPoint start = p;
    // Each shaft edge is cut at the head's base c1–c2, about 260 right of the apex, so that no
    // line runs inside the head. The edges are 133.3 apart.
    GetXyMatchSegAndSeg(p, q, c1, c2, &start, 0.001);
    c.LineTo(start, q);
    ends[i] = q;
  }
  c.LineTo(ends[0], ends[1]);
  c.TextOut(a + CDPoint(1000, 200), "이동하중");
}

void MemberLeader(CSkedra& c, double xFace, double xKnee, double y, const CString& text)
{
  // Code 4 rises along −x, so a negative rise runs right from the face.
  c.GiSiArrow(xFace, y, -(xKnee - xFace), c.Always(15), 4, text);
}

// Girders stand below y = 0 and the plates above it up to 300, the height at which WheelArrow sets
// its tips. nLeader and nTextPlate count from 0; an index outside the drawn range leaves out that
// text.
void DeckSection(CSkedra& c, int nGirders, int nLeader, int nTextPlate)
{
  for (int j = 0; j < nGirders; ++j)
  {
    const double x = j * kGirderPitch;
    Rectangle(c, x - 150, 0, x + 150, -30);
    Rectangle(c, x - 150, -1030, x + 150, -1060);
    Rectangle(c, x - 15, -30, x + 15, -1060);
    if (j == nLeader)
      MemberLeader(c, x + 15, x + 150 + c.Always(10), -530, "주형보");
  }
  for (int j = 0; j + 1 < nGirders; ++j)
  {
    const double xi = j * kGirderPitch;
    Rectangle(c, xi + 30, 0, xi + kGirderPitch - 60, 300);
    CDPoint p(xi + 30, 300), q(xi + kGirderPitch - 60, 300);
    for (int k = 0; k < 5; ++k)
    {
      // p and q are changed in place, so each pass shifts the previous line by another 60; five
      // passes add up to the plate's height of 300.
      GetXyOffsetSegment(p, q, 60.0);
      c.LineTo(p, q);
    }
    if (j == nTextPlate)
      c.TextOut(xi + 30 + kGirderPitch / 3.0, -300, "복공판");
  }
}

void ChainStart(CSkedra& dim, const char* side, double x, double y)
{
  dim.SetDirection(side);
  dim.DimMoveTo(x, y, 0, CString(), 0, 1, 0);
}

void GirderSpacingChain(CSkedra& dim, int nSteps, double dSpacingMm)
{
  ChainStart(dim, "BOTTOM", 0, -1000.0 / 3.0);
  const CString text = Fixed3(dSpacingMm * kMPerMm);
  // Each step has the fixed drawn pitch; only the text follows the real spacing, so 1500 mm is
  // drawn 2000 wide and reads "1.500".
  for (int i = 0; i < nSteps; ++i)
    dim.DimLineTo(kGirderPitch, 0, text, 1);
}

// The centre wheel is not part of the result; the caller adds it. With xc = 2000, nSign = −1, a
// spacing and limit of 2500 mm (s = 0.8) and gaps of 1200 and 1800, the first wheel stands at 2000
// − 960 = 1040, and the second, at 3000 mm, ends the loop.
std::vector<SWheel> PlaceSide(double xc, int nSign, double s, const SWheelSide& side, double dLimit,
                              bool bInclusive)
{
  std::vector<SWheel> wheels;
  double d = 0.0;
  for (int k = 0; k < kMaxWheelsPerSide; ++k)
  {
    d += side.gaps[k % 6];
    // The two tests differ only for a wheel exactly at the limit: it is kept when bInclusive is
    // true and dropped otherwise.
    if (bInclusive ? d > dLimit : d >= dLimit)
      break;
    wheels.push_back({xc + nSign * d * s, side.labels[k % 6]});
  }
  return wheels;
}

void WheelArrow(CSkedra& c, const SWheel& wheel, double dShaft)
{
  LoadArrow(c, wheel.x, 300, dShaft);
  // The label height is the same for all shafts and clears the longest one used, 1000, which ends
  // at 1300.
  c.TextOut(wheel.x, 1400, wheel.strLabel);
}

double WheelShaft(const CString& strLabel)
{
  if (strLabel == "P24r")
    return 1000;
  if (strLabel == "P18r")
    return 600;
  // Every label not matched above, front wheels included, also ends up here.
  return 400;
}

void WheelChain(CSkedra& dim, std::vector<SWheel> wheels, double y, double s)
{
  if (wheels.empty())
    return;
  // The list was passed by value, so sorting leaves the caller's order untouched.
  std::sort(wheels.begin(), wheels.end(), [](const SWheel& a, const SWheel& b) { return a.x < b.x; });
  ChainStart(dim, "TOP", wheels.front().x, y);
  for (std::size_t i = 1; i < wheels.size(); ++i)
  {
    const double d = wheels[i].x - wheels[i - 1].x;
    dim.DimLineTo(d, 0, Fixed3(d / s * kMPerMm), 1);
  }
}

// The result can be shorter than wheels, because a wheel more than one pitch from xc is skipped;
// match entries by their base.x, not by index. The ordinate shrinks linearly from 500 at xc: a
// wheel 1200 away gets 500 · 800 / 2000 = 200.
std::vector<SOrdinate> InfluenceTriangle(CSkedra& c, double xc, double y0, const std::vector<SWheel>& wheels)
{
  const CDPoint left(xc - kGirderPitch, y0), right(xc + kGirderPitch, y0), apex(xc, y0 - 500);
  c.LineTo(left, right);
  c.LineTo(left, apex);
  c.LineTo(apex, right);
  std::vector<SOrdinate> ordinates;
  for (const SWheel& wheel : wheels)
  {
    const CDPoint at(wheel.x, y0);
    const CDPoint up(0, 1);
    SOrdinate o{at, at};
    if (!GetXyMatchSegAndLine(left, right, at, up, &o.base))
      continue;
    // The right slope is tried only if the left one is missed, so a wheel at the apex still gets a
    // single ordinate.
    if (!GetXyMatchSegAndLine(left, apex, at, up, &o.slope) &&
        !GetXyMatchSegAndLine(apex, right, at, up, &o.slope))
      continue;
    c.LineTo(o.base, o.slope);
    ordinates.push_back(o);
  }
  return ordinates;
}

CString Fixed3(double value)
{
  CString text;
  text.Format("%.3f", value);
  return text;
}

} // namespace KsarDraw::LoadScheme
