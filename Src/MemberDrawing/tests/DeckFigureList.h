// The deck figures of the calculation workbook (load figures), each drawn on its own canvas at the
// workbook's dimension scale: the one list behind their golden dumps, the review image and the DXF
// sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

// The dimension scale the workbook draws the load figures with.
inline constexpr double kDeckFigureScale = 100.0;

const std::vector<CEntryFigure>& DeckFigures();
// A fresh canvas at the deck figure scale in the member environment (4), with the figure drawn on it.
CSkedra DrawDeckFigure(CKsarDBDrawStd& std, const CEntryFigure& figure);

} // namespace ksar::test
