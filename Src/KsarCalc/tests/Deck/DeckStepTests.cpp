// The driver's deck step: which checks it makes, in which order, and that the deck mode runs
// without the wall analysis.

#include "Fixture/DeckRun.h"
#include "Deck/KsarCalcBearingBeam.h"
#include "Deck/KsarCalcBokgong.h"
#include "Deck/KsarCalcBokgongMid.h"
#include "Deck/KsarCalcJuHyeung.h"

#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"

#include <gtest/gtest.h>

using namespace ksar::test;

TEST(DeckStep, DeckModeMakesTheFlaggedChecksOfANeverAnalysedSide)
{
  // The side has never been analysed: its analysis model holds no results.
  CDeckRun run(true, 0, 10.0, 2.0);
  const CKsarDanmyunRegularLinning& record = run.Record();
  record.GetMainGirder(1)->m_bDesign = 0;
  run.calc.CalculateAll(1);
  ASSERT_EQ(run.calc.m_arrCalcBokgong.GetSize(), 1);
  ASSERT_EQ(run.calc.m_arrCalcJuHyeung.GetSize(), 1) << "only flagged girders";
  ASSERT_EQ(run.calc.m_arrCalcBearingBeam.GetSize(), record.GetBearingBeamSize());
  const auto& girder = *static_cast<CKsarCalcJuHyeung*>(run.calc.m_arrCalcJuHyeung[0]);
  EXPECT_EQ(girder.m_strMainGirder, record.GetMainGirder(0)->m_strKey);
  EXPECT_GT(girder.m_dMl, 0);
  const auto& bearing = *static_cast<CKsarCalcBearingBeam*>(run.calc.m_arrCalcBearingBeam[0]);
  EXPECT_EQ(bearing.m_nBearingNo, record.GetBearingBeam(0)->m_nId);
  EXPECT_GT(bearing.m_dP1, 0);
}

TEST(DeckStep, MiddlePileSpansFromTheChainOrThePile)
{
  struct CCase
  {
    const char* szName;
    BOOL bRecommend;
    double dLeft, dRight;
    double dExpectLeft, dExpectRight;
  };
  const CCase cases[] = {
      {"computed spans", 1, 7, 8, -1, -1},
      {"the pile's own spans", 0, 7, 8, 7, 8},
      {"an own span of 0 takes the computed one", 0, 0, 8, -1, 8},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CDeckRun run(true, 0, 10.0, 2.0);
    CKsarLMidPile* pPile = run.Deck().AddMidPile();
    CKsarLMidPile::CheckInputs& in = pPile->GetCheck();
    in.m_bRecommendSpan = c.bRecommend;
    in.m_dSpanLeft = c.dLeft;
    in.m_dSpanRight = c.dRight;
    run.Record().m_arrMidPileKey.Add(pPile->GetKey());
    run.Record().m_arrMidPileKey2.Add(run.Record().m_arrText2[1]);
    run.calc.CalculateAll(1);
    ASSERT_EQ(run.calc.m_arrCalcBokgongMid.GetSize(), 1);
    const auto& mid = *static_cast<CKsarCalcBokgongMid*>(run.calc.m_arrCalcBokgongMid[0]);
    CDoubleArray chain;
    run.fx.Danmyun().GetDimTopArray(chain, 1);
    const auto computed = [&](INT_PTR k) { return k + 1 < chain.GetSize() ? (chain[k + 1] - chain[k]) * 0.001 : 0.0; };
    EXPECT_EQ(mid.m_dSpanLeft, c.dExpectLeft < 0 ? computed(0) : c.dExpectLeft);
    EXPECT_EQ(mid.m_dSpanRight, c.dExpectRight < 0 ? computed(1) : c.dExpectRight);
    EXPECT_EQ(mid.m_strBearing, run.Record().m_arrText2[1]);
    EXPECT_EQ(mid.m_strMidPile, pPile->GetKey());
  }
}
