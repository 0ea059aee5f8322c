// The stage loop: carry the loads, the soil points and the support states forward, iterate the
// beam system of the stage (retained-side pressures and elasto-plastic soil points at the Gauss
// points, supports at their nodes) until no soil point and no support changes its state, and
// collect the results with their extremes and equilibrium.
#include "Analysis/WallAnalysis.h"

#include "Analysis/DepthCheck.h"
#include "Analysis/GroundSettlement.h"
#include "Analysis/SoilSpring.h"
#include "Analysis/StageLoads.h"
#include "Analysis/WallUnits.h"
#include "Deck/DeckText.h"
#include "Solver/WallBeam.h"
#include "WallEngineErrors.h"

#include <algorithm>
#include <cmath>
#include <optional>

// A field of CWallAnalysis::StageState, so not file-local.
namespace wall_analysis
{

// A support during the stages: installed or not, and the wall displacement at its installation.
struct SupportState
{
  bool m_bActive = false;
  bool m_bLifted = false; // lifted off in the current state of the iteration
  double m_dInstall = 0;
  double m_dExcess = 0;    // of the iteration before: the force against the support's sense (< 0)
  double m_dStiffness = 0; // as installed
};

} // namespace wall_analysis

namespace
{

using wall_analysis::SupportState;

// Nodes within this of the excavation level count as on it.
constexpr double kLevelTolerance = 1e-9;

// Without a gap the permanent wall bears on the retaining wall through a contact layer this thick
// of the EGAP modulus (m).
constexpr double kContactLayer = 0.01;

// The force a support would carry at displacement u: F = P + k (u - u0).
double SupportForce(const CWallSupport& s, const SupportState& st, double u)
{
  return s.m_dPrestress + st.m_dStiffness * (u - st.m_dInstall);
}

// The lift-off test with its hysteresis: a support in contact lifts off when its force turns
// against it by more than the round-off of F = P + k (u - u0), and a lifted one comes back only
// when it is pushed by more than that, so that a support that carries nothing in a stage that
// changes nothing keeps its state.
bool IsSupportLifted(const CWallSupport& s, const SupportState& st, double u)
{
  const double force = SupportForce(s, st, u);
  const double band = WALL_STATE_HYSTERESIS * (std::fabs(s.m_dPrestress) +
                                               st.m_dStiffness * (std::fabs(u) + std::fabs(st.m_dInstall)));
  return st.m_bLifted ? force <= band : force < -band;
}

// The force a support carries in its state: nothing when lifted.
double CarriedForce(const CWallSupport& s, const SupportState& st, double u)
{
  return st.m_bLifted ? 0.0 : SupportForce(s, st, u);
}

// The water load per unit length at depth z of an element: over the load width below the
// excavation level, per metre above it.
double WaterLoad(const CWallPressures& pressures, const CWallElement& el, double z, bool below)
{
  return pressures.GetWaterPressure(z) * (below ? el.m_dLoadWidth : 1.0);
}

void UpdateExtreme(CWallExtreme& max, CWallExtreme& min, double value, double depth, bool first)
{
  if (first || value > max.m_dValue)
    max = {value, depth};
  if (first || value < min.m_dValue)
    min = {value, depth};
}

// The section forces of node i from the element ends beside it: the moment is continuous (the
// mean of both sides); the shear jumps at a support, where the side of larger magnitude is kept.
void NodeForces(const CWallBeamSolution& sol, int i, int nNodes, bool bSupport, double& shear, double& moment)
{
  const std::array<double, 4>* up = i > 0 ? &sol.m_arrEnd[static_cast<std::size_t>(i - 1)] : nullptr;
  const std::array<double, 4>* down = i + 1 < nNodes ? &sol.m_arrEnd[static_cast<std::size_t>(i)] : nullptr;
  if (up && down)
  {
    moment = 0.5 * ((*up)[3] + (*down)[1]);
    const double a = (*up)[2], b = (*down)[0];
    shear = bSupport ? (std::fabs(a) >= std::fabs(b) ? a : b) : 0.5 * (a + b);
  }
  else if (down)
  {
    shear = (*down)[0];
    moment = (*down)[1];
  }
  else if (up)
  {
    shear = (*up)[2];
    moment = (*up)[3];
  }
}

// The excavation side's law at z. Its at-rest start is held to the retained side's active
// pressure there: the retained side acts as a load and cannot resist a wall pushed into it, so an
// unexcavated wall starts in balance instead of being pushed back by a larger at-rest pressure.
CWallSideLimits GetSoilLimits(const CWallPressures& pressures, double z)
{
  CWallSideLimits limits = pressures.GetExcavationLimits(z);
  limits.m_dAtRest = std::clamp(std::min(limits.m_dAtRest, pressures.GetEarthPressure(z)), limits.m_dActive,
                                limits.m_dPassive);
  return limits;
}

// The largest displacement magnitude of a solution (m).
double PeakDisplacement(const CWallBeamSolution& solution)
{
  double peak = 0;
  for (double u : solution.m_arrU)
    peak = std::max(peak, std::fabs(u));
  return peak;
}

// The line search of the iteration: bisections of the step, and the smallest step taken so that
// the iteration always moves on.
constexpr int kStepBisections = 24;
constexpr double kSmallestStep = 1e-3;

// The displacements a of the way from one solution to another (0: from, 1: to).
CWallBeamSolution GetSolutionBetween(const CWallBeamSolution& from, const CWallBeamSolution& to, double a)
{
  CWallBeamSolution x;
  x.m_arrU.resize(from.m_arrU.size());
  x.m_arrTheta.resize(from.m_arrTheta.size());
  x.m_arrGaussU.resize(from.m_arrGaussU.size());
  for (std::size_t i = 0; i < x.m_arrU.size(); ++i)
  {
    x.m_arrU[i] = from.m_arrU[i] + a * (to.m_arrU[i] - from.m_arrU[i]);
    x.m_arrTheta[i] = from.m_arrTheta[i] + a * (to.m_arrTheta[i] - from.m_arrTheta[i]);
  }
  for (std::size_t e = 0; e < x.m_arrGaussU.size(); ++e)
    for (int g = 0; g < WALL_GAUSS_POINTS; ++g)
      x.m_arrGaussU[e][g] = from.m_arrGaussU[e][g] + a * (to.m_arrGaussU[e][g] - from.m_arrGaussU[e][g]);
  return x;
}

constexpr WallMemberKind kSupportKinds[] = {WallMemberKind::Strut, WallMemberKind::Anchor,
                                            WallMemberKind::Slab, WallMemberKind::Wall};

// Calls visit(support, its state) for every support installed in a stage state.
template <class State, class Visit>
void ForEachActiveSupport(const CWallAnalysis& analysis, const State& state, Visit visit)
{
  for (WallMemberKind kind : kSupportKinds)
  {
    const std::vector<CWallSupport>& list = analysis.GetSupports(kind);
    for (std::size_t k = 0; k < list.size(); ++k)
      if (state.Of(kind)[k].m_bActive)
        visit(list[k], state.Of(kind)[k]);
  }
}

// The retained soil's friction angle averaged over the wall length (the last layer taken on to
// the tip when the layer table ends above it).
double GetMeanRetainedFriction(const CWallDeck& deck)
{
  const double length = deck.GetWallLength();
  if (!(length > 0) || deck.m_arrLayer.empty())
    return 0;
  double weighted = 0, top = 0;
  for (const WallDeckLayer& l : deck.m_arrLayer)
  {
    const double bottom = std::min(l.m_dDepth, length);
    if (bottom > top)
      weighted += (bottom - top) * deck.m_arrSoil[static_cast<std::size_t>(l.m_nSoilRetained)].m_dFriction;
    top = std::max(top, l.m_dDepth);
  }
  if (top < length)
    weighted += (length - top) *
                deck.m_arrSoil[static_cast<std::size_t>(deck.m_arrLayer.back().m_nSoilRetained)].m_dFriction;
  return weighted / length;
}

} // namespace

struct CWallAnalysis::StageState
{
  CWallLoadState m_loads;
  double m_dExcavation = 0;
  std::array<std::vector<SupportState>, 4> m_arrSupport; // by WallMemberKind
  std::vector<double> m_arrPrevious; // displacements at the end of the stage before (m)
  // Per element: the excavation side's points at its Gauss points, then the retained side's.
  std::vector<std::array<CWallSoilPoint, 2 * WALL_GAUSS_POINTS>> m_arrSoil;
  std::vector<double> m_arrIterate; // displacements of the iteration before (m)

  std::vector<SupportState>& Of(WallMemberKind kind) { return m_arrSupport[static_cast<std::size_t>(kind)]; }
  const std::vector<SupportState>& Of(WallMemberKind kind) const
  {
    return m_arrSupport[static_cast<std::size_t>(kind)];
  }
  // The start of an apparent-pressure check: the undeformed wall, the supports in place installed
  // on it, the soil points at rest.
  void StartFromRest()
  {
    std::fill(m_arrPrevious.begin(), m_arrPrevious.end(), 0.0);
    for (std::vector<SupportState>& list : m_arrSupport)
      for (SupportState& st : list)
      {
        st.m_dInstall = st.m_dExcess = 0;
        st.m_bLifted = false;
      }
    for (auto& points : m_arrSoil)
      points.fill(CWallSoilPoint());
  }
};

CWallAnalysis::CWallAnalysis(const CWallDeck& deck) : m_deck(deck), m_mesh(deck)
{
  for (WallMemberKind kind : kSupportKinds)
    m_arrSupport[static_cast<std::size_t>(kind)] = MakeWallSupports(deck, m_mesh, kind);
}

std::vector<CWallStageResult> CWallAnalysis::Run(const std::function<bool()>& isCancelled) const
{
  std::vector<CWallStageResult> results;
  StageState state;
  state.m_loads.Start(m_deck);
  for (WallMemberKind kind : kSupportKinds)
    state.Of(kind).resize(GetSupports(kind).size());
  state.m_arrPrevious.assign(static_cast<std::size_t>(m_mesh.GetNodeCount()), 0.0);
  state.m_arrSoil.resize(static_cast<std::size_t>(m_mesh.GetElementCount()));
  CWallBeamSystem system;
  CWallBeamSolution solution;
  for (std::size_t s = 0; s < m_deck.m_arrStage.size(); ++s)
  {
    if (isCancelled && isCancelled())
      throw CWallCancelledException();
    CWallStageResult result;
    result.m_nIndex = static_cast<int>(s) + 1;
    ApplyStage(m_deck.m_arrStage[s], state, result);
    // An apparent-pressure check runs on a copy that starts from rest; the stages go on from the
    // state before it.
    std::optional<StageState> check;
    if (state.m_loads.m_peck && state.m_dExcavation > 0)
    {
      check = state;
      check->StartFromRest();
    }
    StageState& work = check ? *check : state;
    const CWallPressures pressures(m_deck, work.m_loads, work.m_dExcavation);
    PrepareSoil(pressures, work);
    work.m_arrIterate = work.m_arrPrevious;
    result.m_nIterationLimit = work.m_loads.m_nIteration;
    result.m_dIterationTolerance = work.m_loads.m_dIterationTolerance;
    IterateStage(work, pressures, system, solution, result, isCancelled);
    CollectStage(work, pressures, solution, result);
    if (check)
    {
      result.m_bApparent = TRUE;
      result.m_nApparentCard = check->m_loads.m_peck->m_nCard;
      result.m_dApparentStress = pressures.GetApparentStress();
      results.push_back(std::move(result));
      continue;
    }
    for (std::size_t e = 0; e < state.m_arrSoil.size(); ++e)
      for (int j = 0; j < 2 * WALL_GAUSS_POINTS; ++j)
        SettleSoilPoint(state.m_arrSoil[e][static_cast<std::size_t>(j)],
                        solution.m_arrGaussU[e][j % WALL_GAUSS_POINTS]);
    state.m_arrPrevious = solution.m_arrU;
    results.push_back(std::move(result));
  }
  // The settlement comes from the deflection of the final stage (an apparent-pressure check
  // aside) at its excavation depth, with each settlement stage's excavation width, in the
  // retained soil's mean friction angle over the wall.
  const auto last = std::find_if(results.rbegin(), results.rend(),
                                 [](const CWallStageResult& r) { return !r.m_bApparent; });
  if (last != results.rend())
  {
    const double friction = GetMeanRetainedFriction(m_deck);
    std::vector<double> u;
    for (const CWallNodeResult& n : last->m_arrNode)
      u.push_back(n.m_dDisplacement);
    for (CWallStageResult& r : results)
      if (r.m_bSettlement)
      {
        const double width = m_deck.m_arrStage[static_cast<std::size_t>(r.m_nIndex - 1)].m_dSettlementWidth;
        r.m_settlement = GetWallSettlement(m_mesh.m_arrDepth, u,
                                           GetSettlementInfluence(last->m_dExcavation, width, friction));
      }
  }
  return results;
}

void CWallAnalysis::IterateStage(StageState& state, const CWallPressures& pressures, CWallBeamSystem& system,
                                 CWallBeamSolution& solution, CWallStageResult& result,
                                 const std::function<bool()>& isCancelled) const
{
  // Each iteration solves the stage with the states of the iteration before held exactly (a
  // point at a limit carries its limit, a lifted support nothing); the stage is done when the
  // states that solve gives come back unchanged. Otherwise the wall goes from the iteration
  // before towards that solve only as far as the soil law and the supports still take up work
  // (a line search on the energy, which is convex), so that the states cannot swing from side to
  // side with growing steps. Where that system is singular (the wall held by points at a limit
  // only), and over the second half of the count, an initial-stiffness solve takes its place:
  // every point and support keeps its elastic stiffness and the part of its force beyond its
  // limit is given back as a load. It ends the stage only when it changes the displacements by
  // less than the tolerance (relative to the largest) and the soil law and the supports leave less
  // than the tolerance of the stage's load out of balance: a slowly creeping wall that has no
  // equilibrium is never taken as settled.
  bool bSingular = false;
  std::optional<CWallExtreme> beyond; // the largest displacement beyond the limit, at its depth
  std::optional<StageBalance> balance;
  const auto noteBeyond = [&](const CWallBeamSolution& x)
  {
    for (std::size_t i = 0; i < x.m_arrU.size(); ++i)
      if (std::fabs(x.m_arrU[i]) >
          std::max(MAX_WALL_DISPLACEMENT, beyond ? std::fabs(beyond->m_dValue) : 0.0))
        beyond = CWallExtreme{x.m_arrU[i], m_mesh.m_arrDepth[i]};
    return PeakDisplacement(x) > MAX_WALL_DISPLACEMENT;
  };
  const auto fail = [&]
  {
    CString problem;
    if (bSingular)
    {
      problem = "the wall is not held at this stage (the soil beside it is at its limits";
      if (balance)
        problem.AppendFormat(" and leaves %s %s per metre of wall out of balance",
                             GetShownDeckNumber(std::fabs(balance->m_dResidual), 3).c_str(),
                             GetForceUnitName(m_deck.m_nUnit));
      problem += ": the embedment is too short or the supports too weak)";
    }
    else if (beyond)
      problem.Format("the wall moves more than %g m (%s m at %s m): the model is unstable at this stage "
                     "(too few supports or too soft springs)",
                     MAX_WALL_DISPLACEMENT, GetShownDeckNumber(beyond->m_dValue, 3).c_str(),
                     GetShownDeckNumber(beyond->m_dDepth, 2).c_str());
    else
      problem.Format("the soil and support states do not settle within %d iterations (ITERATION, "
                     "tolerance %g): the wall is near failure or the iteration count is too small",
                     state.m_loads.m_nIteration, state.m_loads.m_dIterationTolerance);
    throw CWallAnalysisException(result.m_nIndex, problem);
  };
  std::optional<CWallBeamSolution> iterate; // where the iteration before left the wall
  for (;;)
  {
    if (result.m_nIterations == state.m_loads.m_nIteration)
      fail();
    if (isCancelled && isCancelled())
      throw CWallCancelledException();
    ++result.m_nIterations;
    double change = 0;
    // States that keep changing over the first half of the count switch to the
    // initial-stiffness solves, which do not cycle.
    if (2 * result.m_nIterations <= state.m_loads.m_nIteration + 1)
    {
      BuildStageSystem(state, pressures, false, system);
      if (SolveWallBeam(system, solution))
      {
        StageState solved = state;
        const int changed = UpdateStates(solution, solved, change);
        // A last iteration (a count of 1) within the tolerance is taken with its states as
        // solved, so that the results keep the equilibrium of the system solved.
        if (changed == 0 || (result.m_nIterations == state.m_loads.m_nIteration &&
                             change <= state.m_loads.m_dIterationTolerance))
        {
          if (noteBeyond(solution))
            fail();
          if (changed == 0)
            state = std::move(solved);
          return;
        }
        if (!iterate)
        {
          state = std::move(solved);
          iterate = solution;
        }
        else
        {
          iterate = GetSolutionBetween(*iterate, solution,
                                       SearchStep(state, pressures, system, *iterate, solution));
          UpdateStates(*iterate, state, change);
        }
        noteBeyond(*iterate);
        continue;
      }
      bSingular = true;
    }
    SolveStage(state, pressures, true, system, solution, result.m_nIndex);
    UpdateStates(solution, state, change);
    iterate = solution;
    balance = GetBalance(state, pressures, solution);
    const bool bPast = noteBeyond(solution);
    if (change <= state.m_loads.m_dIterationTolerance &&
        std::fabs(balance->m_dResidual) <= state.m_loads.m_dIterationTolerance * balance->m_dTotalLoad)
    {
      // The limit holds for the state taken as much as for the exact ones.
      if (bPast)
        fail();
      return;
    }
  }
}

double CWallAnalysis::SearchStep(const StageState& state, const CWallPressures& pressures,
                                 const CWallBeamSystem& system, const CWallBeamSolution& from,
                                 const CWallBeamSolution& to) const
{
  // The energy's slope along d = to - from at from + a d: the bending stiffness's work (linear in
  // a), less the water's, plus the resisting work of every soil point and support by its law.
  CWallBeamSolution d = GetSolutionBetween(from, to, 1.0);
  for (std::size_t i = 0; i < d.m_arrU.size(); ++i)
  {
    d.m_arrU[i] -= from.m_arrU[i];
    d.m_arrTheta[i] -= from.m_arrTheta[i];
  }
  const double bendFrom = GetWallBendingWork(system, from, d), bendAlong = GetWallBendingWork(system, d, d);
  const auto slope = [&](double a)
  {
    double work = bendFrom + a * bendAlong;
    for (int e = 0; e < m_mesh.GetElementCount(); ++e)
    {
      const CWallElement& el = m_mesh.m_arrElement[static_cast<std::size_t>(e)];
      const bool below = el.m_dTop + el.m_dLength / 2 > state.m_dExcavation;
      for (int g = 0; g < WALL_GAUSS_POINTS; ++g)
      {
        const double u0 = from.m_arrGaussU[static_cast<std::size_t>(e)][g];
        const double du = to.m_arrGaussU[static_cast<std::size_t>(e)][g] - u0;
        const double u = u0 + a * du;
        double force = -WaterLoad(pressures, el, el.m_dTop + GetWallGaussPosition(g) * el.m_dLength, below);
        for (int side = 0; side < 2; ++side)
        {
          const CWallSoilPoint& point =
              state.m_arrSoil[static_cast<std::size_t>(e)]
                             [static_cast<std::size_t>(side * WALL_GAUSS_POINTS + g)];
          force += point.m_dSense *
                   (point.m_dWidth * std::clamp(GetTrialPressure(point, u), point.m_limits.m_dActive,
                                                point.m_limits.m_dPassive) -
                    point.m_dRelief);
        }
        work += GetWallGaussWeight(g) * el.m_dLength * du * force;
      }
    }
    ForEachActiveSupport(*this, state,
                         [&](const CWallSupport& s, const SupportState& st)
                         {
                           const std::size_t node = static_cast<std::size_t>(s.m_nNode);
                           work += d.m_arrU[node] *
                                   std::max(0.0, SupportForce(s, st, from.m_arrU[node] + a * d.m_arrU[node]));
                         });
    return work;
  };
  // The full step when the energy still falls at its end (or the direction does not lead down,
  // as after a change of the tip's restraint); else the step where it stops falling.
  if (slope(1.0) <= 0 || slope(0.0) >= 0)
    return 1.0;
  double lo = 0, hi = 1;
  for (int i = 0; i < kStepBisections; ++i)
  {
    const double mid = 0.5 * (lo + hi);
    (slope(mid) < 0 ? lo : hi) = mid;
  }
  return std::max(hi, kSmallestStep);
}

void CWallAnalysis::SolveStage(const StageState& state, const CWallPressures& pressures, bool bIterating,
                               CWallBeamSystem& system, CWallBeamSolution& solution, int nStage) const
{
  BuildStageSystem(state, pressures, bIterating, system);
  int failedNode = 0;
  if (!SolveWallBeam(system, solution, &failedNode))
  {
    CString problem;
    problem.Format(
        "the wall is not held at this stage (no springs, supports or tip restraint keep it in place; "
        "the system is singular near %.2f m)",
        m_mesh.m_arrDepth[static_cast<std::size_t>(std::clamp(failedNode, 0, m_mesh.GetNodeCount() - 1))]);
    throw CWallAnalysisException(nStage, problem);
  }
}

void CWallAnalysis::PrepareSoil(const CWallPressures& pressures, StageState& state) const
{
  for (int e = 0; e < m_mesh.GetElementCount(); ++e)
  {
    const CWallElement& el = m_mesh.m_arrElement[static_cast<std::size_t>(e)];
    // Nodes lie on the excavation level, so an element is wholly above or below it.
    const bool below = el.m_dTop + el.m_dLength / 2 > state.m_dExcavation;
    for (int g = 0; g < WALL_GAUSS_POINTS; ++g)
    {
      const double z = el.m_dTop + GetWallGaussPosition(g) * el.m_dLength;
      CWallSoilPoint& exc = state.m_arrSoil[static_cast<std::size_t>(e)][static_cast<std::size_t>(g)];
      if (below)
      {
        exc.m_limits = GetSoilLimits(pressures, z);
        exc.m_dKs = pressures.GetSpringModulus(z);
        exc.m_dWidth = el.m_dSpringWidth;
      }
      else
        exc = CWallSoilPoint();
      CWallSoilPoint& ret =
          state.m_arrSoil[static_cast<std::size_t>(e)][static_cast<std::size_t>(WALL_GAUSS_POINTS + g)];
      ret.m_dSense = -1;
      ret.m_limits = pressures.GetRetainedLimits(z);
      ret.m_dKs = pressures.GetRetainedSpringModulus(z);
      // Below the excavation level the retained soil loads the wall over the load width and resists
      // a wall pushed back into it over the resisting width, as the excavation side does.
      ret.m_dWidth = below ? el.m_dSpringWidth : 1.0;
      ret.m_dRelief = below ? (el.m_dSpringWidth - el.m_dLoadWidth) * ret.m_limits.m_dAtRest : 0.0;
    }
  }
}

int CWallAnalysis::UpdateStates(const CWallBeamSolution& solution, StageState& state, double& change) const
{
  int changed = 0;
  double peak = 0, step = 0;
  for (std::size_t i = 0; i < solution.m_arrU.size(); ++i)
  {
    peak = std::max(peak, std::fabs(solution.m_arrU[i]));
    step = std::max(step, std::fabs(solution.m_arrU[i] - state.m_arrIterate[i]));
  }
  change = peak > 0 ? step / peak : 0.0;
  state.m_arrIterate = solution.m_arrU;
  for (std::size_t e = 0; e < state.m_arrSoil.size(); ++e)
    for (int j = 0; j < 2 * WALL_GAUSS_POINTS; ++j)
    {
      CWallSoilPoint& point = state.m_arrSoil[e][static_cast<std::size_t>(j)];
      if (point.m_dWidth <= 0)
        continue;
      const double u = solution.m_arrGaussU[e][j % WALL_GAUSS_POINTS];
      const WallSpringMode mode = GetSoilPointMode(point, u);
      changed += mode != point.m_nMode ? 1 : 0;
      point.m_nMode = mode;
      point.m_dExcess = GetTrialPressure(point, u) - GetSoilPointPressure(point, u);
    }
  // A strut, slab or back-fill takes no tension and an anchor no compression: a support whose force
  // would turn against it lifts off, and comes back when the wall moves towards it again.
  for (WallMemberKind kind : kSupportKinds)
  {
    const std::vector<CWallSupport>& list = GetSupports(kind);
    for (std::size_t k = 0; k < list.size(); ++k)
    {
      SupportState& st = state.Of(kind)[k];
      if (!st.m_bActive)
        continue;
      const double u = solution.m_arrU[static_cast<std::size_t>(list[k].m_nNode)];
      const bool lifted = IsSupportLifted(list[k], st, u);
      changed += lifted != st.m_bLifted ? 1 : 0;
      st.m_bLifted = lifted;
      st.m_dExcess = lifted ? SupportForce(list[k], st, u) : 0.0;
    }
  }
  return changed;
}

void CWallAnalysis::ApplyStage(const WallDeckStage& stage, StageState& state, CWallStageResult& result) const
{
  result.m_nDeckNumber = stage.m_nNumber;
  result.m_strTitle = stage.m_strTitle;
  result.m_bDepthCheck = stage.m_bDepthCheck;
  result.m_bSettlement = stage.m_bGroundSettlement;
  state.m_loads.Apply(stage);
  // Supports are installed at the displacement the wall has before this stage acts; a permanent
  // wall's back-fill takes the gap width and modulus in force.
  const double backfill = state.m_loads.m_dGapModulus / std::max(state.m_loads.m_dGap, kContactLayer);
  for (const WallDeckMemberRef& ref : stage.m_arrInstall)
  {
    const std::vector<CWallSupport>& list = GetSupports(ref.m_nKind);
    for (std::size_t k = 0; k < list.size(); ++k)
      if (list[k].m_nNumber == ref.m_nNumber)
        state.Of(ref.m_nKind)[k] = {
            true, false, state.m_arrPrevious[static_cast<std::size_t>(list[k].m_nNode)], 0.0,
            list[k].m_dStiffness * (ref.m_nKind == WallMemberKind::Wall ? backfill : 1.0)};
    result.m_arrInstalled.emplace_back(ref.m_nKind, ref.m_nNumber);
  }
  for (const WallDeckMemberRef& ref : stage.m_arrRemove)
  {
    const std::vector<CWallSupport>& list = GetSupports(ref.m_nKind);
    for (std::size_t k = 0; k < list.size(); ++k)
      if (list[k].m_nNumber == ref.m_nNumber)
        state.Of(ref.m_nKind)[k].m_bActive = false;
    result.m_arrRemoved.emplace_back(ref.m_nKind, ref.m_nNumber);
  }
  if (stage.m_dExcavation)
    state.m_dExcavation = std::max(state.m_dExcavation, *stage.m_dExcavation);
}

void CWallAnalysis::BuildStageSystem(const StageState& state, const CWallPressures& pressures,
                                     bool bIterating, CWallBeamSystem& system) const
{
  system.Reset(m_mesh.m_arrDepth);
  system.m_nBottom = state.m_loads.m_nBottom;
  for (int e = 0; e < m_mesh.GetElementCount(); ++e)
  {
    const CWallElement& el = m_mesh.m_arrElement[static_cast<std::size_t>(e)];
    system.m_arrEI[static_cast<std::size_t>(e)] = el.m_dEI;
    const bool below = el.m_dTop + el.m_dLength / 2 > state.m_dExcavation;
    for (int g = 0; g < WALL_GAUSS_POINTS; ++g)
    {
      const double z = system.GetGaussDepth(e, g);
      double load = WaterLoad(pressures, el, z, below);
      double spring = 0;
      for (int side = 0; side < 2; ++side)
      {
        const CWallSoilPoint& point = state.m_arrSoil[static_cast<std::size_t>(e)]
                                                     [static_cast<std::size_t>(side * WALL_GAUSS_POINTS + g)];
        if (point.m_dWidth <= 0)
          continue;
        // The point pushes on the wall with -s p: iterating, the elastic law less the excess of
        // the iteration before; closing, a point at a limit with its limit only.
        const bool elastic = bIterating || point.m_nMode == WallSpringMode::Elastic;
        const double constant = !elastic ? GetSoilPointPressure(point, 0.0)
                                         : point.m_limits.m_dAtRest - point.m_dKs * point.m_dSlip -
                                               (bIterating ? point.m_dExcess : 0.0);
        load -= point.m_dSense * (constant * point.m_dWidth - point.m_dRelief);
        spring += elastic ? point.m_dKs * point.m_dWidth : 0.0;
      }
      system.m_arrLoad[static_cast<std::size_t>(e)][g] = load;
      system.m_arrSpring[static_cast<std::size_t>(e)][g] = spring;
    }
  }
  for (WallMemberKind kind : kSupportKinds)
  {
    const std::vector<CWallSupport>& list = GetSupports(kind);
    for (std::size_t k = 0; k < list.size(); ++k)
    {
      const SupportState& st = state.Of(kind)[k];
      if (!st.m_bActive || (st.m_bLifted && !bIterating))
        continue;
      const std::size_t node = static_cast<std::size_t>(list[k].m_nNode);
      // F = P + k (u - u0) pushes the wall back: a spring k and a force k u0 - P; iterating, the
      // force against the support's sense of the iteration before is given back.
      system.m_arrNodeSpring[node] += st.m_dStiffness;
      system.m_arrNodeForce[node] +=
          st.m_dStiffness * st.m_dInstall - list[k].m_dPrestress + (bIterating ? st.m_dExcess : 0.0);
    }
  }
}

void CWallAnalysis::CollectStage(const StageState& state, const CWallPressures& pressures,
                                 const CWallBeamSolution& solution, CWallStageResult& result) const
{
  const int nNodes = m_mesh.GetNodeCount();
  const double excavation = state.m_dExcavation;
  std::vector<bool> supportNode(static_cast<std::size_t>(nNodes), false);
  // The back-fill of a wall is spread over its height: only the members at one node count.
  for (WallMemberKind kind : {WallMemberKind::Strut, WallMemberKind::Anchor, WallMemberKind::Slab})
    for (std::size_t k = 0; k < GetSupports(kind).size(); ++k)
      if (state.Of(kind)[k].m_bActive)
        supportNode[static_cast<std::size_t>(GetSupports(kind)[k].m_nNode)] = true;

  result.m_arrNode.resize(static_cast<std::size_t>(nNodes));
  for (int i = 0; i < nNodes; ++i)
  {
    CWallNodeResult& n = result.m_arrNode[static_cast<std::size_t>(i)];
    n.m_dDepth = m_mesh.m_arrDepth[static_cast<std::size_t>(i)];
    n.m_dDisplacement = solution.m_arrU[static_cast<std::size_t>(i)];
    n.m_dRotation = solution.m_arrTheta[static_cast<std::size_t>(i)];
    n.m_dWaterPressure = pressures.GetWaterPressure(n.m_dDepth);
    // A node takes the slip of the nearest soil point of its side and the law at its own depth.
    const std::size_t e = static_cast<std::size_t>(std::min(i, nNodes - 2));
    const int g = i < nNodes - 1 ? 0 : WALL_GAUSS_POINTS - 1;
    CWallSoilPoint retained = state.m_arrSoil[e][static_cast<std::size_t>(WALL_GAUSS_POINTS + g)];
    retained.m_limits = pressures.GetRetainedLimits(n.m_dDepth);
    retained.m_dKs = pressures.GetRetainedSpringModulus(n.m_dDepth);
    retained.m_nMode = GetSoilPointMode(retained, n.m_dDisplacement);
    n.m_dEarthPressure = GetSoilPointPressure(retained, n.m_dDisplacement);
    if (n.m_dDepth >= excavation - kLevelTolerance)
    {
      CWallSoilPoint point = state.m_arrSoil[e][static_cast<std::size_t>(g)];
      point.m_limits = GetSoilLimits(pressures, n.m_dDepth);
      point.m_dKs = pressures.GetSpringModulus(n.m_dDepth);
      point.m_nMode = GetSoilPointMode(point, n.m_dDisplacement);
      n.m_dReaction = GetSoilPointPressure(point, n.m_dDisplacement);
      n.m_dActiveLimit = point.m_limits.m_dActive;
      n.m_dPassiveLimit = point.m_limits.m_dPassive;
    }
    NodeForces(solution, i, nNodes, supportNode[static_cast<std::size_t>(i)], n.m_dShear, n.m_dMoment);
    if (i == 0 || std::fabs(n.m_dDisplacement) > std::fabs(result.m_maxDisplacement.m_dValue))
      result.m_maxDisplacement = {n.m_dDisplacement, n.m_dDepth};
  }
  // Extremes over both ends of every element.
  for (int e = 0; e < m_mesh.GetElementCount(); ++e)
  {
    const std::array<double, 4>& end = solution.m_arrEnd[static_cast<std::size_t>(e)];
    const double top = m_mesh.m_arrDepth[static_cast<std::size_t>(e)];
    const double bottom = m_mesh.m_arrDepth[static_cast<std::size_t>(e) + 1];
    UpdateExtreme(result.m_maxShear, result.m_minShear, end[0], top, e == 0);
    UpdateExtreme(result.m_maxShear, result.m_minShear, end[2], bottom, false);
    UpdateExtreme(result.m_maxMoment, result.m_minMoment, end[1], top, e == 0);
    UpdateExtreme(result.m_maxMoment, result.m_minMoment, end[3], bottom, false);
  }

  for (WallMemberKind kind : kSupportKinds)
  {
    const std::vector<CWallSupport>& list = GetSupports(kind);
    std::vector<CWallSupportResult>& out = result.Of(kind);
    out.resize(m_deck.GetMemberCount(kind));
    // The springs of a wall's back-fill add up to one result, lifted off when all of them are.
    std::vector<int> lifted(out.size(), 0), active(out.size(), 0);
    for (std::size_t k = 0; k < list.size(); ++k)
    {
      const SupportState& st = state.Of(kind)[k];
      if (!st.m_bActive)
        continue;
      const std::size_t entry = static_cast<std::size_t>(list[k].m_nNumber - 1);
      const double u = solution.m_arrU[static_cast<std::size_t>(list[k].m_nNode)];
      const double force = CarriedForce(list[k], st, u);
      CWallSupportResult& r = out[entry];
      if (!r.m_bActive)
        r.m_dInstallDisplacement = st.m_dInstall;
      r.m_bActive = TRUE;
      ++active[entry];
      lifted[entry] += st.m_bLifted ? 1 : 0;
      r.m_bLifted = lifted[entry] == active[entry] ? TRUE : FALSE;
      r.m_dForce += force;
      r.m_dMemberForce += list[k].GetMemberForce(force);
    }
    // A support in contact carries no force against its sense: what is left of one lies within the
    // round-off of the lift-off test.
    for (CWallSupportResult& r : out)
      if (r.m_dForce < 0)
        r.m_dForce = r.m_dMemberForce = 0;
  }

  if (result.m_bDepthCheck)
  {
    // Free-earth support about the lowest support in place, or about the toe without one.
    BOOL bSupport = FALSE;
    double pivot = m_mesh.m_arrDepth.back();
    double lowest = -1;
    for (WallMemberKind kind : {WallMemberKind::Strut, WallMemberKind::Anchor, WallMemberKind::Slab})
      for (std::size_t k = 0; k < GetSupports(kind).size(); ++k)
        if (state.Of(kind)[k].m_bActive)
          lowest =
              std::max(lowest, m_mesh.m_arrDepth[static_cast<std::size_t>(GetSupports(kind)[k].m_nNode)]);
    if (lowest >= 0)
    {
      bSupport = TRUE;
      pivot = lowest;
    }
    result.m_depthCheck = GetWallDepthCheck(m_mesh, pressures, excavation, bSupport, pivot);
  }

  const CWallLoadState& loads = state.m_loads;
  result.m_dExcavation = excavation;
  result.m_nBottom = loads.m_nBottom;
  result.m_nTheory = loads.m_nTheory;
  result.m_dWallFriction = loads.m_dWallFriction;
  result.m_bWaterDiagram = loads.m_waterPressure ? TRUE : FALSE;
  result.m_bWater = loads.m_water && !loads.m_waterPressure ? TRUE : FALSE;
  result.m_bEarthDiagram = loads.m_earthPressure ? TRUE : FALSE;
  if (loads.m_water)
  {
    result.m_dRetainedWater = loads.m_water->m_dRetained;
    result.m_dExcavationWater = std::max(loads.m_water->m_dExcavation, excavation);
  }
  result.m_dWaterUnitWeight = pressures.GetWaterUnitWeight();
  result.m_dSurcharge = pressures.GetVerticalStress(0.0);
  result.m_nLoads = static_cast<int>(loads.m_arrLoad.size());
  const StageBalance balance = GetBalance(state, pressures, solution);
  result.m_dLoad = balance.m_dLoad;
  result.m_dReactionTotal = balance.m_dReaction;
  result.m_dSupportTotal = balance.m_dSupports;
  result.m_dTipForce = solution.m_dTipForce;
  result.m_dTipMoment = solution.m_dTipMoment;
  result.m_dResidual = balance.m_dResidual;
}

CWallAnalysis::StageBalance CWallAnalysis::GetBalance(const StageState& state,
                                                      const CWallPressures& pressures,
                                                      const CWallBeamSolution& solution) const
{
  StageBalance balance;
  for (int e = 0; e < m_mesh.GetElementCount(); ++e)
  {
    const CWallElement& el = m_mesh.m_arrElement[static_cast<std::size_t>(e)];
    const bool below = el.m_dTop + el.m_dLength / 2 > state.m_dExcavation;
    for (int g = 0; g < WALL_GAUSS_POINTS; ++g)
    {
      const double weight = GetWallGaussWeight(g) * el.m_dLength;
      const double water =
          weight * WaterLoad(pressures, el, el.m_dTop + GetWallGaussPosition(g) * el.m_dLength, below);
      const double u = solution.m_arrGaussU[static_cast<std::size_t>(e)][g];
      const auto& points = state.m_arrSoil[static_cast<std::size_t>(e)];
      const CWallSoilPoint& exc = points[static_cast<std::size_t>(g)];
      const CWallSoilPoint& ret = points[static_cast<std::size_t>(WALL_GAUSS_POINTS + g)];
      const double retained = weight * (ret.m_dWidth * GetSoilPointPressure(ret, u) - ret.m_dRelief);
      balance.m_dLoad += water + retained;
      balance.m_dReaction += weight * exc.m_dWidth * GetSoilPointPressure(exc, u);
      balance.m_dTotalLoad += std::fabs(water) + std::fabs(retained);
    }
  }
  ForEachActiveSupport(*this, state,
                       [&](const CWallSupport& s, const SupportState& st)
                       {
                         balance.m_dSupports +=
                             CarriedForce(s, st, solution.m_arrU[static_cast<std::size_t>(s.m_nNode)]);
                         balance.m_dTotalLoad += std::fabs(s.m_dPrestress);
                       });
  balance.m_dResidual = balance.m_dLoad - balance.m_dReaction - balance.m_dSupports + solution.m_dTipForce;
  return balance;
}
