// The loads and conditions in force at a stage, carried from stage to stage (a card given in a
// stage replaces what the stages before gave), and the retained-side pressures they make at a
// depth: effective earth pressure, net water pressure, and the excavation side's springs.
#pragma once

#include "Analysis/EarthPressure.h"
#include "Deck/WallDeck.h"

#include <optional>
#include <vector>

// The pressures of the excavation side at a depth (intensities): at rest, and its active and
// passive limits.
struct CWallSideLimits
{
  double m_dAtRest = 0;
  double m_dActive = 0;
  double m_dPassive = 0;
};

struct CWallLoadState
{
  WallBottom m_nBottom = WallBottom::Free;
  WallTheory m_nTheory = WallTheory::Rankine;
  double m_dWallFriction = 0; // degrees; used by Coulomb
  std::optional<WallDeckWater> m_water;
  double m_dSurcharge = 0;
  double m_dSlopeHeight = 0;
  std::vector<WallDeckLoad> m_arrLoad;
  std::optional<WallDeckDiagram> m_earthPressure; // only with points
  std::optional<WallDeckDiagram> m_waterPressure;
  std::optional<WallDeckDiagram> m_pressure; // PRESSURE, only with points
  double m_dMinimumActive = 0;               // least active pressure of the retained side (0: none)
  double m_dGap = 0;                         // back-fill width (m) for walls installed now
  double m_dGapModulus = WALL_DEFAULT_GAP_MODULUS;
  std::optional<WallDeckPeck> m_peck;  // of this stage only: the apparent-pressure card in force
  int m_nIteration = 15;               // ITERATION: most iterations of the soil and support states
  double m_dIterationTolerance = 0.01; // ITERATION: relative displacement change (see CWallAnalysis)

  // The model's GAP and EGAP as the values in force before the first stage.
  void Start(const CWallDeck& deck);
  // Takes over the cards of a stage: each replaces the value in force; GWL also ends a WATER
  // PRESSURE diagram of an earlier stage.
  void Apply(const WallDeckStage& stage);
};

// The pressures of one stage at any depth z below the wall top (m), in the deck's units.
class CWallPressures
{
public:
  CWallPressures(const CWallDeck& deck, const CWallLoadState& state, double excavation);

  // Vertical effective stress of the retained side: the surcharge and the slope soil (as a
  // uniform surcharge γt h), then γt above and γ' below the retained water level.
  double GetVerticalStress(double z) const;
  // Lateral effective earth pressure of the retained side (pressure intensity, not times a width):
  // above the excavation level of an apparent-pressure stage the apparent pressure; else the EARTH
  // PRESSURE diagram within its depths, else the active pressure of the layer at z (at least the
  // MINIMUM - ACTIVE pressure); plus the pressures of the surface loads and of the PRESSURE
  // diagram within its depths. At a layer boundary the layer below counts.
  double GetEarthPressure(double z) const;
  // An apparent-pressure (PECK or PECK2) stage with an excavated height.
  bool IsApparent() const { return m_bApparent; }
  // The vertical effective stress of the retained side at the excavation level, which the
  // apparent pressures are taken from.
  double GetApparentStress() const { return m_dApparentStress; }
  // Net water pressure on the wall (retained side minus excavation side): the WATER PRESSURE
  // diagram where given (zero outside it), else hydrostatic from the GWL levels, the excavation
  // side's water never above the excavation level (the pit is kept dry).
  double GetWaterPressure(double z) const;
  // Subgrade reaction modulus of the excavation side at z (MINKS as lower bound); valid below the
  // excavation level.
  double GetSpringModulus(double z) const;
  // Vertical effective stress of the excavation side at z: from the excavation level down, γt
  // above and γ' below the excavation side's water level; 0 above the excavation level.
  double GetExcavationStress(double z) const;
  // The excavation side's at-rest pressure K0 σ'v (K0 = 1 - sin φ) and its active and passive
  // limits (the stage's theory and wall friction, the excavation side's c and φ); the at-rest
  // pressure is kept within the limits.
  CWallSideLimits GetExcavationLimits(double z) const;
  // The retained side's law: it starts at GetEarthPressure (the active pressure, a diagram or
  // surface loads included) and resists a wall pushed back into it up to its passive pressure.
  CWallSideLimits GetRetainedLimits(double z) const;
  // The retained side's modulus: the soil's retained-side Ks (MINKS as lower bound when it gives
  // one); 0 where an EARTH PRESSURE diagram or an apparent pressure sets the pressure, which then
  // acts as a load only.
  double GetRetainedSpringModulus(double z) const;

  double GetExcavation() const { return m_dExcavation; }
  double GetWaterUnitWeight() const { return m_dWaterUnitWeight; }

private:
  struct Layer
  {
    double m_dTop = 0, m_dBottom = 0;
    const WallDeckSoil* m_pRetained = nullptr;
    const WallDeckSoil* m_pExcavation = nullptr;
    CActiveCoefficient m_k;
    CActiveCoefficient m_kActiveExc, m_kPassiveExc; // the excavation side's
    CActiveCoefficient m_kPassive;                  // the retained side's
    double m_dApparent = 0; // apparent pressure of an apparent-pressure stage above the excavation
  };
  // The apparent pressures of the layers above the excavation level (see WallDeckPeck): per
  // layer for PECK, of the soil averaged over the excavated height for PECK2.
  void SetApparentPressures(const WallDeckPeck& peck);
  // True where the apparent pressure replaces the retained side's earth pressure.
  bool InApparent(double z) const { return m_bApparent && z < m_dExcavation; }
  const Layer& LayerAt(double z) const;

  const CWallLoadState& m_state;
  std::vector<Layer> m_arrLayer;
  double m_dExcavation;
  double m_dMinKs;
  double m_dWaterUnitWeight;
  double m_dRetainedWater;   // depth of the retained water level; infinite without water
  double m_dExcavationWater; // the excavation side's, never above the excavation level
  double m_dTopStress;       // surcharge and slope soil
  bool m_bApparent = false;
  double m_dApparentStress = 0;
};

// The apparent pressure of one soil at the vertical effective stress sv of the excavation level:
// f1 times its active pressure there, and for a cohesive soil at least f2 sv.
double GetApparentPressure(const CActiveCoefficient& k, double sv, double cohesion, double f1, double f2);

// Linear interpolation in a (depth, value) diagram; FALSE outside its depths (and for an empty
// one). At a step (two points at one depth) the lower value counts.
BOOL InterpolateWallDiagram(const std::vector<WallDeckPoint>& points, double z, double& value);
