// The analysis-stage figures drawn on the fixture's drawing section with the construction-stage model
// of its first side: the one list behind their golden dumps, the review image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

// The drawing scale of the stage figures (dimension scale of their canvases).
inline constexpr double kStageScale = 100.0;

const std::vector<CEntryFigure>& StageFigures();
// The entry object on site 1 of the stage project (made once).
CKsarDBDrawStd& StageDrawStd();
// A fresh canvas at the stage scale in the member environment (4), with the figure drawn on it.
CSkedra DrawStageFigure(CKsarDBDrawStd& std, const CEntryFigure& figure);

} // namespace ksar::test
