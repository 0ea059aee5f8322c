// The strut connection details drawn from the tiny project's default jacked strut type on H-300x300x10x15
// wales and its first two wale support brackets (400 × 350, diagonal at 100, rebar and angle): the one
// list behind their golden dumps, the review image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

const std::vector<CEntryFigure>& StrutConnectionFigures();
// The entry object on a tiny project with the default catalogue and the two brackets set up (made once).
CKsarDBDrawStd& StrutConnectionDrawStd();

} // namespace ksar::test
