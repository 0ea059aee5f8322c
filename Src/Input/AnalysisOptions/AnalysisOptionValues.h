// The working copy of the analysis options: the values the options popup edits, under the names of
// the popup, with the defaults of a new project. The timber stresses are not part of it (their popup
// writes into the project root at once).
#pragma once

#include "String.h"
#include "Types.h"

struct CAnalysisOptionValues
{
  // clang-format off
  int m_nSolver = 0;                     // wall-analysis program: CTDM_Manager::kSolverDavor or kSolverExcav
  CString m_strDavorDir = "C:\\Program Files\\DAVOR Program";
  CString m_strExcavDir = "C:\\ExcavW";
  int m_nDesignStandard = 2;             // design code 0-3
  int m_nCoffIncrease = 0;               // 0 by design code, 1 user factor
  double m_dCoffIncrease = 1.5;
  int m_nCoffDecrease = 0;               // 0 used steel (0.9), 1 new steel (1.0)
  double m_dCoffDecrease = 1.0;
  int m_nAllowStressSteel = 0;           // steel-wire case 0-2
  double m_dFckCompress = 0.4;           // x fck
  double m_dFckShear = 0.08;             // x sqrt(fck)
  double m_dFyTension = 0.5;             // x fy
  double m_dFyCompress = 0.4;            // x fy
  int m_nAllowDisplace = 1;              // 0 user (mm), 1 total depth x 0.2%, 2 not checked
  double m_dAllowDisplace = 0.0;         // mm
  double m_dAllowSettle = 50.0;          // mm
  double m_dAllowAngle = 0.004;
  int m_nAnchorSF = 1;                   // 0 1.5, 1 2.5, 2 2.0, 3 user value
  double m_dAnchorSF = 2.5;
  double m_dRockBoltSF = 2.0;
  double m_dSoilNailSF = 2.0;
  double m_dPileSF = 2.0;
  double m_dSoilWallDepthSF = 1.2;
  double m_dHeavingBigSF = 1.2;          // H/B > 1
  double m_dHeavingSmallSF = 1.5;        // H/B <= 1
  double m_dBoilingSFWithLoss = 2.0;
  double m_dBoilingSFNoLoss = 1.2;
  double m_dRakerSlideSF = 1.2;
  double m_dRakerOverturnSF = 2.0;
  double m_dRakerBearingSF = 2.0;
  int m_nJackForceWale = 1;              // 0 applied, 1 not applied
  int m_nStrutPlaneAngle = 0;            // 0 applied, 1 not applied
  int m_nTempLoadStand = 1;              // 0 applied, 1 not applied
  double m_dSheetPileZ = 0.6;
  int m_nDigDepthDrain = 1;              // 0 included, 1 not included
  int m_nCheckHeaving = 0;
  double m_dWallEarthPressureFactor = 1.6;
  double m_dDavorDivision = 0.1;         // m
  int m_nBackAnalysis = 1;               // 0 applied, 1 not applied
  // clang-format on

  bool operator==(const CAnalysisOptionValues&) const = default;
};
