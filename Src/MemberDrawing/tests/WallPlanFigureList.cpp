// The wall plan figures of the review image and the sheet.
#include "WallPlanFigureList.h"
#include "WallPlanRecords.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Fixture/TinyProject.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"

#include <array>
#include <memory>

namespace ksar::test
{

// Supplies the named figures of the retaining walls in plan and the entry object that draws them.
// Each list item pairs a name with a function taking that object and a canvas. The wall figures go
// through Detail, which hands the dispatcher a record from Wall, so the record's kind and not the
// item's name selects the form drawn. Project, entry object, records and list are function-local
// statics, built on first use and then shared by later callers.
CKsarDBDrawStd& WallPlanDrawStd()
{
  static CTinyProject project(1);
  // The object is given the address of the project's root, so the project has to be constructed
  // first.
  static CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  static const bool opened = []
  {
    project.Root().m_nInputOption[19] = 0; // sheet piles by their outline
    return project.Catalogue().m_pDBDefault->m_DBControl.OpenDBFile(KSAR_DRAWING_FIXTURE_DB);
  }();
  (void)opened;
  return std;
}

namespace
{

const CKsarDBRetainingWall& Wall(LONG nKind)
{
  static const auto walls = []
  {
    std::array<std::unique_ptr<CKsarDBRetainingWall>, 7> out;
    for (LONG i = 0; i < 7; ++i)
    {
      out[i] = std::make_unique<CKsarDBRetainingWall>();
      ConfigureWallPlanRecord(*out[i], i);
    }
    return out;
  }();
  // The index is not checked: nKind must be 0 to 6.
  return *walls[nKind];
}

// The detail form of a 4 000 segment with grout columns.
void Detail(CKsarDBDrawStd& s, CSkedra& d, LONG nKind)
{
  // The empty list leaves the pile positions to the record's spacing.
  s.m_pDrawDBData->DrawSoilWallDBPlan(&d, &Wall(nKind), {0, 0}, {4000, 0}, {1, 0}, {}, 1, 1.0, 0, 0, 1, 0, 0);
}

} // namespace

const std::vector<CEntryFigure>& WallPlanFigures()
{
  static const std::vector<CEntryFigure> figures = {
      {"DrawSoilWallEarthPanPlan-detail", [](CKsarDBDrawStd& s, CSkedra& d) { Detail(s, d, 0); }},
      {"DrawSoilWallEarthWallPlan-detail", [](CKsarDBDrawStd& s, CSkedra& d) { Detail(s, d, 1); }},
      {"DrawSoilWallShotcretePlan-detail", [](CKsarDBDrawStd& s, CSkedra& d) { Detail(s, d, 2); }},
      {"DrawSoilWallCIPPlan-detail", [](CKsarDBDrawStd& s, CSkedra& d) { Detail(s, d, 3); }},
      {"DrawSoilWallSCWPlan-detail", [](CKsarDBDrawStd& s, CSkedra& d) { Detail(s, d, 4); }},
      {"DrawSoilWallSlurryWallPlan-detail", [](CKsarDBDrawStd& s, CSkedra& d) { Detail(s, d, 5); }},
      {"DrawSoilWallSheetPilePlan-detail", [](CKsarDBDrawStd& s, CSkedra& d) { Detail(s, d, 6); }},
      {"DrawSheetPile-outline",
       [](CKsarDBDrawStd& s, CSkedra& d) {
         s.m_pDrawDBData->DrawSheetPile(&d, 1, {0, 0}, 0.0);
       }},
  };
  return figures;
}

} // namespace ksar::test
