// CKsarDrawDBData::DrawRockBoltDanmyeon: one rock bolt on a cross section: the hatched bearing plate
// against the wall face and the bar from two plate thicknesses in front of it into the ground.
#include "Members/KsarDrawDBData.h"

#include "Members/RockBolts/RockBoltParts.h"
#include "Members/SoilNails/SoilNailParts.h"

#include "Entry/DrawFrame.h"

#include "Records/Anchor/KsarDBRockBolt.h"
#include "Units/AngleUnits.h"

#include <cmath>

using namespace KsarDraw;

void CKsarDrawDBData::DrawRockBoltDanmyeon(CSkedra* pDom, LONG nBolt, CDPoint P, double dLength, int bSide,
                                           int bThread)
{
  LogNailBoltCall(m_pDBDrawStd, "DrawRockBoltDanmyeon",
                  {double(nBolt), P.x, P.y, dLength, double(bSide), double(bThread)});
  CSkedra F = MakeChild(m_pDBDrawStd, pDom);
  F.SetLTScale(15.0);
  const CKsarDBRockBolt* pBolt = FindRockBolt(m_pDBDrawStd, nBolt);
  if (!pBolt)
    return;
  const double D = pBolt->m_dDiameter;
  const double B = pBolt->m_pPlate->m_dB;
  const double t = pBolt->m_pPlate->m_dT;
  const double L = dLength;
  if (!AllFinite({P.x, P.y, L, D, B, t, pBolt->m_dAngle}))
    return;
  SelectEnv(m_pDBDrawStd, &F, 41);

  const double s = bSide == 0 ? 1.0 : -1.0;
  const double theta = (bSide == 0 ? 360.0 - pBolt->m_dAngle : 180.0 + pBolt->m_dAngle) * kRadiansPerDegree;
  const CDPoint u(std::cos(theta), std::sin(theta));
  const double c = D * kCos30;

  const double x2 = P.x - s * t;
  const double top = P.y + B / 2.0, bottom = P.y - B / 2.0;
  F.LineTo(P.x, top, P.x, bottom, -1);
  F.LineTo(x2, top, x2, bottom, -1);
  F.LineTo(P.x, top, x2, top, -1);
  F.LineTo(P.x, bottom, x2, bottom, -1);
  F.HatchRect(P.x, top, P.x, bottom, x2, bottom, x2, top, "KHAT02", 1000.0);

  // Every caller draws the plain bar; a threaded form has no caller.
  const double x3 = P.x - 3.0 * s * t;
  const CDPoint barTop(x3, P.y + D);
  const CDPoint barBottom(x3, P.y + D - c);
  F.LineTo(barTop, barBottom, -1);
  F.LineTo(barBottom, barBottom + u * L, -1);
  F.LineTo(barTop, barTop + u * L, -1);
  F.LineTo(barTop + u * L, barBottom + u * L, -1);
  Merge(pDom, F);
}
