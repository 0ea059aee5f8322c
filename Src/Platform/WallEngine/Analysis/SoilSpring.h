// The elasto-plastic law of the soil on one side of the wall at one Gauss point: the pressure
// starts at p0 and follows p = p0 + Ks (s u - slip) between the active and the passive limit,
// s = +1 on the excavation side (the wall moving into it compresses it) and -1 on the retained
// side; the slip is the plastic displacement the point has taken at a limit and keeps for the
// later stages.
#pragma once

#include "Analysis/StageLoads.h"

#include <cstdint>

enum class WallSpringMode : std::int32_t
{
  Elastic = 0,
  Active = 1,  // at the active limit (the wall moved away from the soil)
  Passive = 2, // at the passive limit
};

struct CWallSoilPoint
{
  WallSpringMode m_nMode = WallSpringMode::Elastic;
  double m_dSense = 1; // s: +1 excavation side, -1 retained side
  double m_dSlip = 0;  // m, carried from stage to stage
  // Of the current stage: the limits, the modulus and the width the pressure acts over.
  CWallSideLimits m_limits;
  double m_dKs = 0;
  double m_dWidth = 0;  // 0 above the excavation level
  // The part of the start pressure p0 over the width that the load width does not carry: the
  // point pushes on the wall with s (width p - relief), so that p0 acts over the load width and
  // what the point takes beyond it over the resisting width (the retained side below the
  // excavation level of an H-pile wall).
  double m_dRelief = 0;
  double m_dExcess = 0; // of the iteration before: trial pressure beyond the limit reached
};

// The elastic law's pressure p0 + Ks (s u - slip), limits aside.
double GetTrialPressure(const CWallSoilPoint& point, double u);
// The pressure (intensity) of the point at wall displacement u in its current mode.
double GetSoilPointPressure(const CWallSoilPoint& point, double u);
// A point at a limit stays there until its trial pressure comes back inside by more than this part
// of the terms it is made of (p0, Ks u, Ks slip), and a lifted support until it is pushed by more
// than this part of its own: round-off cannot flip a state to and fro.
inline constexpr double WALL_STATE_HYSTERESIS = 1e-10;

// The mode the law gives at displacement u: elastic while the trial pressure lies within the
// limits; a point at a limit keeps it within the hysteresis band.
WallSpringMode GetSoilPointMode(const CWallSoilPoint& point, double u);
// After a converged stage: a point at a limit moves its slip so that unloading and reloading
// start at Ks from the limit it reached.
void SettleSoilPoint(CWallSoilPoint& point, double u);
