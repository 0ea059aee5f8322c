// The construction-stage runs of the grown example section: end to end through the shipped
// engine after the excavation stages (the excavation deck untouched), a failure and a Cancel
// through the stand-in engine, a missing program without the demo fallback, the construction
// model analysed as DAVOR with EXCAV chosen, and listings picked per side.
#include "ConstructionStage/ConstructionAnalysisRunner.h"

#include "ConstructionFixture.h"

#include "AnalysisRun/AnalysisRun.h"
#include "ExcavationStage/ExcavationAnalysisRunner.h"

#include "ReadOnlyFolders.h"
#include "TempDir.h"
#include "TestFiles.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/SupportOrdinal.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include "FileDialogService.h"
#include "MessageBox.h"
#include "ProgramFolders.h"
#include "WaitService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace ksar::test;
namespace fs = std::filesystem;

namespace
{

// Runs the construction-stage analysis against real files in a temporary folder, then checks the
// result code, the files left behind and the values read into the section. Runner() builds a new
// runner for each call and hands it the deck path through a callback, where an empty path stands
// for an unsaved project. Tests empty or prefill the support values, the embedment check and the
// model's result flag beforehand, so a listing that was read can be told from a run that ended
// early. UseFixtureEngine puts a scripted engine in place of the shipped one.
class ConstructionRunTest : public ::testing::Test
{
protected:
  ConstructionRunTest()
  {
    SetResourceFolder(KSAR_BUILD_RESOURCE_DIR);
    // The folder starts out empty, and the tests of refused runs rely on that when they check that
    // nothing was written.
    fs::create_directories(Folder());
    auto boxes = std::make_unique<CRecordingMessageBox>();
    m_pBoxes = boxes.get();
    m_pBoxScope = std::make_unique<CScopedMessageBoxService>(std::move(boxes));
    GrowConstructionModel(fx, edits, *m_pBoxes);
  }
  // The resource folder outlives the fixture object, so it is reset for whichever test comes next.
  ~ConstructionRunTest() override { SetResourceFolder(nullptr); }

  fs::path Folder() const { return m_dir.Path() / "프로젝트 1"; }
  fs::path ExcavDeck() const { return Folder() / "예제_단면1-1.dat"; }
  // Both decks lie in the same folder and differ only by the suffix, so neither run overwrites the
  // other's files.
  fs::path Deck() const { return Folder() / "예제_단면1-1_시공단계.dat"; }
  CConstructionAnalysisRunner Runner(bool bSaved = true)
  {
    const CString deck = bSaved ? CString(Deck().c_str()) : CString();
    // The lambda keeps its own copy of the path, because it is called after this function has
    // returned.
    return CConstructionAnalysisRunner(fx.Root(), 0, calc, [deck](LONG) { return deck; });
  }
  CTDM_Manager& Model() { return *fx.Site().GetSoilTDMManager(fx.SideIndex(), TRUE); }
  CKsarSoilElasticAnalySis& Input() { return fx.Input(); }
  // The stand-in engine as the project's DAVOR, told what to do by its "mode" file.
  void UseFixtureEngine(const char* mode)
  {
    const fs::path engine = m_dir.Path() / "engine";
    fs::create_directories(engine);
    // create_symlink throws when the link already exists, so a second call within one test needs
    // the engine folder removed first.
    fs::create_symlink(KSAR_ANALYSIS_FIXTURE_ENGINE, engine / "sxr");
    // The temporary stream closes at the end of the statement, so the mode is on disk before the
    // engine starts.
    std::ofstream(engine / "mode") << mode;
    fx.Root().m_strDavorPath = engine.c_str();
  }

  // Declared first and therefore destroyed last, after everything that may still refer to files in
  // it.
  TempDir m_dir;
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CConstructionStageEdits edits{fx.Root(), fx.Site(), calc};
  CRecordingMessageBox* m_pBoxes = nullptr;
  std::unique_ptr<CScopedMessageBoxService> m_pBoxScope;
};

using ConstructionStageEndToEnd = ConstructionRunTest;

TEST_F(ConstructionStageEndToEnd, ExcavationThenConstructionStagesWithTheShippedEngine)
{
  // This runner gets the excavation deck's path, while Runner() gets the construction deck's; both
  // work on the same section and calc.
  CExcavationAnalysisRunner excavation(fx.Root(), 0, calc,
                                       [this](LONG) { return CString(ExcavDeck().c_str()); });
  ASSERT_EQ(excavation.RunOptimised(fx.SideIndex(), FALSE, 0, TRUE), ExcavationRunResult::Read);
  // Kept as text, so the later comparison catches a changed deck and not just a missing one.
  const std::string excavDeck = ReadAll(ExcavDeck());
  // Queued before the call, so that a question raised by it finds its answer.
  m_pBoxes->AddAnswer(IDOK);
  edits.ApplyRecommended(fx.SideIndex(), FALSE, kScopeStepWaterHapWall);
  // Lets the failure text below quote a box only if the run itself raised one.
  const std::size_t nBoxes = m_pBoxes->Texts().size();

  // Emptied so that forces found afterwards can only come from this run.
  Input().m_arrSupportValue[0][0].RemoveAll();
  EXPECT_EQ(Runner().RunFromList(fx.SideIndex()), ExcavationRunResult::Read)
      << (m_pBoxes->Texts().size() > nBoxes ? m_pBoxes->Texts().back().str() : "");
  EXPECT_TRUE(fs::exists(Deck()));
  EXPECT_EQ(ReadAll(ExcavDeck()), excavDeck) << "the excavation deck stays the one its results came from";
  EXPECT_TRUE(fs::exists(CAnalysisRun::GetOutPath(Deck().c_str()).str()));
  EXPECT_TRUE(fs::exists(CAnalysisRun::GetTotPath(Deck().c_str()).str()));
  EXPECT_EQ(Model().m_bResult, 1);
  // The strut forces are the construction model's maxima, in tonf.
  const CDoubleArray& struts = Input().m_arrSupportValue[0][0];
  ASSERT_GT(struts.GetSize(), 0);
  double dLargest = 0.0;
  for (INT_PTR i = 0; i < struts.GetSize(); ++i)
    dLargest = std::max(dLargest, struts[i]);
  EXPECT_GT(dLargest, 0.0);
  // Entry and strut share one index: with 3 struts, entry 2 is compared with the maximum of strut
  // 2.
  EXPECT_DOUBLE_EQ(struts[struts.GetSize() - 1],
                   Model().GetValueStrutForceMax(static_cast<LONG>(struts.GetSize() - 1)));
  // The check passes only if the model has a safety factor and it reaches the limit. With a limit
  // of 1.2, a factor of 1.2 gives 1, while 1.19 or no factor at all gives 0.
  EXPECT_EQ(Input().m_nCheckEmbed,
            Model().m_bSafetyFactor && Model().m_dSafetyFactor >= fx.Root().m_dSafetyFactor[3]);

  // A reopened project's model holds no results: they are read from the run's listing again.
  Model().ClearOutput();
  Model().m_bResult = 0;
  EXPECT_TRUE(Runner().ReadListing(fx.SideIndex()));
  EXPECT_EQ(Model().m_bResult, 1);
  EXPECT_FALSE(Runner(false).ReadListing(fx.SideIndex())) << "an unsaved project has no listing";

  // The summary reads the listing again and checks the construction-stage model, the
  // back-analysis option put back.
  fx.Root().m_bBackAnalysis = 1;
  Model().ClearOutput();
  Model().m_bResult = 0;
  // Cleared so that the 1 expected below can only have been set by the recalculation.
  calc.m_bConstruction = 0;
  EXPECT_TRUE(Runner().RecalculateForSummary(fx.SideIndex()));
  EXPECT_EQ(Model().m_bResult, 1);
  EXPECT_EQ(calc.m_bConstruction, 1);
  EXPECT_EQ(fx.Root().m_bBackAnalysis, 1);
  // Without a listing nothing is calculated and the option is as it was.
  fs::remove(CAnalysisRun::GetOutPath(Deck().c_str()).str());
  calc.m_bConstruction = 0;
  EXPECT_FALSE(Runner().RecalculateForSummary(fx.SideIndex()));
  EXPECT_FALSE(Runner().ReadListing(fx.SideIndex()));
  // The flag is still 0, so the refusal leaves calc as it was.
  EXPECT_EQ(calc.m_bConstruction, 0);
  EXPECT_EQ(fx.Root().m_bBackAnalysis, 1);
}

TEST_F(ConstructionRunTest, RunsThatEndWithoutAReadLeaveTheInputAsItWas)
{
  struct Case
  {
    const char* name;
    const char* mode;
    ExcavationRunResult result;
    const char* message;
  };
  // In the first case the exit code in the mode text, 1, comes back in the expected message.
  const Case cases[] = {
      {"the program fails", "exit\n1\nsxr: the deck is refused", ExcavationRunResult::RunEnded,
       "해석이 실패했습니다 (종료 코드 1)."},
      {"the wait is cancelled", "sleep", ExcavationRunResult::RunEnded, CAnalysisRun::kCancelledMessage},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Clears the link and mode file of the previous case, which would otherwise make the new link
    // fail.
    fs::remove_all(m_dir.Path() / "engine");
    UseFixtureEngine(c.mode);
    std::unique_ptr<CScopedWaitService> wait;
    // Only the sleeping engine needs a scripted wait, as it has to be cancelled; the failing one
    // ends by itself.
    if (std::string(c.mode) == "sleep")
      wait = std::make_unique<CScopedWaitService>(std::make_unique<CScriptedWaitService>(20));
    Input().m_arrSupportValue[0][0].RemoveAll();
    // The 5.0 and the 1 below are markers: still there after the run, they show that nothing was
    // read into the input.
    Input().m_arrSupportValue[0][0].Add(5.0);
    Input().m_nCheckEmbed = 1;
    Model().m_bResult = 1;
    CString message;
    EXPECT_EQ(Runner().RunOnce(fx.SideIndex(), "", message), c.result);
    // Position 0 means the message starts with this text; more may follow it, such as what the
    // program printed.
    EXPECT_EQ(message.Find(c.message), 0) << message.str();
    ASSERT_EQ(Input().m_arrSupportValue[0][0].GetSize(), 1);
    EXPECT_EQ(Input().m_arrSupportValue[0][0][0], 5.0);
    EXPECT_EQ(Input().m_nCheckEmbed, 1);
    // The model's flag goes from 1 to 0 although the input keeps its values, so a run that ends
    // early does not leave older results marked as current.
    EXPECT_EQ(Model().m_bResult, 0);
  }
}

TEST_F(ConstructionRunTest, RefusalsComeBeforeAnyFileIsWritten)
{
  // A folder holding only the demo engine: the construction stages have no fallback to it.
  const fs::path demo = m_dir.Path() / "demo";
  fs::create_directories(demo);
  // The link is named sxdemo, not sxr, so this folder lacks the program the construction stages
  // need.
  fs::create_symlink(KSAR_ANALYSIS_FIXTURE_ENGINE, demo / "sxdemo");
  struct Case
  {
    const char* name;
    CString davorPath;
    bool bClearKs;
    bool bSaved;
    ExcavationRunResult result;
  };
  // Each case breaks a single condition, so its result code points to one cause.
  const Case cases[] = {
      {"only the demo program", demo.c_str(), false, true, ExcavationRunResult::NoProgram},
      {"no subgrade moduli", "", true, true, ExcavationRunResult::NoSoilKs},
      {"project not saved", "", false, false, ExcavationRunResult::NotSaved},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    fx.Root().m_strDavorPath = c.davorPath;
    // The moduli are copied before the case and put back after it. Without that, the unsaved
    // project would be tested without moduli too.
    const CDoubleArray ks = Input().m_arrKs;
    if (c.bClearKs)
      Input().m_arrKs.RemoveAll();
    CString message;
    EXPECT_EQ(Runner(c.bSaved).RunOnce(fx.SideIndex(), "", message), c.result);
    EXPECT_FALSE(message.IsEmpty());
    // The demo folder lies beside the project folder, not inside it, so it does not disturb this
    // check.
    EXPECT_TRUE(fs::is_empty(Folder()));
    Input().m_arrKs = ks;
  }
}

// A project opened from a read-only folder (the installed samples): the run writes nothing and says
// which file it could not write and why.
TEST_F(ConstructionRunTest, AReadOnlyProjectFolderIsNamedInsteadOfWritten)
{
  fs::permissions(Folder(), kReadOnlyFolder);
  CString message;
  // Starts as a value other than the expected one, so the check depends on what RunOnce returns.
  ExcavationRunResult result = ExcavationRunResult::Read;
  {
    const CPlainUserFiles plain;
    result = Runner().RunOnce(fx.SideIndex(), "", message);
  }
  // Write access comes back before the checks, so the temporary folder can be removed whatever
  // they find.
  fs::permissions(Folder(), fs::perms::owner_all);
  EXPECT_EQ(result, ExcavationRunResult::DeckRefused);
  EXPECT_EQ(message.str(),
            "해석 파일을 쓸 수 없습니다: " + Deck().string() +
                "\n(이 폴더에 파일을 쓸 권한이 없습니다)\n프로젝트를 쓸 수 있는 폴더에 다른 이름으로 "
                "저장한 뒤 다시 해석하십시오.");
  EXPECT_TRUE(fs::is_empty(Folder()));
}

TEST_F(ConstructionRunTest, WithExcavChosenTheConstructionStagesRunAsDavor)
{
  fx.Root().m_nAnalysisProgram = 1;
  CString message;
  ASSERT_EQ(Runner().RunOnce(fx.SideIndex(), "", message), ExcavationRunResult::Read) << message.str();
  // Solver 0 is expected although program 1 was chosen, so the choice does not carry over to the
  // construction model.
  EXPECT_EQ(Model().m_nSolver, 0);
  EXPECT_EQ(Model().m_bResult, 1);
  EXPECT_GT(Input().m_arrSupportValue[0][0].GetSize(), 0);
}

TEST_F(ConstructionRunTest, PickedListingsAreReadForTheirSideOnly)
{
  CString message;
  // A real run supplies the listings that are picked later.
  ASSERT_EQ(Runner().RunOnce(fx.SideIndex(), "", message), ExcavationRunResult::Read) << message.str();
  const fs::path kept = m_dir.Path() / "kept.out";
  fs::copy_file(CAnalysisRun::GetOutPath(Deck().c_str()).str(), kept);
  // Both copies share the name "kept" and lie outside the project folder, so picking the out file
  // leaves its tot file next to it.
  fs::copy_file(CAnalysisRun::GetTotPath(Deck().c_str()).str(), m_dir.Path() / "kept.tot");
  const fs::path side = m_dir.Path() / "kept.sx1";
  std::ofstream(side) << "side file\n";
  // With this off, RunOnce asks for a listing instead of starting the program.
  fx.Site().m_bUseDavor = FALSE;
  auto dialogs = std::make_unique<CScriptedFileDialogs>();
  CScriptedFileDialogs* pDialogs = dialogs.get();
  CScopedFileDialogService scope(std::move(dialogs));
  // Answers are used in order: the first run is cancelled, the second gets kept.out.
  pDialogs->AddCancel();
  pDialogs->AddAnswer(kept.c_str());
  Input().m_arrSupportValue[0][0].RemoveAll();

  EXPECT_EQ(Runner().RunOnce(fx.SideIndex(), "", message), ExcavationRunResult::NothingPicked);
  EXPECT_EQ(Input().m_arrSupportValue[0][0].GetSize(), 0);
  EXPECT_EQ(Model().m_bResult, 0);
  EXPECT_EQ(Runner().RunOnce(fx.SideIndex(), "", message), ExcavationRunResult::Read) << message.str();
  EXPECT_GT(Input().m_arrSupportValue[0][0].GetSize(), 0);
  // One request for each of the two runs; the ASSERT also protects the index below.
  ASSERT_EQ(pDialogs->Requests().size(), 2u);
  EXPECT_EQ(pDialogs->Requests()[0].strTitle, "Davor 결과파일 읽어오기");
  EXPECT_TRUE(fs::exists(side)) << "files beside a picked listing are the user's";
}

TEST_F(ConstructionRunTest, InputDeckIsWrittenAnewAndLeavesNoResultsInTheSection)
{
  CString message;
  // Results must exist first, or the cleared flag at the end would show nothing.
  ASSERT_EQ(Runner().RunOnce(fx.SideIndex(), "", message), ExcavationRunResult::Read) << message.str();
  // With the old deck gone, the file found below must be newly written.
  fs::remove(Deck());
  CString deck;
  EXPECT_EQ(Runner().WriteInputDeck(fx.SideIndex(), deck, message), ExcavationRunResult::DeckWritten);
  EXPECT_EQ(deck, Deck().c_str());
  EXPECT_TRUE(fs::exists(Deck()));
  EXPECT_EQ(Model().m_bResult, 0);
  // Neither the run nor the writing of the construction deck creates an excavation deck.
  EXPECT_FALSE(fs::exists(ExcavDeck()));
}

} // namespace
