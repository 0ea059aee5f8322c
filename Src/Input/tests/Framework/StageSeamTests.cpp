// The drawing seam of the construction-stage pages: the analysis-stage section and the preview are
// logged with their arguments and drawn by the drawing library.
#include "Framework/DrawingEntry.h"

#include "Fixture/DrawingSectionFixture.h"
#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/DrawingStagesFixture.h"
#include "Fixture/TinyProject.h"

#include "Arrays/NumberArrays.h"
#include "Root/KsarDataStd.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

namespace ksar::test
{
namespace
{

// Builds a one-site project with a section and analysis stages, makes three drawing calls while a
// log is attached, then checks the logged arguments and the entities left on the two canvases.
TEST(StageSeam, TheStageSectionAndThePreviewAreLoggedAndDrawn)
{
  CTinyProject project;
  AddDrawingSite(project, 1);
  const CDrawingSection section = AddDrawingSection(project, 1);
  AddDrawingSectionMembers(project, 1, section);
  const CDrawingStages stages = AddDrawingStages(project, 1, section);
  std::vector<CDrawingEntryCall> log;
  drawing_entry::SetTestLog(&log);
  CSkedra stage, preview;
  stage.SetScaleDim(100.0);
  preview.SetScaleDim(100.0);
  drawing_entry::DrawBackAnalysisSection(nullptr, &project.Root(), &stage, 1, stages.nAna, 3, -1);
  CDoubleArray installed, removed;
  installed.Add(0.0);
  installed.Add(5.0);
  removed.Add(3.0);
  drawing_entry::DrawBackAnalysisPreView(nullptr, &project.Root(), &preview, 1, stages.nAna, installed,
                                         removed);
  // The canvas argument is null here, so this call adds a third log entry although only two
  // canvases exist.
  drawing_entry::DrawBackAnalysisSection(nullptr, &project.Root(), nullptr, 1, stages.nAna, -1, -1);
  // The log is a local vector, so it is detached before the first ASSERT, which may leave the test
  // early.
  drawing_entry::SetTestLog(nullptr);

  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], (CDrawingEntryCall{"DrawBackAnalysisSection", {1, double(stages.nAna), 3, -1}, {}}));
  // Each array is logged as its count followed by its values: installed {0, 5} gives 2, 0, 5 and
  // removed {3} gives 1, 3, after the leading 1 and the stage number.
  EXPECT_EQ(log[1],
            (CDrawingEntryCall{"DrawBackAnalysisPreView", {1, double(stages.nAna), 2, 0, 5, 1, 3}, {}}));
  EXPECT_EQ(log[2].strName, CString("DrawBackAnalysisSection")) << "logged also without a canvas";
  EXPECT_FALSE(stage.GetEntities().empty());
  EXPECT_FALSE(preview.GetEntities().empty());
  EXPECT_EQ(stage.GetDroppedCount() + preview.GetDroppedCount(), 0);
}

} // namespace
} // namespace ksar::test
