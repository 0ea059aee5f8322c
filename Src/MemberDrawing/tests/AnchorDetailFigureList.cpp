// The anchor detail sheets of the review image, the golden dumps and the DXF sheet: the unit, both
// plate layouts in the type-page (1.5) and drawing-sheet (2) forms, and the sections stacked and side
// by side. They draw on the anchor figures' entry object.
#include "AnchorDetailFigureList.h"

#include "AnchorFigureList.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

namespace ksar::test
{

const std::vector<CEntryFigure>& AnchorDetailFigures()
{
  using Std = CKsarDBDrawStd;
  static const std::vector<CEntryFigure> figures = {
      {"DrawSangseAnchorNaeha-unit", [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseAnchorNaeha(&d); }},
      {"DrawSangseAnchorPlate-single-page",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseAnchorPlate(&d, 0, 0, 1.5, 0); }},
      {"DrawSangseAnchorPlate-single-sheet",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseAnchorPlate(&d, 0, 0, 2.0, 1); }},
      {"DrawSangseAnchorPlate-double-page",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseAnchorPlate(&d, 1, 1, 1.5, 0); }},
      {"DrawSangseAnchorPlate-double-sheet",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseAnchorPlate(&d, 1, 1, 2.0, 1); }},
      {"DrawSangseAnchorSection-stacked",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseAnchorSection(&d, 12.0, 0, 0); }},
      {"DrawSangseAnchorSection-side-by-side",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseAnchorSection(&d, 12.0, 1, 1); }},
  };
  return figures;
}

} // namespace ksar::test
