// Decks of the engine tests written by the analysis interface's own deck writer: models built
// stage by stage, written with MakeInputData and analysed in process.
#pragma once

#include "Fixtures/EngineFixtures.h"
#include "Model/TDM_Manager.h"

#include <memory>
#include <string>
#include <vector>

namespace ksar::test
{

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

} // namespace ksar::test
