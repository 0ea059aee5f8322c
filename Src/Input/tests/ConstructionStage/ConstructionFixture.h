// The example section grown with a construction-stage model: the supports the section cuts
// (struts taken over from the excavation), two slabs each with its wall from the bottom up, and the steps,
// water and merged-wall records recommended for them; and that section in a project wired to the
// input manager, as the page tests use it.
#pragma once

#include "InputTestProject.h"

#include "ConstructionStage/ConstructionStageEdits.h"

#include "Fixture/CalcSection.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Driver/KsarCalcStd.h"

#include "MessageBox.h"

#include <memory>

namespace ksar::test
{

// boxes answers the supports' question.
inline void GrowConstructionModel(CCalcSection& fx, CConstructionStageEdits& edits,
                                  CRecordingMessageBox& boxes)
{
  const LONG g = fx.SideIndex();
  edits.BringModelsInLine();
  boxes.AddAnswer(IDYES);
  edits.ApplyRecommended(g, FALSE, kScopeSupport);
  CKsarAnaysisConstruction& model = *edits.GetModel(g);
  while (model.GetSlabSize() > 0)
    model.RemoveSlab(0);
  while (model.GetWallSize() > 0)
    model.RemoveWall(0);
  const struct
  {
    double dSlab, dTop, dBottom;
  } structures[] = {{7.0, 3.5, 7.0}, {3.5, 0.5, 3.5}};
  for (const auto& s : structures)
  {
    edits.Add(g, kTabStructure, 0, 0, 0);
    CConstructionSlab& slab = *model.GetSlab(model.GetSlabSize() - 1);
    CConstructionWall& wall = *model.GetWall(model.GetWallSize() - 1);
    slab.m_dDepth = s.dSlab;
    slab.m_dLength = 10.0;
    wall.m_dDepthTop = s.dTop;
    wall.m_dDepthBottom = s.dBottom;
    wall.m_dMomentPlastic = 50.0;
  }
  edits.ApplyLevelForms(g);
  edits.ApplyRecommended(g, FALSE, kScopeStepWaterHapWall);
}

// The grown section in the first site of a one-site input project, message boxes recorded.
struct CConstructionPageProject
{
  CConstructionPageProject()
  {
    auto boxes = std::make_unique<CRecordingMessageBox>();
    pBoxes = boxes.get();
    pBoxScope = std::make_unique<CScopedMessageBoxService>(std::move(boxes));
    GrowConstructionModel(fx, edits, *pBoxes);
  }
  CKsarAnaysisConstruction& Model() { return *edits.GetModel(fx.SideIndex()); }

  CInputTestProject project{1};
  CCalcSection fx{project.Project()};
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CConstructionStageEdits edits{fx.Root(), fx.Site(), calc};
  CRecordingMessageBox* pBoxes = nullptr;
  std::unique_ptr<CScopedMessageBoxService> pBoxScope;
};

} // namespace ksar::test
