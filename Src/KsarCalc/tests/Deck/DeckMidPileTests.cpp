// The deck middle-pile check on a pile added to the example deck, against closed forms.

#include "CalcTolerance.h"
#include "ChapterCells.h"
#include "Deck/CalcMaxReactJuhyeung.h"
#include "Fixture/DeckRun.h"
#include "Deck/KsarCalcBokgongMid.h"
#include "Deck/KsarCalcJuHyeung.h"

#include "Allow/AllowStress.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace ksar::test;

namespace
{

// The fixture's middle pile under the middle bearing beam, checked on its own with spans L1, L2.
struct CPileRun : CDeckRun
{
  // This check stands apart from the ones the driver makes. It has no inputs of its own until the
  // constructor fills them, and a test runs it by calling CalculateAll itself.
  CKsarCalcBokgongMid check;
  CKsarLMidPile* pPile = nullptr;

  // The base class builds the deck first, so the pile, the side index and the keys read below
  // already exist. Nothing is calculated here, which leaves a test free to alter inputs between
  // construction and CalculateAll.
  CPileRun(bool bSI, LONG nDirection, double L1, double L2) : CDeckRun(bSI, nDirection, 10.0, 2.0)
  {
    pPile = AddMidPile(10, 1);
    // The check keeps the address of the calc member in the same object. A copied run would still
    // point at the calc of the run it was copied from, so build a new one for each case.
    check.m_pCalcStd = &calc;
    check.m_nSection = fx.SideIndex();
    check.m_strLinning = Deck().GetKey();
    check.m_strMidPile = pPile->GetKey();
    // Index 1 is the bearing beam that AddMidPile(10, 1) put the pile under. The two indices have
    // to change together, or the check would pair the pile with another beam.
    check.m_strBearing = Record().m_arrText2[1];
    check.m_dSpanLeft = L1;
    check.m_dSpanRight = L2;
  }
  // Returns a reference into the pile's own inputs, so closed forms built on it use the section
  // stored in the pile.
  const CDBMatBeam& Section() const { return pPile->GetCheck().m_MatBeamCheck; }
};

} // namespace

// Unequal spans show which one enters the impact formula. The uncapped value has to be compared as
// well, because 15 / (40 + 6) = 0.326 would also end at the cap of 0.3.
TEST(DeckMidPile, ImpactOnTheShorterSpanAndTheWheelLoads)
{
  // 15 / (40 + 4) = 0.341, capped at 0.3; the DB-24 wheels in tonf.
  CPileRun run(false, 0, 4.0, 6.0);
  run.check.CalculateAll();
  EXPECT_CALC_EQ(run.check.m_dImpactCalc, 15.0 / 44);
  // Compared exactly, since the capped value is the constant itself and not the result of a
  // division.
  EXPECT_EQ(run.check.m_dImpact, 0.3);
  // The wheel loads carry the capped impact: 9.6 × 1.3 = 12.48 at the rear and 2.4 × 1.3 = 3.12 in
  // front. With the uncapped 0.341 the rear wheel would come to about 12.87.
  EXPECT_CALC_EQ(run.check.m_dPr, 12.48);
  EXPECT_CALC_EQ(run.check.m_dPf, 3.12);
}

TEST(DeckMidPile, DistributionLeverRuleAndStresses)
{
  CPileRun run(true, 0, 10.0, 10.0);
  CKsarCalcBokgongMid& k = run.check;
  k.CalculateAll();
  // An undefined input leaves a reason, so this stops the test with that text before the arrays
  // below are indexed.
  ASSERT_TRUE(k.m_strReason.IsEmpty()) << k.m_strReason.GetString();
  // The girder's adjacent-wheel factor: N = 1 + 0.2/2 + 0.8/2 = 1.5 for s = 2.0.
  EXPECT_CALC_EQ(k.m_dWheelFactor, 1.5);
  // The size is asserted before elements 1 and 2 are read. They hold the two fractions that are
  // added to 1 in the wheel factor.
  ASSERT_EQ(k.m_sArrDistribution.GetSize(), 3);
  EXPECT_STREQ(k.m_sArrDistribution[1].GetString(), "0.20 / 2.00");
  EXPECT_STREQ(k.m_sArrDistribution[2].GetString(), "0.80 / 2.00");
  // The shear comes from the girder check held by calc. Its sign is dropped before it is divided
  // by the wheel factor 1.5.
  EXPECT_CALC_EQ(k.m_dRbEcc,
                 std::fabs(static_cast<CKsarCalcJuHyeung*>(run.calc.m_pCalcJuHyeung.get())->m_dSl) / 1.5);
  // Ctc 5, s 2: three girders with levers 5, 3 and 1 over 5.
  ASSERT_EQ(k.m_arrMaxReact.GetSize(), 3);
  // The name holds the girder and its lever over the centre distance, so the text shows the same
  // fraction that weights the reaction in P1.
  EXPECT_STREQ(k.m_sArrP1Name[0].GetString(), "G1b × 5.000 / 5.000");
  EXPECT_STREQ(k.m_sArrP2EccName[2].GetString(), "G3c' × 1.000 / 5.000");
  // P1 is summed again from the single reactions with the weights 5/5 = 1.0, 3/5 = 0.6 and 1/5 =
  // 0.2.
  double P1 = 0;
  for (int i = 0; i < 3; ++i)
    P1 += (5.0 - 2.0 * i) / 5 * static_cast<CCalcMaxReactJuhyeung*>(k.m_arrMaxReact[i])->m_dRb1Max;
  EXPECT_CALC_EQ(k.m_dP1, P1);
  // The wheel factor divides the two wheel reactions but not Ps, which is added afterwards in
  // full.
  EXPECT_CALC_EQ(k.m_dPmax, (k.m_dP1 + k.m_dP2) / 1.5 + k.m_dPs);
  // The eccentric load is a difference and can be negative, so the bending stress further down
  // uses its absolute value.
  EXPECT_CALC_EQ(k.m_dPm, (k.m_dP1Ecc - k.m_dP2Ecc) / 1.5);

  const CDBMatBeam& s = run.Section();
  // kN × 1000 gives N and cm² × 100 gives mm², so the stress comes out in MPa.
  EXPECT_CALC_EQ(k.m_dFc, k.m_dPmax * 1000 / (s.m_dArea * 100));
  // The lever arm is half the sum of pile depth and bearing beam width. The factor 0.0005 is that
  // half together with mm to m: 300 + 300 mm would give 0.3 m.
  const double e = (s.m_dH + run.Bearing().m_pBeam->m_dB) * 0.0005;
  // The moment in kN·m × 1e6 is N·mm and the modulus in cm³ × 1000 is mm³.
  EXPECT_CALC_EQ(k.m_dFb, e * std::fabs(k.m_dPm) * 1e6 / (s.m_dZx * 1000));
  // λx = 3000 / rx, λy = 2000 / ry; the weak axis governs the axial check when fcaY is smaller.
  const double lx = 3000 / (s.m_dRx * 10);
  const double ly = 2000 / (s.m_dRy * 10);
  const CKsarDataStd& root = run.fx.Root();
  EXPECT_CALC_EQ(k.m_dFca, CAllowStress(root.m_nDesignStandard, 1, lx, 1, 1, 0).m_dAllowStress);
  EXPECT_CALC_EQ(k.m_dFcaY, CAllowStress(root.m_nDesignStandard, 1, ly, 1, 1, 0).m_dAllowStress);
  EXPECT_CALC_EQ(k.m_dFcaGovern, std::min(k.m_dFca, k.m_dFcaY));
  // The Euler stress uses λx whichever axis governs the axial check, because the bending it
  // amplifies is divided by Zx.
  EXPECT_CALC_EQ(k.m_dFea, 1200000.0 / (lx * lx) * 1.5);
  // The bending term grows as fcEcc approaches the Euler stress. At fcEcc = fea the bracket is 0
  // and the formula has no value.
  EXPECT_CALC_EQ(k.m_dCombined,
                 k.m_dFcEcc / k.m_dFcaGovern + k.m_dFb / (k.m_dFba * (1 - k.m_dFcEcc / k.m_dFea)));
  // CalculateAll also writes its verdict into the pile, so the model and the check have to agree.
  EXPECT_EQ(run.pPile->m_strCheckResult, k.m_strResult);
}

TEST(DeckMidPile, BearingCapacityWithTheSiteSafetyFactorDecides)
{
  struct CCase
  {
    const char* szName;
    double dSafety;
    double dUsed;
  };
  // A stored factor of 0 is replaced by 2 instead of being used as a divisor: 10000 / 2 = 5000,
  // against 10000 / 2.5 = 4000 for the entered factor.
  const CCase cases[] = {{"site factor 2.5", 2.5, 2.5}, {"factor 0 counts as 2", 0, 2.0}};
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CPileRun run(true, 0, 10.0, 10.0);
    run.fx.Site().m_dBearingSafetyFactor = c.dSafety;
    run.check.CalculateAll();
    EXPECT_CALC_EQ(run.check.m_dQu, 10000.0);
    EXPECT_CALC_EQ(run.check.m_dQa, 10000.0 / c.dUsed);
    ASSERT_EQ(run.check.m_strResult, "OK");
  }
  // A capacity below the pile load fails the pile, and the pile shows it.
  CPileRun run(true, 0, 10.0, 10.0);
  // With an ultimate capacity of 1, the allowable is 1 over the safety factor, far below the pile
  // load. Everything else stays as in the passing cases, so the capacity alone turns the verdict.
  run.pPile->GetCheck().m_dUltimate = 1;
  run.check.CalculateAll();
  EXPECT_LT(run.check.m_dQa, run.check.m_dPmax);
  EXPECT_EQ(run.check.m_strResult, "NG");
  EXPECT_EQ(run.pPile->m_strCheckResult, "NG");
}

TEST(DeckMidPile, BucklingLengthsComputedOnceAndKept)
{
  CPileRun run(true, 0, 10.0, 10.0);
  // A length of 0 asks the check to compute it. The weak-axis length keeps its entered 2.0, so one
  // run covers both paths.
  run.pPile->GetCheck().m_dBucklingStrong = 0;
  run.check.CalculateAll();
  // The last argument picks the axis, 1 for the strong one. The function is called after the
  // check, yet has to return the very number the check used.
  const double dComputed =
      run.fx.Site().GetLengthMidPileBokgong(run.fx.SideIndex(), run.Deck().GetKey(), run.pPile->GetKey(), 1);
  EXPECT_EQ(run.check.m_dLx, dComputed);
  // The computed length is stored in the pile, where a later run finds a nonzero value and takes
  // it like an entered one.
  EXPECT_EQ(run.pPile->GetCheck().m_dBucklingStrong, dComputed);
  EXPECT_EQ(run.check.m_dLy, 2.0);
}

// The pile moved away from the example's struts to (10, 50), its top at 10.0 under the deck, its
// tip at -5.0 and 3.0 m embedded: the top of its embedment at -2.0. Free, it buckles over
// 10 - (-2) = 12.0 m about both axes; tied by a strut of the level at 5.0 through the pile, the
// segments are 5.0 and 7.0 m, and the lower one, down to the embedment, governs both axes.
TEST(DeckMidPile, BucklingLengthFreeOrBracedByTheStrutsThatTieThePile)
{
  struct CCase
  {
    const char* szName;
    bool bTied;
    double dLength;
    const char* szReason;
  };
  // The expected text is part of each case because the report has to say which rule gave the
  // length. A correct number with the wrong explanation fails too.
  const CCase cases[] = {
      {"no strut passes through the pile: its free length", false, 12.0,
       "버팀보에 연결되지 않음: 자유장 (복공 하면 EL. 10.000 ~ 근입부 상단 EL. -2.000)"},
      {"a strut of the level at 5.0 passes through it", true, 7.0,
       "버팀보 1개 단에 연결됨: 복공 하면, 버팀보, 근입부 상단 사이의 최대 구간"},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CPileRun run(true, 0, 10.0, 10.0);
    run.pPile->SetPositionStt(CVector(10, 50, 10));
    run.pPile->SetPositionEnd(CVector(10, 50, -5));
    // The embedded depth is in millimetres while the positions are in metres: 3000 mm above the
    // tip at -5.0 gives -2.0.
    run.pPile->SetUnderDepth(3000);
    // Both lengths are cleared so that both are computed. A nonzero one would be taken as entered
    // and hide the geometry set above.
    run.pPile->GetCheck().m_dBucklingStrong = run.pPile->GetCheck().m_dBucklingWeak = 0;
    CKsarSppStep& step = *run.fx.Example().pStep;
    // The level is moved even when no strut is added, so the two cases differ only by the strut.
    step.SetElevation(5.0);
    if (c.bTied)
    {
      CKsarStrut* pStrut = step.AddDataStrut(CString());
      // The strut runs from x = 0 to x = 20 at y = 50 and so meets the pile at x = 10, at the
      // elevation of its level.
      pStrut->SetPositionStt(CVector(0, 50, 5));
      pStrut->SetPositionEnd(CVector(20, 50, 5));
    }
    run.check.CalculateAll();
    EXPECT_DOUBLE_EQ(run.check.m_dLx, c.dLength);
    EXPECT_DOUBLE_EQ(run.check.m_dLy, c.dLength);
    CChapterSheet sheet;
    run.check.WriteCalcStressBokgongMid(sheet.text.get(), 6, 3, 1, 0);
    CString strLengths;
    strLengths.Format("좌굴길이 : ℓx = %.3f m, ℓy = %.3f m", c.dLength, c.dLength);
    // Exactly one matching cell is expected, so a line printed twice fails as well as a missing
    // one.
    EXPECT_EQ(sheet.Find(strLengths).size(), 1u) << strLengths.GetString();
    EXPECT_EQ(sheet.Find(c.szReason).size(), 1u) << c.szReason;
  }
  // Lengths the user entered are printed as entered.
  CPileRun entered(true, 0, 10.0, 10.0);
  // Nothing is cleared here, so the fixture's 3.0 and 2.0 m stay in force and are printed with the
  // note for entered values.
  entered.check.CalculateAll();
  CChapterSheet sheet;
  entered.check.WriteCalcStressBokgongMid(sheet.text.get(), 6, 3, 1, 0);
  EXPECT_EQ(sheet.Find("좌굴길이 : ℓx = 3.000 m, ℓy = 2.000 m").size(), 1u);
  EXPECT_EQ(sheet.Find("입력값").size(), 1u);
}

TEST(DeckMidPile, UndefinedInputsFailWithAReason)
{
  struct CCase
  {
    const char* szName;
    std::function<void(CPileRun&)> breakIt;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Most rows put a 0 or NaN into a formula. The right span of 0.3 m plus the beam width leaves no
  // net span, and the axial load of 1e6 pushes fcEcc past fea, where the amplification bracket
  // turns negative.
  const CCase cases[] = {
      {"left span 0", [](CPileRun& r) { r.check.m_dSpanLeft = 0; }},
      {"right span equal to the gap",
       [](CPileRun& r) { r.check.m_dSpanRight = 0.3 + r.Bearing().m_pBeam->m_dB * 0.001; }},
      {"girder spacing 0", [](CPileRun& r) { r.Girder().m_dGirderSpace = 0; }},
      {"pile spacing 0", [](CPileRun& r) { r.pPile->GetCheck().m_dSpacePile = 0; }},
      {"distribution factor 0", [](CPileRun& r) { r.pPile->GetCheck().m_dLoadFactor = 0; }},
      {"section modulus 0", [](CPileRun& r) { r.pPile->GetCheck().m_MatBeamCheck.m_dZx = 0; }},
      {"NaN load", [nan](CPileRun& r) { r.pPile->GetCheck().m_dAxialOther = nan; }},
      {"fcEcc beyond the Euler stress", [](CPileRun& r) { r.pPile->GetCheck().m_dAxialOther = 1e6; }},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CPileRun run(true, 0, 10.0, 10.0);
    // The input is broken after the fixture is complete and before the calculation, so one bad
    // value at a time reaches the check.
    c.breakIt(run);
    run.check.CalculateAll();
    EXPECT_EQ(run.check.m_strResult, "NG");
    EXPECT_FALSE(run.check.m_strReason.IsEmpty());
    EXPECT_EQ(run.pPile->m_strCheckResult, "NG");
    // The verdict alone is not enough: NaN or infinity must not remain in fields that are read
    // after a failed check.
    for (double v :
         {run.check.m_dPmax, run.check.m_dFc, run.check.m_dFb, run.check.m_dCombined, run.check.m_dQa})
      EXPECT_TRUE(std::isfinite(v));
  }
}
