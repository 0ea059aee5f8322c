// Helpers of the engine tests: decks written by the analysis interface's own deck writer, read,
// checked and analysed in process, and small model builders for the validation cases.
#pragma once

#include "Analysis/StageResult.h"
#include "Analysis/WallAnalysis.h"
#include "Deck/WallDeck.h"
#include "Model/TDM_Manager.h"

#include <memory>
#include <string>
#include <vector>

namespace ksar::test
{

// A deck read, checked and analysed (the analysis keeps a reference to the deck beside it).
struct CEngineRun
{
  CWallDeck m_deck;
  std::unique_ptr<CWallAnalysis> m_pAnalysis;
  std::vector<CWallStageResult> m_arrResult;
};

// Reads, checks and analyses deck bytes; the engine's exceptions pass through.
std::unique_ptr<CEngineRun> AnalyseDeckBytes(const std::string& bytes);
// Writes the model's DAVOR deck with MakeInputData to path and returns its bytes.
std::string WriteModelDeck(CTDM_Manager& model, const std::string& path);
// Writes the model's deck into a temporary folder and analyses it.
std::unique_ptr<CEngineRun> AnalyseModel(CTDM_Manager& model);

// A new stage appended to the model (number = its position, 1-based).
CStepData_DAVOR* AddStage(CTDM_Manager& model, const char* title);
void SetExcavation(CStepData_DAVOR* stage, double depth);
// CONSTRUCTION (remove = false) or REMOVE of support number (1-based) of a kind (0 strut, 1 anchor).
void SetSupportCard(CStepData_DAVOR* stage, bool remove, LONG kind, LONG number);
// The points of a LOAD card (first = true: the first LOAD) or a pressure diagram.
void SetPoints(CDoubleArray& x, CDoubleArray& y, const std::vector<double>& xs,
               const std::vector<double>& ys);

// A staged H-pile or continuous wall in two soils with water, a surcharge, a surface load, two
// struts and an anchor with prestress, water lowered and a strut removed: eight stages. scale
// multiplies every force-based value (10: the same wall in SI, with UNIT SI); pile is the pile
// spacing w1 (1: a continuous wall of the pile's E I / 1.8 per metre); bottom the tip condition.
void BuildStagedWall(CTDM_Manager& m, double scale, double pile, double w2, double w3, LONG bottom = 0);

// Dense Gaussian elimination with partial pivoting: the independent reference for the banded
// solver and the solver of the small systems of the hand calculations.
std::vector<double> SolveDenseSystem(std::vector<std::vector<double>> a, std::vector<double> b);

// Largest magnitude of a quantity over the nodes of a stage, for relative tolerances.
double PeakOf(const CWallStageResult& r, double CWallNodeResult::*field);

} // namespace ksar::test
