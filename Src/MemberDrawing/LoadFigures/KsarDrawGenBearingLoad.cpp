// CKsarDrawGen: the load figures of a deck bearing beam.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"
#include "LoadFigures/LoadFigureScheme.h"

#include "Root/KsarDataStd.h"
#include "Units/LengthUnits.h"

#include <algorithm>

using namespace KsarDraw;
using namespace KsarDraw::LoadScheme;

namespace
{

// The wheels left and right of the centre wheel across six girders, trucks along the girders.
constexpr SWheelSide kAxialLeft = {{1800, 1200, 1800, 1200, 1800, 1200},
                                   {"P24r", "P18r", "P18r", "P13.5r", "P13.5r", "P24r"}};
constexpr SWheelSide kAxialRight = {{1200, 1800, 1200, 1800, 1200, 1800},
                                    {"P18r", "P18r", "P13.5r", "P13.5r", "P24r", "P24r"}};
// The axles of trucks following each other along the bearing beam.
constexpr SWheelSide kFollowingAxles = {{2800, 4200, 2800, 4200, 2800, 4200},
                                        {"Pf", "Pr", "Pf", "Pr", "Pf", "Pr"}};

// The project's force unit text, empty without a project.
CString ForceUnit(const CKsarDBDrawStd* pStd)
{
  return pStd && pStd->m_pDataStd ? pStd->m_pDataStd->GetUnitText(UnitSlot::Ton) : CString();
}

// The driving-direction arrow across the deck, its head at (0, 800) pointing left.
void DrivingDirection(CSkedra& c, double dGirderSpacing)
{
  c.LineTo(0, 800, 0.8 * dGirderSpacing, 800);
  ArrowHead(c, CDPoint(0, 800), CDPoint(1, 0), 141.42135623730951, 141.42135623730951);
  c.TextOut(0.4 * dGirderSpacing, 1000, "차량진행방향");
}

} // namespace

void CKsarDrawGen::DrawBearingBeamLoad(CSkedra* pDom, double dGirderSpacing, double dPileSpacing,
                                       double dDeadLoad)
{
  if (!pDom || !IsDrawable(dGirderSpacing) || !IsDrawable(dPileSpacing))
    return;
  CSkedra c0 = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra c1 = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra c2 = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra c3 = MakeChild(m_pDBDrawStd, pDom, 4);

  SimpleBeam(c1);
  UniformLoad(c1);
  c1.TextOut(1500, 900, "고정하중");
  CString load;
  load.Format("%.3f %s", dDeadLoad, ForceUnit(m_pDBDrawStd).GetString());
  load.TrimRight();
  c1.TextOut(1500, 650, load);
  SelectEnv(m_pDBDrawStd, &c1, 40);
  ChainStart(c1, "BOTTOM", 0, 0);
  c1.DimLineToExtend(kMemberLength, 0, Fixed3(dPileSpacing), "측면파일 간격", 1, 0, 0);

  MovingLoadArrow(c2, CDPoint(0, 0), CDPoint(2000, 0));

  // The girder reactions, 0.4 of the girder spacing apart at the beam's scale.
  const double r = 0.4 * dGirderSpacing * kMemberLength / (dPileSpacing * kMmPerM);
  c3.LineTo(0, 0, 2 * r, 0);
  const char* labels[3] = {"P1", "P2", "P3"};
  for (int i = 0; i < 3; ++i)
  {
    LoadArrow(c3, i * r, 0, 1500);
    c3.TextOut(i * r, 1700, labels[i]);
  }
  SelectEnv(m_pDBDrawStd, &c3, 40);
  ChainStart(c3, "BOTTOM", 0, 0);
  for (int i = 0; i < 2; ++i)
    c3.DimLineTo(r, 0, Fixed3(dGirderSpacing * kMPerMm), 1);

  c2.Move(5500, 0);
  c3.Move(8000, 0);
  c0 << c1;
  c0 << c2;
  c0 << c3;
  Merge(pDom, c0);
}

void CKsarDrawGen::DrawBearingBeamMaxAxialLoad(CSkedra* pDom, double dGirderSpacing, LONG bPerpendicular)
{
  if (!pDom || !IsDrawable(dGirderSpacing))
    return;
  const double s = kGirderPitch / dGirderSpacing;
  CSkedra c0 = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra c1 = MakeChild(m_pDBDrawStd, pDom, 40);

  DeckSection(c0, 6, 1, 3);
  const char* reactions[3] = {"P1", "P2", "P3"};
  for (int i = 0; i < 3; ++i)
    c0.TextOut((i + 1) * kGirderPitch + 215, -1060, reactions[i]);
  GirderSpacingChain(c1, 5, dGirderSpacing);

  const SWheel centre{kGirderPitch, bPerpendicular ? "Pr" : "P24r"};
  WheelArrow(c0, centre, 1000);
  std::vector<SWheel> wheels{centre};
  if (bPerpendicular)
  {
    DrivingDirection(c0, dGirderSpacing);
    for (const SWheel& w : PlaceSide(kGirderPitch, 1, s, kFollowingAxles, 4 * dGirderSpacing, false))
    {
      WheelArrow(c0, w, w.strLabel == "Pf" ? 700 : 600);
      wheels.push_back(w);
    }
  }
  else
  {
    std::vector<SWheel> sides = PlaceSide(kGirderPitch, -1, s, kAxialLeft, dGirderSpacing, true);
    for (const SWheel& w : PlaceSide(kGirderPitch, 1, s, kAxialRight, 3 * dGirderSpacing, false))
      sides.push_back(w);
    for (const SWheel& w : sides)
    {
      WheelArrow(c0, w, WheelShaft(w.strLabel));
      wheels.push_back(w);
    }
  }

  // The influence lines of the reactions of the girders at 2000, 4000 and 6000, their ordinates
  // numbered from the left.
  std::sort(wheels.begin(), wheels.end(), [](const SWheel& a, const SWheel& b) { return a.x < b.x; });
  for (int i = 0; i < 3; ++i)
  {
    const double xc = (i + 1) * kGirderPitch;
    const double y0 = -3000 - 1500 * i;
    c0.TextOut(xc + kGirderPitch + 50, y0, reactions[i]);
    int n = 0;
    for (const SOrdinate& o : InfluenceTriangle(c0, xc, y0, wheels))
    {
      CString text;
      text.Format("y%d", ++n);
      c0.TextOut(o.base.x, y0 - 800, text);
    }
  }
  WheelChain(c1, wheels, 500, s);

  // The reference line through the centre wheel.
  SelectEnv(m_pDBDrawStd, &c0, 5);
  c0.LineTo(centre.x, 1500, centre.x, -5500);
  c0.TextOut(centre.x, -5700, "최대 윤하중");
  c0.TextOut(centre.x, -6000, "재하 기준위치");
  c0 << c1;
  Merge(pDom, c0);
}
