// The road of a new small project as a user takes it through the pages: the quick-input wizard of
// the site list page (two walls across a pit, two strut levels, the samples' four strata in the column), a
// design section placed by the section page's command and applied, its analyses run from the
// excavation page through the shipped engine, and the calculation workbook written from the
// results. Nothing on the way is made by a fixture, and no message is shown.
#include "WizardRoad.h"

#include "ProjectSetup/InputBaseComposition.h"
#include "StructureLayout/InputLayoutSidePile.h"
#include "BoringData.h"
#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Command/CmdEttKinds.h"
#include "KsarMessages.h"
#include "SmartEntityPiece.h"
#include "Grid/GridDriver.h"

namespace
{
constexpr UINT kSidePilePage = 12012;
constexpr const char* kRefinedPile = "H-300x300x10x15";

class WizardRoad : public ::testing::Test, protected CWizardRoad
{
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
  LayDeckWithMiddlePiles([this](CVxEntityObj& ett, const CVector& at) { Pick(ett, at); });
  if (HasFatalFailure())
    return;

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
  ExpectDeckChecksJudged(calc);
}

// The lowest point of every excavation-wall face (m).
std::vector<double> FaceBottoms(CCmdManage& manage)
{
  CPtrArray faces;
  manage.GetEttsOfKind(kEttKindExcavationWallFace, faces);
  std::vector<double> bottoms;
  for (INT_PTR i = 0; i < faces.GetSize(); ++i)
  {
    CVectorArray points;
    static_cast<CSmartEntityPiece*>(faces[i])->GetArrayBoundary(points);
    double z = points.GetSize() > 0 ? points[0].z : 0.0;
    for (INT_PTR k = 1; k < points.GetSize(); ++k)
      z = std::min(z, points[k].z);
    bottoms.push_back(z);
  }
  return bottoms;
}

TEST_F(WizardRoad, DeepeningThePitByTwoMetresOnTheExcavationPageMovesTheFacesTheSectionsAndTheRun)
{
  BuildSiteByWizard();
  PlaceSectionByCommand();
  ASSERT_EQ(Site().GetDesignSecSize(), 1);
  // Ground at EL. 10 m, pit 8 m deep: the bottom at EL. 2 m, both sides' final depth 8000 mm, their
  // stages at the two levels 2 m and 5 m down, each dug 500 mm below.
  for (LONG g = 0; g < 2; ++g)
  {
    const CKsarSoilElasticAnalySis& input = *Site().GetSoilElasticAnalySis(g);
    ASSERT_DOUBLE_EQ(input.m_dDepthFinal, 8000.0);
    ASSERT_EQ(input.m_arrDepthSupport.GetSize(), 2);
  }
  EXPECT_EQ(FaceBottoms(m_project.Manage()), (std::vector<double>{2.0, 2.0}));

  CDialogDriver excavation = m_project.Open(kExcavationPage);
  const std::size_t nBoxes = Boxes().Texts().size();
  // The final depth is typed once "지보재와 무관하게 굴착깊이 입력" is ticked: 8000 + 2000 mm.
  const int nFinalColumn = 3; // after the label column and the two stages
  auto& grid = m_project.Input().GetDialogAs<CInputFemExcavation>(kExcavationPage)->m_Grid;
  EXPECT_FALSE(grid.IsCellEditable(2, nFinalColumn));
  ASSERT_TRUE(excavation.Check(IDC_FEM_DEPTH_FREE, 1));
  EXPECT_TRUE(grid.IsCellEditable(2, nFinalColumn));
  ASSERT_TRUE(excavation.Grid(IDC_INPUT_GRID).Edit(2, nFinalColumn, "10000"));
  EXPECT_EQ(Boxes().Texts().size(), nBoxes) << "nothing to say";

  // The bottom is at EL. 10 - 10 = 0 m: the faces, the walls' lower points and the site's wall line.
  EXPECT_EQ(FaceBottoms(m_project.Manage()), (std::vector<double>{0.0, 0.0}));
  CStringArray walls;
  Site().GetArrKeyRetWall(walls);
  ASSERT_EQ(walls.GetSize(), 2);
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
  {
    const CKsarRetainingWall& wall = *Site().GetRetainingWall(walls[w]);
    EXPECT_DOUBLE_EQ(wall.GetIPLower(TRUE).z, 0.0);
    EXPECT_DOUBLE_EQ(wall.GetIPLower(FALSE).z, 0.0);
  }
  for (INT_PTR i = 0; i < Site().m_arrIPLower.GetSize(); ++i)
    EXPECT_DOUBLE_EQ(Site().m_arrIPLower[i].z, 0.0);
  // Both sides of the section dig to 10000 mm; the stages above stay, the water at the final
  // excavation goes down with it, and the piles keep their 1500 mm below the new bottom.
  for (LONG g = 0; g < 2; ++g)
  {
    SCOPED_TRACE(g);
    const CKsarSoilElasticAnalySis& input = *Site().GetSoilElasticAnalySis(g);
    EXPECT_DOUBLE_EQ(input.m_dDepthFinal, 10000.0);
    EXPECT_DOUBLE_EQ(input.m_dDepthRound, 10000.0);
    ASSERT_EQ(input.m_arrDepthSupport.GetSize(), 2);
    EXPECT_DOUBLE_EQ(input.m_arrDepthDig[1], 5500.0);
    EXPECT_DOUBLE_EQ(input.m_dEmbedLength, 1500.0);
    EXPECT_DOUBLE_EQ(input.m_dGroundWater, 0.0);
    CDPoint top, bottom;
    ASSERT_TRUE(Site().GetDesingSec(0)->GetDanmyun()->GetSoilWallPos(g, top, bottom));
    EXPECT_DOUBLE_EQ(bottom.y, -1500.0) << "the wall reaches 1500 mm below EL. 0";
  }

  // The run digs to 10 m in its last stage and reads its results back.
  excavation.Click(IDC_FEM_RUN);
  for (LONG g = 0; g < 2; ++g)
  {
    SCOPED_TRACE(g);
    const CTDM_Manager* pModel = Site().GetSoilTDMManager(g, FALSE);
    ASSERT_NE(pModel, nullptr);
    ASSERT_GT(pModel->m_arrStepDAVOR.GetSize(), 0);
    EXPECT_DOUBLE_EQ(pModel->m_arrStepDAVOR[pModel->m_arrStepDAVOR.GetSize() - 1]->m_dExcavation, 10.0);
    EXPECT_EQ(pModel->m_bResult, 1);
  }
}

// A side whose stages the user set (the first dug 3000 mm down instead of 2500): the move would give
// it its defaults again, so the page names it first. No keeps the pit, the depth and the stages; Yes
// moves and the side takes its defaults at the new depth.
TEST_F(WizardRoad, DeepeningThePitAsksBeforeItReplacesStagesTheUserSet)
{
  BuildSiteByWizard();
  PlaceSectionByCommand();
  CKsarSoilElasticAnalySis& edited = *Site().GetSoilElasticAnalySis(0);
  ASSERT_DOUBLE_EQ(edited.m_arrDepthDig[0], 2500.0);
  edited.m_arrDepthDig[0] = 3000.0;
  ASSERT_FALSE(edited.m_strName.IsEmpty());
  const CString strQuestion =
      CInputFemExcavation::MoveQuestion({edited.m_strName + ": 굴착단계 2개 → 기본값"});

  CDialogDriver excavation = m_project.Open(kExcavationPage);
  const int nFinalColumn = 3; // after the label column and the two stages
  ASSERT_TRUE(excavation.Check(IDC_FEM_DEPTH_FREE, 1));
  ASSERT_EQ(Boxes().UnusedAnswers(), 0u);
  Boxes().AddAnswer(IDNO);
  ASSERT_TRUE(excavation.Grid(IDC_INPUT_GRID).Edit(2, nFinalColumn, "10000"));
  ASSERT_FALSE(Boxes().Texts().empty());
  EXPECT_EQ(Boxes().Texts().back(), strQuestion);
  EXPECT_EQ(FaceBottoms(m_project.Manage()), (std::vector<double>{2.0, 2.0})) << "No: the pit stays";
  for (LONG g = 0; g < 2; ++g)
    EXPECT_DOUBLE_EQ(Site().GetSoilElasticAnalySis(g)->m_dDepthFinal, 8000.0) << g;
  EXPECT_DOUBLE_EQ(edited.m_arrDepthDig[0], 3000.0) << "No: the user's stage stays";

  Boxes().AddAnswer(IDYES);
  const std::size_t nBoxes = Boxes().Texts().size();
  ASSERT_TRUE(excavation.Grid(IDC_INPUT_GRID).Edit(2, nFinalColumn, "10000"));
  ASSERT_EQ(Boxes().Texts().size(), nBoxes + 1);
  EXPECT_EQ(Boxes().Texts().back(), strQuestion);
  EXPECT_EQ(FaceBottoms(m_project.Manage()), (std::vector<double>{0.0, 0.0})) << "Yes: 10 - 10 = EL. 0 m";
  EXPECT_DOUBLE_EQ(edited.m_dDepthFinal, 10000.0);
  EXPECT_DOUBLE_EQ(edited.m_arrDepthDig[0], 2500.0) << "the default: 2000 + 500 mm";
}

INT_PTR CountOf(CCmdManage& manage, VxEttKind kind)
{
  CPtrArray etts;
  manage.GetEttsOfKind(kind, etts);
  return etts.GetSize();
}

std::vector<CString> WallKeys(const CKsarObj& site)
{
  CStringArray keys;
  site.GetArrKeyRetWall(keys);
  return std::vector<CString>(keys.GetData(), keys.GetData() + keys.GetSize());
}

TEST_F(WizardRoad, ApplyingTheWizardAgainWithADeeperPitMovesItsFacesInsteadOfAddingASecondSet)
{
  BuildSiteByWizard();
  const std::vector<CString> walls = WallKeys(Site());
  CDialogDriver list = m_project.Open(kSiteListPage);
  ASSERT_TRUE(list.Grid(IDC_INPUT_GRID2).Edit(1, 2, "10"));
  list.Click(IDC_BUTTON_APPLY);
  for (const CString& s : Boxes().Texts())
    ADD_FAILURE() << "nothing is replaced, nothing asked: " << s.str();
  EXPECT_EQ(CountOf(m_project.Manage(), kEttKindExcavationWallFace), 2);
  EXPECT_EQ(FaceBottoms(m_project.Manage()), (std::vector<double>{0.0, 0.0})) << "EL. 10 m less 10 m";
  EXPECT_EQ(WallKeys(Site()), walls);
  EXPECT_EQ(Site().GetSizeDataSppStep(), 2);
}

// The same deeper pit through the wizard while a side holds a stage the user set: the question names
// it with what else the wizard replaces, and only Yes moves the pit.
TEST_F(WizardRoad, ApplyingTheWizardAgainWithADeeperPitNamesTheStagesTheUserSet)
{
  BuildSiteByWizard();
  PlaceSectionByCommand();
  CKsarSoilElasticAnalySis& edited = *Site().GetSoilElasticAnalySis(0);
  edited.m_arrDepthDig[0] = 3000.0;
  const CString strQuestion =
      CInputBaseComposition::ReapplyQuestion({edited.m_strName + ": 굴착단계 2개 → 기본값"});
  CDialogDriver list = m_project.Open(kSiteListPage);
  ASSERT_TRUE(list.Grid(IDC_INPUT_GRID2).Edit(1, 2, "10"));
  ASSERT_EQ(Boxes().UnusedAnswers(), 0u);
  Boxes().AddAnswer(IDNO);
  list.Click(IDC_BUTTON_APPLY);
  ASSERT_FALSE(Boxes().Texts().empty());
  EXPECT_EQ(Boxes().Texts().back(), strQuestion);
  EXPECT_EQ(FaceBottoms(m_project.Manage()), (std::vector<double>{2.0, 2.0})) << "No: the pit stays";
  EXPECT_DOUBLE_EQ(edited.m_arrDepthDig[0], 3000.0);

  Boxes().AddAnswer(IDYES);
  list.Click(IDC_BUTTON_APPLY);
  EXPECT_EQ(Boxes().Texts().back(), strQuestion);
  EXPECT_EQ(FaceBottoms(m_project.Manage()), (std::vector<double>{0.0, 0.0})) << "EL. 10 m less 10 m";
  EXPECT_DOUBLE_EQ(edited.m_arrDepthDig[0], 2500.0) << "the default: 2000 + 500 mm";
}

TEST_F(WizardRoad, ApplyingTheWizardAgainWithOneLevelsTypeChangedKeepsTheWallsPilesAndTheSectionsWalls)
{
  BuildSiteByWizard();
  PlaceSectionByCommand();
  // The first wall refined on the side-pile page: H-300 piles embedded 3 m, built in 3-D by Apply.
  const std::vector<CString> walls = WallKeys(Site());
  CDialogDriver pilePage = m_project.Open(kSidePilePage);
  auto& piles3D = *m_project.Input().GetDialogAs<CInputLayoutSidePile>(kSidePilePage);
  ASSERT_FALSE(piles3D.GetWallRows().empty());
  CKsarRetainingWall& refined = *Site().GetRetainingWall(piles3D.GetWallRows()[0].strKey);
  CGridDriver pileGrid(&piles3D.m_Grid);
  ASSERT_TRUE(pileGrid.Edit(2, 1, kRefinedPile));
  ASSERT_TRUE(pileGrid.Edit(2, 4, "3000"));
  ASSERT_TRUE(pileGrid.Check(2, 5)) << "3D 적용";
  pilePage.Click(IDC_BUTTON_APPLY);
  ASSERT_EQ(refined.GetSidePileSection(), kRefinedPile);
  CStringArray piles;
  refined.GetSortedSidePileKeyArray(piles);
  ASSERT_GT(piles.GetSize(), 0);
  for (INT_PTR i = 0; i < piles.GetSize(); ++i)
    ASSERT_DOUBLE_EQ(refined.GetSidePile(piles[i])->GetEmbedment(), 3000.0);
  const LONG nStruts1 = Site().GetDataSppStep(0)->GetSizeDataStrut();
  const LONG nStruts2 = Site().GetDataSppStep(1)->GetSizeDataStrut();
  ASSERT_GT(nStruts2, 0);

  // The second level becomes rakers: the question names what goes, Yes replaces only that.
  CDialogDriver list = m_project.Open(kSiteListPage);
  ASSERT_TRUE(list.Grid(IDC_INPUT_GRID3).Edit(2, 3, "레이커"));
  ASSERT_EQ(Site().GetEasyBaseTempConst()->m_xyArrSppStep[1].y, 2.0);
  const std::size_t nBoxes = Boxes().Texts().size();
  Boxes().AddAnswer(IDYES);
  list.Click(IDC_BUTTON_APPLY);
  ASSERT_EQ(Boxes().Texts().size(), nBoxes + 1);
  CString strLine;
  strLine.Format("2단 지보재: 버팀보 %d개 → 레이커", static_cast<int>(nStruts2));
  const CString strSection = "단면 " + Site().GetDesingSec(0)->m_strSectionName +
                             "의 지보재 (단면 설정을 다시 하면 새 지보재로 해석합니다)";
  EXPECT_EQ(Boxes().Texts().back(), CInputBaseComposition::ReapplyQuestion({strLine, strSection}));

  EXPECT_EQ(WallKeys(Site()), walls);
  EXPECT_DOUBLE_EQ(refined.GetBottomExtension(), 3000.0);
  EXPECT_EQ(refined.GetSidePileSection(), kRefinedPile);
  CStringArray pilesAfter;
  refined.GetSortedSidePileKeyArray(pilesAfter);
  ASSERT_EQ(pilesAfter.GetSize(), piles.GetSize());
  for (INT_PTR i = 0; i < piles.GetSize(); ++i)
  {
    ASSERT_NE(refined.GetSidePile(piles[i]), nullptr);
    EXPECT_DOUBLE_EQ(refined.GetSidePile(piles[i])->GetEmbedment(), 3000.0);
    EXPECT_EQ(refined.GetSidePileBeamSection(piles[i]), kRefinedPile);
  }
  const CKsarDanmyun& section = *Site().GetDesingSec(0)->GetDanmyun();
  ASSERT_EQ(section.GetAnalysisSoilInfoSize(), 2);
  for (LONG i = 0; i < 2; ++i)
    EXPECT_NE(Site().GetRetainingWall(section.GetAnalysisSoilInfo(i)->GetGUID()), nullptr)
        << "side " << i << " keeps its wall";
  EXPECT_EQ(CountOf(m_project.Manage(), kEttKindExcavationWallFace), 2);
  ASSERT_EQ(Site().GetSizeDataSppStep(), 2);
  EXPECT_EQ(Site().GetDataSppStep(0)->GetSizeDataStrut(), nStruts1) << "the first level is left alone";
  EXPECT_EQ(Site().GetDataSppStep(1)->GetSizeDataStrut(), 0);
  EXPECT_GT(Site().GetDataSppStep(1)->GetSizeDataRaker(), 0);
  EXPECT_EQ(CountOf(m_project.Manage(), kEttKindStrut), nStruts1);
  // Until 단면 설정 reads the new supports the run names the level it lacks, as the question said.
  CDialogDriver excavation = m_project.Open(kExcavationPage);
  excavation.Click(IDC_FEM_RUN);
  EXPECT_GE(Boxes().Texts().back().Find("2단 버팀보"), 0) << Boxes().Texts().back().str();
}

TEST_F(WizardRoad, ApplyingTheWizardAgainWithAnotherLengthNamesWhatItReplacesAndBuildsAnewOnlyOnYes)
{
  BuildSiteByWizard();
  PlaceSectionByCommand();
  const std::vector<CString> walls = WallKeys(Site());
  CDialogDriver list = m_project.Open(kSiteListPage);
  ASSERT_TRUE(list.Grid(IDC_INPUT_GRID2).Edit(1, 3, "24"));
  Boxes().AddAnswer(IDNO);
  list.Click(IDC_BUTTON_APPLY);
  const CString strQuestion = Boxes().Texts().back();
  EXPECT_EQ(strQuestion.Find("간편입력 위저드를 다시 적용하면"), 0) << strQuestion.str();
  EXPECT_GE(strQuestion.Find("흙막이벽 2개와 측면파일, 근입장"), 0) << strQuestion.str();
  EXPECT_GE(strQuestion.Find("지보단 2개"), 0) << strQuestion.str();
  CString strSection;
  strSection.Format("단면 %s의 흙막이벽 연결", Site().GetDesingSec(0)->m_strSectionName.GetString());
  EXPECT_GE(strQuestion.Find(strSection), 0) << strQuestion.str();
  EXPECT_EQ(WallKeys(Site()), walls) << "No replaces nothing";

  Boxes().AddAnswer(IDYES);
  list.Click(IDC_BUTTON_APPLY);
  EXPECT_EQ(CountOf(m_project.Manage(), kEttKindExcavationWallFace), 2) << "one set of faces";
  EXPECT_EQ(Site().GetRetainingWallSize(), 2);
  EXPECT_NE(WallKeys(Site()), walls);
  EXPECT_EQ(Site().GetSizeDataSppStep(), 2);
  EXPECT_EQ(CountOf(m_project.Manage(), kEttKindSupportLevel), 2);
}

// The wizard's two columns (TP-1, TP-2), by name.
std::vector<CKsarGeologicColSec*> WizardColumns(CKsarDataStd& root)
{
  std::vector<CKsarGeologicColSec*> columns;
  CStringArray keys;
  root.GetArrKeyGeoColSec(keys);
  for (const char* pszName : {"TP-1", "TP-2"})
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
      if (root.GetGeoColSec(keys[i])->GetBoringDataEx()->m_strName == pszName)
        columns.push_back(root.GetGeoColSec(keys[i]));
  return columns;
}

// φ of the second layer (풍화토, N 35, φ 32°) typed as 34° in the wizard's layer grid and the water
// 4.5 m down instead of 3 m: Apply asks nothing; both columns keep their keys, names and N and take
// φ 34° and the water at EL. 10 - 4.5 = 5.5 m; the analysed sides then show "재해석 필요\n지반정보
// 변경: 단면 설정", as after any boring edit.
TEST_F(WizardRoad, ApplyingTheWizardAgainWithOtherSoilValuesAndWaterChangesItsColumnsInPlace)
{
  BuildSiteByWizard();
  PlaceSectionByCommand();
  const std::vector<CKsarGeologicColSec*> columns = WizardColumns(m_project.Root());
  ASSERT_EQ(columns.size(), 2u);
  auto verdicts = [&]
  {
    m_project.Open(kExcavationPage);
    const auto& list = m_project.Input().GetDialogAs<CInputFemExcavation>(kExcavationPage)->m_GridSection;
    return std::vector<CString>{list.GetTextMatrix(1, CInputFemExcavation::kColCheck),
                                list.GetTextMatrix(2, CInputFemExcavation::kColCheck)};
  };
  m_project.Open(kExcavationPage).Click(IDC_FEM_RUN);
  for (const CString& strVerdict : verdicts())
    ASSERT_EQ(strVerdict.Find("NG\n"), 0) << "judged: " << strVerdict.str();
  const std::size_t nBoxes = Boxes().Texts().size();

  CDialogDriver list = m_project.Open(kSiteListPage);
  ASSERT_TRUE(list.Grid(IDC_COMPOSITION_LAYERS).Edit(2, 7, "34"));
  ASSERT_TRUE(list.Grid(IDC_INPUT_GRID2).Edit(1, 7, "4.5"));
  list.Click(IDC_BUTTON_APPLY);
  for (std::size_t i = nBoxes; i < Boxes().Texts().size(); ++i)
    ADD_FAILURE() << "nothing entered by hand is replaced, nothing asked: " << Boxes().Texts()[i].str();
  EXPECT_EQ(WizardColumns(m_project.Root()), columns) << "the same columns";
  EXPECT_EQ(m_project.Root().GetGeoColSecCount(), 2);
  for (CKsarGeologicColSec* pColumn : columns)
  {
    const CBoringDataEx& boring = *pColumn->GetBoringDataEx();
    ASSERT_EQ(boring.GetBoringSize(), 4);
    EXPECT_DOUBLE_EQ(boring.GetBoringByIndex(1)->m_dFrictionAngle, 34.0);
    EXPECT_EQ(boring.GetBoringByIndex(1)->m_nNValue, 35);
    EXPECT_DOUBLE_EQ(boring.GetBoringByIndex(0)->m_dFrictionAngle, 28.0) << "the other layers as they were";
    EXPECT_DOUBLE_EQ(boring.GetBoringByIndex(1)->m_dDepth, 10.0);
    EXPECT_DOUBLE_EQ(boring.m_dELWater, 5.5);
  }
  for (const CString& strVerdict : verdicts())
    EXPECT_EQ(strVerdict, CInputFemExcavation::kGroundChangedText);
}

// φ of TP-1's second layer entered as 30° on the ground page, then 34° typed in the wizard: the
// question names TP-1's values (not TP-2's, which are the wizard's own) and No keeps both columns;
// Yes gives both 34°. A column given another layer count by hand is left alone, and said so; another
// layer count in the wizard needs the site built anew, named as such.
TEST_F(WizardRoad, ApplyingTheWizardAgainNamesTheColumnValuesEnteredByHandBeforeReplacingThem)
{
  BuildSiteByWizard();
  const std::vector<CKsarGeologicColSec*> columns = WizardColumns(m_project.Root());
  ASSERT_EQ(columns.size(), 2u);
  auto phi = [&](std::size_t i)
  { return columns[i]->GetBoringDataEx()->GetBoringByIndex(1)->m_dFrictionAngle; };
  columns[0]->GetBoringDataEx()->GetBoringByIndex(1)->m_dFrictionAngle = 30.0;

  CDialogDriver list = m_project.Open(kSiteListPage);
  ASSERT_TRUE(list.Grid(IDC_COMPOSITION_LAYERS).Edit(2, 7, "34"));
  Boxes().AddAnswer(IDNO);
  list.Click(IDC_BUTTON_APPLY);
  ASSERT_FALSE(Boxes().Texts().empty());
  const CString strQuestion = Boxes().Texts().back();
  EXPECT_EQ(strQuestion, CInputBaseComposition::ReapplyQuestion(
                             {"주상도 TP-1의 토층정수·지하수위 (지반정보 입력에서 바꾼 값)"}));
  EXPECT_DOUBLE_EQ(phi(0), 30.0) << "No keeps the value entered by hand";
  EXPECT_DOUBLE_EQ(phi(1), 32.0);

  Boxes().AddAnswer(IDYES);
  list.Click(IDC_BUTTON_APPLY);
  EXPECT_DOUBLE_EQ(phi(0), 34.0);
  EXPECT_DOUBLE_EQ(phi(1), 34.0);

  // TP-2 given a fifth layer by hand is left as it is, and the question says so.
  columns[1]->MakeBoring(5);
  ASSERT_TRUE(list.Grid(IDC_COMPOSITION_LAYERS).Edit(2, 7, "35"));
  Boxes().AddAnswer(IDYES);
  list.Click(IDC_BUTTON_APPLY);
  EXPECT_EQ(Boxes().Texts().back(), CInputBaseComposition::ReapplyQuestion(
                                        {"주상도 TP-2: 토층수가 달라 위저드의 토층을 적용하지 않습니다"}));
  EXPECT_DOUBLE_EQ(phi(0), 35.0);
  EXPECT_DOUBLE_EQ(phi(1), 34.0);
  columns[1]->MakeBoring(4);

  ASSERT_TRUE(list.Grid(IDC_COMPOSITION_LAYERS).Edit(1, 0, "3개"));
  Boxes().AddAnswer(IDNO);
  list.Click(IDC_BUTTON_APPLY);
  EXPECT_GE(Boxes().Texts().back().Find("다음 변경으로 가시설을 새로 생성합니다: 토층수"), 0)
      << Boxes().Texts().back().str();
  EXPECT_EQ(columns[0]->GetBoringDataEx()->GetBoringSize(), 4) << "No builds nothing anew";
}

// "가시설 객체 삭제" on a site with walls: the walls go with every other object of the site and the
// common layers, not the walls alone.
TEST_F(WizardRoad, ErasingTheObjectsOfASiteWithWallsLeavesNoFaceLevelOrGround)
{
  BuildSiteByWizard();
  ASSERT_EQ(CountOf(m_project.Manage(), kEttKindExcavationWallFace), 2);
  CDialogDriver list = m_project.Open(kSiteListPage);
  ASSERT_TRUE(list.Grid(IDC_INPUT_GRID).Focus(1, 1));
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(list.Click(IDC_COMPOSITION_ERASE));
  EXPECT_EQ(Site().GetRetainingWallSize(), 0);
  for (const VxEttKind kind : {kEttKindExcavationWallFace, kEttKindSupportLevel, kEttKindStrut,
                               kCmdEttKindNaturalGround, kCmdEttKindExcavationGround})
    EXPECT_EQ(CountOf(m_project.Manage(), kind), 0) << static_cast<int>(kind);
  EXPECT_EQ(Site().m_arrIPLower.GetSize(), 0) << "no wall-line points without walls";
}

TEST_F(WizardRoad, AFinalDepthOfZeroIsRefusedAndTheOldOneKept)
{
  BuildSiteByWizard();
  PlaceSectionByCommand();
  CDialogDriver excavation = m_project.Open(kExcavationPage);
  ASSERT_TRUE(excavation.Check(IDC_FEM_DEPTH_FREE, 1));
  ASSERT_TRUE(excavation.Grid(IDC_INPUT_GRID).Edit(2, 3, "0"));
  EXPECT_EQ(Boxes().Texts().back(), "최종 굴착깊이는 0보다 커야 합니다.");
  EXPECT_DOUBLE_EQ(Site().GetSoilElasticAnalySis(0)->m_dDepthFinal, 8000.0);
  EXPECT_EQ(FaceBottoms(m_project.Manage()), (std::vector<double>{2.0, 2.0}));
}

} // namespace

// ---- the whole road to a design that passes ----------------------------------------------------

namespace
{
// The whole road of a new user: the quick input with a third strut level, strut middle piles and a
// deck with its middle piles placed by picks, the section, the first run and its N.G, the members
// an engineer changes on the pages, the second run and the deck design; then every check of both
// sides passes and the calculation workbook is written without a message.
TEST_F(WizardRoad, FromTheQuickInputThroughThePagesToADesignWhoseEveryCheckPasses)
{
  BuildSiteByWizard();
  AddThirdStrutLevelByWizard();
  const auto pick = [this](CVxEntityObj& ett, const CVector& at) { Pick(ett, at); };
  PlaceStrutMiddlePiles(pick);
  LayDeckWithMiddlePiles(pick);
  if (HasFatalFailure())
    return;
  PlaceSectionByCommand();
  ASSERT_EQ(Site().GetDesignSecSize(), 1);

  // The layout as the quick input made it fails: H-250 piles 2 m apart, 1.5 m embedded.
  RunAndDesignTheDeck();
  for (const CString& strVerdict : SideVerdicts())
    EXPECT_EQ(strVerdict.Find("NG\n"), 0) << strVerdict.str();

  RefineMembers();
  if (HasFatalFailure())
    return;
  const std::size_t nBoxes = Boxes().Texts().size();
  RunAndDesignTheDeck();
  EXPECT_EQ(SideVerdicts(), (std::vector<CString>{"OK", "OK"}));
  for (LONG g = 0; g < 2; ++g)
    ExpectEveryCheckPasses(g);
  CString strDone;
  strDone.Format(CString(CExcavationAnalysisRunner::kBatchDoneMessage), 2);
  for (std::size_t i = nBoxes; i < Boxes().Texts().size(); ++i)
    EXPECT_TRUE(Boxes().Texts()[i] == strDone || Boxes().Texts()[i].Find("기본값으로") >= 0)
        << Boxes().Texts()[i].str();

  CKsarCalcStd calc(&m_project.Root(), &Site(), nullptr, 0, 0);
  WriteWorkbook(calc);
}

// The quick input's members are new items of the 3-D entity tree: the object tree is built again
// once, so that its switches can hide the ground over the struts in plan.
TEST_F(WizardRoad, TheQuickInputRebuildsTheObjectTreeOnce)
{
  BuildSiteByWizard();
  EXPECT_EQ(m_project.MainWindow().MessagesOf(WM_KSAR_LAYER_TREE_NOTIFY),
            (std::vector<CMainWindowMessage>{{WM_KSAR_LAYER_TREE_NOTIFY, KSAR_LT_NOTIFY_REBUILD_TREE, 0}}));
}

// The quick input applied again with another level builds the site anew, and what is laid after it
// finds the site's groups in the 3-D tree: the zone of "복공 전체 설치" is an entity of the view.
TEST_F(WizardRoad, AfterTheQuickInputBuildsTheSiteAnewTheDeckZoneIsLaidInTheView)
{
  BuildSiteByWizard();
  AddThirdStrutLevelByWizard();
  for (int i = 0; i < CKsarObj::kLtItems; ++i)
  {
    const CVxLtEntityItem* pItem = Site().GetLtItemAt(i);
    ASSERT_NE(pItem, nullptr) << i;
    EXPECT_EQ(m_project.Manage().GetEtt(pItem->GetKey()), pItem)
        << "group item " << i << " still in the tree";
  }
  CDialogDriver zone = m_project.Open(kDeckZonePage);
  ASSERT_TRUE(zone.Click(IDC_LININGZONE_CREATE_ALL));
  ASSERT_EQ(Site().m_mapLinning.GetCount(), 1);
  EXPECT_EQ(EntitiesOf(kEttKindDeckZone).size(), 1u);
  EXPECT_NE(m_project.Manage().GetEtt(Deck().GetKeyEtt()), nullptr);
}
} // namespace
