// What the result-file fuzz targets share: the analysis models a result file is read against, the
// read itself, and the properties every read must leave behind.
#pragma once

#include "Model/TDM_Manager.h"

#include <string_view>

namespace ksar::fuzz {

// The shapes of model a file is read against: none (nothing to compare), and three stages (the
// second with the depth check) with a strut, a raker, an anchor and a rock bolt.
enum class ResultModel : std::int32_t
{
  Empty = 0,
  ThreeStages = 1,
};

// A model of the solver (0 DAVOR, 1 EXCAV) in the given shape.
void MakeResultModel(CTDM_Manager& m, LONG nSolver, ResultModel shape);

// Writes the listing (and, when given, the ".tot" summary) to the scratch folder, reads them as
// the program does and checks what the read left behind.
void ReadResultFiles(CTDM_Manager& m, std::string_view listing, const std::string_view* totals);

// Every table bounded and finite, the result flag consistent with the nodal tables, and every
// query answering without fault.
void CheckResults(const CTDM_Manager& m);

} // namespace ksar::fuzz
