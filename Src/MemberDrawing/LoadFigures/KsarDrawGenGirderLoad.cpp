// CKsarDrawGen: the load figures of a deck main girder.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "LoadFigures/LoadFigureScheme.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

using namespace KsarDraw;
using namespace KsarDraw::LoadScheme;

namespace
{

// The wheels left and right of the centre wheel on one girder.
constexpr SWheelSide kLiveLeft = {{1200, 1800, 1200, 1800, 1800, 1800},
                                  {"P24r", "P18r", "P13.5r", "P24r", "P18r", "P13.5r"}};
constexpr SWheelSide kLiveRight = {{1800, 1800, 1800, 1200, 1800, 1200},
                                   {"P24r", "P18r", "P13.5r", "P24r", "P18r", "P13.5r"}};

// The two trucks along the girder: x, label, shaft.
struct STruckWheel
{
  // Drawn x on the trucks' own fixed scale of 3.5 mm per unit, so it does not follow the girder
  // length: 1200 units stand for 4.2 m and 800 for 2.8 m.
  double x;
  const char* label;
  double shaft;
};
// The gaps between these x values must match the step lengths in kTruckAxles, because DrawTrucks
// draws the arrows from one table and the chain from the other. Both end at 5600, which is also
// the length of the line under the trucks.
constexpr STruckWheel kTruckWheels[] = {{0, "Pf", 500},    {1200, "Pr", 1500}, {2400, "Pr", 1500},
                                        {3200, "Pf", 500}, {4400, "Pr", 1500}, {5600, "Pr", 1500}};
// The axle chain under them with its fixed texts.
constexpr std::pair<double, const char*> kTruckAxles[] = {
    {1200, "4.2"}, {1200, "4.2"}, {800, "2.8"}, {1200, "4.2"}, {1200, "4.2"}};

// Five lanes of two rear wheels at the beam's scale k, their lane chain on the dimension canvas.
void DrawLanes(CSkedra& c, CSkedra& dim, double k)
{
  const double a = 1800 * k;
  const double b = 1200 * k;
  // Five lanes and four gaps take 5a + 4b, the 13800·k of the line below. This start puts the
  // right wheel of the second pair exactly on the beam's end. For a 10 m girder k is 0.5, a is 900
  // and b is 600: the lanes start at 2600 and the second pair stands at 4100 and 5000.
  double x = kMemberLength - 2 * a - b;
  c.LineTo(x, 500, x + 13800 * k, 500);
  const char* labels[5] = {"P3", "P2", "P1", "P2", "P3"};
  const double tops[5] = {1000, 1200, 1500, 1200, 1000};
  for (int i = 0; i < 5; ++i)
  {
    // tops holds absolute heights, while LoadArrow wants a shaft length, so the load line's height
    // of 500 is taken off.
    LoadArrow(c, x, 500, tops[i] - 500);
    LoadArrow(c, x + a, 500, tops[i] - 500);
    c.LineTo(x, tops[i], x + a, tops[i]);
    c.TextOut(x + a / 2, tops[i] + 200, labels[i]);
    ChainStart(dim, "TOP", x, 1500);
    dim.DimLineTo(a, 0, "1.8", 1);
    // Only four gaps separate five lanes; after the last one a gap would run past the final wheel.
    if (i < 4)
      dim.DimLineTo(b, 0, "1.2", 1);
    x += a + b;
  }
}

void DrawTrucks(const CKsarDBDrawStd* pStd, CSkedra& c)
{
  c.LineTo(0, 0, 5600, 0);
  for (const STruckWheel& w : kTruckWheels)
  {
    LoadArrow(c, w.x, 0, w.shaft);
    c.TextOut(w.x, w.shaft + 200, w.label);
  }
  SelectEnv(pStd, &c, 40);
  ChainStart(c, "BOTTOM", 0, 0);
  for (const auto& [length, text] : kTruckAxles)
    c.DimLineTo(length, 0, text, 1);
}

} // namespace

// dLength is in metres, unlike the millimetre spacings of the live load figure. With
// bPerpendicular the lanes stand over the beam at the beam's own scale, so nothing is moved;
// otherwise beam, arrow and trucks are separate pictures in a row. dDeadLoad is only printed and
// has no part in the geometry.
void CKsarDrawGen::DrawJuhyeungLoad(CSkedra* pDom, double dLength, double dDeadLoad, LONG bPerpendicular)
{
  if (!pDom || !IsDrawable(dLength))
    return;
  CSkedra c0 = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra c1 = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra c2 = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra c3 = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra c4 = MakeChild(m_pDBDrawStd, pDom, 40);

  SimpleBeam(c1);
  UniformLoad(c1);
  c1.TextOut(0, 900, "고정하중");
  c1.TextOut(bPerpendicular ? 0 : 1500, 650, Fixed3(dDeadLoad));
  SelectEnv(m_pDBDrawStd, &c1, 40);
  ChainStart(c1, "BOTTOM", 0, 0);
  c1.DimLineToExtend(kMemberLength, 0, Fixed3(dLength), "주형길이", 1, 0, 0);

  if (bPerpendicular)
  {
    MovingLoadArrow(c2, CDPoint(2000, 1750), CDPoint(4000, 1750));
    DrawLanes(c3, c4, kMemberLength / (dLength * kMmPerM));
  }
  else
  {
    MovingLoadArrow(c2, CDPoint(0, 0), CDPoint(2000, 0));
    DrawTrucks(m_pDBDrawStd, c3);
    // The three pictures side by side.
    c2.Move(5500, 0);
    // c4 needs no move here: it receives the lane chain in the perpendicular case only.
    c3.Move(8000, 0);
  }
  c0 << c1;
  c0 << c2;
  c0 << c3;
  c0 << c4;
  Merge(pDom, c0);
}

void CKsarDrawGen::DrawJuhyeungLiveLoad(CSkedra* pDom, double dSpacing)
{
  if (!pDom || !IsDrawable(dSpacing))
    return;
  // Drawn units per millimetre across the deck. Lengths are multiplied by s to draw them and
  // divided by s to print them; a spacing of 2500 mm gives 0.8.
  const double s = kGirderPitch / dSpacing;
  CSkedra c0 = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra c1 = MakeChild(m_pDBDrawStd, pDom, 40);
  DeckSection(c0, 3, 1, 0);
  GirderSpacingChain(c1, 2, dSpacing);

  // The centre wheel stands on the middle girder and is added by hand, since PlaceSide starts one
  // gap away from it. The limit of one spacing per side keeps the wheels within that girder's
  // influence triangle.
  std::vector<SWheel> wheels{{kGirderPitch, "P24r"}};
  for (const SWheel& w : PlaceSide(kGirderPitch, -1, s, kLiveLeft, dSpacing, true))
    wheels.push_back(w);
  for (const SWheel& w : PlaceSide(kGirderPitch, 1, s, kLiveRight, dSpacing, false))
    wheels.push_back(w);
  for (const SWheel& w : wheels)
    WheelArrow(c0, w, WheelShaft(w.strLabel));

  // The middle girder's influence line; a wheel off the girder names its distance over the spacing.
  for (const SOrdinate& o : InfluenceTriangle(c0, kGirderPitch, -3000, wheels))
  {
    // Dividing by s turns the drawn distance back into millimetres. At a spacing of 2000 the wheel
    // at x = 800 reads "1.2/2.0". The centre wheel has distance 0 and gets no text.
    const double dFromGirder = std::fabs(kGirderPitch - o.base.x) / s * kMPerMm;
    if (dFromGirder < 1e-9)
      continue;
    CString text;
    text.Format("%.1f/%.1f", dFromGirder, dSpacing * kMPerMm);
    c0.TextOut(o.base.x, -3800, text);
  }

  // The centre wheel guarantees a non-empty list, so the result can be dereferenced. The leftmost
  // wheel's arrow sets the chain's height: a "P24r" there gives 300 + 1000 + 200 = 1500.
  const SWheel& leftmost = *std::min_element(wheels.begin(), wheels.end(),
                                             [](const SWheel& a, const SWheel& b) { return a.x < b.x; });
  WheelChain(c1, wheels, 300 + WheelShaft(leftmost.strLabel) + 200, s);
  c0 << c1;
  Merge(pDom, c0);
}
