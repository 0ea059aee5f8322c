// Stage loads carried forward and the pressures of the retained and excavation sides at a depth.
#include "Analysis/StageLoads.h"

#include "Analysis/SurfaceLoad.h"
#include "Analysis/WallUnits.h"

#include <algorithm>
#include <limits>

// Carries the loads of an excavation from stage to stage and works out the pressures on both sides
// of the wall at a depth. Start takes the deck's defaults, then Apply must run for the stages in
// order, as each changes only part of the state. CWallPressures is built from that state and one
// excavation depth; it prepares coefficients, water levels and apparent pressures per layer, which
// its queries then read. It keeps pointers to the deck's soils, so the deck must outlive it.
void CWallLoadState::Start(const CWallDeck& deck)
{
  if (deck.m_gap)
  {
    m_dGap = deck.m_gap->m_dValue1;
    m_dGapModulus = deck.m_gap->m_dValue2;
  }
}

// What a stage does not give keeps its earlier value. The apparent-pressure card is the exception:
// it is cleared on each call and so holds for its own stage alone.
void CWallLoadState::Apply(const WallDeckStage& stage)
{
  if (stage.m_nBottom)
    m_nBottom = *stage.m_nBottom;
  if (stage.m_theory)
  {
    m_nTheory = stage.m_theory->m_nTheory;
    m_dWallFriction = stage.m_theory->m_dWallFriction;
  }
  // The water card given last counts: levels of a stage end a pressure diagram of a stage before
  // (a diagram given with them in the same stage still replaces them).
  if (stage.m_water)
  {
    m_water = stage.m_water;
    m_waterPressure.reset();
  }
  if (stage.m_surcharge)
    m_dSurcharge = stage.m_surcharge->m_dValue1;
  if (stage.m_slope)
    m_dSlopeHeight = stage.m_slope->m_dValue1;
  // A new list replaces the earlier loads as a whole; it does not add to them.
  if (!stage.m_arrLoad.empty())
    m_arrLoad = stage.m_arrLoad;
  if (stage.m_earthPressure)
  {
    // A card without points ends the diagram, while a missing card leaves it in force.
    if (stage.m_earthPressure->m_arrPoint.empty())
      m_earthPressure.reset();
    else
      m_earthPressure = stage.m_earthPressure;
  }
  // Must follow the water levels above, which clear the diagram. One without points is kept, and
  // GetWaterPressure then gives 0 at each depth.
  if (stage.m_waterPressure)
    m_waterPressure = stage.m_waterPressure;
  if (stage.m_pressure)
  {
    if (stage.m_pressure->m_arrPoint.empty())
      m_pressure.reset();
    else
      m_pressure = stage.m_pressure;
  }
  if (stage.m_dMinimumActive)
    m_dMinimumActive = *stage.m_dMinimumActive;
  if (stage.m_dGap)
    m_dGap = *stage.m_dGap;
  if (stage.m_dEGap)
    m_dGapModulus = *stage.m_dEGap;
  // PECK1 is not evaluated; of PECK and PECK2 the first card counts.
  m_peck.reset();
  for (const WallDeckPeck& peck : stage.m_arrPeck)
    if (peck.m_nCard != 1)
    {
      m_peck = peck;
      break;
    }
  if (stage.m_nIteration)
  {
    m_nIteration = *stage.m_nIteration;
    // A count given without a tolerance keeps the tolerance in force.
    m_dIterationTolerance = stage.m_dIterationTolerance.value_or(m_dIterationTolerance);
  }
}

// Needs points in order of depth. Outside their range it returns FALSE and leaves value untouched,
// which lets callers fall back on another source. With points (0, 0), (4, 20), (4, 30), (8, 50),
// depth 2 gives 10, depth 4 gives 30 and depth 6 gives 40.
BOOL InterpolateWallDiagram(const std::vector<WallDeckPoint>& points, double z, double& value)
{
  if (points.empty() || z < points.front().m_dX || z > points.back().m_dX)
    return FALSE;
  // The last point at or above z starts the piece, so that a step takes its lower value.
  std::size_t i = 0;
  while (i + 1 < points.size() && points[i + 1].m_dX <= z)
    ++i;
  // The last point has no piece after it, and a piece of no length would divide by zero.
  if (i + 1 == points.size() || points[i + 1].m_dX == points[i].m_dX)
  {
    value = points[i].m_dY;
    return TRUE;
  }
  const WallDeckPoint& a = points[i];
  const WallDeckPoint& b = points[i + 1];
  value = a.m_dY + (b.m_dY - a.m_dY) * (z - a.m_dX) / (b.m_dX - a.m_dX);
  return TRUE;
}

// The deck needs at least one layer, since the first and the last are read without a test, and
// valid soil numbers in each.
CWallPressures::CWallPressures(const CWallDeck& deck, const CWallLoadState& state, double excavation)
    : m_state(state), m_dExcavation(excavation), m_dMinKs(deck.m_dMinKs)
{
  double top = 0;
  for (const WallDeckLayer& l : deck.m_arrLayer)
  {
    Layer layer;
    layer.m_dTop = top;
    layer.m_dBottom = l.m_dDepth;
    layer.m_pRetained = &deck.m_arrSoil[static_cast<std::size_t>(l.m_nSoilRetained)];
    layer.m_pExcavation = &deck.m_arrSoil[static_cast<std::size_t>(l.m_nSoilExcavation)];
    layer.m_k = GetActiveCoefficient(state.m_nTheory, layer.m_pRetained->m_dFriction, state.m_dWallFriction);
    layer.m_kPassive =
        GetPassiveCoefficient(state.m_nTheory, layer.m_pRetained->m_dFriction, state.m_dWallFriction);
    layer.m_kActiveExc =
        GetActiveCoefficient(state.m_nTheory, layer.m_pExcavation->m_dFrictionExc, state.m_dWallFriction);
    layer.m_kPassiveExc =
        GetPassiveCoefficient(state.m_nTheory, layer.m_pExcavation->m_dFrictionExc, state.m_dWallFriction);
    m_arrLayer.push_back(layer);
    top = l.m_dDepth;
  }
  // The last layer reaches down to the wall tip and beyond.
  m_arrLayer.back().m_dBottom = std::numeric_limits<double>::infinity();

  const double defaultWater = ::GetWaterUnitWeight(deck.m_nUnit);
  m_dWaterUnitWeight =
      state.m_water && state.m_water->m_dUnitWeight > 0 ? state.m_water->m_dUnitWeight : defaultWater;
  // Without water levels both are infinitely deep: the stress sums then treat all soil as dry, and
  // the water pressure comes out as 0.
  m_dRetainedWater = state.m_water ? state.m_water->m_dRetained : std::numeric_limits<double>::infinity();
  // Water in the pit cannot stand above its floor: a level of 4 with an excavation of 6 counts as
  // 6.
  m_dExcavationWater = state.m_water ? std::max(state.m_water->m_dExcavation, excavation)
                                     : std::numeric_limits<double>::infinity();
  // The slope acts as a uniform load of the top layer's soil: height 2 at unit weight 18 with a
  // surcharge of 10 gives 46.
  m_dTopStress = state.m_dSurcharge + state.m_dSlopeHeight * m_arrLayer.front().m_pRetained->m_dUnitWeight;
  // Comes last because it calls GetVerticalStress, which needs the layers, the water level and the
  // top stress. The averaging inside divides by the excavation depth, hence the test for more than
  // 0.
  if (state.m_peck && excavation > 0)
    SetApparentPressures(*state.m_peck);
}

// Cohesive soil gets a floor of f2 times the stress: with f1 = 1, an active pressure of 20, f2 =
// 0.3 and a stress of 100 the result is 30, but 20 without cohesion.
double GetApparentPressure(const CActiveCoefficient& k, double sv, double cohesion, double f1, double f2)
{
  const double pressure = f1 * GetActivePressure(k, sv, cohesion);
  return cohesion > 0 ? std::max(pressure, f2 * sv) : pressure;
}

void CWallPressures::SetApparentPressures(const WallDeckPeck& peck)
{
  m_bApparent = true;
  // The stress at the excavation level serves for all layers, so the apparent pressure is constant
  // within each layer.
  m_dApparentStress = GetVerticalStress(m_dExcavation);
  const double f1 = peck.m_dValue[0], f2 = peck.m_dValue[1];
  // Card 0 gives each layer a pressure from its own soil; otherwise one averaged soil gives the
  // same pressure to all layers.
  if (peck.m_nCard == 0)
  {
    for (Layer& l : m_arrLayer)
      l.m_dApparent = GetApparentPressure(l.m_k, m_dApparentStress, l.m_pRetained->m_dCohesion, f1, f2);
    return;
  }
  // The soil averaged over the excavated height, by thickness.
  double friction = 0, cohesion = 0;
  for (const Layer& l : m_arrLayer)
  {
    const double h = std::min(l.m_dBottom, m_dExcavation) - l.m_dTop;
    if (h <= 0)
      break;
    friction += h * l.m_pRetained->m_dFriction;
    cohesion += h * l.m_pRetained->m_dCohesion;
  }
  // The thicknesses add up to the full excavation depth because the last layer has no lower end.
  // For 4 m at 30° and 2 m at 24° the mean is 168 / 6 = 28°.
  friction /= m_dExcavation;
  cohesion /= m_dExcavation;
  const CActiveCoefficient k = GetActiveCoefficient(m_state.m_nTheory, friction, m_state.m_dWallFriction);
  const double pressure = GetApparentPressure(k, m_dApparentStress, cohesion, f1, f2);
  for (Layer& l : m_arrLayer)
    l.m_dApparent = pressure;
}

// A depth on a boundary belongs to the layer below it. The last layer's infinite bottom means that
// the loop finds a layer for any finite depth.
const CWallPressures::Layer& CWallPressures::LayerAt(double z) const
{
  for (const Layer& l : m_arrLayer)
    if (l.m_dBottom > z)
      return l;
  return m_arrLayer.back();
}

double CWallPressures::GetVerticalStress(double z) const
{
  double stress = m_dTopStress;
  for (const Layer& l : m_arrLayer)
  {
    if (l.m_dTop >= z)
      break;
    const double bottom = std::min(l.m_dBottom, z);
    // The part of the layer above the water level weighs γt, the part below γ'.
    const double dry = std::clamp(m_dRetainedWater, l.m_dTop, bottom) - l.m_dTop;
    // For a layer from 2 down to 6, water at 3 and z = 5, the dry part is 1 and the wet part 2.
    // With water below z the clamp makes the whole stretch dry.
    const double wet = bottom - l.m_dTop - dry;
    stress += dry * l.m_pRetained->m_dUnitWeight + wet * l.m_pRetained->m_dSubmergedWeight;
  }
  return stress;
}

double CWallPressures::GetEarthPressure(double z) const
{
  double pressure = 0;
  // Apparent pressures come before a given diagram, and the diagram before the theory, which also
  // covers depths outside the diagram. The minimum active pressure bounds only the theory's value.
  if (InApparent(z))
    pressure = LayerAt(z).m_dApparent;
  else if (!m_state.m_earthPressure ||
           !InterpolateWallDiagram(m_state.m_earthPressure->m_arrPoint, z, pressure))
  {
    const Layer& l = LayerAt(z);
    pressure = std::max(m_state.m_dMinimumActive,
                        GetActivePressure(l.m_k, GetVerticalStress(z), l.m_pRetained->m_dCohesion));
  }
  // Surface loads and the further diagram are added to whichever base was chosen, so a given
  // diagram does not replace them.
  for (const WallDeckLoad& load : m_state.m_arrLoad)
    pressure += GetSurfaceLoadPressure(load.m_arrPoint, z - load.m_dLevel);
  double further = 0;
  if (m_state.m_pressure && InterpolateWallDiagram(m_state.m_pressure->m_arrPoint, z, further))
    pressure += further;
  return pressure;
}

double CWallPressures::GetWaterPressure(double z) const
{
  // The diagram replaces the water levels entirely: outside its range the pressure is 0, not the
  // hydrostatic value.
  if (m_state.m_waterPressure)
  {
    double pressure = 0;
    return InterpolateWallDiagram(m_state.m_waterPressure->m_arrPoint, z, pressure) ? pressure : 0.0;
  }
  // The net pressure grows between the two levels and stays constant below the lower one. With
  // unit weight 10 and levels at 2 and 6 it is 30 at depth 5 and 40 from depth 6 down.
  return m_dWaterUnitWeight * (std::max(0.0, z - m_dRetainedWater) - std::max(0.0, z - m_dExcavationWater));
}

double CWallPressures::GetSpringModulus(double z) const
{
  return std::max(LayerAt(z).m_pExcavation->m_dKsExc, m_dMinKs);
}

// Counts only soil between the excavation level and z, without surcharge; at or above the
// excavation level the result is 0.
double CWallPressures::GetExcavationStress(double z) const
{
  double stress = 0;
  for (const Layer& l : m_arrLayer)
  {
    const double top = std::max(l.m_dTop, m_dExcavation);
    const double bottom = std::min(l.m_dBottom, z);
    // Skips layers already dug away or lying below z. It also keeps the clamp's bounds in order,
    // which std::clamp requires.
    if (bottom <= top)
      continue;
    const double dry = std::clamp(m_dExcavationWater, top, bottom) - top;
    const double wet = bottom - top - dry;
    stress += dry * l.m_pExcavation->m_dUnitWeight + wet * l.m_pExcavation->m_dSubmergedWeight;
  }
  return stress;
}

CWallSideLimits CWallPressures::GetExcavationLimits(double z) const
{
  const Layer& l = LayerAt(z);
  const WallDeckSoil& soil = *l.m_pExcavation;
  const double stress = GetExcavationStress(z);
  CWallSideLimits limits;
  limits.m_dActive = GetActivePressure(l.m_kActiveExc, stress, soil.m_dCohesionExc);
  // Raised to the active limit so that the clamp of the at-rest pressure below has ordered bounds.
  limits.m_dPassive =
      std::max(limits.m_dActive, GetPassivePressure(l.m_kPassiveExc, stress, soil.m_dCohesionExc));
  limits.m_dAtRest =
      std::clamp(GetAtRestCoefficient(soil.m_dFrictionExc) * stress, limits.m_dActive, limits.m_dPassive);
  return limits;
}

CWallSideLimits CWallPressures::GetRetainedLimits(double z) const
{
  const Layer& l = LayerAt(z);
  CWallSideLimits limits;
  // The retained side starts at its active limit: moving away from the soil cannot lower the
  // pressure further, and only moving into it raises it.
  limits.m_dAtRest = limits.m_dActive = GetEarthPressure(z);
  // Added loads or a given diagram can exceed the theory's passive pressure, so the limit is
  // raised to keep the range ordered.
  limits.m_dPassive = std::max(
      limits.m_dActive, GetPassivePressure(l.m_kPassive, GetVerticalStress(z), l.m_pRetained->m_dCohesion));
  return limits;
}

// A modulus of 0 leaves the pressure at its start value whatever the wall does. This holds where
// the pressure is prescribed by apparent pressures or a diagram, and where the soil has no
// retained-side modulus; the minimum applies only to a positive one.
double CWallPressures::GetRetainedSpringModulus(double z) const
{
  double diagram = 0;
  // Only whether the diagram covers z matters here; the interpolated value is not used.
  if (InApparent(z) ||
      (m_state.m_earthPressure && InterpolateWallDiagram(m_state.m_earthPressure->m_arrPoint, z, diagram)))
    return 0.0;
  const double ks = LayerAt(z).m_pRetained->m_dKs;
  return ks > 0 ? std::max(ks, m_dMinKs) : 0.0;
}
