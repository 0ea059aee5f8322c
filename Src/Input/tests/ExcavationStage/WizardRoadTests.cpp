// The road of a new small project as a user takes it through the pages: the quick-input wizard of
// the site list page (two walls across a pit, two strut levels, the samples' four strata in the column), a
// design section placed by the section page's command and applied, its analyses run from the
// excavation page through the shipped engine, and the calculation workbook written from the
// results. Nothing on the way is made by a fixture, and no message is shown.
#include "InputTestProject.h"

#include "AnalysisSection/InputFemSection01.h"
#include "ExcavationStage/ExcavationAnalysisRunner.h"
#include "ExcavationStage/InputFemExcavation.h"
#include "ProjectSetup/InputBaseComposition.h"
#include "Samples/SampleRecords.h"

#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Driver/KsarCalcStd.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcStrut.h"
#include "Deck/KsarCalcBearingBeam.h"
#include "Deck/KsarCalcBokgongMid.h"
#include "Deck/KsarCalcJuHyeung.h"
#include "Deck/KsarLinning.h"
#include "DeckDesign/InputFemBokgong.h"
#include "StructureLayout/Deck/InputLiningBearingBeam.h"
#include "StructureLayout/Deck/InputLiningDeckMembers.h"
#include "StructureLayout/Deck/InputLiningMainGirder.h"
#include "StructureLayout/Deck/InputLiningZone.h"
#include "Command/MemberEttKinds.h"
#include "Command/CmdManage.h"
#include "Generator/OutDesignReport.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Root/KsarOutDesignStd.h"
#include "Resources/TemplateLayout.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "MessageBox.h"
#include "ProgramFolders.h"
#include "TempDir.h"
#include "Control/XLControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>

namespace
{
constexpr UINT kSiteListPage = 12007;
constexpr UINT kSectionPage = 12050;
constexpr UINT kExcavationPage = 12052;
constexpr UINT kDeckZonePage = 12020, kBearingBeamPage = 12021, kGirderPage = 12022, kDeckPilePage = 12025;
constexpr UINT kDeckDesignPage = 12051;

class WizardRoad : public ::testing::Test
{
protected:
  WizardRoad()
  {
    SetResourceFolder(KSAR_BUILD_RESOURCE_DIR);
    m_project.WireModelToCommands();
    m_project.Document().m_strPath = m_dir.File("작은 현장.nvk").c_str();
  }
  ~WizardRoad() override { SetResourceFolder(nullptr); }

  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  CRecordingMessageBox& Boxes() { return *m_pBoxes; }

  // The site list page makes the project's first site when it first opens; then its wizard: a
  // two-sided pit 8 m deep, 12 m wide and 20 m long from a ground at EL. 10 m, two strut levels
  // 2 m and 3 m apart, the samples' four layers and their water 3 m down; then Apply.
  void BuildSiteByWizard()
  {
    CDialogDriver list = m_project.Open(kSiteListPage);
    ASSERT_EQ(m_project.Root().GetTempObjSize(), 1);
    ASSERT_TRUE(list.Check(IDC_COMPOSITION_WIZARD, 1));
    CKsarEasyBaseTempConst& record = *Site().GetEasyBaseTempConst();
    record.m_nTempType = 1; // two walls facing each other
    record.m_nTypeRetWall = 0;
    record.m_dELTop = 10.0;
    record.m_dDepth = 8.0;
    record.m_dLength = 20.0;
    record.m_dWidth = 12.0;
    record.m_xyArrSppStep.RemoveAll();
    record.m_xyArrSppStep.Add(CDPoint(2.0, 0));
    record.m_xyArrSppStep.Add(CDPoint(3.0, 0));
    record.m_bWater = 1;
    record.m_dDepthWater = samples::kWaterDepth;
    samples::FillQuickInputColumn(*record.GetGeoColSec(), samples::GetSampleLayers());
    // The wizard's grids show the record as typed; Apply reads them back and generates.
    m_project.Page(kSiteListPage).SetDataInit();
    list.Click(IDC_BUTTON_APPLY);
  }

  // The section page's own command, its two points typed at the 3-D view's prompt across the pit
  // (the walls stand at x = -6 m and x = +6 m), then Apply.
  void PlaceSectionByCommand()
  {
    CDialogDriver page = m_project.Open(kSectionPage);
    m_project.Input().GetDialogAs<CInputFemSection01>(kSectionPage)->ExecuteActionAA();
    CCmdInputRouter& input = m_project.Orbent().GetCmdInput();
    EXPECT_TRUE(input.OnCommandText("-9,0"));
    EXPECT_TRUE(input.OnCommandText("9,0"));
    page.Click(IDC_BUTTON_APPLY);
  }

  // A pick of the 3-D view's prompt on the entity at the point, as a click there gives it.
  void Pick(CVxEntityObj& ett, const CVector& at)
  {
    CCmdInputRouter& input = m_project.Orbent().GetCmdInput();
    input.OnPickPoint(at, 0);
    input.OnPickEntity(&ett, 0);
  }
  void Return() { m_project.Orbent().GetCmdInput().OnKey(0x0D); }

  // The calculation workbook of the first side written through calc, as the output dialog writes
  // it, into xl (a workbook of its own when null); a message of the report fails the test.
  void WriteWorkbook(CKsarCalcStd& calc, CXLControl* pXl = nullptr)
  {
    calc.m_pDBDataStd = &m_project.Project().Catalogue();
    CKsarOutDesignStd report;
    report.m_pDataStd = &m_project.Root();
    report.m_pDBDataStd = &m_project.Project().Catalogue();
    report.m_pCalcStd = &calc;
    report.m_pDoc = &m_project.Document();
    report.m_nTmpObj = 0;
    CXLControl own;
    CXLControl& xl = pXl ? *pXl : own;
    xl.NewXL();
    ASSERT_EQ(report.m_pReport->MakeDesignReport(&xl, report.GetAnalysis(0), 0),
              EDesignReportResult::Written);
    for (INT_PTR i = 0; i < report.m_pReport->GetMessages().GetSize(); ++i)
      ADD_FAILURE() << report.m_pReport->GetMessages()[i].str();
  }
  std::vector<CVxEntityObj*> EntitiesOf(VxEttKind kind)
  {
    CPtrArray etts;
    m_project.Input().GetManage()->GetEttsOfKind(kind, etts);
    std::vector<CVxEntityObj*> out;
    for (INT_PTR i = 0; i < etts.GetSize(); ++i)
      out.push_back(static_cast<CVxEntityObj*>(etts[i]));
    return out;
  }

  ksar::test::TempDir m_dir;
  CRecordingMessageBox* m_pBoxes = new CRecordingMessageBox;
  CScopedMessageBoxService m_boxes{std::unique_ptr<CRecordingMessageBox>(m_pBoxes)};
  CInputTestProject m_project{0};
};

TEST_F(WizardRoad, ASectionPlacedByItsCommandRunsThroughTheEngineAndWritesItsWorkbook)
{
  BuildSiteByWizard();
  for (const CString& s : Boxes().Texts())
    ADD_FAILURE() << s.str();
  ASSERT_EQ(Site().GetRetainingWallSize(), 2);
  // Added by the command: "1의 출력단면이 추가 되었습니다. ..." is the only message.
  PlaceSectionByCommand();
  ASSERT_EQ(Site().GetDesignSecSize(), 1);
  ASSERT_EQ(Boxes().Texts().size(), 1u);
  const CKsarDanmyun& danmyun = *Site().GetDesingSec(0)->GetDanmyun();
  ASSERT_EQ(danmyun.GetAnalysisSoilInfoSize(), 2);
  for (LONG i = 0; i < 2; ++i)
    EXPECT_NE(Site().GetRetainingWall(danmyun.GetAnalysisSoilInfo(i)->GetGUID()), nullptr)
        << "side " << i << " keeps its wall after Apply";

  // The strata of the column with their constants, on both sides: depth (m), γt, γsub, c, φ and Ks.
  for (LONG g = 0; g < 2; ++g)
  {
    SCOPED_TRACE(g);
    const CKsarSoilElasticAnalySis& input = *Site().GetSoilElasticAnalySis(g);
    const std::span<const samples::CSampleLayer> layers = samples::GetSampleLayers();
    ASSERT_EQ(input.m_arrSoilName.GetSize(), static_cast<INT_PTR>(layers.size()));
    for (INT_PTR k = 0; k < input.m_arrSoilName.GetSize(); ++k)
    {
      const samples::CSampleLayer& layer = layers[static_cast<std::size_t>(k)];
      EXPECT_DOUBLE_EQ(input.m_arrDepth[k], layer.dDepth);
      EXPECT_DOUBLE_EQ(input.m_arrGammaT[k], layer.dGammaT);
      EXPECT_DOUBLE_EQ(input.m_arrGammaSub[k], layer.dGammaSub);
      EXPECT_DOUBLE_EQ(input.m_arrCohesion[k], layer.dCohesion);
      EXPECT_DOUBLE_EQ(input.m_arrPhi[k], layer.dPhi);
      EXPECT_DOUBLE_EQ(input.m_arrKs[k], layer.dKs);
    }
  }

  // "해석 자동실행 (전체)" on the excavation page: both sides analysed, no message but its end.
  const std::size_t nBoxes = Boxes().Texts().size();
  CDialogDriver excavation = m_project.Open(kExcavationPage);
  excavation.Click(IDC_FEM_RUN);
  CString strDone;
  strDone.Format(CString(CExcavationAnalysisRunner::kBatchDoneMessage), 2);
  ASSERT_EQ(Boxes().Texts().size(), nBoxes + 1);
  EXPECT_EQ(Boxes().Texts().back(), strDone);
  for (LONG g = 0; g < 2; ++g)
  {
    SCOPED_TRACE(g);
    const CTDM_Manager* pModel = Site().GetSoilTDMManager(g, FALSE);
    ASSERT_NE(pModel, nullptr);
    EXPECT_EQ(pModel->m_bResult, 1);
    double dLargest = 0.0;
    for (LONG s = 0; s < 2; ++s)
      dLargest = std::max(dLargest, pModel->GetValueStrutForceMax(s));
    EXPECT_GT(dLargest, 0.0) << "the struts carry the wall";
  }

  // The analysis list names why each side fails: its verdict cell is "NG" over a member and a check.
  const auto& list = m_project.Input().GetDialogAs<CInputFemExcavation>(kExcavationPage)->m_GridSection;
  for (int r = 1; r <= 2; ++r)
    EXPECT_EQ(list.GetTextMatrix(r, CInputFemExcavation::kColCheck).Find("NG\n"), 0)
        << list.GetTextMatrix(r, CInputFemExcavation::kColCheck).str();

  // The calculation workbook of the first side, written from the results as the output dialog does.
  CKsarCalcStd calc(&m_project.Root(), &Site(), nullptr, 0, 0);
  CXLControl xl;
  WriteWorkbook(calc, &xl);
  // Each strut the section cuts is checked with the layout of the pit: its force from the run, the
  // plan angle of struts square to the wales, the spacing of the struts 2.5 m apart along the
  // walls, and the clear span 12 m - 2 × 0.125 m (half the H-250 side piles) - 2 × 0.3 m (the
  // H-300 wales' flanges) = 11.15 m as its buckling length about both axes.
  const CKsarCalcDanmyeon& supports = *calc.m_pCalcDanmyeon;
  ASSERT_GT(supports.GetStrutCalcSize(), 0);
  for (LONG i = 0; i < supports.GetStrutCalcSize(); ++i)
  {
    SCOPED_TRACE(i);
    const CKsarCalcStrut& strut = *supports.GetStrutCalc(i);
    EXPECT_TRUE(strut.m_strReason.IsEmpty()) << strut.m_strReason.str();
    EXPECT_GT(strut.m_dAxialForce, 0.0);
    EXPECT_DOUBLE_EQ(strut.m_dAnglePlan, 90.0);
    EXPECT_NEAR(strut.m_dCtc, 2.5, 1e-9);
    EXPECT_NEAR(strut.m_dBucklingLenX, 11.15, 1e-9);
    EXPECT_NEAR(strut.m_dBucklingLenY, 11.15, 1e-9);
  }
  const std::string strBook = m_dir.File("작은 현장_계산서.xlsx");
  xl.SaveAs(strBook.c_str());
  EXPECT_GT(std::filesystem::file_size(strBook), 0u);
}

// The deck road of a project whose wizard made none: "복공 전체 설치" lays the zone over the pit,
// the bearing beams' recommendation puts a beam along each wall and one more is laid by hand along
// the pit's centre line, girders run between the three beams picked in the view, middle piles stand
// under the centre beam picked at four points, and the section placed afterwards carries the deck;
// its excavation runs, the deck design page calculates, and the calculation workbook judges the
// girders, the bearing beams and the deck middle piles.
TEST_F(WizardRoad, ADeckLaidThroughThePagesIsCheckedInTheWorkbook)
{
  BuildSiteByWizard();
  ASSERT_EQ(Site().m_mapLinning.GetCount(), 0) << "the wizard made no deck";
  CDialogDriver zone = m_project.Open(kDeckZonePage);
  ASSERT_TRUE(zone.Click(IDC_LININGZONE_CREATE_ALL));
  ASSERT_EQ(Site().m_mapLinning.GetCount(), 1);
  CKsarLinning& deck = *static_cast<CKsarLinning*>(Site().m_mapLinning.PGetFirstAssoc()->value);

  Boxes().AddAnswer(IDYES);
  CDialogDriver beams = m_project.Open(kBearingBeamPage);
  ASSERT_TRUE(beams.Click(IDC_BUTTON_DEFAULT));
  ASSERT_EQ(deck.GetBearingSize(), 2) << "a beam along each wall";
  ASSERT_TRUE(beams.Click(IDC_BEARING_MANUAL));
  CCmdInputRouter& input = m_project.Orbent().GetCmdInput();
  EXPECT_TRUE(input.OnCommandText("0,-10"));
  EXPECT_TRUE(input.OnCommandText("0,10"));
  const std::vector<CVxEntityObj*> beamEtts = EntitiesOf(kEttKindBearingBeam);
  ASSERT_EQ(beamEtts.size(), 3u) << "and one along the centre line";
  ASSERT_EQ(deck.GetBearingSize(), 3);

  CDialogDriver girders = m_project.Open(kGirderPage);
  ASSERT_TRUE(girders.Click(IDC_GIRDER_ACTION_BB));
  for (CVxEntityObj* pBeam : beamEtts)
    Pick(*pBeam, (pBeam->GetPositionStt() + pBeam->GetPositionEnd()) * 0.5);
  Return();
  ASSERT_GT(deck.GetMainGirderSize(), 0) << "girders between the beams";

  CVxEntityObj* pCentre = nullptr;
  for (CVxEntityObj* pBeam : beamEtts)
    if (std::fabs(pBeam->GetPositionStt().x) < 1.0)
      pCentre = pBeam;
  ASSERT_NE(pCentre, nullptr);
  m_project.Open(kDeckPilePage);
  m_project.Input().GetDialogAs<CInputLiningMidPile>(kDeckPilePage)->ExecuteActionAA();
  for (double y : {-6.0, -2.0, 2.0, 6.0})
    Pick(*pCentre, CVector(pCentre->GetPositionStt().x + 0.3, y, pCentre->GetPositionStt().z));
  Return();
  ASSERT_EQ(deck.GetMidPileSize(), 4) << "four piles under the centre beam";

  PlaceSectionByCommand();
  ASSERT_EQ(Site().GetDesignSecSize(), 1);
  // The section runs along the girders at the pit's centre line, between two rows of boards: it
  // carries the deck with the two girder spans, from the wall beams at x = -5.875 m and 5.875 m to
  // the centre beam's reference line at 0, 5.875 m each.
  const CKsarDanmyun& danmyun = *Site().GetDesingSec(0)->GetDanmyun();
  ASSERT_EQ(danmyun.GetRegularLinningSize(), 1) << "the section carries the deck";
  const CKsarDanmyunRegularLinning& record = *danmyun.GetRegularLinning(0);
  ASSERT_EQ(record.m_arrMainGirderKey.GetSize(), 2);
  for (INT_PTR i = 0; i < 2; ++i)
    EXPECT_NEAR((record.m_arrMainGirderEnd[i] - record.m_arrMainGirderStt[i]).GetLength(), 5.875, 1e-6);
  EXPECT_EQ(record.m_arrMidPileKey.GetSize(), 1) << "the centre beam's pile nearest the section";
  CDialogDriver excavation = m_project.Open(kExcavationPage);
  excavation.Click(IDC_FEM_RUN);
  ASSERT_EQ(Site().GetSoilTDMManager(0, FALSE)->m_bResult, 1);

  Boxes().AddAnswer(IDYES);
  CDialogDriver design = m_project.Open(kDeckDesignPage);
  ASSERT_TRUE(design.Click(IDC_DECK_RECOMMEND));
  ASSERT_TRUE(design.Click(IDC_DECK_CALC_ALL));

  CKsarCalcStd calc(&m_project.Root(), &Site(), nullptr, 0, 0);
  WriteWorkbook(calc);
  // Each check computed and judged: a verdict and no reason why it could not be.
  const auto judged = [](const CString& strVerdict) { return strVerdict == "OK" || strVerdict == "NG"; };
  ASSERT_EQ(calc.m_arrCalcJuHyeung.GetSize(), 2);
  for (INT_PTR i = 0; i < calc.m_arrCalcJuHyeung.GetSize(); ++i)
  {
    const auto& girder = *static_cast<CKsarCalcJuHyeung*>(calc.m_arrCalcJuHyeung[i]);
    EXPECT_TRUE(girder.m_strReason.IsEmpty()) << girder.m_strReason.str();
    EXPECT_TRUE(judged(girder.m_strResult)) << girder.m_strResult.str();
  }
  ASSERT_GT(calc.m_arrCalcBearingBeam.GetSize(), 0);
  for (INT_PTR i = 0; i < calc.m_arrCalcBearingBeam.GetSize(); ++i)
  {
    const auto& bearing = *static_cast<CKsarCalcBearingBeam*>(calc.m_arrCalcBearingBeam[i]);
    EXPECT_TRUE(bearing.m_strReason.IsEmpty()) << bearing.m_strReason.str();
    EXPECT_FALSE(bearing.GetVerdicts().empty());
  }
  ASSERT_GT(calc.m_arrCalcBokgongMid.GetSize(), 0);
  for (INT_PTR i = 0; i < calc.m_arrCalcBokgongMid.GetSize(); ++i)
  {
    const auto& pile = *static_cast<CKsarCalcBokgongMid*>(calc.m_arrCalcBokgongMid[i]);
    EXPECT_TRUE(pile.m_strReason.IsEmpty()) << pile.m_strReason.str();
    EXPECT_TRUE(judged(pile.m_strResult)) << pile.m_strResult.str();
  }
}

} // namespace
