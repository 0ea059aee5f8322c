// The results of one analysed stage: per node the pressures, displacement and section forces, per
// support its force, the extremes over the wall and the equilibrium of the stage. Forces and
// moments are per metre of wall in the deck's units; displacements in m.
//
// Signs: displacement positive towards the excavation; moment M = -EI u'', positive when the
// excavation-side face is in tension; shear V = dM/dz (z downward). Support forces are positive
// when the support pushes the wall back (a strut in compression, an anchor in tension).
#pragma once

#include "Analysis/DepthCheck.h"
#include "Analysis/GroundSettlement.h"
#include "Deck/WallDeck.h"

#include <string>
#include <utility>
#include <vector>

struct CWallNodeResult
{
  double m_dDepth = 0;
  double m_dDisplacement = 0;  // m
  double m_dRotation = 0;      // du/dz
  double m_dEarthPressure = 0; // effective lateral earth pressure of the retained side (intensity)
  double m_dWaterPressure = 0; // net water pressure (intensity)
  double m_dReaction = 0;      // earth pressure of the excavation side (intensity); 0 above it
  double m_dActiveLimit = 0;   // the excavation side's active and passive limits at the node
  double m_dPassiveLimit = 0;
  double m_dShear = 0;         // per metre; at a support the larger of the two sides
  double m_dMoment = 0;        // per metre
};

struct CWallSupportResult
{
  BOOL m_bActive = FALSE; // installed and not removed
  BOOL m_bLifted = FALSE; // installed but lifted off (a strut in tension, an anchor in compression)
  double m_dForce = 0;               // horizontal, per metre of wall
  double m_dMemberForce = 0;         // along the member, per member
  double m_dInstallDisplacement = 0; // wall displacement when it was installed (m)
};

struct CWallExtreme
{
  double m_dValue = 0;
  double m_dDepth = 0;
};

struct CWallStageResult
{
  int m_nIndex = 0;       // 1-based, in deck order
  int m_nDeckNumber = 0;  // as the STEP card numbers it
  std::string m_strTitle; // CP949 bytes
  double m_dExcavation = 0;
  WallBottom m_nBottom = WallBottom::Free;
  WallTheory m_nTheory = WallTheory::Rankine;
  double m_dWallFriction = 0;
  BOOL m_bWater = FALSE;         // hydrostatic water from GWL levels
  BOOL m_bWaterDiagram = FALSE;  // water pressure from a WATER PRESSURE diagram
  BOOL m_bEarthDiagram = FALSE;  // an EARTH PRESSURE diagram in force
  double m_dRetainedWater = 0;   // m, with m_bWater
  double m_dExcavationWater = 0; // m, with m_bWater (never above the excavation level)
  double m_dWaterUnitWeight = 0;
  double m_dSurcharge = 0; // surcharge and slope soil at the top
  int m_nLoads = 0;        // surface loads in force
  BOOL m_bDepthCheck = FALSE; // a DEPTH CHECK stage: m_depthCheck holds its moments
  CWallDepthCheck m_depthCheck;
  BOOL m_bSettlement = FALSE; // a GROUND SETTLEMENT stage: m_settlement from the final stage
  CWallSettlement m_settlement;
  BOOL m_bApparent = FALSE;     // an apparent-pressure check analysed from the undeformed wall
  int m_nApparentCard = 0;      // 0 PECK (per layer), 2 PECK2 (averaged soil)
  double m_dApparentStress = 0; // retained side's vertical effective stress at the excavation level
  int m_nIterations = 0; // solves until the soil and support states held
  int m_nIterationLimit = 0;
  double m_dIterationTolerance = 0;

  std::vector<CWallNodeResult> m_arrNode;
  std::vector<CWallSupportResult> m_arrStrut;                 // one per STRUT entry
  std::vector<CWallSupportResult> m_arrAnchor;                // one per ANCHOR entry
  std::vector<CWallSupportResult> m_arrSlab;                  // one per SLAB entry
  std::vector<CWallSupportResult> m_arrWall;                  // per WALL entry: its back-fill in sum
  std::vector<std::pair<WallMemberKind, int>> m_arrInstalled; // in this stage (1-based numbers)
  std::vector<std::pair<WallMemberKind, int>> m_arrRemoved;

  // The results of the members of a kind.
  std::vector<CWallSupportResult>& Of(WallMemberKind kind)
  {
    return kind == WallMemberKind::Anchor ? m_arrAnchor
           : kind == WallMemberKind::Slab ? m_arrSlab
           : kind == WallMemberKind::Wall ? m_arrWall
                                          : m_arrStrut;
  }
  const std::vector<CWallSupportResult>& Of(WallMemberKind kind) const
  {
    return kind == WallMemberKind::Anchor ? m_arrAnchor
           : kind == WallMemberKind::Slab ? m_arrSlab
           : kind == WallMemberKind::Wall ? m_arrWall
                                          : m_arrStrut;
  }

  // Over the wall, both sides of every node: largest and smallest moment and shear, and the
  // displacement of largest magnitude (m).
  CWallExtreme m_maxMoment, m_minMoment, m_maxShear, m_minShear, m_maxDisplacement;

  // Equilibrium per metre of wall (forces towards the excavation positive): the retained side's
  // pressures with the water on the wall (load), the excavation side's earth pressure (reaction),
  // the supports and the tip restraint; residual = load - reaction - supports + tip, zero to
  // round-off.
  double m_dLoad = 0, m_dReactionTotal = 0, m_dSupportTotal = 0, m_dTipForce = 0, m_dTipMoment = 0;
  double m_dResidual = 0;
};
