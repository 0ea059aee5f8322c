// Building the analysis model and writing its deck are two steps; sections that cannot give a deck
// are refused with a message and no file; the user's support lists are kept.
#include "Fem/SectionFemTestSupport.h"
#include "Section/StandSupport.h"

#include "MessageBox.h"
#include "TempDir.h"
#include "TestFiles.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Davor/StepDataDAVOR.h"
#include "Model/TDM_Manager.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

using namespace ksar::test;

namespace
{

// Returns a copy, so a list taken after one build can still be compared with == once a later build
// on the same object has filled its own.
std::vector<CString> Messages(const CKsarSectionFem& fem)
{
  std::vector<CString> out;
  for (INT_PTR i = 0; i < fem.GetMessages().GetSize(); ++i)
    out.push_back(fem.GetMessages()[i]);
  return out;
}

// Matches on a part of the text, so a test need not repeat the whole sentence. Find gives 0 for a
// match at the very start and -1 for none, hence >= 0.
bool HasMessage(const CKsarSectionFem& fem, const char* part)
{
  for (const CString& m : Messages(fem))
  {
    if (m.Find(part) >= 0)
      return true;
  }
  return false;
}

// Goes both ways on one section: building and then writing through the model, and the single call
// that does both. The first deck is compared as a whole with the stored reference, so a change of
// number format or line order fails here as well as a wrong value.
TEST(SectionFemBuild, BuildThenWriteGivesTheDeckOfMakeInputData)
{
  CCalcSection fx;
  CSectionFemRun run(fx, 0);
  TempDir dir;
  ASSERT_TRUE(run.Fem().BuildInputModel(0));
  // Has to be taken before the second way runs, because both report through the same run.Fem().
  const std::vector<CString> built = Messages(run.Fem());
  ASSERT_TRUE(run.Model().MakeInputData(dir.File("built.dat").c_str()));
  EXPECT_EQ(ReadAll(dir.File("built.dat")),
            ReadAll(std::filesystem::path(KSAR_TEST_DATA_DIR) / "section_davor_gravitational.dat"));

  ASSERT_TRUE(run.Fem().MakeInputData(dir.File("made.dat").c_str(), 0));
  EXPECT_EQ(Messages(run.Fem()), built) << "both give the same messages";
  // Without this, the equality above would also hold for two empty lists.
  ASSERT_FALSE(built.empty()) << "the strut below the final excavation is reported";
  EXPECT_TRUE(HasMessage(run.Fem(), "4단 지보재는 최종 굴착 깊이보다 깊어"));
}

TEST(SectionFemBuild, BuildingAloneLeavesTheDeckOnDisk)
{
  CCalcSection fx;
  CSectionFemRun run(fx, 0);
  TempDir dir;
  const std::string path = dir.File("deck.dat");
  ASSERT_TRUE(run.Fem().MakeInputData(path.c_str(), 0));
  const std::string before = ReadAll(path);
  // The load has to differ from the one in the written deck (1.0 in the example section). With the
  // same value, a deck rewritten by BuildInputModel would read the same and go unnoticed.
  fx.Input().m_dLoad[0] = 3.0; // the model changes ...
  ASSERT_TRUE(run.Fem().BuildInputModel(0));
  // Argument 1 builds the construction-stage model, 0 the excavation one; neither may touch the
  // file.
  ASSERT_TRUE(run.Fem().BuildInputModel(1));
  EXPECT_EQ(ReadAll(path), before) << "... and the deck its results came from stays";
  // The order of a directory listing is unspecified, so this relies on deck.dat being the one
  // entry in the folder.
  EXPECT_EQ(std::filesystem::directory_iterator(dir.Path())->path().filename(), "deck.dat");
}

// A length of 0 on the stand means "not given". The width is then halved and turned from mm into
// m: 15200 / 2 = 7600 mm = 7.6 m.
TEST(SectionFemBuild, AStrutWithoutALengthOfItsOwnTakesHalfItsStandsWidth)
{
  CCalcSection fx;
  CKsarDanmyunStand& stand = *fx.Danmyun().GetDanmyunStand(0);
  stand.SetLength(0.0);
  stand.SetWidth(15200.0); // mm across the pit
  EXPECT_DOUBLE_EQ(GetStandLength(fx.Site(), stand), 7.6);
  CSectionFemRun run(fx, 0);
  TempDir dir;
  EXPECT_TRUE(run.Fem().MakeInputData(dir.File("deck.dat").c_str(), 0)) << "the deck is written";
}

// One way to spoil the good example section: change is applied to a fresh fixture, and message is
// the part of the refusal text that must then appear.
struct RefusalCase
{
  const char* name;
  std::function<void(CCalcSection&)> change;
  const char* message;
};

TEST(SectionFemBuild, SectionsThatGiveNoDeckAreRefusedWithAMessageAndNoFile)
{
  const RefusalCase cases[] = {
      {"a strut without length on the stand, the member or the stand's width",
       [](CCalcSection& fx)
       {
         fx.Danmyun().GetDanmyunStand(0)->SetLength(0.0);
         // The width has to be cleared too, since half of it would otherwise stand in for the
         // missing length and the deck would be written.
         fx.Danmyun().GetDanmyunStand(0)->SetWidth(0.0);
       },
       "1단 버팀보의 수평 간격이나 길이가 0이라"},
      {"a side without its wall", [](CCalcSection& fx) { fx.Side().SetGUID("NO-WALL"); },
       "흙막이 벽체가 없습니다"},
      {"an input without soil layers", [](CCalcSection& fx) { fx.Input().m_arrSoilName.RemoveAll(); },
       "지층 자료가 없습니다"},
      {"a soil value that is not a number",
       [](CCalcSection& fx) { fx.Input().m_arrGammaT[0] = std::numeric_limits<double>::quiet_NaN(); },
       "1번째 지층(매립토)에 숫자가 아닌 값이 있어"},
      {"a side index without a design section", [](CCalcSection&) {}, "해석할 설계 단면이 없습니다"},
  };
  for (const RefusalCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCalcSection fx;
    // The run is set up on the sound section and the change comes afterwards, so the refusal must
    // come from what MakeInputData reads when it is called.
    CSectionFemRun run(fx, 0);
    c.change(fx);
    // This case leaves the section alone and points the driver at side index 7 instead, where the
    // fixture has no section. The text must stay equal to the name in the table: if they differ,
    // the section is left unchanged, a deck is written and the case fails.
    if (std::string(c.name) == "a side index without a design section")
      run.Calc().PointAt(run.Calc().m_nSite, 7);
    TempDir dir;
    const std::string path = dir.File("deck.dat");
    EXPECT_FALSE(run.Fem().MakeInputData(path.c_str(), 0));
    EXPECT_TRUE(HasMessage(run.Fem(), c.message));
    // A refusal must come before the file is opened; even an empty file left behind would fail
    // here.
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

// The section itself is good, so the model builds and the failure comes from the missing folder.
// It is reported twice: in the message list of the bridge and in one message box.
TEST(SectionFemBuild, AnUnwritablePathIsRefused)
{
  CCalcSection fx;
  CSectionFemRun run(fx, 0);
  TempDir dir;
  auto box = std::make_unique<CRecordingMessageBox>();
  // Taken before the move below: moving the unique_ptr hands over ownership but leaves the box at
  // its address, so the reference stays usable while scope keeps it alive.
  CRecordingMessageBox& shown = *box;
  CScopedMessageBoxService scope(std::move(box));
  EXPECT_FALSE(run.Fem().MakeInputData(dir.File("no-such-folder/deck.dat").c_str(), 0));
  EXPECT_TRUE(HasMessage(run.Fem(), "해석 입력 파일을 쓰지 못했습니다"));
  ASSERT_EQ(shown.Texts().size(), 1u) << "the manager's file message";
}

// Follows where a strut's length and spacing come from. A value on the stand goes first; without
// one, the length is taken from the strut member and the spacing from its level. The build reads
// the stand and must leave it as it was.
TEST(SectionFemBuild, SpacingAndLengthNotGivenOnTheStandComeFromTheModel)
{
  CCalcSection fx;
  CSectionFemRun run(fx, 0);
  CKsarDanmyunStand& stand = *fx.Danmyun().GetDanmyunStand(0);
  stand.SetLength(0.0);
  fx.Example().pStep->GetDataStrut(stand.GetKey())->SetLength(12.5);
  // Kept from before the build, to show afterwards that the spacing used in the model was not
  // stored in the stand.
  const double dStandSpacing = stand.GetCtc();
  ASSERT_TRUE(run.Fem().BuildInputModel(0));
  const CModelData_Strut& strut = *run.Model().m_arrStrut[0];
  EXPECT_EQ(strut.m_dValue3, 12.5) << "the strut's own length";
  EXPECT_EQ(strut.m_dValue4, fx.Example().pStep->GetCtcStrut(stand.GetKey(), 1)) << "the level's spacing";
  // Rules out that the equality above held because both sides were 0.
  EXPECT_GT(strut.m_dValue4, 0.0);
  EXPECT_EQ(stand.GetLength(), 0.0) << "nothing is written back into the stand";
  EXPECT_EQ(stand.GetCtc(), dStandSpacing);
  stand.SetCtc(1.75);
  ASSERT_TRUE(run.Fem().BuildInputModel(0));
  // Looks the record up again instead of using strut, which was bound before the rebuild.
  EXPECT_EQ(run.Model().m_arrStrut[0]->m_dValue4, 1.75) << "a spacing the user gave wins";
}

// The build fits the list of rates to the number of struts, here four. A short list is filled up
// with 0.0, so {1.5, 2.5} gives the third and fourth strut 0.0; a long one loses its tail, so the
// fifth rate 5.0 is dropped. The rates that remain keep their place.
TEST(SectionFemBuild, TheUsersLossRatesSurviveALongerOrShorterLevelList)
{
  struct Case
  {
    const char* name;
    std::vector<double> given;
    std::vector<double> kept;
  };
  const Case cases[] = {
      {"two rates for four struts", {1.5, 2.5}, {1.5, 2.5, 0.0, 0.0}},
      {"five rates for four struts", {1.0, 2.0, 3.0, 4.0, 5.0}, {1.0, 2.0, 3.0, 4.0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCalcSection fx;
    CSectionFemRun run(fx, 0);
    // A reference into the input itself: the size and values checked after the build show that the
    // user's list is adjusted in place, not just a copy for the model.
    CDoubleArray& loss = fx.Input().m_arrLossRate[0];
    loss.RemoveAll();
    for (double d : c.given)
      loss.Add(d);
    ASSERT_TRUE(run.Fem().BuildInputModel(0));
    ASSERT_EQ(loss.GetSize(), static_cast<INT_PTR>(c.kept.size()));
    for (std::size_t i = 0; i < c.kept.size(); ++i)
    {
      EXPECT_EQ(loss[static_cast<INT_PTR>(i)], c.kept[i]);
      // Rate i must reach strut i; a shift by one would give a strut its neighbour's loss.
      EXPECT_EQ(run.Model().m_arrStrut[static_cast<INT_PTR>(i)]->m_dValue6, c.kept[i]);
    }
  }
}

// The wall's length is the final excavation plus the embedment, 7.5 + 2.5 = 10.0 m, while the last
// stage digs to 7.5 m. The soil profile must reach at least to the tip.
TEST(SectionFemBuild, TheModelWallEndsAtTheTipAndTheExcavationAtTheFinalDepth)
{
  CCalcSection fx; // wall top 10.0 m, tip 0, embedment 2.5 m
  CSectionFemRun run(fx, 0);
  ASSERT_TRUE(run.Fem().BuildInputModel(0));
  const CTDM_Manager& model = run.Model();
  ASSERT_EQ(model.m_arrVWall.GetSize(), 1);
  EXPECT_EQ(model.m_arrVWall[0]->m_dValue1, 10.0);
  const CStepData_DAVOR& last = *model.m_arrStepDAVOR[model.m_arrStepDAVOR.GetSize() - 1];
  EXPECT_EQ(last.m_dExcavation, 7.5);
  EXPECT_TRUE(last.m_bDepthCheck);
  EXPECT_EQ(model.m_arrProfile[model.m_arrProfile.GetSize() - 1]->m_dDepth, 15.0)
      << "a deeper layer keeps its depth";
  // 8.0 lies above the tip at 10.0, so the build has to stretch this layer to 10.0. The 15.0
  // checked before was already below the tip and stayed.
  fx.Input().m_arrDepth[1] = 8.0;
  ASSERT_TRUE(run.Fem().BuildInputModel(0));
  EXPECT_EQ(run.Model().m_arrProfile[1]->m_dDepth, 10.0) << "a last layer above the tip reaches the tip";
}

// A wall type that two walls share keeps its own spacing when their piles are built at different
// ones: the fixture's wall stands for the wall whose piles are 2.0 m apart (the two piles at 0 and
// 2 m), the type holds the other wall's 2.5 m. Both decks' wall lines take 2.0 m, the spacing of
// the side's own piles.
TEST(SectionFemBuild, TheWallLineTakesTheSpacingOfTheSidesOwnPilesNotTheTypes)
{
  CCalcSection fx;
  // Set apart from the 2.0 m of the piles, so that the result shows which of the two sources was
  // used.
  fx.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0)->m_dSpace = 2.5;
  CSectionFemRun run(fx, 0);
  for (const LONG nSolver : {CTDM_Manager::kSolverDavor, CTDM_Manager::kSolverExcav})
  {
    SCOPED_TRACE(nSolver);
    // The solver is chosen before the build, and the same model is built again for the second one.
    // A wall count of 1 on that pass also shows that a rebuild replaces the wall record instead of
    // adding to it.
    run.Model().SetSolver(nSolver);
    ASSERT_TRUE(run.Fem().BuildInputModel(0));
    const CTDM_Manager& model = run.Model();
    ASSERT_EQ(model.m_arrVWall.GetSize(), 1);
    // DAVOR's VWALL has the spacing in its fifth value, EXCAV's HPILE in its sixth (value 5).
    EXPECT_DOUBLE_EQ(model.m_arrVWall[0]->m_dValue5, 2.0);
  }
}

// Adds two steps to the fixture's construction data: one that installs a slab the model cannot
// take, and one that removes a strut. Both must appear as stages, numbered on from the excavation
// stages, with the "peck check" stage after them.
TEST(SectionFemBuild, ConstructionStagesFollowTheExcavationStagesAndNameTheRecordsMade)
{
  CCalcSection fx;
  CSectionFemRun run(fx, 0);
  CKsarAnaysisConstruction& data = *fx.Site().GetConstructionByEla(fx.SideIndex());
  // A second slab without thickness, installed in a second step with a strut removal.
  data.GetSlab(0)->m_dLength = 20.0;
  CConstructionSlab* pSlab = data.AddSlab(-1);
  pSlab->m_dDepth = 3.0;
  pSlab->m_dThick = 0.0;
  pSlab->m_dLength = 20.0;
  CConstructionStep* pStep = data.AddStep(-1);
  pStep->m_nStep = 7; // a stored step number that does not follow on
  pStep->m_nStepType = 0;
  CConstructionOrder* pOrder = pStep->AddOrder(-1);
  pOrder->m_nType = 0;
  // Indices in an order count from 0, so this names the slab just added.
  pOrder->m_nIndex = data.GetSlabSize() - 1;
  CConstructionStep* pRemove = data.AddStep(-1);
  // Together with the 7 above, the stored numbers run backwards. The loop below shows that the
  // model numbers its stages 1, 2, 3 and so on by position, whatever the steps hold.
  pRemove->m_nStep = 3;
  pRemove->m_nStepType = 1;
  CConstructionOrder* pOut = pRemove->AddOrder(-1);
  pOut->m_nType = 2;
  pOut->m_nRemove = 1;
  pOut->m_nIndex = 2; // the third construction stand, a strut
  ASSERT_TRUE(run.Fem().BuildInputModel(1));
  // BuildInputModel(1) fills the manager fetched with TRUE, which holds the construction stages.
  const CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), TRUE);
  const INT_PTR n = model.m_arrStepDAVOR.GetSize();
  for (INT_PTR i = 0; i < n; ++i)
    EXPECT_EQ(model.m_arrStepDAVOR[i]->m_nStep, i + 1) << "stage i of the listing is the model's stage i";
  ASSERT_EQ(model.m_arrSlab.GetSize(), 1) << "the slab without thickness is not added";
  // Counted from the end: n - 1 is the "peck check", n - 2 the removal and n - 3 the slab step.
  // That step keeps its stage although its slab was left out, so later stages do not move up.
  const CStepData_DAVOR& skipped = *model.m_arrStepDAVOR[n - 3];
  EXPECT_EQ(skipped.m_strTitle, "SLAB OR WALL 설치");
  EXPECT_FALSE(skipped.IsFlag(DavorCard::Construction)) << "no entry names a slab the model lacks";
  EXPECT_TRUE(HasMessage(run.Fem(), "슬래브은(는) 두께나 길이가 없어"));
  const CStepData_DAVOR& removal = *model.m_arrStepDAVOR[n - 2];
  EXPECT_EQ(removal.m_strTitle, "지보재 삭제");
  EXPECT_EQ(removal.m_nRemoveKind[0], 0);
  // The order's index 2 counts from 0 and the model's support number from 1, hence 3. Kind 0
  // stands for a strut.
  EXPECT_EQ(removal.m_nRemoveNumber[0], 3);
  EXPECT_EQ(model.m_arrStepDAVOR[n - 1]->m_strTitle, "peck check");
}

// The name is searched for known words. "점성토 섞인 사질토" holds two of them and gives 0, the kind of
// 점성토. A name with no known word, such as 실트, gives 1, the same as 사질토.
TEST(SectionFemBuild, ExcavSoilKindsByTheFirstWordFound)
{
  struct Case
  {
    const char* name;
    LONG kind;
  };
  const Case cases[] = {
      {"점성토", 0}, {"사질토", 1}, {"점성토 섞인 사질토", 0},
      {"풍화토", 2}, {"매립토", 3}, {"자갈층", 4},
      {"풍화암", 5}, {"연암", 6},   {"경암", 7},
      {"충적토", 8}, {"잔적토", 9}, {"운적토", 10},
      {"실트", 1},   {"", 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CKsarSectionFem::GetNumberSoilExcav(c.name), c.kind);
  }
}

} // namespace

namespace
{

// Construction stand kinds number rock bolts 4 and soil nails 5, the model's anchor codes 1 and 3.
TEST(SectionFemBuild, ConstructionStandKindsBecomeTheModelsAnchorKinds)
{
  CCalcSection fx;
  CSectionFemRun run(fx, 0);
  CKsarAnaysisConstruction& data = *fx.Site().GetConstructionByEla(fx.SideIndex());
  struct Case
  {
    ConstructionStandKind kind;
    LONG nCode;
    const char* name;
  };
  const Case cases[] = {{ConstructionStandKind::Anchor, 0, "Anchor"},
                        {ConstructionStandKind::RockBolt, 1, "Rockbolt"},
                        {ConstructionStandKind::TieCable, 2, "Ticable"},
                        {ConstructionStandKind::SoilNail, 3, "SoilNail"}};
  for (const Case& c : cases)
  {
    CConstructionStand* p = data.AddStand(-1);
    p->m_nType = static_cast<LONG>(c.kind);
    p->m_dDepth = 3.0;
    p->m_dArea = 0.001;
    p->m_dLength = 8.0;
    p->m_dSpacing = 2.0;
  }
  // The stands that were there before the four were added. The fixture's own are all struts, so an
  // equal strut count in the model shows that none of the new kinds was taken for a strut.
  const INT_PTR nStruts = data.GetStandSize() - 4;
  ASSERT_TRUE(run.Fem().BuildInputModel(1));
  const CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), TRUE);
  EXPECT_EQ(model.m_arrStrut.GetSize(), nStruts);
  ASSERT_EQ(model.m_arrAnchor.GetSize(), 4);
  // The anchors stand in the order in which the stands were added, so anchor i belongs to case i.
  for (int i = 0; i < 4; ++i)
  {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(model.m_arrAnchor[i]->m_nKind, cases[i].nCode);
    EXPECT_EQ(model.m_arrAnchor[i]->m_strName, cases[i].name);
  }
}

} // namespace

namespace
{

TEST(SectionFemBuild, ASupportWithoutItsMemberRefusesTheModel)
{
  // Leaving the strut out would shift every later strut's force by one support.
  CCalcSection fx;
  CSectionFemRun run(fx, 0);
  // A key that matches no strut cuts the stand off from its member. Stand index 1 is reported as
  // level 2 (2단).
  fx.Danmyun().GetDanmyunStand(1)->SetKey("NO-STRUT");
  EXPECT_FALSE(run.Fem().BuildInputModel(0));
  EXPECT_TRUE(HasMessage(run.Fem(), "2단 버팀보의 지보 단, 부재 또는 부재 제원이 없어 해석 입력을 만들 수 없습니다."));
}

} // namespace

TEST(SectionFemBuild, SettlementCardGivesTheWidthOfThePit)
{
  // The fixture's section meets one wall and its designed line lies at the ground: no excavated
  // bottom, B = 0. A designed bottom from the wall's face (half the side's own H-300 pile, 150 mm,
  // from the wall top at x = 0; the wall type's record has an H-250) to 12 150 mm gives B = 12 m.
  // With a second side record 12 m along the cut the clear width is 12000 - 2 × 150 (as the heaving
  // check takes it, at each wall) = 11700 mm.
  struct Case
  {
    const char* name;
    BOOL bSecondWall;
    BOOL bDesignedBottom;
    double dWidth; // m
  };
  const Case cases[] = {
      {"one-sided pit without a designed bottom", FALSE, FALSE, 0.0},
      {"one-sided pit with a bottom 12 m wide", FALSE, TRUE, 12.0},
      {"two walls 12 m apart", TRUE, FALSE, 11.70},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCalcSection fx;
    if (c.bSecondWall)
    {
      CKsarAnalysisSoilInfo& other = *fx.Danmyun().AddAnalysisSoilInfo(1);
      // At the same height as this side's wall top, so the distance between the two is purely
      // horizontal: 12000 mm, less 150 mm at each wall, gives 11.70 m.
      other.m_ptWallTop = CDPoint(fx.Side().m_ptWallTop.x + 12000.0, fx.Side().m_ptWallTop.y);
    }
    if (c.bDesignedBottom)
    {
      // The fixture's own line at the ground has to go first, or its points would be part of the
      // new bottom.
      fx.Danmyun().m_arrDesignedSurface.RemoveAll();
      fx.Danmyun().m_arrDesignedSurface.Add(CDPoint(150.0, 2500.0));
      fx.Danmyun().m_arrDesignedSurface.Add(CDPoint(12150.0, 2500.0));
    }
    CSectionFemRun run(fx, 0);
    ASSERT_TRUE(run.Fem().BuildInputModel(0));
    const CTDM_Manager& model = run.Model();
    ASSERT_GT(model.m_arrStepDAVOR.GetSize(), 0);
    const auto& last = *model.m_arrStepDAVOR[model.m_arrStepDAVOR.GetSize() - 1];
    // The settlement card sits on the last stage and is set in all three cases; a pit without a
    // bottom gets it with the width 0.
    EXPECT_TRUE(last.m_bGroundSettlement);
    EXPECT_NEAR(last.m_dSettlementWidth, c.dWidth, 1e-9);
  }
}
