// CKsarDrawGen: the load figures of a deck middle pile.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "LoadFigures/LoadFigureScheme.h"
#include "Units/LengthUnits.h"

#include <cmath>

using namespace KsarDraw;
using namespace KsarDraw::LoadScheme;

namespace
{

// The wheels left and right of the centre wheel across the deck at the pile's girder.
constexpr SWheelSide kPileLeft = {{1200, 1800, 1200, 1800, 1200, 1800},
                                  {"P18r", "P18r", "P13.5r", "P13.5r", "P24r", "P24r"}};
constexpr SWheelSide kPileRight = {{1800, 1800, 1800, 1200, 1800, 1200},
                                   {"P24r", "P18r", "P18r", "P13.5r", "P13.5r", "P24r"}};
// The axles along the deck from a rear wheel.
constexpr SWheelSide kPileAxles = {
    {2800, 4200, 2800, 4200, 2800, 4200},
    {"Pf(전륜하중)", "Pr(후륜하중)", "Pf(전륜하중)", "Pr(후륜하중)", "Pf(전륜하중)", "Pr(후륜하중)"}};

const double kCos45 = std::cos(M_PI / 4.0);

// A wheel on the girder at the scale k: the shaft from the girder up and a head of 200·k × 200·k.
void GirderWheel(CSkedra& c, double x, double dShaft, double k)
{
  c.LineTo(x, 0, x, dShaft);
  ArrowHead(c, CDPoint(x, 0), CDPoint(0, 1), 200 * k, 100 * k);
}

// One truck and the front axle of the next: positions (mm) and drawn shafts.
void OneTruck(CSkedra& c0, CSkedra& c1, double dLast, double k, std::vector<double>& xs)
{
  // Offsets back from the last axle, giving gaps of 4200, 4200 and 2800 mm. With dLast = 14000 the
  // axles stand at 2800, 7000, 11200 and 14000. A small dLast puts the first ones left of the
  // girder; they are still drawn, but GirderWheelChain leaves them out.
  const double offsets[4] = {-11200, -7000, -2800, 0};
  const char* labels[4] = {"Pf", "Pr", "Pr", "Pf"};
  for (int i = 0; i < 4; ++i)
  {
    const double x = k * (dLast + offsets[i]);
    const double shaft = (i == 0 || i == 3 ? 900 : 1500) * k;
    GirderWheel(c0, x, shaft, k);
    c1.TextOut(x, shaft + 200 * k, labels[i]);
    // Positions are appended from left to right, the order GirderWheelChain relies on.
    xs.push_back(x);
  }
}

// Four trucks side by side: eight wheels in pairs, each pair joined at its shaft tops.
void FourTrucks(CSkedra& c0, CSkedra& c1, double dLast, double k, std::vector<double>& xs)
{
  const double gaps[7] = {1800, 1200, 1800, 1200, 1800, 1200, 1800};
  const double shafts[4] = {600, 1050, 1500, 1050};
  const char* labels[4] = {"P3", "P2", "P1", "P2"};
  // 10800 is the sum of the seven gaps, so the eighth wheel lands exactly on dLast.
  double mm = dLast - 10800;
  for (int pair = 0; pair < 4; ++pair)
  {
    const double x1 = k * mm;
    mm += gaps[2 * pair];
    const double x2 = k * mm;
    // The fourth pair is the last and has no gap after it; reading one would go past the end of
    // gaps.
    if (pair < 3)
      mm += gaps[2 * pair + 1];
    const double top = shafts[pair] * k;
    GirderWheel(c0, x1, top, k);
    GirderWheel(c0, x2, top, k);
    c0.LineTo(x1, top, x2, top);
    c1.TextOut((x1 + x2) / 2, top + 200 * k, labels[pair]);
    xs.push_back(x1);
    xs.push_back(x2);
  }
}

// The reaction at support xi: an upward arrow under it with a slanted stroke, its name and values.
void Reaction(CSkedra& c0, CSkedra& c1, int i, double xi, double dValue, LONG nMode, double k)
{
  // The tip lies 300·k below the girder, level with the bottom of the roller circles of radius
  // 150·k.
  const CDPoint tip(xi, -300 * k);
  c0.LineTo(tip, CDPoint(xi, -1800 * k));
  ArrowHead(c0, tip, CDPoint(0, -1), 300 * k, 100 * k);
  // Half the stroke's extent in x and y. The stroke is 600·k long at 45° and crosses the shaft at
  // its middle, −1050·k.
  const double d = 300 * k * kCos45;
  c0.LineTo(xi + d, -1050 * k + d, xi - d, -1050 * k - d);
  CString name;
  // i runs from 0 to 3 over the supports, which gives the names Ra to Rd.
  name.Format("R%c", 'a' + i);
  c1.TextOut(xi + 200, -1050 * k, name);
  CString text;
  text.Format("%sr = %.3f", name.GetString(), dValue);
  // The third support's text is set lower than its neighbours' by the height of the block: 200 for
  // one line here, 400 for the two lines of the other mode.
  if (nMode == 0)
    c1.TextOut(xi, -1800 * k - (i == 2 ? 300 : 100), text);
  else
  {
    const double y = -1800 * k - (i == 2 ? 500 : 100);
    c1.TextOut(xi, y, text);
    // The second line is a quarter of the first: a value of 12 prints "Rar = 12.000" and "Raf =
    // 3.000".
    text.Format("%sf = %.3f", name.GetString(), dValue * 0.25);
    c1.TextOut(xi, y - 200, text);
  }
}

// The chain over the wheels on the girder: from the girder's start to the first wheel on it, wheel
// to wheel, and to the girder's end when the last wheel stands before it.
void GirderWheelChain(CSkedra& c1, const std::vector<double>& xs, double k, bool bClose)
{
  ChainStart(c1, "TOP", 0, 1500 * k);
  double last = 0.0;
  bool bOnGirder = false;
  for (const double x : xs)
  {
    // A wheel exactly at the girder's start is passed over too, as it would add a step of length
    // zero.
    if (!bOnGirder && x <= 0)
      continue;
    // Leaving the loop here is right only because xs ascends: every later wheel is beyond the end
    // as well.
    if (bOnGirder && x > kMemberLength)
      break;
    bOnGirder = true;
    const double step = std::fabs(x - last);
    c1.DimLineTo(step, 0, Fixed3(step / k * kMPerMm), 1);
    last = x;
  }
  // The closing step starts at the last wheel dimensioned. With spans of 15000 mm in total and
  // dLast = 14000 it reads "1.000". If dLast is zero or negative no wheel was dimensioned, and
  // this one step covers the whole girder.
  if (bClose)
  {
    const double step = kMemberLength - last;
    c1.DimLineTo(step, 0, Fixed3(step / k * kMPerMm), 1);
  }
}

} // namespace

// Spans and dLast are in millimetres, dLast being measured from the girder's start. Mode 0 places
// one truck, mode 1 four side by side; any other mode leaves the bare girder on its four supports.
// The reactions are printed as passed in, not computed from the wheels. The array sizes are
// checked before any element is read.
void CKsarDrawGen::DrawBokgongMidPile_LiveLoad(CSkedra* pDom, const CDoubleArray& spans,
                                               const CDoubleArray& reactions, double dLast, LONG nMode)
{
  if (!pDom || spans.GetSize() < 3 || reactions.GetSize() < 4 || !std::isfinite(dLast))
    return;
  const double s0 = spans[0], s1 = spans[1], s2 = spans[2];
  if (!IsDrawable(s0) || !IsDrawable(s1) || !IsDrawable(s2))
    return;
  // Drawn units per millimetre, chosen so that the three spans fill the 5000 units. Supports,
  // arrows and wheel shafts are multiplied by k as well, so they shrink as the girder gets longer:
  // three spans of 5000 mm give k = 1/3 and pin legs of 100.
  const double k = kMemberLength / (s0 + s1 + s2);
  const double supports[4] = {0, k * s0, k * (s0 + s1), kMemberLength};
  CSkedra c0 = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra c1 = MakeChild(m_pDBDrawStd, pDom, 40);

  c0.LineTo(0, 0, kMemberLength, 0);
  PinSupport(c0, supports[0], 300 * k);
  RollerSupport(c0, supports[1], 150 * k);
  PinSupport(c0, supports[2], 300 * k);
  RollerSupport(c0, supports[3], 150 * k);

  if (nMode == 0 || nMode == 1)
  {
    std::vector<double> xs;
    if (nMode == 0)
      OneTruck(c0, c1, dLast, k, xs);
    else
      FourTrucks(c0, c1, dLast, k, xs);
    for (int i = 0; i < 4; ++i)
      Reaction(c0, c1, i, supports[i], reactions[i], nMode, k);
    // This must follow OneTruck or FourTrucks, which fill xs. The chain is closed only if the last
    // wheel stands before the girder's end.
    GirderWheelChain(c1, xs, k, dLast < s0 + s1 + s2);
    ChainStart(c1, "BOTTOM", 0, -750 * k);
    for (const double span : {s0, s1, s2})
      c1.DimLineTo(k * span, 0, Fixed3(span * kMPerMm), 1);
  }
  c0 << c1;
  Merge(pDom, c0);
}

// Both spacings are in millimetres and share the scale s, so the pile chain and the girder chain
// agree. Mode 0 draws six girders with the first pile under the third; the other modes draw five
// with it under the first. Wheels are placed for modes 0 and 1 only.
void CKsarDrawGen::DrawBokgongMidPile_MaxAxialLoad(CSkedra* pDom, double dGirderSpacing, double dPileSpacing,
                                                   LONG nMode)
{
  if (!pDom || !IsDrawable(dGirderSpacing) || !IsDrawable(dPileSpacing))
    return;
  const double s = kGirderPitch / dGirderSpacing;
  const bool bAcross = nMode == 0;
  const int nGirders = bAcross ? 6 : 5;
  CSkedra c0 = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra c1 = MakeChild(m_pDBDrawStd, pDom, 40);

  DeckSection(c0, nGirders, bAcross ? 1 : 0, 3);
  const double firstLabelled = bAcross ? 4000 : 0;
  const char* names[3] = {"G1", "G2", "G3"};
  for (int i = 0; i < 3; ++i)
    c0.TextOut(firstLabelled + i * kGirderPitch + 215, -860, names[i]);
  const double xLast = (nGirders - 1) * kGirderPitch;
  c0.LineTo(0, -1000, xLast, -1000);
  c0.LineTo(xLast, -1000, xLast, -1300);
  c0.LineTo(xLast, -1300, 0, -1300);
  c0.LineTo(0, -1300, 0, -1000);

  const double xp = bAcross ? 4000 : 0;
  // The second pile stands one pile spacing to the right: with girders at 2000 mm and piles at
  // 6000 mm, mode 0 draws them at 4000 and 10000.
  for (const double x : {xp, xp + s * dPileSpacing})
  {
    c0.LineTo(x - 15, -1500, x + 15, -1500);
    c0.LineTo(x + 15, -1500, x + 15, -2300);
    c0.LineTo(x + 15, -2300, x - 15, -2300);
    c0.LineTo(x - 15, -2300, x - 15, -1500);
    c0.LineTo(x, -1300, x - 100, -1500);
    c0.LineTo(x - 100, -1500, x + 100, -1500);
    c0.LineTo(x + 100, -1500, x, -1300);
  }
  MemberLeader(c0, xp + 15, xp + c0.Always(10), -1800, "중간파일");

  ChainStart(c1, "BOTTOM", xp, -1633.3333333333333);
  c1.DimLineTo(s * dPileSpacing, 0, Fixed3(dPileSpacing * kMPerMm), 1);
  ChainStart(c1, "BOTTOM", 0, -2500);
  for (int i = 0; i + 1 < nGirders; ++i)
    c1.DimLineTo(kGirderPitch, 0, Fixed3(dGirderSpacing * kMPerMm), 1);

  std::vector<SWheel> wheels;
  if (nMode == 0)
  {
    wheels.push_back({4000, "P24r"});
    // The limits are the distances from the pile's girder to the deck's ends, two spacings to the
    // left and three to the right. At a spacing of 2000 mm the left side gets wheels at 2800 and
    // 1000, the right side at 5800, 7600 and 9400.
    for (const SWheel& w : PlaceSide(4000, -1, s, kPileLeft, 2 * dGirderSpacing, true))
      wheels.push_back(w);
    for (const SWheel& w : PlaceSide(4000, 1, s, kPileRight, 3 * dGirderSpacing, true))
      wheels.push_back(w);
    for (const SWheel& w : wheels)
      WheelArrow(c0, w, WheelShaft(w.strLabel));
  }
  else if (nMode == 1)
  {
    wheels.push_back({0, "Pr(후륜하중)"});
    // Four spacings reach the last of the five girders. At 2000 mm the axles after the first stand
    // at 2800 and 7000; the next, at 9800, is past 8000.
    for (const SWheel& w : PlaceSide(0, 1, s, kPileAxles, 4 * dGirderSpacing, true))
      wheels.push_back(w);
    // A fixed shaft is used because WheelShaft tells only the rear-wheel labels of the side tables
    // apart and would return 400 for all of these.
    for (const SWheel& w : wheels)
      WheelArrow(c0, w, 1000);
  }
  // WheelChain sorts the wheels itself, so the left side may come outwards from the centre, and it
  // draws nothing for a mode without wheels.
  WheelChain(c1, wheels, 700, s);
  c0 << c1;
  Merge(pDom, c0);
}
