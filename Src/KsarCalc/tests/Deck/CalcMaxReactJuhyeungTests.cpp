// The girder shares of the wheel lines by the lever rule, both truck directions.

#include "CalcTolerance.h"
#include "Deck/CalcMaxReactJuhyeung.h"
#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyunRegularLinning.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace
{

// Channel values 10, 20, 30, 40 make every channel's sum its own multiple of the shares.
void SetParallel(CCalcMaxReactJuhyeung& calc, double H)
{
  calc.m_nDirection = 0;
  calc.m_dPos = H;
  calc.m_dRb1 = 10;
  calc.m_dRc1 = 20;
  calc.m_dRb2 = 30;
  calc.m_dRc2 = 40;
}

} // namespace

TEST(GirderReaction, ParallelSharesByWindow)
{
  struct CCase
  {
    const char* szName;
    double s;
    double H;
    double dAddB;
    double dAddC;
    double dWeighted;               // Σ class factor × share (channel 1 = 10 × this + addend b)
    std::vector<const char*> names; // channel 1's name terms
  };
  const CCase cases[] = {
      // On the girder 1, the other side's class-18 wheel at 1.2: 0.4 × 0.75, T's wheel at 1.8: 0.1.
      {"s 2.0, H 0",
       2.0,
       0,
       0,
       0,
       1 + 0.4 * 0.75 + 0.1,
       {"Rb24 × (2.000 / 2.000)", "Rb18 × (0.800 / 2.000)", "Rb24 × (0.200 / 2.000)"}},
      // Left window: the class-24 wheel at 1.8, 0.9; right: the class-18 wheel at 3.0, 0.5.
      {"s 2.0, H 2.0",
       2.0,
       2.0,
       1.5,
       2.5,
       0.9 + 0.5 * 0.75,
       {"Rb24 × (1.800 / 2.000)", "Rb18 × (1.000 / 2.000)"}},
      // The wheel at 1.8 stands on the girder and counts once; then 3.0 with 0.6 / 1.8.
      {"s 1.8, H 1.8",
       1.8,
       1.8,
       0,
       0,
       1 + 0.6 / 1.8 * 0.75,
       {"Rb24 × (1.800 / 1.800)", "Rb18 × (0.600 / 1.800)"}},
      // Below 1.2 m only the wheel on the girder, plus the addends.
      {"s 1.0, H 0", 1.0, 0, 3, 4, 1, {"Rb24 × (1.000 / 1.000)"}},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CCalcMaxReactJuhyeung calc;
    SetParallel(calc, c.H);
    calc.m_dRbAdd = c.dAddB;
    calc.m_dRcAdd = c.dAddC;
    calc.CalculateShares(c.s);
    EXPECT_CALC_EQ(calc.m_dRb1Max, 10 * c.dWeighted + c.dAddB);
    EXPECT_CALC_EQ(calc.m_dRc1Max, 20 * c.dWeighted + c.dAddC);
    EXPECT_CALC_EQ(calc.m_dRb2Max, 30 * c.dWeighted + c.dAddB);
    EXPECT_CALC_EQ(calc.m_dRc2Max, 40 * c.dWeighted + c.dAddC);
    ASSERT_EQ(calc.m_sArrRb1Name.GetSize(), static_cast<INT_PTR>(c.names.size()));
    for (size_t i = 0; i < c.names.size(); ++i)
      EXPECT_EQ(calc.m_sArrRb1Name[i], CString(c.names[i]));
    EXPECT_EQ(calc.m_sArrRc2Name.GetSize(), calc.m_sArrRb1Name.GetSize());
  }
}

TEST(GirderReaction, ParallelValueTexts)
{
  CCalcMaxReactJuhyeung calc;
  SetParallel(calc, 2.0);
  calc.CalculateShares(2.0);
  ASSERT_EQ(calc.m_sArrRc1Value.GetSize(), 2);
  EXPECT_EQ(calc.m_sArrRc1Value[0], CString("20.000 × 0.900"));
  EXPECT_EQ(calc.m_sArrRc1Value[1], CString("15.000 × 0.500"));
  EXPECT_EQ(calc.m_sArrRc1Name[1], CString("Rc18 × (1.000 / 2.000)"));
}

TEST(GirderReaction, PerpendicularAddsTheDeadLoadAtEveryGirder)
{
  struct CCase
  {
    const char* szName;
    double s;
    double H;
    double dRb1; // expected channel 1
    INT_PTR nTerms;
  };
  // Rear 10 / 30 (b, channels 1 and 3), front 1 / 3; addends 100 (b), 200 (c).
  const CCase cases[] = {
      // The rear axle on the girder in full, the front axle at 2.8 with (3.5 − 2.8) / 3.5.
      {"H 0", 3.5, 0, 10 + 1 * 0.2 + 100, 2},
      // Left window [1, 4.5): front at 2.8 with 0.514…; right window [4.5, 8]: rear at 7.0 with 1/3.5.
      {"H 4.5", 3.5, 4.5, 1 * (1.8 / 3.5) + 10 * (1.0 / 3.5) + 100, 2},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CCalcMaxReactJuhyeung calc;
    calc.m_nDirection = 1;
    calc.m_dPos = c.H;
    calc.m_arrRearB.Add(10);
    calc.m_arrRearB.Add(30);
    calc.m_arrRearC.Add(20);
    calc.m_arrRearC.Add(40);
    calc.m_arrFrontB.Add(1);
    calc.m_arrFrontB.Add(3);
    calc.m_arrFrontC.Add(2);
    calc.m_arrFrontC.Add(4);
    calc.m_dRbAdd = 100;
    calc.m_dRcAdd = 200;
    calc.CalculateShares(c.s);
    EXPECT_CALC_EQ(calc.m_dRb1Max, c.dRb1);
    EXPECT_CALC_EQ(calc.m_dRb2Max, 3 * (c.dRb1 - 100) + 100);
    EXPECT_CALC_EQ(calc.m_dRc1Max, 2 * (c.dRb1 - 100) + 200);
    EXPECT_EQ(calc.m_sArrRb1Name.GetSize(), c.nTerms);
  }
  CCalcMaxReactJuhyeung atPile;
  atPile.m_nDirection = 1;
  atPile.m_arrRearB.Add(10);
  atPile.CalculateShares(3.5);
  ASSERT_GE(atPile.m_sArrRb1Name.GetSize(), 1);
  EXPECT_EQ(atPile.m_sArrRb1Name[0], CString("Rbr"));
  EXPECT_EQ(atPile.m_sArrRb1Value[0], CString("10.000"));
}

TEST(GirderReaction, UndefinedSpacingOrMissingModelGivesNothing)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double s : {0.0, -2.0, nan, 1e12})
  {
    CCalcMaxReactJuhyeung calc;
    SetParallel(calc, 2.0);
    calc.m_dRbAdd = 5;
    calc.CalculateShares(s);
    EXPECT_EQ(calc.m_dRb1Max, 0.0);
    EXPECT_EQ(calc.m_sArrRb1Name.GetSize(), 0);
  }
  CCalcMaxReactJuhyeung noDriver;
  SetParallel(noDriver, 0);
  noDriver.CalculateAll();
  EXPECT_EQ(noDriver.m_dRb1Max, 0.0);
}

TEST(GirderReaction, SpacingComesFromTheDeckGirderCatalogueRecord)
{
  ksar::test::CCalcSection fx;
  CKsarCalcStd calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
  CKsarDBDefault& db = *fx.Root().m_pDBDataStd->m_pDBDefault;
  CKsarLinning& deck = *fx.Example().pDeck;
  LONG nIdx = deck.GetIdxMainGirder();
  if (const CKsarMainGirderDesign* pRecord = fx.Example().pDeckRecord->GetMainGirder(0))
    nIdx = deck.GetMainGirder(pRecord->m_strKey)->GetDBIndex();
  db.GetJuhyeung(nIdx)->m_dGirderSpace = 2000;

  CCalcMaxReactJuhyeung calc2;
  calc2.m_pCalcStd = &calc;
  calc2.m_nSection = fx.SideIndex();
  calc2.m_strLinning = deck.GetKey();
  SetParallel(calc2, 0);
  calc2.CalculateAll();
  CCalcMaxReactJuhyeung expected;
  SetParallel(expected, 0);
  expected.CalculateShares(2.0);
  EXPECT_GT(calc2.m_dRb1Max, 0.0);
  EXPECT_CALC_EQ(calc2.m_dRb1Max, expected.m_dRb1Max);

  calc2.m_strLinning = "no such deck";
  calc2.CalculateAll();
  EXPECT_EQ(calc2.m_dRb1Max, 0.0);
}
