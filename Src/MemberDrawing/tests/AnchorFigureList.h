// The earth-anchor figures drawn from the tiny project's default anchor types (single and double
// wale, 30°): the one list behind their golden dumps and the review image.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

const std::vector<CEntryFigure>& AnchorFigures();
// The entry object on a tiny project with the default catalogue (made once).
CKsarDBDrawStd& AnchorDrawStd();

} // namespace ksar::test
