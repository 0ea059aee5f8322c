// The tie-cable figures of the review image, the golden dumps and the DXF sheet.
#include "TieCableFigureList.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Fixture/TinyProject.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBTieRod.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

// Tie type 0 with H wales, type 2 with channels (set up once below).
constexpr LONG kTieH = 0;
constexpr LONG kTieC = 2;
constexpr LONG kWall = 3;

// Draws at the origin with the same wall entry on both sides and scale 1.0, so the figures built
// on it differ only in tie type, span and the four flags.
void Front(Std& s, CSkedra& d, LONG nTie, double dSpan, int bNameOnly, int bWalls, int bKeep, int bReport)
{
  s.m_pDrawDBData->DrawTieFront(&d, {0, 0}, nTie, kWall, kWall, dSpan, bNameOnly, bWalls, 1.0, bKeep,
                                bReport);
}

// A skewed excavation outline: a cable from (0, 0) to (5000, 0) meets the left wall square and the
// right wall at a slant.
CDPointArray SkewedOutline()
{
  // The right edge runs from (5600, 3000) to (4400, -3000), so x changes by 0.2 per unit of y and
  // the edge crosses y = 0 at x = 5000, exactly where the cable ends.
  CDPointArray o;
  for (const CDPoint& p : {CDPoint(0, -3000), CDPoint(0, 3000), CDPoint(5600, 3000), CDPoint(4400, -3000)})
    o.Add(p);
  return o;
}

} // namespace

CKsarDBDrawStd& TieCableDrawStd()
{
  // The project must be constructed before the entry object, which is given a pointer to its root;
  // statics are also destroyed in reverse order, so the project outlives it.
  static CTinyProject project(1);
  static CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  // The static initialiser changes the shared catalogue once, on the first call; every later
  // caller gets the same object with this setting in place.
  static const bool bChannel = []
  {
    project.Catalogue().m_pDBDefault->GetTieRod(kTieC)->m_nWaleKind = 1;
    return true;
  }();
  (void)bChannel;
  return std;
}

const std::vector<CEntryFigure>& TieCableFigures()
{
  static const std::vector<CEntryFigure> figures = {
      {"DrawTieFront-type-page", [](Std& s, CSkedra& d) { Front(s, d, kTieH, 5000, 0, 1, 0, 0); }},
      {"DrawTieFront-type-page-channel", [](Std& s, CSkedra& d) { Front(s, d, kTieC, 5000, 0, 1, 0, 0); }},
      {"DrawTieFront-sheet", [](Std& s, CSkedra& d) { Front(s, d, kTieH, 5000, 0, 1, 1, 0); }},
      {"DrawTieFront-report", [](Std& s, CSkedra& d) { Front(s, d, kTieH, 3500, 1, 1, 1, 1); }},
      {"DrawTieFront-section", [](Std& s, CSkedra& d) { Front(s, d, kTieH, 5000, 1, 0, 0, 0); }},
      {"DrawTiePlanCable-sheet",
       [](Std& s, CSkedra& d) {
         // Equal end points with a span of 5000 select the sheet form, where the span gives the
         // length.
         s.m_pDrawDBData->DrawTiePlanCable(&d, CDPointArray(), kTieH, 5000, {0, 0}, {0, 0}, 0, 0);
       }},
      {"DrawTiePlanCable-plan",
       [](Std& s, CSkedra& d) {
         // With span 0 the end points give the length instead: (4000, 3000) is 5000 long and
         // slanted.
         s.m_pDrawDBData->DrawTiePlanCable(&d, CDPointArray(), kTieH, 0, {0, 0}, {4000, 3000}, 0, 0);
       }},
      {"DrawTiePlanCable-skewed",
       [](Std& s, CSkedra& d) {
         s.m_pDrawDBData->DrawTiePlanCable(&d, SkewedOutline(), kTieH, 0, {0, 0}, {5000, 0}, 0, 0);
       }},
      {"DrawTiePlanCable-outline",
       [](Std& s, CSkedra& d) {
         s.m_pDrawDBData->DrawTiePlanCable(&d, SkewedOutline(), kTieH, 0, {0, 0}, {5000, 0}, 1, 0);
       }},
      {"DrawTiePlanSangse-sheet",
       [](Std& s, CSkedra& d) {
         s.m_pDrawDBData->DrawTiePlanSangse(&d, {0, 0}, kTieH, kWall, kWall, 5000, 1.0, 0);
       }},
  };
  return figures;
}

} // namespace ksar::test
