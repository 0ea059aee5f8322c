// The analysed sides of a site's design sections: the section-to-side mapping, the analysis models
// made on demand, the construction-stage models of a side with their default stands and steps, and
// the elastic-analysis defaults from the cross-section and its wall.
#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Davor/StepDataDAVOR.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Wall/KsarRetainingWall.h"

#include "Fixture/TinyProject.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace ksar::test;

namespace
{

// A design section with one side record (and elastic input and construction model) per flag.
CKsarMapSoilAnalysis* AddSection(CKsarObj& site, std::initializer_list<BOOL> analysed)
{
  // The three lists below grow together because a side is found by the same index in each of them.
  // An index of -1 appends, so the order of the flags is the order of the sides.
  CKsarMapSoilAnalysis* pSection = site.AddDesignSec();
  for (BOOL b : analysed)
  {
    pSection->GetDanmyun()->AddAnalysisSoilInfo(-1)->m_bAnalysis = b;
    pSection->AddElasticAnalySis(-1);
    pSection->GetDanmyun()->AddConstruction(-1);
  }
  return pSection;
}

// Analysed sides carry one running number across the sections. Here the first section gives number
// 0 to its side 0, the second gives 1 and 2 to its sides 1 and 2, and the sides that are switched
// off use up no number.
TEST(AnalysedSides, NumberedOverAllSectionsSkippingSwitchedOffSides)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarMapSoilAnalysis* pA = AddSection(site, {TRUE, FALSE});
  CKsarMapSoilAnalysis* pB = AddSection(site, {FALSE, TRUE, TRUE});
  AddSection(site, {FALSE});
  EXPECT_EQ(site.GetAnalysisIndexOfDesignSec(0), 0);
  EXPECT_EQ(site.GetAnalysisIndexOfDesignSec(1), 1);
  EXPECT_EQ(site.GetAnalysisIndexOfDesignSec(2), -1) << "a section with no analysed side";
  // Index 3 is past the last section and -1 before the first; both give the same -1 as a section
  // without an analysed side, so callers cannot tell these cases apart.
  EXPECT_EQ(site.GetAnalysisIndexOfDesignSec(3), -1);
  EXPECT_EQ(site.GetAnalysisIndexOfDesignSec(-1), -1);
  // The mapped number names that section's first analysed side everywhere.
  const LONG n = site.GetAnalysisIndexOfDesignSec(1);
  // Number 1 leads to side index 1 of the second section, as its side 0 is switched off. A running
  // number must not be used as a side index: the two agree here only by chance, while number 0
  // belongs to another section.
  EXPECT_EQ(site.GetAnalysisSoilInfoByAna(n), pB->GetDanmyun()->GetAnalysisSoilInfo(1));
  EXPECT_EQ(site.GetSoilElasticAnalySis(n), pB->GetElasticAnalySis(1));
  EXPECT_EQ(site.GetAnalysisByElas(n), pB);
  EXPECT_EQ(site.GetConstructionByEla(0), pA->GetDanmyun()->GetConstruction(0));
  EXPECT_EQ(site.GetConstructionByEla(2), pB->GetDanmyun()->GetConstruction(2));
  // Only numbers 0 to 2 exist, so 3 yields a null pointer that callers have to check for.
  EXPECT_EQ(site.GetConstructionByEla(3), nullptr);
}

TEST(AnalysedSides, AnalysisModelsAreMadeOnceAndKept)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  // Two side records but one elastic input: the model lists hold one model each.
  CKsarMapSoilAnalysis* pSection = site.AddDesignSec();
  pSection->GetDanmyun()->AddAnalysisSoilInfo(-1);
  pSection->GetDanmyun()->AddAnalysisSoilInfo(-1)->m_bAnalysis = FALSE;
  pSection->AddElasticAnalySis(-1);
  // The two kinds of model are kept in separate lists, so each one is made and asked for again on
  // its own.
  for (BOOL bConstruction : {FALSE, TRUE})
  {
    SCOPED_TRACE(bConstruction ? "construction stages" : "excavation");
    CTDM_Manager* pFirst = site.GetSoilTDMManager(0, bConstruction);
    ASSERT_NE(pFirst, nullptr);
    pFirst->SetSolver(1); // a mark that a rebuilt model would not carry
    CTDM_Manager* pAgain = site.GetSoilTDMManager(0, bConstruction);
    EXPECT_EQ(pAgain, pFirst);
    // The pointer check alone could pass if a new model were placed at the address of a deleted
    // one; the solver mark rules that out.
    EXPECT_EQ(pAgain->m_nSolver, 1);
  }
  // Two calls of each kind, but still one model in each list.
  EXPECT_EQ(pSection->GetTDMSize(), 1);
  EXPECT_EQ(pSection->GetConTDMSize(), 1);
}

// The members depend on each other in declaration order: the section needs the site, and the
// cross-section, model and elastic input are fetched from the section. They are plain pointers
// into the project, so m_project has to stay first and outlive them.
class SideConstruction : public ::testing::Test
{
protected:
  CTinyProject m_project{1};
  CKsarObj& m_site = *m_project.Site(0);
  CKsarMapSoilAnalysis* m_pSection = AddSection(m_site, {TRUE});
  CKsarDanmyun* m_pDanmyun = m_pSection->GetDanmyun();
  CKsarAnaysisConstruction* m_pModel = m_pDanmyun->GetConstruction(0);
  CKsarSoilElasticAnalySis* m_pElastic = m_pSection->GetElasticAnalySis(0);
  CKsarSppStep* m_pStep = m_site.AddDataSppStep(CString());

  // Puts the wall top and the ground at 10000 mm. A strut at level z in metres is then 10 - z
  // metres deep, which the expected depths below rely on.
  void SetUp() override
  {
    CKsarAnalysisSoilInfo* pInfo = m_pDanmyun->GetAnalysisSoilInfo(0);
    // The same key that AddStrut gives its stands; it is what ties a stand to this side.
    pInfo->SetGUID("W1");
    pInfo->m_ptWallTop.y = 10000.0;
    pInfo->m_dGroundLevel = 10000.0;
  }

  // A strut stand on wall W1 at level z (m); bMember: its strut exists in the level.
  void AddStrut(double z, BOOL bMember)
  {
    CKsarDanmyunStand* p = m_pDanmyun->AddDanmyunStand(-1);
    p->SetType(static_cast<LONG>(EDanmyunStandType::Strut));
    p->SetStepKey(m_pStep->GetKey());
    p->SetRtWall1("W1");
    p->SetVPosStt(CVector(0.0, 0.0, z));
    p->SetLength(12.0); // m, as stands keep their lengths
    p->SetKey(bMember ? m_pStep->AddDataStrut(CString())->GetKey() : CString("gone"));
  }
};

// Input entries are matched to the stands that are really made, not to the stands of the section.
// The strut at 7 has no member and uses up no entry, so the value 20 goes to the strut at 6.
TEST_F(SideConstruction, StandsTakeTheInputEntriesInOrder)
{
  AddStrut(8.0, TRUE);
  AddStrut(7.0, FALSE);
  AddStrut(6.0, TRUE);
  AddStrut(4.0, TRUE);
  // Two entries for three stands, so the third has none: it gets 0, and the list itself is filled
  // up to three.
  CDoubleArray& stress = m_pElastic->m_arrSupportValue[0][1];
  stress.Add(10.0);
  stress.Add(20.0);
  // Added beforehand to show that the defaults start from an empty list; if they appended, the
  // count would be 4.
  m_pModel->AddStand(-1); // replaced
  m_site.SetDataDefaultConstruction_Stand(0);
  ASSERT_EQ(m_pModel->GetStandSize(), 3) << "a strut whose member is missing gives no stand";
  EXPECT_EQ(m_pModel->GetStand(0)->m_dStressInit, 10.0);
  EXPECT_EQ(m_pModel->GetStand(1)->m_dStressInit, 20.0);
  EXPECT_EQ(m_pModel->GetStand(2)->m_dStressInit, 0.0);
  ASSERT_EQ(stress.GetSize(), 3);
  EXPECT_EQ(stress[1], 20.0);
  EXPECT_EQ(m_pElastic->m_arrLossRate[0].GetSize(), 3);
  // The second stand is the strut at level 6: 10 - 6 = 4 m below the top.
  EXPECT_DOUBLE_EQ(m_pModel->GetStand(1)->m_dDepth, 4.0);
  EXPECT_EQ(m_pModel->GetStand(1)->m_nNumberSource, 2);
  EXPECT_EQ(m_pModel->GetStand(1)->m_nFromSection, 1);
  EXPECT_DOUBLE_EQ(m_pModel->GetStand(0)->m_dLength, 12.0);
}

TEST_F(SideConstruction, StepCountLeavesTheStepsAndNumbersTheNewOnes)
{
  CTDM_Manager* pTdm = m_site.GetSoilTDMManager(0, TRUE);
  ASSERT_NE(pTdm, nullptr);
  for (int i = 0; i < 3; ++i)
  {
    auto* pStage = new CStepData_DAVOR();
    // Flags the first two of three stages as excavation, so the count must be 2 and not the number
    // of stages.
    pStage->SetFlag(DavorCard::Excavation, i < 2);
    pTdm->m_arrStepDAVOR.Add(pStage);
  }
  // Two steps that are already there when the stages are counted. They must survive the count but
  // not the making of the default steps further down.
  m_pModel->AddStep(-1);
  m_pModel->AddStep(-1);
  EXPECT_EQ(m_site.GetDiggingStepSize(0), 2);
  EXPECT_EQ(m_pModel->GetStepSize(), 2) << "counting changes nothing";
  // A side number that does not exist counts as 0 stages.
  EXPECT_EQ(m_site.GetDiggingStepSize(5), 0);

  // The slab and the wall are added before the defaults run, so the calls below work on a model
  // that has one of each.
  CConstructionSlab* pSlab = m_pModel->AddSlab(-1);
  pSlab->m_dThick = 0.5;
  CConstructionWall* pWall = m_pModel->AddWall(-1);
  pWall->m_dDepthTop = 6.0;
  pWall->m_dDepthBottom = 8.0;
  pWall->m_dThick = 0.4;
  m_site.SetDataDefaultConstruction_StepData(0);
  m_site.SetDataDefaultConstrutcion_Step(0);
  ASSERT_EQ(m_pModel->GetStepSize(), 1);
  // The two steps added by hand are gone, and the single new one carries number 2 although it is
  // first in the list. Do not take a step's number for its index.
  EXPECT_EQ(m_pModel->GetStep(0)->m_nStep, 2);
  m_site.SetDataDefaultConstrutcion_Water(0);
  m_site.SetDataDefaultConstrutcion_HapWall(0);
  EXPECT_EQ(m_pModel->GetWaterSize(), 1);
  EXPECT_EQ(m_pModel->GetHapWallSize(), 1);
}

TEST_F(SideConstruction, ElasticDefaultsFromTheWall)
{
  CKsarRetainingWall* pWall = m_site.AddRetainingWall();
  pWall->SetBottomExtension(2500.0);
  // Replaces the "W1" from SetUp with the key of a wall that exists in the site, so that its
  // embedment can be looked up.
  m_pDanmyun->GetAnalysisSoilInfo(0)->SetGUID(pWall->GetKey());
  m_pDanmyun->GetAnalysisSoilInfo(0)->m_ptWallBottom.y = 0.0;
  // With the wall top at 10000 mm these levels are supports at depths of 2000, 4500, 7000 and 9000
  // mm.
  for (double z : {8.0, 5.5, 3.0, 1.0})
  {
    CKsarDanmyunStand* p = m_pDanmyun->AddDanmyunStand(-1);
    p->SetType(static_cast<LONG>(EDanmyunStandType::Strut));
    p->SetRtWall1(pWall->GetKey());
    p->SetVPosStt(CVector(0.0, 0.0, z));
  }
  m_pSection->m_strSectionName = "SEC";
  struct Case
  {
    const char* name;
    LONG nDrainOption;
    double dFinal;
    double dRound;
  };
  // The wall is 10000 mm high and 2500 of that is embedment, so the final depth is 7500. With the
  // drain counted it is 7500 + 500 = 8000. The rounded depth goes down to the whole metre: 7500
  // becomes 7000 and 8000 stays.
  const Case cases[] = {
      {"drain depth not counted", 1, 7500.0, 7000.0},
      {"drain depth counted adds 500", 0, 8000.0, 8000.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_project.Root().m_nDrainDepthOption = c.nDrainOption;
    // Both cases refill the same elastic input. The support list has three entries each time, so a
    // new run replaces the old values instead of adding to them.
    m_pSection->SetDefaultElastic(-1);
    EXPECT_EQ(m_pElastic->m_strName, "SEC-1");
    EXPECT_EQ(m_pElastic->m_dEmbedLength, 2500.0) << "no side pile: the wall's embedment";
    EXPECT_EQ(m_pElastic->m_dDepthFinal, c.dFinal);
    EXPECT_EQ(m_pElastic->m_dDepthRound, c.dRound);
    // The support at 9000 lies below the final excavation and ends the lists.
    ASSERT_EQ(m_pElastic->m_arrDepthSupport.GetSize(), 3);
    EXPECT_EQ(m_pElastic->m_arrDepthSupport[0], 2000.0);
    EXPECT_EQ(m_pElastic->m_arrDepthSupport[1], 4500.0);
    EXPECT_EQ(m_pElastic->m_arrDepthSupport[2], 7000.0);
    // Each excavation goes 500 mm below its support: 2000 gives 2500 and 7000 gives 7500. The last
    // value is the same in both cases, although the final depth changes from 7500 to 8000.
    EXPECT_EQ(m_pElastic->m_arrDepthDig[0], 2500.0);
    EXPECT_EQ(m_pElastic->m_arrDepthDig[2], 7500.0);
  }
}

TEST(ElasticDefaults, OneSideRenamedWithItsNumber)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarMapSoilAnalysis* pSection = AddSection(site, {TRUE, TRUE, TRUE});
  pSection->m_strSectionName = "A";
  for (LONG i = 0; i < 3; ++i)
    pSection->GetElasticAnalySis(i)->m_strName = "old";
  // An index limits the defaults to that one side. The name takes the side's number counted from
  // 1, so index 1 becomes "A-2", and the other two keep "old".
  pSection->SetDefaultElastic(1);
  EXPECT_EQ(pSection->GetElasticAnalySis(0)->m_strName, "old");
  EXPECT_EQ(pSection->GetElasticAnalySis(1)->m_strName, "A-2") << "a side without wall gets its name";
  EXPECT_EQ(pSection->GetElasticAnalySis(2)->m_strName, "old");
}

} // namespace
