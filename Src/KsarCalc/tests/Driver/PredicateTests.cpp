// The verdicts built with the driver (the wall displacement and the four without a check of their
// own) and the rakers of one block setting.
#include "Driver/KsarCalcStd.h"

#include "Fixture/CalcSection.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Model/TDM_Manager.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// A section whose model holds two hand-made result stages, with a driver on it. The constructor's
// body runs after both members are built, so the driver exists before the stages do and has to
// read them when a verdict is asked for.
struct CPredicates
{
  CPredicates()
  {
    // Two stages whose largest displacement (in mm, column 3) is 25 and 30.
    for (double displacement : {25.0, -30.0})
    {
      auto* step = new CTDM_ResultStep;
      // Two rows per stage, the second with half the displacement, so the largest value sits in
      // the first row and a verdict has to search by size, not take the last row.
      step->m_matResult.SetSize(2, CTDM_ResultStep::COLUMN_COUNT, 0.0);
      step->m_matResult(0, 1) = 0.0;
      step->m_matResult(0, 3) = displacement;
      step->m_matResult(1, 1) = 5.0;
      step->m_matResult(1, 3) = displacement / 2;
      Model().m_arrResultStep.Add(step);
    }
    // The stages are not read from an output file, so the flag for existing results is set by hand
    // as well.
    Model().m_bResult = 1;
  }
  // The constructor calls this once per stage and again for the flag, so it relies on getting the
  // same manager each time.
  CTDM_Manager& Model() { return *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE); }

  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
};

TEST(CalcPredicates, WallDisplacementAgainstTheAllowable)
{
  struct Case
  {
    const char* name;
    LONG mode;
    // The excavation depth is in mm: 0.2 % of 16000 is 32, above 30, and passes; 0.2 % of 15000 is
    // 30, equal to the displacement, and fails. The displacement must stay strictly below the
    // limit.
    double user, depthFinal;
    // Counted from 0, while the text counts from 1: stage 1 prints STEP 2.
    LONG step;
    int pass;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
    {"user limit above",                      0, 26.0, 0,     0, 1, "STEP 1. 흙막이벽 변위 O.K"},
    {"user limit equal fails",                0, 25.0, 0,     0, 0, "STEP 1. 흙막이벽 변위 N.G"},
    {"absolute value of a negative one",      0, 29.0, 0,     1, 0, "STEP 2. 흙막이벽 변위 N.G"},
    {"0.2 % of the excavation depth",         1, 0,    16000, 1, 1, "STEP 2. 흙막이벽 변위 O.K"},
    {"0.2 % of a shallower excavation",       1, 0,    12600, 0, 1, "STEP 1. 흙막이벽 변위 O.K"},
    {"0.2 % exactly the displacement fails",  1, 0,    15000, 1, 0, "STEP 2. 흙막이벽 변위 N.G"},
    {"not checked",                           2, 100,  15000, 0, 0, "unchanged"},
    {"a stage without results",               0, 100,  0,     2, 0, "unchanged"},
    {"a negative stage",                      0, 100,  0,    -1, 0, "unchanged"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CPredicates p;
    p.fx.Root().m_nDisplacementLimitMode = c.mode;
    p.fx.Root().m_dUserDisplacementLimit = c.user;
    p.fx.Input().m_dDepthFinal = c.depthFinal;
    // A failed check and one not made both return 0. Only the text tells them apart, so it starts
    // with a value that an unmade check must leave alone.
    CString text = "unchanged";
    EXPECT_EQ(p.calc.IsDisSoilWall(text, c.step), c.pass);
    EXPECT_STREQ(text, c.text);
  }
}

TEST(CalcPredicates, VerdictsWithoutACheckGiveNoPassAndNoText)
{
  // This model has results, so the zeros below do not come from missing stages. One string goes
  // through all four calls, and a single comparison afterwards covers them.
  CPredicates p;
  CString text = "unchanged";
  EXPECT_EQ(p.calc.IsSoilWallShear(text, 0), 0);
  EXPECT_EQ(p.calc.IsSoilWallBending(text, 1), 0);
  EXPECT_EQ(p.calc.IsShearSidePile(text, 0), 0);
  EXPECT_EQ(p.calc.IsMomentSidePile(text, 0, 1), 0);
  EXPECT_EQ(text, "unchanged");
  CKsarCalcStd unset;
  EXPECT_EQ(unset.IsDisSoilWall(text, 0), 0);
  EXPECT_EQ(text, "unchanged");
}

// Stands 1 and 3 become rakers of catalogue types 0 and 1; only the types' block setting decides.
TEST(CalcPredicates, RakersOfOneBlockSetting)
{
  CPredicates p;
  CKsarDBDefault& catalogue = *p.fx.Project().Catalogue().m_pDBDefault;
  ASSERT_GE(catalogue.GetRakerSize(), 2);
  for (LONG stand : {1, 3})
  {
    CKsarDanmyunStand* pStand = p.fx.Danmyun().GetDanmyunStand(stand);
    // The stand stores only a type and a key. The key leads to the raker in the support step, and
    // the raker to its catalogue type, where the block setting is kept.
    CKsarRaker* pRaker = p.fx.Example().pStep->AddDataRaker(CString(), stand == 1 ? 0 : 1);
    pStand->SetType(3);
    pStand->SetKey(pRaker->GetKey());
  }
  struct Case
  {
    const char* name;
    LONG setting0, setting1, wanted;
    std::vector<double> stands;
  };
  // clang-format off
  const Case cases[] = {
    {"both rakers share the setting", 2, 2, 2, {1, 3}},
    {"only the deeper raker",         0, 2, 2, {3}},
    {"no raker of the setting",       0, 0, 2, {}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    catalogue.GetRaker(0)->m_nRakerOpt = c.setting0;
    catalogue.GetRaker(1)->m_nRakerOpt = c.setting1;
    CDoubleArray stands;
    // A leftover entry that no case expects: the list has to be emptied first, even when no raker
    // matches.
    stands.Add(99.0);
    p.calc.GetSingleLayerRakerBlock(c.wanted, stands);
    // Stops before the loop would index past a shorter list. The entries are stand indices, in the
    // order 1, 3.
    ASSERT_EQ(stands.GetSize(), static_cast<INT_PTR>(c.stands.size()));
    for (std::size_t i = 0; i < c.stands.size(); ++i)
      EXPECT_EQ(stands[static_cast<INT_PTR>(i)], c.stands[i]);
  }
  // Without a result manager the list stays as it was.
  CDoubleArray kept;
  kept.Add(99.0);
  // Only the site index changes, to one that leaves the driver without a model. The list then
  // keeps its 99, whereas a search that finds no raker empties it.
  p.calc.PointAt(5, p.calc.m_nSection);
  p.calc.GetSingleLayerRakerBlock(2, kept);
  ASSERT_EQ(kept.GetSize(), 1);
  EXPECT_EQ(kept[0], 99.0);
}

} // namespace
