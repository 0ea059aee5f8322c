// The developed-elevation figures of the golden dumps, the review image and the DXF sheet.
#include "ElevationFigureList.h"

#include "ElevationSequence.h"

#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/DrawingElevationFixture.h"
#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"
#include "PelmoOptionStd.h"
#include "Site/KsarObj.h"

#include "Skedra/Skedra.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

// The development group of all walls, the group level left to be computed, no cut-outs: the state
// of an entry object made for the one drawing.
CKsarDrawGen& Group(Std& s)
{
  // This generator belongs to the entry object and is shared by the figures drawn on it, so each
  // field reset here would otherwise carry over from the figure before. The reset lets a figure
  // give the same dump on a repeat and wherever it stands in the list.
  CKsarDrawGen& gen = *s.m_pDrawGen;
  gen.m_mapCutOut.clear();
  gen.m_arrKeyRetWall.RemoveAll();
  s.GetSite()->GetSoilGroup(-1, &gen.m_arrKeyRetWall, TRUE);
  gen.m_dELMaxSoilGroup = 0.0;
  return gen;
}

// The group with the wales drawn aside, so that their cut-outs trim what is drawn next.
CKsarDrawGen& CutGroup(Std& s)
{
  CKsarDrawGen& gen = Group(s);
  CSkedra scratch;
  // Only the effect on gen matters: the scratch canvas is dropped on return, while the cut-outs
  // stay in the generator until the next Group call clears them.
  gen.DrawSideWale_Exp(&scratch, -1);
  return gen;
}

} // namespace

namespace
{

// Site 1 the elevation site, site 2 the profile site (made once).
CTinyProject& ElevationProject()
{
  static CTinyProject project(3);
  // The initialiser of a function-local static runs once, so later calls return the filled project
  // without adding the members a second time.
  static const bool bMade = []
  {
    AddDrawingSite(project, 1);
    AddDrawingStruts(project, 1);
    AddDrawingDeck(project, 1);
    AddDrawingLevelMembers(project, 1);
    AddDrawingLevelSingleStands(project, 1);
    AddDrawingElevationMembers(project, 1);
    AddDrawingProfileSite(project, 2);
    return true;
  }();
  (void)bMade;
  return project;
}

CKsarDBDrawStd& ProfileDrawStd()
{
  // Building the project inside this initialiser completes it before the entry object, so at exit
  // it is destroyed after the object that was given its root.
  static CKsarDBDrawStd std(nullptr, &ElevationProject().Root(), 2, 1, 0, 1);
  return std;
}

} // namespace

CKsarDBDrawStd& ElevationDrawStd()
{
  static CKsarDBDrawStd std(nullptr, &ElevationProject().Root(), 1, 1, 0, 1);
  return std;
}

CSkedra DrawElevationFigure(CKsarDBDrawStd& std, const CEntryFigure& figure)
{
  return DrawElevationFigure(std, figure, kElevationScale);
}

CSkedra DrawElevationFigure(CKsarDBDrawStd& std, const CEntryFigure& figure, double dScale)
{
  CSkedra dom;
  dom.SetScaleDim(dScale);
  // This is only the starting environment; a figure may replace it, as DimSoilWale_Exp-site does
  // with 40.
  std.m_pPelmoOptionStd->SetEnvType(&dom, kElevationCanvasEnv, 0, -1);
  figure.draw(std, dom);
  return dom;
}

const std::vector<CEntryFigure>& ElevationFigures()
{
  // Each name also selects the golden dump the figure is compared with, so renaming an entry means
  // renaming its dump.
  static const std::vector<CEntryFigure> figures = {
      {"DrawSideWale_Exp-site", [](Std& s, CSkedra& d) { Group(s).DrawSideWale_Exp(&d, -1); }},
      {"DrawSoilWall_Exp-site", [](Std& s, CSkedra& d) { CutGroup(s).DrawSoilWall_Exp(&d, -1, 1); }},
      {"DrawSidePile_Exp-site", [](Std& s, CSkedra& d) { CutGroup(s).DrawSidePile_Exp(&d, -1, 0); }},
      {"DrawSingleStand_Exp-site", [](Std& s, CSkedra& d) { Group(s).DrawSingleStand_Exp(&d, -1, 1); }},
      {"DrawDoubleStand_Exp-site", [](Std& s, CSkedra& d) { Group(s).DrawDoubleStand_Exp(&d, -1, 1); }},
      {"DrawGrouting-site", [](Std& s, CSkedra& d) { Group(s).DrawGrouting(&d, -1); }},
      {"DimGroutingEL-site", [](Std& s, CSkedra& d) { Group(s).DimGroutingEL(&d, -1, -1); }},
      {"DimGroutingSide-site", [](Std& s, CSkedra& d) { Group(s).DimGroutingSide(&d, -1); }},
      {"DimGrouting-site", [](Std& s, CSkedra& d) { Group(s).DimGrouting(&d, -1); }},
      {"DimSoilWale_Exp-site",
       [](Std& s, CSkedra& d)
       {
         CKsarDrawGen& gen = Group(s);
         // Replaces the canvas environment 10 set by DrawElevationFigure before either side is
         // dimensioned.
         s.m_pPelmoOptionStd->SetEnvType(&d, 40, 0, -1);
         gen.DimSoilWale_ExpLeft(&d, -1, -1);
         gen.DimSoilWale_ExpRight(&d, -1);
       }},
      {"elevation-sheet", [](Std& s, CSkedra& d) { DrawElevationSheet(s, d); }},
      {"elevation-profile", [](Std&, CSkedra& d) { DrawElevationSheet(ProfileDrawStd(), d, 0); }},
      {"elevation-quantity", [](Std& s, CSkedra& d) { DrawElevationQuantityPage(s, d, 2); }},
      {"elevation-quantity-tall-text", [](Std& s, CSkedra& d) { DrawElevationQuantityPage(s, d, 2, true); }},
      {"elevation-grouting",
       [](Std& s, CSkedra& d)
       {
         // Called for its effect alone: the sheet gets the reset generator through s, so the
         // returned reference is not needed.
         Group(s);
         DrawElevationGroutingSheet(s, d);
       }},
  };
  return figures;
}

} // namespace ksar::test
