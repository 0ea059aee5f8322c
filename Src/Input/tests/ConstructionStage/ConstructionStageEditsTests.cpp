// The construction-stage page's model edits on the example section: the Peck stage, the level
// forms, the ground-water switch, add and delete per tab, steps, ground-water steps and the
// recommended values; none of them writes a deck.
#include "ConstructionStage/ConstructionStageEdits.h"

#include "ConstructionFixture.h"

#include "Fixture/CalcSection.h"
#include "TempDir.h"
#include "TestFiles.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include "MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

using namespace ksar::test;

namespace
{

// The tests share one example section, a calculation bound to it and the edits under test, and
// each test gets a fresh set. Questions go to a recording message box, so a test queues its
// answers beforehand and reads the asked texts afterwards. The models are brought in line before a
// test body starts, so supports are already there without Recommend().
class ConstructionEditsTest : public ::testing::Test
{
protected:
  ConstructionEditsTest()
  {
    // The raw pointer is taken before the move gives the box away; m_pBoxes only borrows it, and
    // m_pBoxScope has to stay alive as long as it is used.
    auto boxes = std::make_unique<CRecordingMessageBox>();
    m_pBoxes = boxes.get();
    m_pBoxScope = std::make_unique<CScopedMessageBoxService>(std::move(boxes));
    edits.BringModelsInLine();
  }
  LONG G() const { return fx.SideIndex(); }
  CKsarAnaysisConstruction& Model() { return *edits.GetModel(G()); }
  // The grown construction-stage model of the side.
  void Recommend() { GrowConstructionModel(fx, edits, *m_pBoxes); }
  // Flattens the three numbered lists into one vector so that a single comparison covers them all:
  // steps 1 and 2 with a water record at step 2 give 1, 2, 102. The offsets keep the lists apart
  // while step numbers stay below 100.
  std::vector<LONG> StepNumbers()
  {
    std::vector<LONG> out;
    for (LONG i = 0; i < Model().GetStepSize(); ++i)
      out.push_back(Model().GetStep(i)->m_nStep);
    for (LONG i = 0; i < Model().GetWaterSize(); ++i)
      out.push_back(100 + Model().GetWater(i)->m_nStep);
    for (LONG i = 0; i < Model().GetHapWallSize(); ++i)
      out.push_back(200 + Model().GetHapWall(i)->m_nStep);
    return out;
  }

  // The order of these members matters: calc takes addresses out of fx, and edits is built from
  // both, so fx has to be constructed first and destroyed last.
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CConstructionStageEdits edits{fx.Root(), fx.Site(), calc};
  CRecordingMessageBox* m_pBoxes = nullptr;
  std::unique_ptr<CScopedMessageBoxService> m_pBoxScope;
};

TEST_F(ConstructionEditsTest, RecommendedValuesFillTheStepsAndPeckSwitchRoundTripsTheirNumbers)
{
  Recommend();
  ASSERT_GT(Model().GetStepSize(), 0);
  ASSERT_GT(Model().GetWaterSize(), 0);
  ASSERT_GT(Model().GetHapWallSize(), 0);
  EXPECT_EQ(Model().m_nPeckExcav, 0);
  const std::vector<LONG> before = StepNumbers();
  edits.SwitchPeckExcavation(G(), TRUE);
  EXPECT_EQ(Model().m_nPeckExcav, 1);
  EXPECT_EQ(Model().GetStep(0)->m_nStep, before[0] + 1);
  // The steps come first in the vector, so the entry at index GetStepSize() is the first water
  // record, already carrying its 100. This relies on the switch changing numbers but not the count
  // of steps.
  EXPECT_EQ(Model().GetWater(0)->m_nStep + 100, before[Model().GetStepSize()] + 1);
  edits.SwitchPeckExcavation(G(), FALSE);
  EXPECT_EQ(StepNumbers(), before);
}

// A model whose supports were never entered takes its section's when the page brings the models in
// line, the same as the recommendation gives; supports the user entered are kept.
TEST_F(ConstructionEditsTest, AModelWithoutSupportsTakesItsSectionsOnOpening)
{
  const LONG nTaken = Model().GetStandSize();
  ASSERT_GT(nTaken, 0) << "taken from the section when the models were brought in line";
  std::vector<double> depths;
  for (LONG i = 0; i < nTaken; ++i)
    depths.push_back(Model().GetStand(i)->m_dDepth);
  // Emptying the list restores the state of supports never entered, which is what makes the next
  // call fill it from the section again.
  while (Model().GetStandSize() > 0)
    Model().RemoveStand(0);
  edits.BringModelsInLine();
  ASSERT_EQ(Model().GetStandSize(), nTaken);
  for (LONG i = 0; i < nTaken; ++i)
    EXPECT_DOUBLE_EQ(Model().GetStand(i)->m_dDepth, depths[static_cast<std::size_t>(i)]);
  // Both a changed depth and a missing support must survive, so a mere difference from the section
  // does not trigger a refill. The section needs at least two supports here, since an emptied list
  // would be filled again.
  Model().GetStand(0)->m_dDepth += 1.0;
  Model().RemoveStand(nTaken - 1);
  edits.BringModelsInLine();
  EXPECT_EQ(Model().GetStandSize(), nTaken - 1) << "entered supports are the user's";
  EXPECT_DOUBLE_EQ(Model().GetStand(0)->m_dDepth, depths[0] + 1.0);
}

TEST_F(ConstructionEditsTest, TheEditedLevelFormIsTheMaster)
{
  // The ground level is held in thousandths of the unit of levels and depths: 10000 is 10.0, so
  // level 7.5 becomes depth 10.0 - 7.5 = 2.5.
  fx.Side().m_dGroundLevel = 10000.0;
  ASSERT_TRUE(edits.Add(G(), kTabStructure, 0, 0, 0));
  CConstructionSlab& slab = *Model().GetSlab(0);
  CConstructionWall& wall = *Model().GetWall(0);
  fx.Site().m_nStructDepthType = 1; // levels shown and edited
  slab.m_dLevel = 7.5;
  wall.m_dLevelTop = 9.0;
  wall.m_dLevelBottom = 6.0;
  // The index -1 names no single side, yet this side's model must be converted too; the later call
  // passes the side itself.
  edits.ApplyLevelForms(-1);
  EXPECT_DOUBLE_EQ(slab.m_dDepth, 2.5);
  EXPECT_DOUBLE_EQ(wall.m_dDepthTop, 1.0);
  EXPECT_DOUBLE_EQ(wall.m_dDepthBottom, 4.0);
  fx.Site().m_nStructDepthType = 0; // depths shown and edited
  // Only the slab is edited: 10.0 - 3.0 gives level 7.0, while the wall's untouched depth of 4.0
  // must lead back to the same level 6.0.
  slab.m_dDepth = 3.0;
  edits.ApplyLevelForms(G());
  EXPECT_DOUBLE_EQ(slab.m_dLevel, 7.0);
  EXPECT_DOUBLE_EQ(wall.m_dLevelBottom, 6.0);
}

TEST_F(ConstructionEditsTest, GroundWaterOffDeletesTheRecordsAndOnDoesNotRecreateThem)
{
  Recommend();
  ASSERT_GT(Model().GetWaterSize(), 0);
  edits.SwitchGroundWater(G(), FALSE);
  EXPECT_EQ(Model().m_nGroundWater, 0);
  EXPECT_EQ(Model().GetWaterSize(), 0);
  edits.SwitchGroundWater(G(), TRUE);
  EXPECT_EQ(Model().m_nGroundWater, 1);
  EXPECT_EQ(Model().GetWaterSize(), 0);
  // Switching the water back on sets only the flag; the records return through the recommendation
  // for the water scope.
  edits.ApplyRecommended(G(), FALSE, kScopeWater);
  EXPECT_GT(Model().GetWaterSize(), 0);
}

TEST_F(ConstructionEditsTest, AddAndDeleteByTabCountTheHeaderRowsOff)
{
  Recommend();
  const LONG nStands = Model().GetStandSize();
  struct Case
  {
    const char* name;
    int nTab;
    // Grid row of the first record, which equals the number of header rows above it.
    int nFirstRow;
    std::function<LONG()> count;
  };
  const Case cases[] = {
      {"structures", kTabStructure, 3, [&] { return Model().GetSlabSize(); }},
      {"supports", kTabSupport, 1, [&] { return Model().GetStandSize(); }},
      {"orders of step 0", kTabStep, 1, [&] { return Model().GetStep(0)->GetOrderaSize(); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const LONG n = c.count();
    ASSERT_TRUE(edits.Add(G(), c.nTab, 0, 2, 0));
    ASSERT_EQ(c.count(), n + 1);
    // The new record is the last, at index n. With 4 supports before the add it has index 4 and
    // stands in row 1 + 4 = 5.
    edits.Delete(G(), c.nTab, 0, c.nFirstRow + static_cast<int>(n)); // the row of the added record
    EXPECT_EQ(c.count(), n);
  }
  EXPECT_EQ(Model().GetStandSize(), nStands);
  // Water: the first data row is row 3.
  const LONG nWater = Model().GetWaterSize();
  ASSERT_GT(nWater, 0);
  // The second record's step identifies it after the deletion; -1 stands for a list with just one
  // record, where there is nothing to compare.
  const LONG nSecond = nWater > 1 ? Model().GetWater(1)->m_nStep : -1;
  edits.Delete(G(), kTabWater, 0, 3);
  ASSERT_EQ(Model().GetWaterSize(), nWater - 1);
  if (nSecond >= 0)
  {
    EXPECT_EQ(Model().GetWater(0)->m_nStep, nSecond);
  }
  // The water tab adds through its popup, the merged-wall tab neither adds nor deletes.
  const std::vector<LONG> before = StepNumbers();
  EXPECT_FALSE(edits.Add(G(), kTabWater, 0, 0, 0));
  EXPECT_FALSE(edits.Add(G(), kTabHapWall, 0, 0, 0));
  edits.Delete(G(), kTabHapWall, 0, 1);
  EXPECT_EQ(StepNumbers(), before);
}

TEST_F(ConstructionEditsTest, StepsAreInsertedAfterTheCurrentOneAndRenumbered)
{
  Recommend();
  const LONG nSteps = Model().GetStepSize();
  ASSERT_GE(nSteps, 2);
  const LONG nFirst = Model().GetStep(0)->m_nStep;
  // The pointer is kept to show that inserting and deleting shift the existing step object and do
  // not replace it with a copy.
  const CConstructionStep* pSecond = Model().GetStep(1);
  edits.AddStep(G(), 0);
  ASSERT_EQ(Model().GetStepSize(), nSteps + 1);
  EXPECT_EQ(Model().GetStep(1)->GetOrderaSize(), 0) << "the new step follows the current one";
  EXPECT_EQ(Model().GetStep(2), pSecond);
  // The loop includes nSteps because there is one step more now. Numbers must run on without a gap
  // from the first step's number, whatever that is.
  for (LONG i = 0; i <= nSteps; ++i)
    EXPECT_EQ(Model().GetStep(i)->m_nStep, nFirst + i);
  edits.DeleteStep(G(), 1);
  EXPECT_EQ(Model().GetStepSize(), nSteps);
  EXPECT_EQ(Model().GetStep(1), pSecond);
  EXPECT_EQ(pSecond->m_nStep, nFirst + 1);
}

TEST_F(ConstructionEditsTest, WaterStepsGoInStepOrderOnceEach)
{
  while (Model().GetWaterSize())
    Model().RemoveWater(0);
  CString message;
  // Step 3 comes last on purpose: it has to go between 1 and 5, which appending would not do.
  for (LONG step : {1, 5, 3})
    ASSERT_TRUE(edits.AddWaterStep(G(), step, message));
  ASSERT_EQ(Model().GetWaterSize(), 3);
  EXPECT_EQ(Model().GetWater(0)->m_nStep, 1);
  EXPECT_EQ(Model().GetWater(1)->m_nStep, 3);
  EXPECT_EQ(Model().GetWater(2)->m_nStep, 5);
  EXPECT_FALSE(edits.AddWaterStep(G(), 5, message));
  EXPECT_EQ(message, "이미 같은 step를 가지고 있는 지하수위 데이터가 있습니다.");
  EXPECT_EQ(Model().GetWaterSize(), 3);
}

TEST_F(ConstructionEditsTest, RecommendedScopesAskTheirQuestionAndNoSkipsOnlyTheDeletions)
{
  struct Case
  {
    LONG nScope;
    const char* question; // null: none asked
    int answer;
    // Whether slabs remain after the call; only a yes to the whole or the structure question
    // removes them.
    bool bSlabsKept;
  };
  const Case cases[] = {
      {kScopeAll, CConstructionStageEdits::kAskAll, IDNO, true},
      {kScopeAll, CConstructionStageEdits::kAskAll, IDYES, false},
      {kScopeStructure, CConstructionStageEdits::kAskStructure, IDNO, true},
      {kScopeStructure, CConstructionStageEdits::kAskStructure, IDYES, false},
      {kScopeSupport, CConstructionStageEdits::kAskSupport, IDYES, true},
      {kScopeStep, nullptr, 0, true},
      {kScopeStepWaterHapWall, nullptr, 0, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "scope " << c.nScope << " answer " << c.answer);
    // The model is grown again for each case, because an earlier yes may have deleted its slabs.
    Recommend();
    // With the steps emptied by hand, those found afterwards can only come from the call under
    // test.
    while (Model().GetStepSize())
      Model().RemoveStep(0);
    Model().m_nPeckExcav = 1;
    // Counted after Recommend(), so that boxes shown while growing the model are not taken for
    // this case's question.
    const std::size_t nAsked = m_pBoxes->Texts().size();
    if (c.question)
      m_pBoxes->AddAnswer(c.answer);
    edits.ApplyRecommended(G(), FALSE, c.nScope);
    ASSERT_EQ(m_pBoxes->Texts().size(), nAsked + (c.question ? 1 : 0));
    if (c.question)
    {
      EXPECT_EQ(m_pBoxes->Texts().back(), c.question);
    }
    EXPECT_EQ(Model().GetSlabSize() > 0, c.bSlabsKept);
    EXPECT_EQ(Model().m_nPeckExcav, 0);
    // Three scopes make steps, and they need slabs to do so: kScopeAll answered with no ends with
    // steps, answered with yes it ends with none.
    const bool bSteps = c.nScope == kScopeAll || c.nScope == kScopeStep || c.nScope == kScopeStepWaterHapWall;
    EXPECT_EQ(Model().GetStepSize() > 0, bSteps && c.bSlabsKept)
        << "the steps are made again from what is left";
  }
}

TEST_F(ConstructionEditsTest, NoEditWritesOverTheExcavationDeck)
{
  TempDir dir;
  const std::string deck = dir.File("예제_단면1-1.dat");
  fx.Input().m_nIdxAnalysis = G();
  // The calculation has to point at the side before its section model writes the deck that the
  // edits must leave alone.
  calc.PointAt(calc.m_nSite, G());
  ASSERT_TRUE(calc.m_pSectionFem->MakeInputData(deck.c_str(), 0));
  const std::string before = ReadAll(deck);
  Recommend();
  edits.SwitchPeckExcavation(G(), TRUE);
  edits.AddStep(G(), 0);
  for (LONG nScope : {kScopeAll, kScopeStep, kScopeStepWaterHapWall})
  {
    m_pBoxes->AddAnswer(IDYES);
    edits.ApplyRecommended(G(), TRUE, nScope);
  }
  edits.SwitchPeckExcavation(G(), FALSE);
  EXPECT_EQ(ReadAll(deck), before);
  // The unchanged text shows the deck was not rewritten; the count of one entry shows no edit put
  // another file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

} // namespace
