// The support-check inputs that the chapter, summary and raker-block tests share, in the unit
// system asked for: in SI the forces are ten times the CGS ones and strand and cable areas are m².
#pragma once

#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcRakerBlock.h"
#include "Support/KsarCalcTieCable.h"

#include <array>
#include <numbers>

namespace ksar::test
{

// An earth-anchor level in the layer of AnchorLayer: four 12.7 mm strands of 1.387 cm² (fpu 19000,
// fpy 16000 kgf/cm²), Lf 8 m and the bond Lb (mm) at 30°, 2 m deep, 2.5 m apart, carrying P tonf.
inline CAnchorLevel AnchorLevel(double dForce, double dLenBond, bool bSI)
{
  CAnchorLevel level;
  level.dDepth = 2.0;
  level.dSpacing = 2.5;
  level.dAngle = 30;
  level.nWireSu = 4;
  level.dArea = bSI ? 1.387e-4 : 1.387;
  level.dAreaCm2 = 1.387;
  level.dPerimeter = 1.27 * std::numbers::pi;
  level.dFpu = 19000;
  level.dFpy = 16000;
  level.dLenFree = 8000;
  level.dLenBond = dLenBond;
  level.dFreeDesign = 7.2;
  level.dFailDist = 4000;
  level.dSafeDist = 1500;
  level.strWire = "12.7mm 7연선";
  level.strWire2 = "SWPC7B";
  level.nFailLayer = 0;
  level.nBondLayer = 0;
  level.dForce = dForce * (bSI ? 10 : 1);
  return level;
}

// Three earth-anchor levels: Lb 30 m and P 40 tonf; a level whose data could not be read; the first
// level with a bond of 6 m, too short, and P 60 tonf.
inline std::array<CAnchorLevel, 3> AnchorLevels(bool bSI)
{
  const CAnchorLevel level = AnchorLevel(40, 30000, bSI);
  CAnchorLevel missing;
  missing.strMissing = "어스앵커 또는 그 제원을 찾을 수 없어 검토하지 않았습니다.";
  return {level, missing, AnchorLevel(60, 6000, bSI)};
}

// The anchors' one layer: N 30, 15 m deep, φ 30°, skin friction τ 10 and bond τa 60 tonf/m².
inline CAnchorLayer AnchorLayer()
{
  CAnchorLayer layer;
  layer.strName = "풍화토";
  layer.dN = 30;
  layer.dDepth = 15;
  layer.dPhi = 30;
  layer.dFriction = 10;
  layer.dBond = 60;
  return layer;
}

// Two tie-cable levels of one 0.9871 cm² cable 20 m long, 2.5 m apart: 3 m deep with 10 tonf and
// 5 m deep with 11 tonf.
inline std::array<CTieCableLevel, 2> TieCableLevels(bool bSI)
{
  const double F = bSI ? 10 : 1;
  std::array<CTieCableLevel, 2> ties;
  for (CTieCableLevel& tie : ties)
  {
    tie.dDepth = 3.0;
    tie.dSpacing = 2.5;
    tie.dLength = 20.0;
    tie.dArea = bSI ? 0.9871e-4 : 0.9871;
    tie.strType = "7-wire";
    tie.strName = "TIE-1";
  }
  ties[0].dForce = 10 * F;
  ties[1].dDepth = 5.0;
  ties[1].dForce = 11 * F;
  return ties;
}

// A raker 6 m by 6 m, 3 m apart, carrying 50 tonf.
inline CRakerInputs RakerInputs(bool bSI)
{
  CRakerInputs in;
  in.dLengthHor = 6;
  in.dLengthVer = 6;
  in.dForce = bSI ? 500 : 50;
  in.dSpacing = 3;
  return in;
}

// A raker block: B 1.5, H 1.0, L 2.0 m, chamfer 0.3 × 0.3 m; φ 30°, γt 1.8 tonf/m³, c as given;
// one raker of 50 tonf at 45°, 3 m apart; Qu 100 tonf.
inline CRakerBlockInputs RakerBlock(LONG nType, double dCohesion, bool bSI)
{
  CRakerBlockInputs in;
  in.nBlockType = nType;
  in.dWidth = 1.5;
  in.dHeight = 1.0;
  in.dLength = 2.0;
  in.dChamferWidth = 0.3;
  in.dChamferHeight = 0.3;
  in.dPileLength = 2.5;
  in.dPileHeight = 300;
  in.dRakerHeight = 300;
  in.dRakerFlange = 300;
  in.dRakerSpacing = 3.0;
  in.bLayer = TRUE;
  in.dPhi = 30;
  in.dGammaT = 1.8;
  in.dCohesion = dCohesion;
  in.dQu = 100;
  in.arrForce.Add(bSI ? 500 : 50);
  in.arrAngle.Add(45);
  in.arrCtc.Add(3.0);
  in.arrLevel.Add(1);
  return in;
}

} // namespace ksar::test
