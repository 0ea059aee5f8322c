// CWallAnalysis: the staged analysis of one checked deck. Each stage starts from the state the
// stage before left: supports, permanent slabs and walls installed at their CONSTRUCTION stage
// carry their prestress and only the displacements after their installation; REMOVE takes them
// out; the excavation level removes the soil above it. An apparent-pressure (PECK, PECK2) stage is
// a check on the side: it is analysed from the undeformed wall with the supports then in place
// and the apparent pressure above the excavation level, and the next stage goes on from the
// stage before it. Retained side: active earth pressure (Rankine or Coulomb), surcharge, surface
// loads, user diagrams and water, resisting up to its passive pressure where the wall is pushed
// back; excavation side below the excavation level: elasto-plastic soil points from the at-rest
// pressure between the active and passive limits. Each stage is iterated with the lift-off of
// struts, anchors, slabs and back-fill until no state changes. H-pile walls are computed per metre
// of wall with E I / w1, the active load over w3 and the resistance over min(w2, w1) below the
// excavation level.
#pragma once

#include "Analysis/StageResult.h"
#include "Analysis/WallMesh.h"
#include "Analysis/WallSupports.h"
#include "Deck/WallDeck.h"

#include <array>
#include <functional>
#include <vector>

class CWallPressures;
struct CWallBeamSystem;
struct CWallBeamSolution;

// A wall that moves more than this at a stage is taken as unstable there (m).
inline constexpr double MAX_WALL_DISPLACEMENT = 1.0;

class CWallAnalysis
{
public:
  // The model of a deck that CheckWallDeck accepted; the deck must outlive the analysis. Throws
  // CWallDeckException when the mesh is beyond the limits of CWallMesh.
  explicit CWallAnalysis(const CWallDeck& deck);

  // Analyses every stage in deck order. Throws CWallAnalysisException naming the stage when the
  // wall is not held there (a singular system, or the soil at its limits leaving the loads out of
  // balance), moves more than MAX_WALL_DISPLACEMENT or the states do not settle within the
  // stage's ITERATION count; throws CWallCancelledException when isCancelled answers true (it is
  // asked before every stage and every iteration).
  std::vector<CWallStageResult> Run(const std::function<bool()>& isCancelled = {}) const;

  const CWallDeck& GetDeck() const { return m_deck; }
  const CWallMesh& GetMesh() const { return m_mesh; }
  // The supports of a kind: struts, anchors, slabs, or the back-fill springs of the walls.
  const std::vector<CWallSupport>& GetSupports(WallMemberKind kind) const
  {
    return m_arrSupport[static_cast<std::size_t>(kind)];
  }

private:
  // What the stages hand on: the loads in force, the excavation level, the supports in place with
  // the displacement at their installation, and the displacements of the stage before.
  struct StageState;
  // Takes over the cards of a stage: loads, supports installed (at the displacements before the
  // stage) and removed, the excavation.
  void ApplyStage(const WallDeckStage& stage, StageState& state, CWallStageResult& result) const;
  // The forces on the wall of a solved stage by the soil law and the supports as their states
  // give them (every soil point's pressure in its mode, a lifted support nothing), per metre of
  // wall, positive towards the excavation.
  struct StageBalance
  {
    double m_dLoad = 0;      // retained side and water
    double m_dReaction = 0;  // excavation side
    double m_dSupports = 0;  // supports, pushing the wall back
    double m_dResidual = 0;  // load - reaction - supports + tip force
    double m_dTotalLoad = 0; // magnitudes of the water, the retained side and the prestress
  };
  StageBalance GetBalance(const StageState& state, const CWallPressures& pressures,
                          const CWallBeamSolution& solution) const;
  // How far the iteration goes from one wall position towards the next solve (0-1]: where the
  // energy of the beam, the water, the soil law and the supports stops falling.
  double SearchStep(const StageState& state, const CWallPressures& pressures, const CWallBeamSystem& system,
                    const CWallBeamSolution& from, const CWallBeamSolution& to) const;
  // Iterates the soil and support states of a prepared stage until they hold (see Run); throws
  // CWallAnalysisException naming the stage when they do not within its ITERATION count, and
  // CWallCancelledException when isCancelled answers true before an iteration.
  void IterateStage(StageState& state, const CWallPressures& pressures, CWallBeamSystem& system,
                    CWallBeamSolution& solution, CWallStageResult& result,
                    const std::function<bool()>& isCancelled) const;
  // The excavation side's soil points of the stage: limits, modulus and width below the
  // excavation level (the mode and slip carry on), none above it.
  void PrepareSoil(const CWallPressures& pressures, StageState& state) const;
  // The states the solution gives to the soil points and supports; returns how many changed, and
  // in change the largest displacement change since the iteration before over the largest
  // displacement.
  int UpdateStates(const CWallBeamSolution& solution, StageState& state, double& change) const;
  // Builds and solves the stage; throws CWallAnalysisException when the system is singular.
  void SolveStage(const StageState& state, const CWallPressures& pressures, bool bIterating,
                  CWallBeamSystem& system, CWallBeamSolution& solution, int nStage) const;
  // The beam system of a stage: EI per element, the retained-side pressures and the excavation
  // side's springs at the Gauss points, the supports at their nodes.
  // bIterating: every soil point and support with its elastic stiffness, the excess of the
  // iteration before given back as a load; else points at a limit with their limit only and
  // lifted supports left out.
  void BuildStageSystem(const StageState& state, const CWallPressures& pressures, bool bIterating,
                        CWallBeamSystem& system) const;
  // The results of a solved stage: nodes, extremes, support forces and equilibrium.
  void CollectStage(const StageState& state, const CWallPressures& pressures,
                    const CWallBeamSolution& solution, CWallStageResult& result) const;

  const CWallDeck& m_deck;
  CWallMesh m_mesh;
  std::array<std::vector<CWallSupport>, 4> m_arrSupport; // by WallMemberKind
};
