// The supports of the model in the order the force getters read them: the deck strut first when
// the section carries one, then every support of a kind in digging order.
#include "Fem/SectionFemTestSupport.h"
#include "Fem/SupportOrdinal.h"

#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Model/TDM_Manager.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// The deck's girders 1 m below the wall top, so the deck is the first digging point.
void LowerDeck(CCalcSection& fx)
{
  CKsarDanmyunRegularLinning& record = *fx.Example().pDeckRecord;
  // Must run before the model is built. It changes the fixture's own deck record, which is fresh
  // in each case.
  for (INT_PTR i = 0; i < record.m_arrMainGirderStt.GetSize(); ++i)
    record.m_arrMainGirderStt[i].z -= 1.0;
}

// Each stand is looked up by its ordinal, and the record found is identified by its depth, so a
// wrong order shows up as a wrong depth.
TEST(SectionFemSupports, RecordsComeInTheOrderTheForceGettersRead)
{
  struct Case
  {
    const char* name;
    bool bDeck;
    // One type per stand index: 0 is a strut, 3 a raker.
    LONG types[4];
  };
  const Case cases[] = {
      {"struts below a deck", true, {0, 0, 0, 0}},
      {"a raker between struts below a deck", true, {0, 3, 0, 0}},
      {"struts and rakers without a deck", false, {3, 0, 3, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCalcSection fx;
    CSectionFemRun run(fx, 0);
    if (c.bDeck)
      LowerDeck(fx);
    CKsarDanmyun& section = fx.Danmyun();
    for (LONG i = 0; i < 4; ++i)
    {
      CKsarDanmyunStand& stand = *section.GetDanmyunStand(i);
      stand.SetType(c.types[i]);
      if (c.types[i] == 3)
      {
        // Each raker stand points to a record newly added for it, so the two rakers of the last
        // case do not share one.
        stand.SetKey(fx.Example().pStep->AddDataRaker(CString(), 0)->GetKey());
        stand.SetCtc(2.0);
      }
    }
    const CKsarMainGirder* pGirder =
        c.bDeck ? fx.Example().pDeck->GetMainGirder(fx.Example().pDeckRecord->m_arrMainGirderKey[0])
                : nullptr;
    // Copied before the build, so that the check afterwards compares with the earlier value. It
    // stays 0.0 and unread without a deck.
    const double dGirderOpt = pGirder ? pGirder->GetDBData()->m_dGirderOpt : 0.0;

    ASSERT_TRUE(run.Fem().BuildInputModel(0))
        << (run.Fem().GetMessages().GetSize() ? run.Fem().GetMessages()[0].GetString() : "");
    const CTDM_Manager& model = run.Model();
    CDPointArray digging;
    CStringArray keys;
    section.GetDiggingDataAtRtWall(fx.Side().GetGUID(), digging, 0.0, keys);
    // An x of -1.0 marks the deck's entry. The size is tested first because the list may be empty,
    // and the equality also fails if a deck appears where none is expected.
    ASSERT_EQ(digging.GetSize() > 0 && digging[0].x == -1.0, c.bDeck);
    if (c.bDeck)
    {
      ASSERT_GT(model.m_arrStrut.GetSize(), 0);
      EXPECT_EQ(model.m_arrStrut[0]->m_nFlag, 1) << "the deck strut first";
      EXPECT_EQ(model.m_arrStrut[0]->m_dValue1, digging[0].y * 0.001);
      EXPECT_EQ(pGirder->GetDBData()->m_dGirderOpt, dGirderOpt) << "the girder record is not written to";
    }
    for (LONG i = 0; i < 4; ++i)
    {
      const LONG n = GetModelSupportOrdinal(section, digging, i, c.types[i]);
      ASSERT_GE(n, 0);
      // The n-th strut-list record of the stand's kind (0 strut, 1 raker).
      const LONG nKind = c.types[i] == 3 ? 1 : 0;
      LONG seen = -1;
      const CModelData_Strut* pRecord = nullptr;
      // Only records of the wanted kind advance the counter. For n = 1 the first match raises it
      // to 0 and the second to 1, which selects that record and ends the loop.
      for (INT_PTR r = 0; r < model.m_arrStrut.GetSize() && !pRecord; ++r)
        if (model.m_arrStrut[r]->m_nKind == nKind && ++seen == n)
          pRecord = model.m_arrStrut[r];
      ASSERT_NE(pRecord, nullptr) << "stand " << i;
      // Depth is measured down from the wall top at 10.0 m: a stand at z = 9.0 expects 1.0.
      EXPECT_DOUBLE_EQ(pRecord->m_dValue1, 10.0 - section.GetDanmyunStand(i)->GetVPosStt().z)
          << "stand " << i;
    }
    EXPECT_EQ(fx.Side().GetCtcSidePile(), 0.0) << "the side record is not written to";
  }
}

} // namespace
