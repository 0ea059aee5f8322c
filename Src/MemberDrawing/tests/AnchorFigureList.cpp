// The earth-anchor figures of the review image and the golden dumps.
#include "AnchorFigureList.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Fixture/TinyProject.h"

#include <cmath>

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

// Catalogue anchors 0 (single wale) and 1 (double wale).
void TypePage(Std& s, CSkedra& d, LONG nAnchor, int bRight)
{
  // The values follow the order of SSideArgs in the anchor figure tests: bond 3400, free 1260 and
  // head 1000, then the length chain, the side, 800, the detail and a 300 wall; the four closing
  // flags are off.
  s.m_pDrawDBData->DrawAnchorSide(&d, {0, 0}, nAnchor, 3400, 1260, 1000, 1, bRight, 800, 1, 300, 0, 0, 0, 0,
                                  nullptr);
}

void DetailSection(Std& s, CSkedra& d, LONG nAnchor, int bRight)
{
  // Here the length chain, the detail and the wall are off, while the scaled, large and
  // keep-dimension-scale flags are on.
  s.m_pDrawDBData->DrawAnchorSide(&d, {0, 0}, nAnchor, 3000, 2000, 1000, 0, bRight, 800, 0, 0, 0, 1, 1, 1,
                                  nullptr);
}

} // namespace

CKsarDBDrawStd& AnchorDrawStd()
{
  // The entry object is given the address of this project's root, so the project must come first:
  // function statics are destroyed in reverse order, which ends the entry object before its data.
  static CTinyProject project(1);
  static CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  return std;
}

const std::vector<CEntryFigure>& AnchorFigures()
{
  static const std::vector<CEntryFigure> figures = {
      {"DrawAnchorNaeha-unit",
       [](Std& s, CSkedra& d) {
         // The unit draws in whatever environment the canvas has, and none is set here.
         s.m_pDrawDBData->DrawAnchorNaeha(&d, {0, 0}, {1, 0});
       }},
      {"DrawAnchorPcCone-cone",
       [](Std& s, CSkedra& d) {
         s.m_pDrawDBData->DrawAnchorPcCone(&d, {0, 0}, {1, 0}, 200);
       }},
      {"DrawAnchorSideCivil-type-page", [](Std& s, CSkedra& d) { TypePage(s, d, 1, 1); }},
      {"DrawAnchorSideCivil-detail-section-left", [](Std& s, CSkedra& d) { DetailSection(s, d, 1, 0); }},
      {"DrawAnchorSideConStruction-type-page", [](Std& s, CSkedra& d) { TypePage(s, d, 0, 1); }},
      {"DrawAnchorSideConStruction-detail-section-left",
       [](Std& s, CSkedra& d) { DetailSection(s, d, 0, 0); }},
      {"DrawAnchorPlan-plan",
       [](Std& s, CSkedra& d)
       {
         // 60° in radians gives the unit direction (0.5, 0.866), so the plan is drawn turned.
         const double a = 60.0 * 0.017453292519943295;
         s.m_pDrawDBData->DrawAnchorPlan(&d, {0, 0}, {std::cos(a), std::sin(a)}, 0, 3400, 1260, 1000, 0, 0,
                                         0);
       }},
  };
  return figures;
}

} // namespace ksar::test
