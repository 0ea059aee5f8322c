// The excavation-stage page end to end on the example section of a saved project, with the shipped
// engine found through the stored program folders: "해석 자동실행 (전체)" with the embedment
// optimisation, then the result summary on the checks it ran; and the EXCAV path ("해석 실행 (EXCAV)",
// "해석 결과 읽기 (EXCAV)") agreeing with the DAVOR path of the same project; and a section synced across
// two analysable walls, both of its sides run, each from its own deck and results.
#include "ExcavationStage/InputFemExcavation.h"

#include "CanvasQuery.h"
#include "DrawingEntry.h"
#include "Entry/MemberLayers.h"
#include "Skedra/Skedra.h"
#include "SkedraGLView.h"

#include "AnalysisResult/AnalysisResultRows.h"
#include "AnalysisResult/DlgAnalysisResult.h"
#include "AnalysisRun/AnalysisInputState.h"
#include "AnalysisRun/AnalysisRun.h"

#include "../AnalysisSection/SectionSiteBuilder.h"
#include "Fixture/CalcSection.h"
#include "InputTestProject.h"
#include "ReadOnlyFolders.h"
#include "TempDir.h"

#include "Deck/KsarCalcBokgong.h"
#include "Fixture/GroundFixture.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/SideSoilLayers.h"
#include "Sections/DBMatBeam.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Member/SmartContainers.h"
#include "Arrays/VectorArray.h"
#include "BoringData.h"
#include "BoringSoilValues.h"
#include "Driver/KsarCalcStd.h"
#include "Ground/KsarCalcSettle.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcStrut.h"
#include "Wall/KsarCalcSidePile.h"

#include "FileDialogService.h"
#include "MessageBox.h"
#include "ProgramFolders.h"
#include "Grid/GridDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

using namespace ksar::test;
namespace fs = std::filesystem;

namespace
{
constexpr double kAgreement = 0.005;

bool Agree(double a, double b)
{
  return std::fabs(a - b) <= kAgreement * std::fmax(std::fabs(b), 1e-3);
}

// What a run leaves: the record's force lists (tonf) and the model's largest displacement, shear
// and moment over every stage and node.
struct CRunResult
{
  std::vector<std::vector<double>> forces;
  double dNode[3] = {0, 0, 0};
};

// The example section in a project saved to a temporary folder, the page on it.
class ExcavationStageEndToEnd : public ::testing::Test
{
protected:
  ExcavationStageEndToEnd()
  {
    SetResourceFolder(KSAR_BUILD_RESOURCE_DIR);
    fs::create_directories(Folder());
    project.Document().m_strPath = (Folder() / "현장 계획.ksr").c_str();
    auto boxes = std::make_unique<CRecordingMessageBox>();
    m_pBoxes = boxes.get();
    m_pBoxScope = std::make_unique<CScopedMessageBoxService>(std::move(boxes));
  }
  ~ExcavationStageEndToEnd() override { SetResourceFolder(nullptr); }

  fs::path Folder() const { return m_dir.Path() / "프로젝트 1"; }
  CDialogDriver OpenPage()
  {
    CDialogDriver driver = project.Open(12052);
    m_pPage = project.Input().GetDialogAs<CInputFemExcavation>(12052);
    return driver;
  }
  CTDM_Manager& Model() { return *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE); }
  CKsarSoilElasticAnalySis& Input() { return fx.Input(); }
  CString LastBox() const { return m_pBoxes->Texts().empty() ? CString() : m_pBoxes->Texts().back(); }
  CString Deck()
  {
    return project.Input().GetFemFileName(&fx.Site(),
                                          fx.Site().GetIdxAnalysis(fx.Site().GetAnalysisByElas(0)),
                                          fx.Site().GetAnalysisSoilInfoIndex(0), FALSE);
  }
  void SetUnits(LONG nUnit)
  {
    fx.Root().m_nUnitType = nUnit;
    fx.Root().SetStringUnitType();
  }

  CRunResult Result()
  {
    CRunResult result;
    for (const auto& kind : Input().m_arrSupportValue)
    {
      const CDoubleArray& list = kind[0];
      result.forces.emplace_back();
      for (INT_PTR i = 0; i < list.GetSize(); ++i)
        result.forces.back().push_back(list[i]);
    }
    const int columns[3] = {3, 5, 6};
    for (INT_PTR s = 0; s < Model().m_arrResultStep.GetSize(); ++s)
    {
      const CDMatrix& m = Model().m_arrResultStep[s]->m_matResult;
      for (int q = 0; q < 3; ++q)
        for (int r = 0; r < m.m_nRows; ++r)
          result.dNode[q] = std::fmax(result.dNode[q], std::fabs(m(r, columns[q])));
    }
    return result;
  }

  TempDir m_dir;
  CInputTestProject project{1};
  CCalcSection fx{project.Project()};
  CRecordingMessageBox* m_pBoxes = nullptr;
  std::unique_ptr<CScopedMessageBoxService> m_pBoxScope;
  CInputFemExcavation* m_pPage = nullptr;
};

using ExcavPathEndToEnd = ExcavationStageEndToEnd;

// A section synced across the two analysable walls of the 3-D site, in a project saved to a
// temporary folder: both sides analysed, the second on soil three times as stiff, so that a side
// reading the other's results shows.
class ExcavationTwoSidesEndToEnd : public ::testing::Test, public CSectionSiteBuilder
{
protected:
  void SetUp() override
  {
    SetResourceFolder(KSAR_BUILD_RESOURCE_DIR);
    fs::create_directories(Folder());
    m_project.Document().m_strPath = (Folder() / "현장 계획.ksr").c_str();
    Prepare();
    AddAnalysableWalls();
    m_sectionPage.emplace(m_project.Open(12050));
    m_pSection = &SyncNew(AddSectionPiece(10.0, -2.0, 10.0));
    std::vector<CSoilLayer> stiff = ExampleSoilLayers();
    for (CSoilLayer& layer : stiff)
      layer.dKs *= 3.0;
    for (LONG g = 0; g < 2 && Site().GetSoilElasticAnalySis(g); ++g)
      SetSoilLayers(Input(g), g == 0 ? ExampleSoilLayers() : stiff);
  }
  void TearDown() override { SetResourceFolder(nullptr); }

  fs::path Folder() const { return m_dir.Path() / "프로젝트 2"; }
  CKsarDataStd& Root() { return m_project.Root(); }
  CKsarSoilElasticAnalySis& Input(LONG g) { return *Site().GetSoilElasticAnalySis(g); }
  CTDM_Manager& Model(LONG g) { return *Site().GetSoilTDMManager(g, FALSE); }
  CString Deck(LONG g)
  {
    return m_project.Input().GetFemFileName(&Site(), Site().GetIdxAnalysis(Site().GetAnalysisByElas(g)),
                                            Site().GetAnalysisSoilInfoIndex(g), FALSE);
  }
  CString LastBox() { return Boxes().Texts().empty() ? CString() : Boxes().Texts().back(); }
  std::vector<double> StrutForces(LONG g)
  {
    const CDoubleArray& list = Input(g).m_arrSupportValue[0][0];
    std::vector<double> forces;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
      forces.push_back(list[i]);
    return forces;
  }

  TempDir m_dir;
  std::optional<CDialogDriver> m_sectionPage;
  CKsarMapSoilAnalysis* m_pSection = nullptr;
};

// The summary popup's rows of both tabs as shown, and whether each verdict's colour matches it.
struct CShownSummary
{
  CString strCaption;
  std::vector<CString> arrLabel[2];
  int nColourFaults = 0;
};

CShownSummary ReadSummary(CDialogDriver& popup)
{
  CShownSummary shown;
  popup.Window().GetWindowText(shown.strCaption);
  auto& dlg = static_cast<CDlgAnalysisResult&>(popup.Window());
  for (int nTab : {CDlgAnalysisResult::kTabWalls, CDlgAnalysisResult::kTabSupports})
  {
    EXPECT_TRUE(popup.SelectTab(CDlgAnalysisResult::IDC_RESULT_TAB, nTab));
    for (int r = 1; r < dlg.m_Grid.GetRowCount(); ++r)
    {
      shown.arrLabel[nTab].push_back(dlg.m_Grid.GetTextMatrix(r, 0));
      const CString verdict = dlg.m_Grid.GetTextMatrix(r, 6);
      const COLORREF colour = dlg.m_Grid.GetItemFgColour(r, 6);
      if (verdict == "N.G" && colour != RGB(255, 0, 0))
        ++shown.nColourFaults;
    }
  }
  popup.Ok();
  return shown;
}

bool Holds(const std::vector<CString>& labels, const char* szLabel)
{
  for (const CString& s : labels)
    if (s == szLabel)
      return true;
  return false;
}

TEST_F(ExcavationStageEndToEnd, DavorRunOfThePageWithTheOptimisationThenTheSummary)
{
  for (LONG nUnit : {0, 1})
  {
    SCOPED_TRACE(nUnit ? "SI project" : "gravitational project");
    SetUnits(nUnit);
    Input().m_arrSupportValue[0][0].RemoveAll();
    CDialogDriver page = OpenPage();
    ASSERT_NE(m_pPage, nullptr);
    ASSERT_TRUE(page.Check(IDC_FEM_OPTIMISE, 1));
    ASSERT_TRUE(page.Click(IDC_FEM_RUN));

    // The deck and its three results lie beside the project file, nothing else.
    const fs::path deck(Deck().str());
    const std::string base = deck.stem().string();
    EXPECT_EQ(FilesIn(Folder()),
              (std::set<std::string>{base + ".dat", base + ".out", base + ".tot", base + ".log"}))
        << LastBox().str();
    ASSERT_EQ(Model().m_bResult, 1) << LastBox().str();
    // The strut forces are the model's maxima in tonf, the deck girder first.
    const CDoubleArray& struts = Input().m_arrSupportValue[0][0];
    ASSERT_GT(struts.GetSize(), 1);
    const INT_PTR nLast = struts.GetSize() - 1;
    EXPECT_DOUBLE_EQ(struts[nLast],
                     Model().GetValueStrutForceMax(static_cast<LONG>(nLast)) / (nUnit ? 10.0 : 1.0));
    // The optimisation ended on a pass, or on the last of its runs.
    ASSERT_TRUE(Model().m_bSafetyFactor);
    EXPECT_EQ(Input().m_nCheckEmbed, Model().m_dSafetyFactor >= fx.Root().m_dSafetyFactor[3] ? 1 : 0);
    // The list's verdict: "OK" only when the embedment and every check pass; a failing side
    // names a check that fails in the summary's rows or the settlement check.
    {
      const CString strVerdict = m_pPage->m_GridSection.GetTextMatrix(1, CInputFemExcavation::kColCheck);
      std::vector<CString> failing;
      for (const CResultTable& table :
           {BuildWallRows(m_pPage->GetCalc()), BuildSupportRows(m_pPage->GetCalc())})
        for (const CResultRow& row : table.arrRow)
          if (!row.bPass)
            failing.push_back(Input().m_strNG + "\n" + row.strLabel + "\n" + row.strItem);
      const CKsarCalcSettle& settle = *m_pPage->GetCalc().m_pCalcSettle;
      if (settle.HasResult() && !settle.IsPassAngular())
        failing.push_back(Input().m_strNG + "\n지반침하\n각변위");
      if (settle.HasResult() && !settle.IsPassSettlement())
        failing.push_back(Input().m_strNG + "\n지반침하\n침하량");
      if (failing.empty())
        EXPECT_EQ(strVerdict, Input().m_nCheckEmbed ? Input().m_strOK : Input().m_strNG + "\n근입장");
      else
        EXPECT_NE(std::find(failing.begin(), failing.end(), strVerdict), failing.end()) << strVerdict.str();
    }

    // The stage combo offers every stage of the model, the last one chosen.
    ASSERT_GT(Model().m_arrStepDAVOR.GetSize(), 1);
    EXPECT_EQ(m_pPage->m_cbStage.GetCount(), Model().m_arrStepDAVOR.GetSize());
    EXPECT_EQ(m_pPage->m_cbStage.GetCurSel(), m_pPage->m_cbStage.GetCount() - 1);

    // The view shows the result sheet of the chosen stage now, not the cross-section.
    {
      std::vector<CDrawingEntryCall> calls;
      drawing_entry::SetTestLog(&calls);
      CSkedraGLView view;
      ASSERT_TRUE(view.Create(CRect(0, 0, 600, 400), nullptr, 1, WS_CHILD));
      view.ShowWindow(SW_SHOW);
      m_pPage->SetView(&view);
      EXPECT_EQ(m_pPage->m_bShowResult, 1);
      m_pPage->DrawInputSkedraView(TRUE);
      EXPECT_TRUE(calls.empty());
      EXPECT_FALSE(view.GetSkedra()->IsExtEmpty()) << "the result sheet";
      m_pPage->SetView(nullptr);
      drawing_entry::SetTestLog(nullptr);
    }

    // The summary runs the checks on these results and shows them.
    CShownSummary shown;
    {
      CScopedModalScript script(CDlgAnalysisResult::IDD,
                                [&](CDialogDriver& popup) { shown = ReadSummary(popup); });
      ASSERT_TRUE(page.Click(IDC_FEM_SUMMARY));
      EXPECT_TRUE(script.WasUsed()) << LastBox().str();
    }
    const CKsarCalcStd& calc = m_pPage->GetCalc();
    EXPECT_EQ(shown.strCaption, Input().m_strName + " 해석결과");
    EXPECT_TRUE(calc.m_pCalcSidePile->m_bResult);
    EXPECT_TRUE(Holds(shown.arrLabel[0], "측면파일"));
    EXPECT_TRUE(Holds(shown.arrLabel[0], "토류판"));
    ASSERT_GT(calc.m_pCalcDanmyeon->GetStrutCalcSize(), 0);
    EXPECT_TRUE(Holds(shown.arrLabel[1], "버팀보"));
    EXPECT_EQ(shown.nColourFaults, 0);
    // The deck's checks ran with the section's.
    EXPECT_GT(calc.m_arrCalcBokgong.GetSize(), 0);
  }
}

// A side is judged only on results of its current inputs: any input the deck carries changed since
// the run gives "재해석 필요" in the list (put back, the verdict returns), and a side whose results
// are gone has no verdict at all.
TEST_F(ExcavationStageEndToEnd, TheVerdictFollowsTheResultsOfTheCurrentInputs)
{
  CDialogDriver page = OpenPage();
  ASSERT_TRUE(page.Click(IDC_FEM_RUN));
  ASSERT_EQ(Model().m_bResult, 1) << LastBox().str();
  auto verdict = [&] { return m_pPage->m_GridSection.GetTextMatrix(1, CInputFemExcavation::kColCheck); };
  // The page opened again after another one, as a user comes back to it.
  auto reopen = [&]
  {
    project.Open(12060);
    return OpenPage();
  };
  const CString strRan = verdict();
  ASSERT_FALSE(strRan.IsEmpty());
  ASSERT_NE(strRan, CInputFemExcavation::kOutOfDateText);

  struct Case
  {
    const char* name;
    double* pValue;
    double dChange; // large enough for the deck's decimals (depths in mm)
  };
  CKsarSoilElasticAnalySis& in = Input();
  const Case cases[] = {
      {"a soil's wet unit weight", &in.m_arrGammaT[0], 1.5},
      {"a soil's cohesion", &in.m_arrCohesion[0], 1.5},
      {"a soil's friction angle", &in.m_arrPhi[0], 1.5},
      {"a subgrade modulus", &in.m_arrKs[0], 1.5},
      {"a layer depth", &in.m_arrDepth[0], 0.5},
      {"an excavation step", &in.m_arrDepthDig[0], 500.0},
      {"the surcharge", &in.m_dLoad[0], 1.5},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const double dWas = *c.pValue;
    *c.pValue = dWas + c.dChange;
    reopen();
    EXPECT_EQ(verdict(), CInputFemExcavation::kOutOfDateText);
    *c.pValue = dWas;
    reopen();
    EXPECT_EQ(verdict(), strRan) << "the inputs of the run again";
  }

  // An edit on the page itself clears the verdict at once: a stage's depth entered freely.
  CDialogDriver shown = reopen();
  ASSERT_TRUE(shown.Check(IDC_FEM_DEPTH_FREE, 1));
  ASSERT_TRUE(shown.SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabStage));
  const double dDig = in.m_arrDepthDig[0];
  CString strDeeper;
  strDeeper.Format("%.0f", dDig + 1000.0);
  ASSERT_TRUE(shown.Grid(IDC_INPUT_GRID).Edit(2, 1, strDeeper));
  EXPECT_DOUBLE_EQ(in.m_arrDepthDig[0], dDig + 1000.0);
  EXPECT_EQ(verdict(), CInputFemExcavation::kOutOfDateText);
  in.m_arrDepthDig[0] = dDig;

  // The project copied without its result files: no verdict.
  fs::remove(fs::path(CAnalysisRun::GetOutPath(Deck()).str()));
  ForgetAnalysisResults(Model());
  reopen();
  EXPECT_EQ(verdict(), CString()) << "no results, no OK";
}

// The site's inputs the run reads: the side's layers taken from a ground model under it, then an
// edit of the boring (before 단면 설정 takes it again), of the ground water or of a strut's section
// gives "재해석 필요"; put back, the verdict returns.
TEST_F(ExcavationStageEndToEnd, AnEditOfTheSitesInputsMarksTheSideOutOfDate)
{
  const CGroundModelKeys keys = AddGroundModel(fx.Root());
  for (const CString& strKey : keys.strColSec)
  {
    CBoringDataEx& boring = *fx.Root().GetGeoColSec(strKey)->GetBoringDataEx();
    boring.m_dELTop = 10.0;
    CBoringData& fill = *boring.GetBoringByIndex(0);
    fill.m_nNValue = 10;
    fill.m_dDepth = 3.0;
    fill.m_dFrictionAngle = 28.0;
    fill.m_dSoilValue[static_cast<int>(EBoringSoilValue::GammaT)] = 1.8;
    fill.m_dSoilValue[static_cast<int>(EBoringSoilValue::Ks)] = 1500.0;
  }
  CVectorArray shape;
  fx.Root().GetGeoColSecGroup(keys.strGroup)->GetDefaultShapeArray(shape, keys.strStratumCell);
  fx.Root().GetStratumCell(keys.strStratumCell)->SetVecArrShape(shape);
  // The ground water 6 m below the wall top (el. 4 m).
  CKsarGroundInfoWaterCell& water = *fx.Root().GetWaterCell(keys.strWaterCell);
  auto setWater = [&](double z)
  {
    CVectorArray points;
    water.GetVecArrShape(points);
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
      points[i].z = z;
    water.SetVecArrShape(points);
  };
  setWater(4.0);
  fx.Side().m_vPos = CVector(2.0, 2.0, 0.0);
  ASSERT_TRUE(SetSoilLayersFromGround(fx.Site(), fx.Side(), Input()));

  CDialogDriver page = OpenPage();
  ASSERT_TRUE(page.Click(IDC_FEM_RUN));
  ASSERT_EQ(Model().m_bResult, 1) << LastBox().str();
  auto verdict = [&]
  {
    project.Open(12060);
    OpenPage();
    return m_pPage->m_GridSection.GetTextMatrix(1, CInputFemExcavation::kColCheck);
  };
  const CString strRan = verdict();
  ASSERT_FALSE(strRan.IsEmpty());
  ASSERT_NE(strRan, CInputFemExcavation::kOutOfDateText);

  CKsarDBStrut& strut = *[&]
  {
    const CKsarDanmyunStand& stand = *fx.Danmyun().GetDanmyunStand(0);
    return fx.Site().GetDataSppStepKey(stand.GetStepKey())->GetDataStrut(stand.GetKey())->GetDBStrut();
  }();
  auto eachFill = [&](LONG nAdd, double dAdd)
  {
    for (const CString& strKey : keys.strColSec)
    {
      CBoringData& fill = *fx.Root().GetGeoColSec(strKey)->GetBoringDataEx()->GetBoringByIndex(0);
      fill.m_nNValue += nAdd;
      fill.m_dFrictionAngle += dAdd;
    }
  };
  struct Case
  {
    const char* name;
    std::function<void(int)> change; // +1 changes, -1 puts back
    const char* szOutOfDate;
  };
  const Case cases[] = {
      {"N of the boring's layer", [&](int d) { eachFill(5 * d, 0.0); },
       CInputFemExcavation::kGroundChangedText},
      {"φ of the boring's layer", [&](int d) { eachFill(0, 4.0 * d); },
       CInputFemExcavation::kGroundChangedText},
      {"the strut's section area", [&](int d) { strut.GetBeam(0)->m_dArea += 20.0 * d; },
       CInputFemExcavation::kOutOfDateText},
      {"the ground water level", [&](int d) { setWater(d > 0 ? 3.0 : 4.0); },
       CInputFemExcavation::kOutOfDateText},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    c.change(+1);
    EXPECT_EQ(verdict(), c.szOutOfDate);
    c.change(-1);
    EXPECT_EQ(verdict(), strRan) << "the inputs of the run again";
  }
}

TEST_F(ExcavationStageEndToEnd, SummaryIsRefusedWithoutResults)
{
  CDialogDriver page = OpenPage();
  CScopedModalScript script(CDlgAnalysisResult::IDD, [](CDialogDriver& popup) { popup.Ok(); });
  ASSERT_TRUE(page.Click(IDC_FEM_SUMMARY));
  EXPECT_FALSE(script.WasUsed());
  EXPECT_EQ(LastBox(), CInputFemExcavation::kNoResultsMessage);
}

TEST_F(ExcavPathEndToEnd, ExcavRunAndPickedListingAgreeWithTheDavorRun)
{
  for (LONG nUnit : {0, 1})
  {
    SCOPED_TRACE(nUnit ? "SI project" : "gravitational project");
    SetUnits(nUnit);
    fx.Root().m_nAnalysisProgram = 0;
    CDialogDriver davorPage = OpenPage();
    ASSERT_TRUE(davorPage.Click(IDC_FEM_RUN));
    ASSERT_EQ(Model().m_bResult, 1) << LastBox().str();
    const CRunResult davor = Result();
    for (const fs::path& p : {fs::path(Deck().str()), fs::path(CAnalysisRun::GetOutPath(Deck()).str()),
                              fs::path(CAnalysisRun::GetTotPath(Deck()).str())})
      fs::remove(p);

    fx.Root().m_nAnalysisProgram = 1;
    CDialogDriver page = OpenPage();
    ASSERT_TRUE(page.Click(IDC_FEM_RUN));
    ASSERT_EQ(Model().m_bResult, 1) << LastBox().str();
    const CString listing = CAnalysisRun::GetOutPath(Deck());
    EXPECT_EQ(Input().GetExcavListing(), listing) << "the record names the listing it was read from";
    EXPECT_TRUE(fs::exists(listing.str()));
    EXPECT_FALSE(fs::exists(CAnalysisRun::GetTotPath(Deck()).str()));
    const CRunResult excav = Result();
    EXPECT_EQ(m_pPage->m_cbStage.GetCount(), Model().m_arrStepEXCAV.GetSize());
    // The same forces in tonf; the model's values are tonf-based under EXCAV (× 10 in SI).
    ASSERT_EQ(excav.forces.size(), davor.forces.size());
    for (std::size_t k = 0; k < davor.forces.size(); ++k)
    {
      ASSERT_EQ(excav.forces[k].size(), davor.forces[k].size()) << "kind " << k;
      for (std::size_t i = 0; i < davor.forces[k].size(); ++i)
        EXPECT_TRUE(Agree(excav.forces[k][i], davor.forces[k][i]))
            << "kind " << k << " support " << i << ": EXCAV " << excav.forces[k][i] << ", DAVOR "
            << davor.forces[k][i];
    }
    const double scale[3] = {1.0, nUnit ? 10.0 : 1.0, nUnit ? 10.0 : 1.0};
    for (int q = 0; q < 3; ++q)
    {
      EXPECT_GT(davor.dNode[q], 0.0) << q;
      EXPECT_TRUE(Agree(scale[q] * excav.dNode[q], davor.dNode[q]))
          << "quantity " << q << ": EXCAV " << scale[q] * excav.dNode[q] << ", DAVOR " << davor.dNode[q];
    }

    // "해석 결과 읽기 (EXCAV)": the picked listing is read and named; Cancel reads the deck's own.
    const fs::path kept = m_dir.Path() / (nUnit ? "kept-si.OUT" : "kept.OUT");
    fs::copy_file(listing.str(), kept, fs::copy_options::overwrite_existing);
    auto dialogs = std::make_unique<CScriptedFileDialogs>();
    CScriptedFileDialogs* pDialogs = dialogs.get();
    CScopedFileDialogService scope(std::move(dialogs));
    pDialogs->AddAnswer(kept.c_str());
    pDialogs->AddCancel();
    Input().m_arrSupportValue[0][0].RemoveAll();
    ASSERT_TRUE(page.Click(IDC_FEM_OUTPUT_FILE));
    EXPECT_EQ(Model().m_bResult, 1) << LastBox().str();
    EXPECT_EQ(Input().GetExcavListing(), CString(kept.c_str()));
    EXPECT_EQ(Input().m_arrSupportValue[0][0].GetSize(), static_cast<INT_PTR>(davor.forces[0].size()));
    ASSERT_TRUE(page.Click(IDC_FEM_OUTPUT_FILE));
    EXPECT_EQ(Model().m_bResult, 1) << LastBox().str();
    EXPECT_TRUE(Input().GetExcavListing().IsEmpty());
    ASSERT_EQ(pDialogs->Requests().size(), 2u);
    EXPECT_EQ(pDialogs->Requests()[0].strTitle, "EXCAV OutPile 읽기");
    EXPECT_EQ(pDialogs->Requests()[0].strInitialFile, listing);
    // The summary runs the checks on the EXCAV results.
    CScopedModalScript script(CDlgAnalysisResult::IDD, [](CDialogDriver& popup) { popup.Ok(); });
    ASSERT_TRUE(page.Click(IDC_FEM_SUMMARY));
    EXPECT_TRUE(script.WasUsed()) << LastBox().str();
  }
}

TEST_F(ExcavationTwoSidesEndToEnd, BothSidesRunEachFromItsOwnDeckAndReadBackFromItsOwnListing)
{
  const CKsarDanmyun& d = *m_pSection->GetDanmyun();
  ASSERT_EQ(d.GetAnalysisSoilInfoSize(), 2);
  for (LONG s = 0; s < 2; ++s)
    EXPECT_FALSE(d.GetAnalysisSoilInfo(s)->GetSidePileKey().IsEmpty()) << "side " << s;
  CDialogDriver page = m_project.Open(12052);
  auto& fem = *m_project.Input().GetDialogAs<CInputFemExcavation>(12052);
  ASSERT_EQ(fem.GetAnalysisCount(), 2);
  ASSERT_TRUE(page.Click(IDC_FEM_RUN));

  // Two decks, each with its three results, beside the project file and nothing else.
  ASSERT_NE(Deck(0), Deck(1));
  std::set<std::string> expected;
  for (LONG g : {0, 1})
  {
    const std::string base = fs::path(Deck(g).str()).stem().string();
    for (const char* ext : {".dat", ".out", ".tot", ".log"})
      expected.insert(base + ext);
  }
  EXPECT_EQ(FilesIn(Folder()), expected) << LastBox().str();

  // Each side holds its own model's results: one force for each of the two struts, the model's
  // maxima (kN in this SI project) in tonf; the stiffer soil of the second side gives other forces.
  ASSERT_EQ(Root().m_nUnitType, 1);
  std::vector<double> forces[2];
  for (LONG g : {0, 1})
  {
    SCOPED_TRACE(g);
    ASSERT_EQ(Model(g).m_bResult, 1) << LastBox().str();
    forces[g] = StrutForces(g);
    ASSERT_EQ(forces[g].size(), 2u);
    for (std::size_t i = 0; i < forces[g].size(); ++i)
    {
      EXPECT_GT(forces[g][i], 0.0) << i;
      EXPECT_DOUBLE_EQ(forces[g][i], Model(g).GetValueStrutForceMax(static_cast<LONG>(i)) / 10.0) << i;
    }
  }
  EXPECT_NE(forces[0], forces[1]);

  // "Output불러들이기" on the second side, then on the first: each reads the listing picked for it
  // into its own record only.
  auto dialogs = std::make_unique<CScriptedFileDialogs>();
  CScriptedFileDialogs* pDialogs = dialogs.get();
  CScopedFileDialogService scope(std::move(dialogs));
  for (LONG g : {1, 0})
  {
    SCOPED_TRACE(g);
    Input(0).m_arrSupportValue[0][0].RemoveAll();
    Input(1).m_arrSupportValue[0][0].RemoveAll();
    pDialogs->AddAnswer(CAnalysisRun::GetOutPath(Deck(g)));
    ASSERT_TRUE(fem.m_GridSection.UserClickCell(static_cast<int>(g) + 1, CInputFemExcavation::kColCurrent));
    ASSERT_TRUE(page.Click(IDC_FEM_LOAD_OUTPUT));
    EXPECT_EQ(StrutForces(g), forces[g]) << LastBox().str();
    EXPECT_TRUE(StrutForces(1 - g).empty());
  }
}

// The section holds its own copy of its supports from 단면 설정: a level moved or a level added
// since leaves the deck the run reads as it was, so the sides say "지보재 변경" instead of a verdict
// (under either analysis program). Put back, the verdict returns; after 단면 설정 and a run of the
// new supports, the sign is gone.
TEST_F(ExcavationTwoSidesEndToEnd, ASupportChangedAfterTheSectionSettingMarksTheSidesOutOfDate)
{
  CKsarSppStep* pUpper = nullptr;
  for (CKsarSppStep& step : SmartItems<CKsarSppStep>(Site().m_mapSppStep))
    if (step.GetElevation() == 7.5)
      pUpper = &step;
  ASSERT_NE(pUpper, nullptr);
  // The level and its struts moved by dz (m), their entities built again from the members.
  auto moveUpper = [&](double dz)
  {
    pUpper->SetElevation(pUpper->GetElevation() + dz);
    for (CKsarStrut& strut : SmartItems<CKsarStrut>(pUpper->m_mapStrut))
    {
      strut.SetPositionStt(strut.GetPositionStt() + CVector(0.0, 0.0, dz));
      strut.SetPositionEnd(strut.GetPositionEnd() + CVector(0.0, 0.0, dz));
      auto* pEtt = dynamic_cast<CSmartMemberEntity*>(Manage().GetEtt(strut.GetKeyEtt()));
      ASSERT_NE(pEtt, nullptr);
      ASSERT_TRUE(pEtt->Make());
    }
  };
  // Both sides' verdicts, read on the page opened again as a user comes back to it.
  auto verdicts = [&]
  {
    m_project.Open(12060);
    m_project.Open(12052);
    const auto& fem = *m_project.Input().GetDialogAs<CInputFemExcavation>(12052);
    return std::vector<CString>{fem.m_GridSection.GetTextMatrix(1, CInputFemExcavation::kColCheck),
                                fem.m_GridSection.GetTextMatrix(2, CInputFemExcavation::kColCheck)};
  };
  const std::vector<CString> changed(2, CInputFemExcavation::kSupportsChangedText);
  for (LONG nProgram : {CTDM_Manager::kSolverDavor, CTDM_Manager::kSolverExcav})
  {
    SCOPED_TRACE(nProgram == CTDM_Manager::kSolverExcav ? "EXCAV" : "DAVOR");
    Root().m_nAnalysisProgram = nProgram;
    CDialogDriver page = m_project.Open(12052);
    ASSERT_TRUE(page.Click(IDC_FEM_RUN));
    ASSERT_EQ(Model(0).m_bResult, 1) << LastBox().str();
    ASSERT_EQ(Model(1).m_bResult, 1) << LastBox().str();
    const std::vector<CString> ran = verdicts();
    ASSERT_NE(ran, changed);

    moveUpper(-0.5);
    EXPECT_EQ(verdicts(), changed) << "the upper level 0.5 m lower";
    moveUpper(+0.5);
    EXPECT_EQ(verdicts(), ran) << "the level back where it ran";
  }

  // A third level with its struts at 3.0 m: a stand the section does not hold yet.
  const CString strLevel = AddLevel(3.0);
  const CKsarWale& a = *AddWale(strLevel, *m_pWallA);
  const CKsarWale& b = *AddWale(strLevel, *m_pWallB);
  for (double x : {7.0, 10.0, 13.0})
    AddStrut(strLevel, a, b, CVector(x, 0.2, 3.0), CVector(x, 7.8, 3.0))->SetLength(7.6);
  EXPECT_EQ(verdicts(), changed) << "a level added";

  // 단면 설정 takes the new level (three stands per side), a run reads it: no sign.
  CDialogDriver sectionPage = m_project.Open(12050);
  ASSERT_TRUE(sectionPage.Click(IDC_FEMSEC_SETTING));
  EXPECT_EQ(m_pSection->GetDanmyun()->GetDanmyunStandSize(), 3);
  for (LONG g : {0, 1})
    SetSoilLayers(Input(g), ExampleSoilLayers());
  CDialogDriver page = m_project.Open(12052);
  ASSERT_TRUE(page.Click(IDC_FEM_RUN));
  ASSERT_EQ(Model(0).m_bResult, 1) << LastBox().str();
  const std::vector<CString> after = verdicts();
  for (const CString& strVerdict : after)
  {
    EXPECT_NE(strVerdict, CInputFemExcavation::kSupportsChangedText);
    EXPECT_NE(strVerdict, CInputFemExcavation::kOutOfDateText);
  }
}

// The section figure draws the walls as analysed: the ground at 10000 mm, a final depth of 8000 and an
// embedment of 4000 put both tips at 10000 - (8000 + 4000) = -2000 mm, whatever the laid-out piles.
TEST_F(ExcavationTwoSidesEndToEnd, TheSectionFigureDrawsTheWallsToTheirAnalysedTips)
{
  for (LONG g : {0, 1})
  {
    Input(g).m_dDepthFinal = 8000.0;
    Input(g).m_dEmbedLength = 4000.0;
  }
  const std::map<CString, CAnalysedWall> walls =
      CInputFemExcavation::GetAnalysedWalls(Site(), Site().GetIdxAnalysis(m_pSection));
  ASSERT_EQ(walls.size(), 2u);
  for (const auto& [strWall, wall] : walls)
  {
    EXPECT_DOUBLE_EQ(wall.dToe, -2000.0) << strWall.str();
    EXPECT_DOUBLE_EQ(wall.dEmbedment, 4000.0) << strWall.str();
  }

  CDialogDriver page = m_project.Open(12052);
  auto& fem = *m_project.Input().GetDialogAs<CInputFemExcavation>(12052);
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 600, 400), nullptr, 1, WS_CHILD));
  view.ShowWindow(SW_SHOW);
  fem.SetView(&view);
  ASSERT_EQ(fem.m_bShowSection, 1);
  // The lowest point of the side piles drawn.
  auto drawnTip = [&]
  {
    std::vector<CSkedraEntity> piles;
    for (const CSkedraEntity* p : EntitiesOfEnv(*view.GetSkedra(), KsarDraw::kEnvSidePile))
      for (const CSkedraEntity& part : Parts(*p))
        piles.push_back(part);
    double dTip = 1e300;
    for (const Segment& s : SegmentsOf(piles))
      dTip = std::min({dTip, s.a.y, s.b.y});
    return dTip;
  };
  fem.DrawInputSkedraView(TRUE);
  EXPECT_NEAR(drawnTip(), -2000.0, 1e-6);
  // An embedment of 6000 typed for the first side: its tip at 10000 - (8000 + 6000) = -4000 at once.
  ASSERT_TRUE(page.Grid(IDC_FEM_ANALYSIS_LIST).Edit(1, CInputFemExcavation::kColEmbed, "6000"));
  EXPECT_NEAR(drawnTip(), -4000.0, 1e-6);
  // The section points the figure keeps are the laid-out wall's, which ends elsewhere.
  for (LONG s = 0; s < 2; ++s)
    EXPECT_GT(std::fabs(m_pSection->GetDanmyun()->GetAnalysisSoilInfo(s)->m_ptWallBottom.y + 2000.0), 1.0)
        << s;
  fem.SetView(nullptr);
}

} // namespace
