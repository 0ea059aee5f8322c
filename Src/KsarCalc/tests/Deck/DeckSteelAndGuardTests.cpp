// What every deck check shares: the steel factor carried exactly once by every allowable stress,
// and inputs that make a formula undefined failing the check with a reason and finite fields.

#include "Deck/CalcArrayBearingBeam.h"
#include "Fixture/DeckRun.h"
#include "Deck/KsarCalcBearingBeam.h"
#include "Deck/KsarCalcBokgong.h"
#include "Deck/KsarCalcBokgongMid.h"
#include "Deck/KsarCalcJuHyeung.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace ksar::test;

namespace
{

// The example deck with one middle pile under the middle bearing beam, run through the driver's
// deck mode; the allowables of every check in one list.
std::vector<double> DeckAllowables(LONG nSteel)
{
  // Each call builds a project of its own, so the two steel settings share no state or verdict.
  CDeckRun run(true, 0, 10.0, 2.0);
  run.fx.Root().m_nStressDecreaseMode = nSteel;
  run.AddMidPile(10, 1);
  // The argument 1 selects the deck mode, which fills the four lists read below without the wall
  // analysis.
  run.calc.CalculateAll(1);
  // The values are added in a fixed order: plates, girders, bearing beams, middle piles. The
  // caller compares two such lists index by index, so the order must not depend on the steel
  // setting.
  std::vector<double> out;
  for (INT_PTR i = 0; i < run.calc.m_arrCalcBokgong.GetSize(); ++i)
  {
    const auto& k = *static_cast<CKsarCalcBokgong*>(run.calc.m_arrCalcBokgong[i]);
    out.insert(out.end(), {k.m_dFba, k.m_dTaua});
  }
  for (INT_PTR i = 0; i < run.calc.m_arrCalcJuHyeung.GetSize(); ++i)
  {
    const auto& k = *static_cast<CKsarCalcJuHyeung*>(run.calc.m_arrCalcJuHyeung[i]);
    out.insert(out.end(), {k.m_dFba, k.m_dTaua});
  }
  for (INT_PTR i = 0; i < run.calc.m_arrCalcBearingBeam.GetSize(); ++i)
  {
    const auto& k = *static_cast<CKsarCalcBearingBeam*>(run.calc.m_arrCalcBearingBeam[i]);
    // A bearing beam check holds separate results for its left and right side, each with three
    // allowables including the bolts.
    for (const CCalcArrayBearingBeam* p : {k.m_pArrayLeft.get(), k.m_pArrayRight.get()})
      out.insert(out.end(), {p->m_dFba, p->m_dTaua, p->m_dBoltTaua});
  }
  for (INT_PTR i = 0; i < run.calc.m_arrCalcBokgongMid.GetSize(); ++i)
  {
    const auto& k = *static_cast<CKsarCalcBokgongMid*>(run.calc.m_arrCalcBokgongMid[i]);
    // The Euler stress belongs in the list too, because it carries the steel factor like the other
    // three.
    out.insert(out.end(), {k.m_dFca, k.m_dFcaY, k.m_dFba, k.m_dFea});
    EXPECT_TRUE(k.m_strReason.IsEmpty()) << k.m_strReason.GetString();
  }
  // One plate with 2 values, two girders with 2 each, two bearing checks with 2 sides of 3 each
  // and one pile with 4: 2 + 4 + 12 + 4 = 22. A check that was silently skipped changes this
  // number.
  EXPECT_EQ(out.size(), 2u + 2 * 2 + 2 * 2 * 3 + 4) << "every check ran";
  return out;
}

} // namespace

TEST(DeckChecks, EveryAllowableCarriesTheSteelFactorOnce)
{
  const std::vector<double> oldSteel = DeckAllowables(0);
  const std::vector<double> newSteel = DeckAllowables(1);
  ASSERT_EQ(oldSteel.size(), newSteel.size());
  for (std::size_t i = 0; i < oldSteel.size(); ++i)
  {
    SCOPED_TRACE(i);
    // Without this a pair of zeros would satisfy the ratio below.
    EXPECT_GT(newSteel[i], 0);
    // The tolerance is relative to the value, since the list mixes small shear allowables with
    // large Euler stresses. A factor applied twice would show as 0.81.
    EXPECT_NEAR(oldSteel[i], 0.9 * newSteel[i], 1e-9 * newSteel[i]);
  }
}

TEST(DeckChecks, UndefinedGirderAndBearingInputsFailWithAReason)
{
  struct CCase
  {
    const char* szName;
    // A std::function is used because one of the lambdas captures the NaN value and so cannot be a
    // plain function pointer.
    std::function<void(CDeckRun&)> breakIt;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const CCase cases[] = {
      {"span 0", [](CDeckRun& r) { r.SetSpan(0); }},
      {"girder spacing 0", [](CDeckRun& r) { r.Girder().m_dGirderSpace = 0; }},
      {"section modulus 0",
       [](CDeckRun& r)
       {
         r.Girder().m_pBeam->m_strName = "H-700x300x13x24";
         r.Girder().m_pBeam->m_dZx = 0;
       }},
      {"NaN dead load", [nan](CDeckRun& r) { r.Record().GetMainGirder(0)->m_dLoad = nan; }},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CDeckRun run(true, 0, 10.0, 2.0);
    c.breakIt(run);
    // The whole deck step runs, so the failed girder check is already in place when the bearing
    // beams ask for its reactions.
    run.calc.CalculateAll(1);
    ASSERT_GT(run.calc.m_arrCalcJuHyeung.GetSize(), 0);
    const auto& girder = *static_cast<CKsarCalcJuHyeung*>(run.calc.m_arrCalcJuHyeung[0]);
    EXPECT_EQ(girder.m_strResult, "NG");
    EXPECT_FALSE(girder.m_strReason.IsEmpty());
    // A failed check still has to leave finite numbers in the fields that others read.
    for (double v : {girder.m_dMmax, girder.m_dSmax, girder.m_dFb, girder.m_dTau, girder.m_dDelta})
      EXPECT_TRUE(std::isfinite(v));
    // The bearing beam on the failed girder does not pass either.
    const CKsarBearingBeamDesign& record = *run.Record().GetBearingBeam(0);
    // Both verdicts in the design record are tested, since the beam has one for each side and
    // neither may pass without girder reactions.
    EXPECT_EQ(record.m_strResult1, "NG");
    EXPECT_EQ(record.m_strResult2, "NG");
  }
}
