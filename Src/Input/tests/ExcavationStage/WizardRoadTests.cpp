// The road of a new small project as a user takes it through the pages: the quick-input wizard of
// the site list page (two walls across a pit, two strut levels, the samples' four strata in the column), a
// design section placed by the section page's command and applied, its analyses run from the
// excavation page through the shipped engine, and the calculation workbook written from the
// results. Nothing on the way is made by a fixture, and no message is shown.
#include "WizardRoad.h"

namespace
{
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

} // namespace
