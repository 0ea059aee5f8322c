// The soil-nail and rock-bolt figures of the review image, the golden dumps and the DXF sheet.
#include "NailBoltFigureList.h"

#include "Entry/DetailSection.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Fixture/TinyProject.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

// The rock-bolt figures take the pile as a section record's id, not as a name, so the id is looked
// up anew at each draw in the catalogue of the entry object handed in.
LONG PileId(Std& s)
{
  return KsarDraw::DetailSectionByName(s.GetDBDefault(), 0, "H-300x300x10x15").m_nID;
}

// The nail side view with the flags of the cross section (towards −x), the type page and the
// detail sheet.
void NailFront(Std& s, CSkedra& d, int bSide, int bLabel, int bKeepScale)
{
  // bLabel is passed twice: it turns on both the annotations and the facing, so this list has no
  // figure with only one of them. The 0 before bKeepScale is the plain flag; set, it would drop
  // the sockets, the thread and the hatch.
  s.m_pDrawDBData->DrawSoilNailFront(&d, 0, {0, 0}, 15.0, 4000.0, bSide, bLabel, bLabel, 0, bKeepScale);
}

} // namespace

CKsarDBDrawStd& NailBoltDrawStd()
{
  // The project has to be declared before the entry object, which is given a pointer to its root.
  // Local statics are built in this order and destroyed in reverse, so the root outlives its user.
  static CTinyProject project(1);
  static CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  return std;
}

const std::vector<CEntryFigure>& NailBoltFigures()
{
  // The names are lookup keys as well as labels: the layer tests find "DrawSangseRockBolt-front",
  // "-section" and "-plan" by exact text and throw when one is absent, so a renamed entry must be
  // renamed there too. The lambdas capture nothing and get the entry object as an argument, so the
  // list can be built once and used with another object.
  static const std::vector<CEntryFigure> figures = {
      {"DrawSoilNailSocket-socket", [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSoilNailSocket(&d, {0, 0}, {1, 0}); }},
      {"DrawSoilNailPlan-plan",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSoilNailPlan(&d, 0, {0, 0}, {1, 0}, 4000.0, 0, 0); }},
      {"DrawSoilNailPlan-plain",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSoilNailPlan(&d, 0, {0, 0}, {0, -1}, 4000.0, 0, 1); }},
      {"DrawSoilNailFront-section-left", [](Std& s, CSkedra& d) { NailFront(s, d, 1, 0, 0); }},
      {"DrawSoilNailFront-type-page", [](Std& s, CSkedra& d) { NailFront(s, d, 0, 1, 0); }},
      {"DrawSoilNailFront-detail-sheet", [](Std& s, CSkedra& d) { NailFront(s, d, 0, 1, 1); }},
      {"DrawSangseSocket-sheet", [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseSocket(&d, 1.0, 0); }},
      {"DrawRockBoltDanmyeon-section",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawRockBoltDanmyeon(&d, 0, {0, 0}, 5000.0, 0, 0); }},
      {"DrawRockBolt-plan",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawRockBolt(&d, 0, PileId(s), {0, 0}, {1, 1}, 5000.0, 0); }},
      {"DrawSangseRockBolt-front",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseRockBolt(&d, 0, PileId(s), 0, 1.0, 0); }},
      {"DrawSangseRockBolt-section",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseRockBolt(&d, 0, PileId(s), 1, 1.0, 0); }},
      {"DrawSangseRockBolt-plan",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseRockBolt(&d, 0, PileId(s), 2, 1.0, 0); }},
  };
  return figures;
}

} // namespace ksar::test
