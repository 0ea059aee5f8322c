// The section result diagrams on the engine's results of the grown example section: the sheet of
// one step against its reviewed text dump, normal and enlarged; the depth ruler; a support removed
// by the drawn step left out; failing supports marked "N.G" in their toothed border; a column of
// zeros drawn on the axis; and the sheet rendered to PNG once.
#include "Fixture/SupportKindsSection.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcTieCable.h"

#include "CanvasRender.h"
#include "RenderOptions.h"
#include "Davor/StepDataDAVOR.h"
#include "Dump/SkedraDump.h"
#include "GoldenFile.h"
#include "Model/ModelData.h"
#include "Model/TDM_Manager.h"
#include "RunProgram.h"
#include "Results/ResultStep.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace ksar::test;

namespace
{

// The grown example section analysed by sxr, its checks run.
struct CAnalysedSection
{
  CAnalysedSection()
  {
    fx.Root().m_nUnitType = 0;
    fx.Root().SetStringUnitType();
    calc.m_pDBDataStd = &fx.Project().Catalogue();
    const std::string deck = dir.File("figure.dat");
    bReady = calc.m_pSectionFem->MakeInputData(deck.c_str(), 0);
    if (!bReady)
      return;
    const ProgramOutcome run = RunProgram({SXR_PROGRAM_PATH, deck}, std::chrono::seconds(60));
    bReady = run.m_bExited && run.m_nExitCode == 0 &&
             Model().ReadOutput(dir.File("figure.out").c_str()) == TDMReadStatus::Read;
    calc.CalculateAll(0);
  }
  CTDM_Manager& Model() { return *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE); }
  LONG LastStep() { return static_cast<LONG>(Model().m_arrResultStep.GetSize()) - 1; }
  std::string Sheet(LONG nStep, BOOL bEnlarge)
  {
    CSkedra dom;
    calc.m_pSectionFem->DrawResultTotal(&dom, 0, nStep, bEnlarge, FALSE);
    return DumpSkedra(dom).str();
  }

  CSupportKindsSection fx;
  TempDir dir;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  BOOL bReady = FALSE;
};

size_t Count(const std::string& text, const std::string& what)
{
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
    ++n;
  return n;
}

TEST(CalcResultDiagram, SheetOfOneStepNormalAndEnlarged)
{
  CAnalysedSection s;
  ASSERT_TRUE(s.bReady);
  const LONG nStep = s.LastStep();
  ASSERT_GE(nStep, 1);
  for (const BOOL bEnlarge : {FALSE, TRUE})
  {
    const std::string dump = s.Sheet(nStep, bEnlarge);
    const GoldenResult result = CompareWithGolden(KSAR_TEST_DATA_DIR,
                                                  bEnlarge ? "dumps/section-result-total-enlarged.dump"
                                                           : "dumps/section-result-total-normal.dump",
                                                  dump);
    EXPECT_TRUE(result.bMatches) << result.strMessage;
    EXPECT_EQ(dump.find("nan"), std::string::npos);
    // Four diagrams, each with its largest value.
    for (const char* szLabel : {"\"Max P = ", "\"Max D = ", "\"Max S = ", "\"Max M = "})
      EXPECT_EQ(Count(dump, szLabel), 1u) << szLabel;
  }

  // The depth ruler: 0.0, 1.0, ... to the truncated model depth, once each.
  const CTDM_Manager& model = s.Model();
  ASSERT_GT(model.m_arrVWall.GetSize(), 0);
  const int nDepth = static_cast<int>(model.m_arrVWall[model.m_arrVWall.GetSize() - 1]->m_dValue1);
  const std::string dump = s.Sheet(nStep, FALSE);
  for (int c = 0; c <= nDepth + 1; ++c)
  {
    CString strLabel;
    strLabel.Format("\"%d.0\"", c);
    EXPECT_EQ(Count(dump, strLabel.str()), c <= nDepth ? 1u : 0u) << c;
  }

  // The wall of each diagram runs 11 units (× 1000) deep, three times that when enlarged.
  EXPECT_GE(Count(dump, ",-11000.000)"), 4u);
  EXPECT_GE(Count(s.Sheet(nStep, TRUE), ",-33000.000)"), 4u);

  // The PNG of the sheet, for review.
  CSkedra dom;
  s.calc.m_pSectionFem->DrawResultTotal(&dom, 0, nStep, FALSE, FALSE);
  const std::string png = s.dir.File("section-result-total.png");
  CRenderOptions options;
  options.nPixelWidth = 1600;
  RenderPngFile(dom, png.c_str(), options);
  EXPECT_TRUE(std::filesystem::exists(png));
  if (const char* out = std::getenv("KSAR_CALC_OUT"); out && *out)
  {
    std::filesystem::create_directories(out);
    std::filesystem::copy_file(png, std::filesystem::path(out) / "section-result-total.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

// Each diagram's section figure holds the supports present at the step: one removed by the step
// (or before it) is left out; failing ones carry "N.G" in a border of 6 + 6 + 3 + 3 teeth.
TEST(CalcResultDiagram, SupportsPresentAtTheStepAndTheirMarks)
{
  CAnalysedSection s;
  ASSERT_TRUE(s.bReady);
  CTDM_Manager& model = s.Model();
  const LONG nStep = s.LastStep();
  const std::string before = s.Sheet(nStep, FALSE);
  ASSERT_GE(Count(before, " STRUT\""), 4u) << "one strut in each of the four diagrams";

  // The tie cable passes its tension with a large allowable; made to fail, the diagram marks it.
  CKsarCalcDanmyeon& d = *s.calc.m_pCalcDanmyeon;
  CKsarCalcTieCable& tie = *d.m_pCalcTieCable;
  ASSERT_EQ(tie.GetLevelSize(), 1);
  const double dPa = tie.m_dPa;
  tie.m_dPa = 1e9;
  ASSERT_TRUE(tie.IsTensionOk(0));
  CSkedra ok, failing, report;
  s.calc.m_pSectionFem->DrawResultDiagram(&ok, nStep, 6, FALSE, FALSE);
  tie.m_dPa = 0;
  s.calc.m_pSectionFem->DrawResultDiagram(&failing, nStep, 6, FALSE, FALSE);
  // The enlarged sheet of the report marks nothing.
  s.calc.m_pSectionFem->DrawResultDiagram(&report, nStep, 6, TRUE, FALSE);
  tie.m_dPa = dPa;
  const size_t nBefore = Count(DumpSkedra(ok).str(), "\"N.G\"");
  EXPECT_EQ(Count(DumpSkedra(failing).str(), "\"N.G\""), nBefore + 1);
  EXPECT_EQ(Count(DumpSkedra(report).str(), "\"N.G\""), 0u);
  // The mark: its text and a border of 6 + 6 + 3 + 3 teeth, two lines each.
  EXPECT_EQ(failing.GetObjCount() - ok.GetObjCount(), 1 + 2 * 18);
  // The fixture's anchor fails its bond (no bond length could be computed): it is marked too.
  ASSERT_FALSE(d.m_pCalcAnchor->IsAnchorOk(d.m_pCalcAnchor->m_arrAnchorKey[0]));
  EXPECT_GE(nBefore, 1u);

  // The last step removes the first strut: it is not drawn any more.
  CStepData_DAVOR& last = *model.m_arrStepDAVOR[nStep];
  last.SetFlag(DavorCard::Remove, TRUE);
  last.m_nRemoveKind[0] = 0;
  last.m_nRemoveNumber[0] = 1;
  const std::string after = s.Sheet(nStep, FALSE);
  EXPECT_EQ(Count(after, " STRUT\""), Count(before, " STRUT\"") - 4);
}

// A column whose values are all 0 has no scale: its curve lies on the axis, nothing divides by 0.
TEST(CalcResultDiagram, ColumnOfZerosOnTheAxis)
{
  CAnalysedSection s;
  ASSERT_TRUE(s.bReady);
  const LONG nStep = s.LastStep();
  CTDM_ResultStep& step = *s.Model().m_arrResultStep[nStep];
  for (int r = 0; r < step.GetNodeCount(); ++r)
    step.m_matResult(r, 3) = 0;
  EXPECT_EQ(s.calc.m_pSectionFem->GetRateDrawingX(nStep, 3, FALSE), 0.0);
  CSkedra curve;
  s.calc.m_pSectionFem->DrawResultDiagram(&curve, nStep, 3, FALSE, FALSE);
  EXPECT_EQ(DumpSkedra(curve).str().find("nan"), std::string::npos);
  EXPECT_NE(DumpSkedra(curve).str().find("\"Max D = 0.000 mm\""), std::string::npos);
  // A step beyond the results draws the section figure and the ground, no curve.
  CSkedra beyond;
  s.calc.m_pSectionFem->DrawResultDiagram(&beyond, nStep + 5, 3, FALSE, FALSE);
  EXPECT_EQ(DumpSkedra(beyond).str().find("Max D"), std::string::npos);
  EXPECT_GT(beyond.GetObjCount(), 0);
}

} // namespace
