// The stage loop: carry the loads and the support states forward, build the beam system of the
// stage (pressures and springs at the Gauss points, supports at their nodes), solve it and collect
// the results with their extremes and equilibrium.
#include "Analysis/WallAnalysis.h"

#include "Analysis/StageLoads.h"
#include "Solver/WallBeam.h"
#include "WallEngineErrors.h"

#include <algorithm>
#include <cmath>

namespace
{

// Nodes within this of the excavation level count as on it.
constexpr double kLevelTolerance = 1e-9;

// A support during the stages: installed or not, and the wall displacement at its installation.
struct SupportState
{
  bool m_bActive = false;
  double m_dInstall = 0;
};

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

constexpr WallMemberKind kSupportKinds[] = {WallMemberKind::Strut, WallMemberKind::Anchor};

} // namespace

struct CWallAnalysis::StageState
{
  CWallLoadState m_loads;
  double m_dExcavation = 0;
  std::vector<SupportState> m_arrStrut, m_arrAnchor;
  std::vector<double> m_arrPrevious; // displacements at the end of the stage before (m)

  std::vector<SupportState>& Of(WallMemberKind kind)
  {
    return kind == WallMemberKind::Anchor ? m_arrAnchor : m_arrStrut;
  }
  const std::vector<SupportState>& Of(WallMemberKind kind) const
  {
    return kind == WallMemberKind::Anchor ? m_arrAnchor : m_arrStrut;
  }
};

CWallAnalysis::CWallAnalysis(const CWallDeck& deck)
    : m_deck(deck), m_mesh(deck), m_arrStrut(MakeWallSupports(deck, m_mesh, WallMemberKind::Strut)),
      m_arrAnchor(MakeWallSupports(deck, m_mesh, WallMemberKind::Anchor))
{
}

std::vector<CWallStageResult> CWallAnalysis::Run(const std::function<bool()>& isCancelled) const
{
  std::vector<CWallStageResult> results;
  StageState state;
  state.m_arrStrut.resize(m_arrStrut.size());
  state.m_arrAnchor.resize(m_arrAnchor.size());
  state.m_arrPrevious.assign(static_cast<std::size_t>(m_mesh.GetNodeCount()), 0.0);
  CWallBeamSystem system;
  CWallBeamSolution solution;
  for (std::size_t s = 0; s < m_deck.m_arrStage.size(); ++s)
  {
    if (isCancelled && isCancelled())
      throw CWallCancelledException();
    CWallStageResult result;
    result.m_nIndex = static_cast<int>(s) + 1;
    ApplyStage(m_deck.m_arrStage[s], state, result);
    const CWallPressures pressures(m_deck, state.m_loads, state.m_dExcavation);
    BuildStageSystem(state, pressures, system);
    int failedNode = 0;
    if (!SolveWallBeam(system, solution, &failedNode))
    {
      CString problem;
      problem.Format(
          "the wall is not held at this stage (no springs, supports or tip restraint keep it in place; "
          "the system is singular near %.2f m)",
          m_mesh.m_arrDepth[static_cast<std::size_t>(std::clamp(failedNode, 0, m_mesh.GetNodeCount() - 1))]);
      throw CWallAnalysisException(result.m_nIndex, problem);
    }
    CollectStage(state, pressures, solution, result);
    state.m_arrPrevious = solution.m_arrU;
    results.push_back(std::move(result));
  }
  return results;
}

void CWallAnalysis::ApplyStage(const WallDeckStage& stage, StageState& state, CWallStageResult& result) const
{
  result.m_nDeckNumber = stage.m_nNumber;
  result.m_strTitle = stage.m_strTitle;
  state.m_loads.Apply(stage);
  // Supports are installed at the displacement the wall has before this stage acts.
  for (const WallDeckMemberRef& ref : stage.m_arrInstall)
    if (ref.m_nKind == WallMemberKind::Strut || ref.m_nKind == WallMemberKind::Anchor)
    {
      const std::size_t k = static_cast<std::size_t>(ref.m_nNumber - 1);
      const std::size_t node = static_cast<std::size_t>(GetSupports(ref.m_nKind)[k].m_nNode);
      state.Of(ref.m_nKind)[k] = {true, state.m_arrPrevious[node]};
      result.m_arrInstalled.emplace_back(ref.m_nKind, ref.m_nNumber);
    }
  for (const WallDeckMemberRef& ref : stage.m_arrRemove)
    if (ref.m_nKind == WallMemberKind::Strut || ref.m_nKind == WallMemberKind::Anchor)
    {
      state.Of(ref.m_nKind)[static_cast<std::size_t>(ref.m_nNumber - 1)].m_bActive = false;
      result.m_arrRemoved.emplace_back(ref.m_nKind, ref.m_nNumber);
    }
  if (stage.m_dExcavation)
    state.m_dExcavation = std::max(state.m_dExcavation, *stage.m_dExcavation);
}

void CWallAnalysis::BuildStageSystem(const StageState& state, const CWallPressures& pressures,
                                     CWallBeamSystem& system) const
{
  system.Reset(m_mesh.m_arrDepth);
  system.m_nBottom = state.m_loads.m_nBottom;
  for (int e = 0; e < m_mesh.GetElementCount(); ++e)
  {
    const CWallElement& el = m_mesh.m_arrElement[static_cast<std::size_t>(e)];
    system.m_arrEI[static_cast<std::size_t>(e)] = el.m_dEI;
    // Nodes lie on the excavation level, so an element is wholly above or below it.
    const bool below = el.m_dTop + el.m_dLength / 2 > state.m_dExcavation;
    for (int g = 0; g < WALL_GAUSS_POINTS; ++g)
    {
      const double z = system.GetGaussDepth(e, g);
      const double pressure = pressures.GetEarthPressure(z) + pressures.GetWaterPressure(z);
      system.m_arrLoad[static_cast<std::size_t>(e)][g] = pressure * (below ? el.m_dLoadWidth : 1.0);
      system.m_arrSpring[static_cast<std::size_t>(e)][g] =
          below ? pressures.GetSpringModulus(z) * el.m_dSpringWidth : 0.0;
    }
  }
  for (WallMemberKind kind : kSupportKinds)
  {
    const std::vector<CWallSupport>& list = GetSupports(kind);
    for (std::size_t k = 0; k < list.size(); ++k)
    {
      const SupportState& st = state.Of(kind)[k];
      if (!st.m_bActive)
        continue;
      const std::size_t node = static_cast<std::size_t>(list[k].m_nNode);
      // F = P + k (u - u0) pushes the wall back: a spring k and a force k u0 - P.
      system.m_arrNodeSpring[node] += list[k].m_dStiffness;
      system.m_arrNodeForce[node] += list[k].m_dStiffness * st.m_dInstall - list[k].m_dPrestress;
    }
  }
}

void CWallAnalysis::CollectStage(const StageState& state, const CWallPressures& pressures,
                                 const CWallBeamSolution& solution, CWallStageResult& result) const
{
  const int nNodes = m_mesh.GetNodeCount();
  const double excavation = state.m_dExcavation;
  std::vector<bool> supportNode(static_cast<std::size_t>(nNodes), false);
  for (WallMemberKind kind : kSupportKinds)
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
    n.m_dEarthPressure = pressures.GetEarthPressure(n.m_dDepth);
    n.m_dWaterPressure = pressures.GetWaterPressure(n.m_dDepth);
    n.m_dReaction = n.m_dDepth >= excavation - kLevelTolerance
                        ? pressures.GetSpringModulus(n.m_dDepth) * n.m_dDisplacement
                        : 0.0;
    NodeForces(solution, i, nNodes, supportNode[static_cast<std::size_t>(i)], n.m_dShear, n.m_dMoment);
    if (i == 0 || std::fabs(n.m_dDisplacement) > std::fabs(result.m_maxDisplacement.m_dValue))
      result.m_maxDisplacement = {n.m_dDisplacement, n.m_dDepth};
  }
  if (std::fabs(result.m_maxDisplacement.m_dValue) > MAX_WALL_DISPLACEMENT)
  {
    CString problem;
    problem.Format(
        "the wall moves %.3f m at %.2f m: the model is unstable at this stage (too few supports or "
        "too soft springs)",
        result.m_maxDisplacement.m_dValue, result.m_maxDisplacement.m_dDepth);
    throw CWallAnalysisException(result.m_nIndex, problem);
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

  double supportTotal = 0;
  for (WallMemberKind kind : kSupportKinds)
  {
    const std::vector<CWallSupport>& list = GetSupports(kind);
    std::vector<CWallSupportResult>& out =
        kind == WallMemberKind::Anchor ? result.m_arrAnchor : result.m_arrStrut;
    out.resize(list.size());
    for (std::size_t k = 0; k < list.size(); ++k)
    {
      const SupportState& st = state.Of(kind)[k];
      if (!st.m_bActive)
        continue;
      const double u = solution.m_arrU[static_cast<std::size_t>(list[k].m_nNode)];
      CWallSupportResult& r = out[k];
      r.m_bActive = TRUE;
      r.m_dInstallDisplacement = st.m_dInstall;
      r.m_dForce = list[k].m_dPrestress + list[k].m_dStiffness * (u - st.m_dInstall);
      r.m_dMemberForce = list[k].GetMemberForce(r.m_dForce);
      supportTotal += r.m_dForce;
    }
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
  result.m_dLoad = solution.m_dLoad;
  result.m_dReactionTotal = solution.m_dSpringReaction;
  result.m_dSupportTotal = supportTotal;
  result.m_dTipForce = solution.m_dTipForce;
  result.m_dTipMoment = solution.m_dTipMoment;
  result.m_dResidual = solution.m_dLoad - solution.m_dSpringReaction - supportTotal + solution.m_dTipForce;
}
