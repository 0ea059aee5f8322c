// The strut figures in plan (jacks first), drawn from the tiny project's default strut types: the one
// list behind their golden dumps, the review image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

const std::vector<CEntryFigure>& StrutFigures();
// The entry object on a tiny project with the default catalogue (made once).
CKsarDBDrawStd& StrutDrawStd();

} // namespace ksar::test
