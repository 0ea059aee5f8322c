// CKsarDrawDBData::DrawRockBolt: a rock bolt position in plan: the bearing plate on the wall face and
// the two bolts flanking the side pile, each with its nut, drawn running along +y from the plate and
// then turned onto the bolt's direction about its position.
#include "Members/KsarDrawDBData.h"

#include "Members/RockBolts/RockBoltParts.h"
#include "Members/SoilNails/SoilNailParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "Records/Anchor/KsarDBRockBolt.h"
#include "Units/AngleUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// The bolts stand this far outside each flange edge (mm).
constexpr double kFlangeGap = 50.0;

// The plan angle of a direction (degrees, 0 … 360), 0 for a zero vector.
double DirectionAngle(const CDPoint& dir)
{
  const double len = dir.GetLength();
  if (len == 0.0)
    return 0.0;
  const double alpha = std::acos(std::clamp(dir.x / len, -1.0, 1.0)) / kRadiansPerDegree;
  return dir.y < 0.0 ? 360.0 - alpha : alpha;
}

} // namespace

void CKsarDrawDBData::DrawRockBolt(CSkedra* pDom, LONG nBolt, LONG nSectionId, CDPoint P, CDPoint dir,
                                   double dLength, int bThread)
{
  LogNailBoltCall(m_pDBDrawStd, "DrawRockBolt",
                  {double(nBolt), double(nSectionId), P.x, P.y, dir.x, dir.y, dLength, double(bThread)});
  CSkedra F = MakeChild(m_pDBDrawStd, pDom);
  F.SetLTScale(15.0);
  const CKsarDBRockBolt* pBolt = FindRockBolt(m_pDBDrawStd, nBolt);
  if (!pBolt || !m_pDBDrawStd)
    return;
  const double Bs = m_pDBDrawStd->DetailSectionById("HSteel", nSectionId).m_dB;
  const double D = pBolt->m_dDiameter;
  const double H = pBolt->m_pPlate->m_dH;
  const double t = pBolt->m_pPlate->m_dT;
  const double L = dLength;
  if (!AllFinite({P.x, P.y, dir.x, dir.y, L, D, H, t, Bs}))
    return;
  SelectEnv(m_pDBDrawStd, &F, 41);

  const double left = P.x - H / 2.0, right = P.x + H / 2.0;
  F.LineTo(left, P.y, left, P.y - t, -1);
  F.LineTo(right, P.y, right, P.y - t, -1);
  F.LineTo(left, P.y, right, P.y, -1);
  F.LineTo(left, P.y - t, right, P.y - t, -1);

  const double centres[2] = {P.x - (Bs / 2.0 + kFlangeGap), P.x + (Bs / 2.0 + kFlangeGap)};
  // Every caller draws the plain bars; a threaded form has no caller.
  const double w = D * kCos30 * kCos30;
  const double y0 = P.y - 3.0 * t;
  for (const double c : centres)
  {
    const double x1 = c - D / 2.0, x2 = x1 + w;
    F.LineTo(x1, y0, x2, y0, -1);
    F.LineTo(x1, y0 + L, x2, y0 + L, -1);
    F.LineTo(x1, y0, x1, y0 + L, -1);
    F.LineTo(x2, y0, x2, y0 + L, -1);
  }
  for (const double c : centres)
  {
    const double x1 = c - D, x2 = c + D;
    F.LineTo(x1, P.y - t, x1, P.y - 2.0 * t, -1);
    F.LineTo(x2, P.y - t, x2, P.y - 2.0 * t, -1);
    F.LineTo(x1, P.y - t, x2, P.y - t, -1);
    F.LineTo(x1, P.y - 2.0 * t, x2, P.y - 2.0 * t, -1);
  }
  F.Rotate((DirectionAngle(dir) - 90.0) * kRadiansPerDegree, P.x, P.y);
  Merge(pDom, F);
}
