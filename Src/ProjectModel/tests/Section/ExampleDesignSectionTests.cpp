// The example design section made by the model's defaults is complete for the analysis: elastic
// input, analysis models on demand, construction stages and deck design records.
#include "Construction/KsarAnaysisConstruction.h"
#include "Deck/KsarLinning.h"
#include "Model/TDM_Manager.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include "Fixture/DesignSectionFixture.h"
#include "Fixture/TinyProject.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Builds one example section in a one-site project, finds its side index, and follows that index
// through the site's lookups for the elastic input, the analysis models and the construction
// stages. The deck records come from the pointers the fixture returns instead. Each pointer or
// array size taken from a lookup is asserted before it is used, so a missing part stops the test
// there.
TEST(ExampleDesignSection, ReadyForTheAnalysis)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  const CExampleDesignSection ex = AddExampleDesignSection(project, site);
  // The lookup takes two steps: the section gives its analysis index, and that gives the index
  // used by the calls below.
  const LONG nSide = site.GetAnalysisIndexOfDesignSec(site.GetIdxAnalysis(ex.pSection));
  ASSERT_EQ(nSide, 0);

  const CKsarSoilElasticAnalySis* pElastic = site.GetSoilElasticAnalySis(nSide);
  ASSERT_NE(pElastic, nullptr);
  EXPECT_EQ(pElastic->m_strName, "SEC-1");
  EXPECT_EQ(pElastic->m_dDepthFinal, 7500.0);
  EXPECT_EQ(pElastic->m_dDepthRound, 7000.0);
  ASSERT_EQ(pElastic->m_arrDepthSupport.GetSize(), 3);
  // Each dig goes 500 below its support, as in 2000 to 2500, so the last pair matches the round
  // depth 7000 and the final depth 7500.
  const double supports[] = {2000.0, 4500.0, 7000.0};
  const double digs[] = {2500.0, 5000.0, 7500.0};
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(pElastic->m_arrDepthSupport[i], supports[i]);
    EXPECT_EQ(pElastic->m_arrDepthDig[i], digs[i]);
  }

  CTDM_Manager* pModel = site.GetSoilTDMManager(nSide, FALSE);
  ASSERT_NE(pModel, nullptr);
  EXPECT_EQ(site.GetSoilTDMManager(nSide, FALSE), pModel) << "made once, on demand";
  EXPECT_NE(site.GetSoilTDMManager(nSide, TRUE), nullptr);

  const CKsarAnaysisConstruction* pStages = site.GetConstructionByEla(nSide);
  ASSERT_NE(pStages, nullptr);
  EXPECT_EQ(pStages->GetStandSize(), 4) << "one construction stand per strut of the section";
  EXPECT_GT(pStages->GetStepSize(), 0);

  const CKsarDanmyunRegularLinning* pRec = ex.pDeckRecord;
  ASSERT_EQ(pRec->GetMainGirderSize(), 2);
  EXPECT_EQ(pRec->GetMainGirder(0)->m_strName, "주형보1");
  EXPECT_EQ(pRec->GetMainGirder(1)->m_strName, "주형보2");
  ASSERT_EQ(pRec->GetBearingBeamSize(), 2);
  // The record at index 1 carries the pair 2 - 3, so records are named by two neighbouring beams.
  EXPECT_EQ(pRec->GetBearingBeam(1)->m_strName, "주형받침보2 - 주형받침보3");
  EXPECT_EQ(ex.pDeck->GetLoadVehicle(), 43.2);
}

} // namespace
