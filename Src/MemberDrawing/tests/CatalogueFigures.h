// The catalogue section figures, the section outlines and the bolts, drawn from the test's section
// database: the one list behind their golden dumps, the review image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

const std::vector<CEntryFigure>& CatalogueFigures();
// The entry object whose catalogue reads the test's section database (made once, opened on first use).
CKsarDBDrawStd& CatalogueDrawStd();

} // namespace ksar::test
