// The driver's run: no check keeps numbers when the run ends early, the user's deck design data
// go through every run unchanged, and the construction-stage results are used only when the project
// applies them and the side's construction-stage model holds results.
#include "Driver/KsarCalcStd.h"

#include "Fixture/CalcSection.h"

#include "ArchiveBytes.h"

#include "Model/TDM_Manager.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ksar::test;

namespace
{

// A stand-in for a check object that counts its deletions.
struct CCountedCheck : public CObject
{
  explicit CCountedCheck(int& deleted) : m_deleted(deleted) {}
  ~CCountedCheck() override { ++m_deleted; }
  int& m_deleted;
};

// Every list of check objects that the driver owns, each holding one stand-in.
std::vector<CObArray*> CheckLists(CKsarCalcStd& calc)
{
  return {&calc.m_arrCalcSoilWall,    &calc.m_arrCalcWale,       &calc.m_arrCalcWaleSimple,
          &calc.m_arrCalcBearingBeam, &calc.m_arrCalcBokgongMid, &calc.m_arrCalcBokgong,
          &calc.m_arrCalcJuHyeung,    &calc.m_arrCalcMidPile};
}

void FillCheckLists(CKsarCalcStd& calc, int& deleted)
{
  for (CObArray* list : CheckLists(calc))
    list->Add(new CCountedCheck(deleted));
  calc.AddWaleLoad(0, 0.1);
}

TEST(CalculateAll, RunEndingEarlyLeavesNoCheckWithResults)
{
  struct Case
  {
    const char* name;
    std::function<void(CCalcSection&, CKsarCalcStd&)> breakIt;
  };
  const Case cases[] = {
      {"no data root",
       [](CCalcSection&, CKsarCalcStd& calc) { calc.PointAt(nullptr, calc.m_nSite, calc.m_nSection); }},
      {"no such site", [](CCalcSection&, CKsarCalcStd& calc) { calc.PointAt(4, calc.m_nSection); }},
      {"no such analysed side", [](CCalcSection&, CKsarCalcStd& calc) { calc.PointAt(calc.m_nSite, 3); }},
      {"no section index", [](CCalcSection&, CKsarCalcStd& calc) { calc.PointAt(calc.m_nSite, -1); }},
      {"no elastic-analysis input",
       [](CCalcSection& fx, CKsarCalcStd&) { fx.Example().pSection->RemoveElasticAnalySis(0); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCalcSection fx;
    CKsarCalcStd calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
    int deleted = 0;
    FillCheckLists(calc, deleted);
    calc.m_bConstruction = 1;
    c.breakIt(fx, calc);
    calc.CalculateAll(0);
    EXPECT_EQ(deleted, 8);
    for (CObArray* list : CheckLists(calc))
      EXPECT_EQ(list->GetSize(), 0);
    EXPECT_EQ(calc.m_arrWaleLoad.GetSize(), 0);
    EXPECT_EQ(calc.m_bConstruction, 0);
  }
}

// A full run in both modes rebuilds the deck lists, the wall-bit list and empties the wale loads; the
// full run also rebuilds the two wale lists.
TEST(CalculateAll, BothModesRebuildTheDeckListsAndTheWaleLoads)
{
  for (int bDeckOnly : {0, 1})
  {
    SCOPED_TRACE(bDeckOnly);
    CCalcSection fx;
    CKsarCalcStd calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
    int deleted = 0;
    FillCheckLists(calc, deleted);
    calc.CalculateAll(bDeckOnly);
    // The stale entries are gone; the plate list holds one fresh check per regular deck, the girder
    // and bearing-beam lists one per design record of the example deck (all flagged).
    const CKsarDanmyunRegularLinning& record = *fx.Example().pDeckRecord;
    EXPECT_EQ(calc.m_arrCalcBokgong.GetSize(), fx.Danmyun().GetRegularLinningSize());
    EXPECT_EQ(calc.m_arrCalcJuHyeung.GetSize(), record.GetMainGirderSize());
    EXPECT_EQ(calc.m_arrCalcBearingBeam.GetSize(), record.GetBearingBeamSize());
    EXPECT_EQ(calc.m_arrCalcBokgongMid.GetSize(), 0) << "the example deck has no middle piles";
    EXPECT_EQ(calc.m_arrWaleLoad.GetSize(), 0);
    // Both modes rebuild the deck and strut middle-pile lists; the full run the wale lists too.
    EXPECT_EQ(deleted, bDeckOnly ? 6 : 8);
  }
}

// The user's deck design data of the section (vehicle, load share, girder records ...) survive
// every run: the calculation applies no recommended deck data.
TEST(CalculateAll, UserDeckDesignDataStayAsEntered)
{
  CCalcSection fx;
  CKsarDanmyunRegularLinning& record = *fx.Example().pDeckRecord;
  record.m_nValue1 = 7;
  record.m_dValue1 = 12.5;
  record.m_dValue2 = 0.35;
  record.m_strDesignText = "사용자 차량";
  ASSERT_GT(record.GetMainGirderSize(), 0);
  record.GetMainGirder(0)->m_dLoad = 42.0;
  // Entered pile spacings (the bearing-beam check fills only spacings left at 0).
  for (INT_PTR j = 0; j < record.GetBearingBeamSize(); ++j)
  {
    CKsarBearingBeamDesign& bearing = *record.GetBearingBeam(static_cast<LONG>(j));
    bearing.m_beam1.m_dValue = bearing.m_beam2.m_dValue = 2.5;
  }
  const auto store = [&] { return StoreBytes([&](CArchive& ar) { fx.Site().Serialize(ar); }); };
  const Bytes before = store();

  CKsarCalcStd calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
  calc.CalculateAll(0);
  EXPECT_EQ(store(), before) << "a full run";
  calc.CalculateAll(1);
  EXPECT_EQ(store(), before) << "a deck-only run";

  // The comparison sees such a change: the recommended deck data replace the user's.
  fx.Site().SetDefaultBokgongCalc(-1, fx.Site().GetIdxAnalysis(fx.Example().pSection));
  EXPECT_NE(store(), before);
}

TEST(CalculateAll, ConstructionStageResultsOnlyWhenAppliedAndAnalysed)
{
  struct Case
  {
    const char* name;
    LONG option; // 0 applied, 1 not applied
    bool results;
    LONG expected;
  };
  // clang-format off
  const Case cases[] = {
    {"applied, with construction-stage results",    0, true,  1},
    {"applied, construction-stage model not analysed", 0, false, 0},
    {"not applied, with construction-stage results", 1, true,  0},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCalcSection fx;
    fx.Root().m_bBackAnalysis = c.option;
    // One strut in each model with a force that tells the models apart.
    const auto fill = [&](BOOL bConstruction, double force)
    {
      CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), bConstruction);
      model.RemoveAllData();
      model.AddStrut(2.0, 0.01, 10, 1, 0, 0, 0, 0, 0, 0, 0);
      model.m_matStrutForce.SetSize(1, 3, 0.0);
      model.m_matStrutForce(0, 2) = force;
      model.m_bResult = 1;
    };
    fill(FALSE, 11.0);
    fill(TRUE, 22.0);
    fx.Site().GetSoilTDMManager(fx.SideIndex(), TRUE)->m_bResult = c.results ? 1 : 0;
    CKsarCalcStd calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
    calc.CalculateAll(0);
    EXPECT_EQ(calc.m_bConstruction, c.expected);
    EXPECT_EQ(calc.GetStrutAxialForce(0), c.expected ? 22.0 : 11.0);
  }
}

} // namespace
