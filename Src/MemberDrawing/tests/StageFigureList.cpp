// The analysis-stage figures.
#include "StageFigureList.h"

#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/DrawingSectionFixture.h"
#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/DrawingStagesFixture.h"
#include "Fixture/TinyProject.h"

#include "Arrays/NumberArrays.h"
#include "PelmoOptionStd.h"

#include <initializer_list>

namespace ksar::test
{

namespace
{

// The four steps run in this order because each builds on the one before: the section is added to
// site 1, its members go onto that section, and the stage model is made from the same section. The
// records kept here are what the figures use to find the analysed side and the user anchor.
struct CStageProject
{
  CTinyProject project;
  CDrawingSection section;
  CDrawingStages stages;
  CStageProject()
  {
    AddDrawingSite(project, 1);
    section = AddDrawingSection(project, 1);
    AddDrawingSectionMembers(project, 1, section);
    stages = AddDrawingStages(project, 1, section);
  }
};

CStageProject& StageProject()
{
  // Built on the first call and shared by all the figures, so a figure that changed the project
  // would change those drawn after it.
  static CStageProject project;
  return project;
}

LONG Ana()
{
  return StageProject().stages.nAna;
}

CDoubleArray ListOf(std::initializer_list<double> values)
{
  CDoubleArray out;
  for (double v : values)
    out.Add(v);
  return out;
}

CEntryFigure Stage(const char* name, LONG c, LONG d)
{
  // The step and order are captured by value because the function outlives this call. Ana() is
  // called inside it, so listing the figures does not yet build the project; the first drawing or
  // StageDrawStd does.
  return {name, [c, d](CKsarDBDrawStd& std, CSkedra& dom)
          { std.m_pDrawGen->DrawBackAnalysisSection(&dom, 1, Ana(), c, d); }};
}

} // namespace

CKsarDBDrawStd& StageDrawStd()
{
  // The entry object keeps to the root of the shared project. That project is finished while this
  // initialiser runs, so at exit it is destroyed after the entry object.
  static CKsarDBDrawStd std(nullptr, &StageProject().project.Root(), 1, 1, 0, 1);
  return std;
}

CSkedra DrawStageFigure(CKsarDBDrawStd& std, const CEntryFigure& figure)
{
  CSkedra dom;
  dom.SetScaleDim(kStageScale);
  // Scale and environment are set before the draw call, so that the figure's entities are made
  // under them.
  std.m_pPelmoOptionStd->SetEnvType(&dom, 4, 0, -1);
  figure.draw(std, dom);
  return dom;
}

const std::vector<CEntryFigure>& StageFigures()
{
  static const std::vector<CEntryFigure> figures = {
      // The three stages: the slab cast, the wall cast after the supports' removal, the user anchor.
      Stage("stage-section-0", 0, -1),
      Stage("stage-section-2", 2, -1),
      Stage("stage-section-3", 3, -1),
      {"DrawBackAnalysisSection_RetainingWall-fixture", [](CKsarDBDrawStd& std, CSkedra& dom)
       { std.m_pDrawGen->DrawBackAnalysisSection_RetainingWall(&dom, 1, Ana(), -1, -1); }},
      {"DrawBackAnalysisSection_Stand-whole-excavation", [](CKsarDBDrawStd& std, CSkedra& dom)
       { std.m_pDrawGen->DrawBackAnalysisSection_Stand(&dom, 1, Ana(), -1, -1); }},
      {"DrawBackAnalysisSection_Stand_User-anchor",
       [](CKsarDBDrawStd& std, CSkedra& dom)
       {
         // The jack side is passed by reference and may be turned by the call, so it needs a
         // variable; the figure starts at 0 and ignores the result.
         LONG nJack = 0;
         std.m_pDrawGen->DrawBackAnalysisSection_Stand_User(&dom, 1, Ana(), -1, -1,
                                                            StageProject().stages.nUserAnchor, nJack);
       }},
      {"DrawBackAnalysisSection_SlabWall-step-3", [](CKsarDBDrawStd& std, CSkedra& dom)
       { std.m_pDrawGen->DrawBackAnalysisSection_SlabWall(&dom, 1, Ana(), 3, -1); }},
      {"DrawBackAnalysisPreView-lists",
       [](CKsarDBDrawStd& std, CSkedra& dom)
       {
         // The catalogue's slab, wall and user-anchor installations; the model anchor's removal.
         const CDoubleArray installed = ListOf({0.0, 1.0, 5.0});
         // The lists hold record indices as doubles, in the form the preview takes them.
         const CDoubleArray removed = ListOf({3.0});
         std.m_pDrawGen->DrawBackAnalysisPreView(&dom, 1, Ana(), installed, removed);
       }},
      {"DrawBackAnalysisPreView-empty-lists", [](CKsarDBDrawStd& std, CSkedra& dom)
       { std.m_pDrawGen->DrawBackAnalysisPreView(&dom, 1, Ana(), CDoubleArray(), CDoubleArray()); }},
  };
  return figures;
}

} // namespace ksar::test
