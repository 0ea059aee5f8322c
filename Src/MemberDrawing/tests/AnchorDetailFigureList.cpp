// The anchor detail sheets of the review image, the golden dumps and the DXF sheet: the unit, both
// plate layouts in the type-page (1.5) and drawing-sheet (2) forms, and the sections stacked and side
// by side, and the raker details "A" and "B" in the page and sheet forms. They draw on the anchor figures'
// entry object.
#include "AnchorDetailFigureList.h"

#include "AnchorFigureList.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

namespace ksar::test
{

namespace
{

// The raker detail of the first raker and foundation types on the H-300x300x10x15 wall.
void RakerDetail(CKsarDBDrawStd& s, CSkedra& d, LONG nStep, double dScale, int bSheet)
{
  const LONG nSection = s.DetailSectionByName(0, "H-300x300x10x15").m_nID;
  s.m_pDrawDBData->DrawSangseRakerDetail(&d, 0, 0, nSection, nStep, dScale, bSheet);
}

} // namespace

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
      {"DrawSangseRakerDetail-A-page", [](Std& s, CSkedra& d) { RakerDetail(s, d, 0, 2.0, 0); }},
      {"DrawSangseRakerDetail-B-page", [](Std& s, CSkedra& d) { RakerDetail(s, d, 1, 2.0, 0); }},
      {"DrawSangseRakerDetail-A-sheet", [](Std& s, CSkedra& d) { RakerDetail(s, d, 0, 1.0, 1); }},
      {"DrawSangseRakerDetail-B-sheet", [](Std& s, CSkedra& d) { RakerDetail(s, d, 1, 1.0, 1); }},
  };
  return figures;
}

} // namespace ksar::test
