// The retaining-wall figures of the review image, the golden dumps and the DXF sheet: the wall section
// and the pictorial figure of each wall type in the type page's and the sheet's forms, the workbook's
// forms on its canvas (dimension scale 40), the H-steel outline and the side piles.
#include "WallFigureList.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBRetainingWall.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

void Section(Std& s, CSkedra& d, LONG nWall, int bKeep)
{
  s.m_pDrawDBData->DrawSangseSoilWallSection(&d, nWall, 0, {0, 0}, 1.0, bKeep);
}

// The page and the sheet draw the pictorial figure with all switches off.
void Figure(Std& s, CSkedra& d, LONG nWall, double dScale)
{
  s.m_pDrawDBData->DrawExcelSoilWall(&d, nWall, nWall == 5 ? 0.8 : dScale, 0, 0, 0, 0.0);
}

// The workbook's chapters, on the report canvas, with the section spacing 1.8 m.
void Report(Std& s, CSkedra& d, LONG nWall, double dScale, int bReport, int bEmphasis)
{
  d.SetScaleDim(40.0);
  s.m_pDrawDBData->DrawExcelSoilWall(&d, nWall, dScale, bReport, bEmphasis, 1, 1.8);
}

LONG PileId(Std& s)
{
  return s.GetDBDefault()->GetRetainingWall(0, 0)->m_pBeam->m_nID;
}

} // namespace

CKsarDBDrawStd& WallFigureDrawStd()
{
  static CTinyProject project(1);
  static CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  return std;
}

const std::vector<CEntryFigure>& WallFigureList()
{
  static const std::vector<CEntryFigure> figures = {
      {"DrawSangseSoilWallSection-page-earth-pan", [](Std& s, CSkedra& d) { Section(s, d, 0, 0); }},
      {"DrawSangseSoilWallSection-page-earth-wall", [](Std& s, CSkedra& d) { Section(s, d, 1, 0); }},
      {"DrawSangseSoilWallSection-page-shotcrete", [](Std& s, CSkedra& d) { Section(s, d, 2, 0); }},
      {"DrawSangseSoilWallSection-page-cip", [](Std& s, CSkedra& d) { Section(s, d, 3, 0); }},
      {"DrawSangseSoilWallSection-page-slurry", [](Std& s, CSkedra& d) { Section(s, d, 5, 0); }},
      {"DrawSangseSoilWallSection-page-sheet-pile", [](Std& s, CSkedra& d) { Section(s, d, 6, 0); }},
      {"DrawSangseSoilWallSection-sheet-scw", [](Std& s, CSkedra& d) { Section(s, d, 4, 1); }},
      {"DrawExcelSoilWall-page-earth-pan", [](Std& s, CSkedra& d) { Figure(s, d, 0, 2.0); }},
      {"DrawExcelSoilWall-page-earth-wall", [](Std& s, CSkedra& d) { Figure(s, d, 1, 2.0); }},
      {"DrawExcelSoilWall-page-cip", [](Std& s, CSkedra& d) { Figure(s, d, 3, 2.0); }},
      {"DrawExcelSoilWall-page-scw", [](Std& s, CSkedra& d) { Figure(s, d, 4, 2.0); }},
      {"DrawExcelSoilWall-page-slurry", [](Std& s, CSkedra& d) { Figure(s, d, 5, 2.0); }},
      {"DrawExcelSoilWall-sheet-shotcrete", [](Std& s, CSkedra& d) { Figure(s, d, 2, 1.5); }},
      {"DrawExcelSoilWall-report-side-pile", [](Std& s, CSkedra& d) { Report(s, d, 0, 0.5, 1, 1); }},
      {"DrawExcelSoilWall-report-lagging", [](Std& s, CSkedra& d) { Report(s, d, 0, 0.5, 1, 0); }},
      {"DrawExcelSoilWall-report-earth-wall", [](Std& s, CSkedra& d) { Report(s, d, 1, 1.0, 0, 0); }},
      {"DrawExcelSoilWall-report-cip", [](Std& s, CSkedra& d) { Report(s, d, 3, 0.5, 1, 0); }},
      {"DrawExcelSoilWall-report-scw", [](Std& s, CSkedra& d) { Report(s, d, 4, 1.0, 1, 0); }},
      {"DrawExcelSoilWall-report-slurry", [](Std& s, CSkedra& d) { Report(s, d, 5, 1.0, 1, 0); }},
      {"DrawHSteelSlide-pile",
       [](Std& s, CSkedra& d) {
         s.m_pDrawDBData->DrawHSteelSlide(&d, PileId(s), {0, 0}, 30.0, 2.0);
       }},
      {"DrawExcelSoilWallSidePile-spacing",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawExcelSoilWallSidePile(&d, PileId(s), 1800.0, 1.0); }},
  };
  return figures;
}

} // namespace ksar::test
