// The user's analysis settings reach the deck cards they name, and the construction-stage supports
// have the lengths of the excavation-stage model.
#include "Fem/SectionFemTestSupport.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Davor/StepDataDAVOR.h"
#include "Excav/StepDataEXCAV.h"
#include "Model/ModelData.h"
#include "Model/TDM_Manager.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/StandSupport.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace ksar::test;

namespace
{
struct CSettingCase
{
  const char* name;
  std::function<void(CCalcSection&)> set;
  std::function<void(const CTDM_Manager&)> expect;
};
} // namespace

// Each setting of the excavation-stage page against its card, by hand: the example's wall is 10 m,
// fill (φ 28°) to 3 m over weathered soil (φ 32°), so the mean φ is (3·28 + 7·32) / 10 = 30.8°.
TEST(SectionFemSettings, EachAnalysisOptionChangesTheCardItNames)
{
  const CSettingCase cases[] = {
      {"Rankine", [](CCalcSection& fx) { fx.Site().m_nAnaOption1 = 0; },
       [](const CTDM_Manager& m) { EXPECT_EQ(m.m_arrStepDAVOR[0]->m_nTheory, 0); }},
      {"Coulomb", [](CCalcSection& fx) { fx.Site().m_nAnaOption1 = 1; },
       [](const CTDM_Manager& m) { EXPECT_EQ(m.m_arrStepDAVOR[0]->m_nTheory, 1); }},
      // δ = 0.33 · 30.8 = 10.16 → 10; 0.66 · 30.8 = 20.33 → 20; 1.00 · 30.8 → 31.
      {"friction 1/3Φ", [](CCalcSection& fx) { fx.Site().m_dWallFrictionRatio = 33.0; },
       [](const CTDM_Manager& m) { EXPECT_DOUBLE_EQ(m.m_arrStepDAVOR[0]->m_dTheory3, 10.0); }},
      {"friction 2/3Φ", [](CCalcSection& fx) { fx.Site().m_dWallFrictionRatio = 66.0; },
       [](const CTDM_Manager& m) { EXPECT_DOUBLE_EQ(m.m_arrStepDAVOR[0]->m_dTheory3, 20.0); }},
      {"friction Φ", [](CCalcSection& fx) { fx.Site().m_dWallFrictionRatio = 100.0; },
       [](const CTDM_Manager& m) { EXPECT_DOUBLE_EQ(m.m_arrStepDAVOR[0]->m_dTheory3, 31.0); }},
      // Water 3 m down, lowered to 1 m above each excavation: the second excavation (5.0 m) takes
      // the water to 4.0 m.
      {"water lowering",
       [](CCalcSection& fx)
       {
         fx.SetWaterAt(7.0);
         fx.Input().m_nWaterDown = 1;
         fx.Input().m_dWaterDown = 1.0;
       },
       [](const CTDM_Manager& m)
       {
         ASSERT_GT(m.m_arrStepDAVOR.GetSize(), 2);
         EXPECT_DOUBLE_EQ(m.m_arrStepDAVOR[0]->m_dGWL1, 3.0);
         const CStepData_DAVOR& second = *m.m_arrStepDAVOR[2];
         EXPECT_DOUBLE_EQ(second.m_dExcavation, 5.0);
         EXPECT_TRUE(second.IsFlag(DavorCard::Gwl));
         EXPECT_DOUBLE_EQ(second.m_dGWL1, 4.0);
       }},
  };
  for (const CSettingCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCalcSection fx;
    c.set(fx);
    CSectionFemRun run(fx, 0);
    ASSERT_TRUE(run.Fem().BuildInputModel(0));
    ASSERT_GT(run.Model().m_arrStepDAVOR.GetSize(), 0);
    c.expect(run.Model());
  }
}

// The deck knows Rankine and Coulomb only: a theory offered for EXCAV alone is analysed as
// Coulomb (any choice but Rankine), and the bridge says so.
TEST(SectionFemSettings, ATheoryTheDeckLacksIsAnalysedAsCoulombAndSaid)
{
  const struct
  {
    LONG nTheory;
    const char* szMessage; // empty: none
  } cases[] = {
      {0, ""},
      {1, ""},
      {2, "선택한 토압 공식(Caquort)은 DAVOR에 없어 Coulomb 토압으로 해석했습니다."},
      {3, "선택한 토압 공식(정지토압)은 DAVOR에 없어 Coulomb 토압으로 해석했습니다."},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.nTheory);
    CCalcSection fx;
    fx.Site().m_nAnaOption1 = c.nTheory;
    CSectionFemRun run(fx, 0);
    ASSERT_TRUE(run.Fem().BuildInputModel(0));
    ASSERT_GT(run.Model().m_arrStepDAVOR.GetSize(), 0);
    EXPECT_EQ(run.Model().m_arrStepDAVOR[0]->m_nTheory, c.nTheory == 0 ? 0 : 1);
    const CStringArray& messages = run.Fem().GetMessages();
    bool bSaid = false;
    for (INT_PTR i = 0; i < messages.GetSize(); ++i)
      bSaid = bSaid || messages[i].Find("토압 공식") >= 0;
    EXPECT_EQ(bSaid, *c.szMessage != 0);
    for (INT_PTR i = 0; *c.szMessage && i < messages.GetSize(); ++i)
      if (messages[i].Find("토압 공식") >= 0)
      {
        EXPECT_EQ(messages[i], CString(c.szMessage));
      }
  }
}

// The Peck stages take the distribution the user chose on the construction page: "토층별 적용"
// (0) the PECK card, "평균치 적용" (1) the PECK2 card, each with 0.65 and 0.2; the stage after the
// excavation stages follows its own choice, the one after the construction stages its own.
TEST(SectionFemSettings, ThePeckStagesTakeTheChosenDistribution)
{
  for (const LONG nExcav : {0, 1})
    for (const LONG nDismantle : {0, 1})
    {
      SCOPED_TRACE(nExcav);
      SCOPED_TRACE(nDismantle);
      CCalcSection fx;
      const LONG nSide = fx.SideIndex();
      fx.Site().SetDataDefaultConstruction_Stand(nSide);
      CKsarAnaysisConstruction& data = *fx.Site().GetConstructionByEla(nSide);
      data.m_nPeckExcav = 1;
      data.m_nPeckDismantle = 1;
      data.m_nPeckMethodExcav = nExcav;
      data.m_nPeckMethodDismantle = nDismantle;
      CSectionFemRun run(fx, 0);
      ASSERT_TRUE(run.Fem().BuildInputModel(1));
      std::vector<const CStepData_DAVOR*> pecks;
      const CTDM_Manager& model = run.Model(1);
      for (INT_PTR i = 0; i < model.m_arrStepDAVOR.GetSize(); ++i)
        if (model.m_arrStepDAVOR[i]->m_strTitle == "peck check")
          pecks.push_back(model.m_arrStepDAVOR[i]);
      ASSERT_EQ(pecks.size(), 2u);
      for (std::size_t k = 0; k < 2; ++k)
      {
        const bool bAveraged = (k == 0 ? nExcav : nDismantle) != 0;
        const int nCard = bAveraged ? 2 : 0;
        EXPECT_EQ(pecks[k]->IsFlag(DavorCard::Peck) != FALSE, !bAveraged);
        EXPECT_EQ(pecks[k]->IsFlag(DavorCard::Peck2) != FALSE, bAveraged);
        EXPECT_DOUBLE_EQ(pecks[k]->m_dPeck[0][nCard], 0.65);
        EXPECT_DOUBLE_EQ(pecks[k]->m_dPeck[1][nCard], 0.2);
      }
    }
}

TEST(SectionFemSettings, TheTheoryReachesTheExcavModelToo)
{
  CCalcSection fx;
  fx.Site().m_nAnaOption1 = 3; // "정지토압", offered for EXCAV
  CSectionFemRun run(fx, 0);
  run.Model().m_nSolver = 1;
  ASSERT_TRUE(run.Fem().BuildInputModel(0));
  ASSERT_GT(run.Model().m_arrStepEXCAV.GetSize(), 0);
  EXPECT_EQ(run.Model().m_arrStepEXCAV[0]->m_nNumber2, 3);
}

// The construction-stage strut of stand 0 entered 12 m long and the strut of stand 1 without a
// length of its own (half its 15.2 m width, 7.6 m) get those lengths and the catalogue area in the
// construction-stage deck, as in the excavation-stage deck: the strut's stiffness follows them.
TEST(SectionFemSettings, AConstructionStrutHasTheLengthOfTheExcavationModel)
{
  CCalcSection fx;
  CKsarDanmyunStand& entered = *fx.Danmyun().GetDanmyunStand(0);
  entered.SetLength(12.0);
  CKsarDanmyunStand& derived = *fx.Danmyun().GetDanmyunStand(1);
  derived.SetLength(0.0);
  derived.SetWidth(15200.0);
  const LONG nSide = fx.SideIndex();
  fx.Site().SetDataDefaultConstruction_Stand(nSide);
  const CKsarAnaysisConstruction& data = *fx.Site().GetConstructionByEla(nSide);
  ASSERT_GE(data.GetStandSize(), 2);
  EXPECT_DOUBLE_EQ(data.GetStand(0)->m_dLength, 12.0);
  EXPECT_DOUBLE_EQ(data.GetStand(1)->m_dLength, 7.6);

  CSectionFemRun run(fx, 0);
  ASSERT_TRUE(run.Fem().BuildInputModel(0));
  const CTDM_Manager& excavation = run.Model(0);
  ASSERT_TRUE(run.Fem().BuildInputModel(1));
  const CTDM_Manager& construction = run.Model(1);
  ASSERT_GE(construction.m_arrStrut.GetSize(), 2);
  ASSERT_GE(excavation.m_arrStrut.GetSize(), 2);
  for (INT_PTR i = 0; i < 2; ++i)
  {
    SCOPED_TRACE(i);
    const CModelData_Strut& c = *construction.m_arrStrut[i];
    const CModelData_Strut& e = *excavation.m_arrStrut[i];
    EXPECT_DOUBLE_EQ(c.m_dValue3, i == 0 ? 12.0 : 7.6);
    EXPECT_DOUBLE_EQ(c.m_dValue3, e.m_dValue3);
    EXPECT_DOUBLE_EQ(c.m_dValue2, e.m_dValue2);
  }
}
