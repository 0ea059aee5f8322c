// The excavation-stage runs of the example section: through the shipped engine end to end (forces
// refilled in tonf in both unit systems, no stray files), through the stand-in engine for a
// failure, the refusals before any file is written, and results picked by the user.
#include "ExcavationStage/ExcavationAnalysisRunner.h"

#include "AnalysisRun/AnalysisInputState.h"
#include "AnalysisRun/AnalysisRun.h"

#include "Fixture/CalcSection.h"
#include "TempDir.h"
#include "ReadOnlyFolders.h"
#include "TestFiles.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/SupportOrdinal.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include "FileDialogService.h"
#include "MessageBox.h"
#include "ProgramFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <fstream>
#include <functional>
#include <set>

using namespace ksar::test;
namespace fs = std::filesystem;

namespace
{

// The example section, a saved-project folder for its decks and the build's resource folder, so
// the stored default folder texts find the shipped engine.
class ExcavationRunnerTest : public ::testing::Test
{
protected:
  // The raw pointer to the recorder is taken before the move, because afterwards the scope object
  // owns it and the local is empty. The folder is created but left without files, so a test can
  // prove that nothing was written by finding it empty.
  ExcavationRunnerTest()
  {
    SetResourceFolder(KSAR_BUILD_RESOURCE_DIR);
    fs::create_directories(Folder());
    auto boxes = std::make_unique<CRecordingMessageBox>();
    m_pBoxes = boxes.get();
    m_pBoxScope = std::make_unique<CScopedMessageBoxService>(std::move(boxes));
  }
  // Undoes the constructor's call, so the build's resource folder does not stay set for tests that
  // run later in the same process.
  ~ExcavationRunnerTest() override { SetResourceFolder(nullptr); }

  // The blank and the Korean letters make each run cope with a path that is neither plain ASCII
  // nor a single word.
  fs::path Folder() const { return m_dir.Path() / "프로젝트 1"; }
  fs::path Deck() const { return Folder() / "예제_단면1-1.dat"; }
  // Each call makes a fresh runner over the same project, so whatever carries over between two
  // runs lies in the project or on disk. The callback holds its own copy of the deck path and
  // gives it for any index; an empty path plays the part of a project that was not saved.
  CExcavationAnalysisRunner Runner(bool bSaved = true)
  {
    const CString deck = bSaved ? CString(Deck().c_str()) : CString();
    return CExcavationAnalysisRunner(fx.Root(), 0, calc, [deck](LONG) { return deck; });
  }
  CTDM_Manager& Model() { return *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE); }
  CKsarSoilElasticAnalySis& Input() { return fx.Input(); }

  // Members are destroyed in reverse order, so the folder outlives all that is declared below it.
  TempDir m_dir;
  CCalcSection fx;
  // Must stay below fx: its initialiser takes addresses inside fx, which has to be constructed
  // first.
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  // Does not own the recorder; it is valid as long as m_pBoxScope holds the service.
  CRecordingMessageBox* m_pBoxes = nullptr;
  std::unique_ptr<CScopedMessageBoxService> m_pBoxScope;

  CRecordingMessageBox& Boxes() { return *m_pBoxes; }
};

// Both unit systems run on one fixture, so the second pass starts with the files and forces of the
// first and must replace them. The model keeps its forces in project units and the input in tonf,
// which is why the two are compared through a factor.
TEST_F(ExcavationRunnerTest, ShippedEngineRunFillsTheForcesInTonf)
{
  for (LONG nUnit : {0, 1})
  {
    SCOPED_TRACE(nUnit ? "SI project" : "gravitational project");
    fx.Root().m_nUnitType = nUnit;
    fx.Root().SetStringUnitType();
    CExcavationAnalysisRunner runner = Runner();
    ASSERT_EQ(runner.RunOptimised(fx.SideIndex(), FALSE, 0, TRUE), ExcavationRunResult::Read)
        << (Boxes().Texts().empty() ? "" : Boxes().Texts().back().str());
    EXPECT_EQ(Model().m_bResult, 1);
    EXPECT_EQ(runner.GetRunCount(), 1);
    // Compares the whole set of names, so a scratch file left by the engine fails the test just as
    // a missing result does.
    EXPECT_EQ(FilesIn(Folder()), (std::set<std::string>{"예제_단면1-1.dat", "예제_단면1-1.out",
                                                        "예제_단면1-1.tot", "예제_단면1-1.log"}));
    CDPointArray digging;
    CStringArray keys;
    // Rebuilds the list of digging depths from the section itself, so the order of the forces is
    // checked against the geometry and not against the run's own bookkeeping.
    fx.Danmyun().GetDiggingDataAtRtWall(fx.Side().GetGUID(), digging, Input().m_dEmbedLength, keys);
    const CDoubleArray& struts = Input().m_arrSupportValue[0][0];
    INT_PTR nListed = 0;
    double dLargest = 0.0;
    for (INT_PTR i = 0; i < digging.GetSize(); ++i)
    {
      // Maps a depth to the support's position among the forces. A negative ordinal means that no
      // support belongs to this depth, so the entry is passed over.
      const LONG nOrdinal = GetModelSupportOrdinal(fx.Danmyun(), digging, static_cast<LONG>(digging[i].x), 0);
      if (nOrdinal < 0)
        continue;
      // Ends the test before the index below could run past the array.
      ASSERT_LT(nOrdinal, struts.GetSize());
      const double read = Model().GetValueStrutForceMax(nOrdinal);
      dLargest = std::max(dLargest, read);
      // With SI units a model force of 250 kN must arrive as 25 tonf; in the gravitational project
      // 25 stays 25.
      EXPECT_DOUBLE_EQ(struts[nOrdinal], nUnit ? read / 10.0 : read);
      ++nListed;
    }
    // Without this, a run that filled zeros everywhere would satisfy the comparisons in the loop.
    EXPECT_GT(dLargest, 0.0); // a strut installed above the final excavation carries load
    // The girder found at the deck has a force of its own that the loop does not count: three
    // listed supports and a girder need an array of four.
    EXPECT_EQ(nListed + (FindDeckStrutGirder(fx.Danmyun(), digging) ? 1 : 0), struts.GetSize());
    // The pass flag follows the ratio against the project's factor.
    ASSERT_TRUE(Model().m_bSafetyFactor);
    // Reaching the factor exactly is a pass: with a required 1.2, a ratio of 1.2 gives 1 and 1.19
    // gives 0.
    EXPECT_EQ(Input().m_nCheckEmbed, Model().m_dSafetyFactor >= fx.Root().m_dSafetyFactor[3] ? 1 : 0);
  }
}

// The input is given values that a successful run would overwrite, and the model a result flag and
// old listings. After the failure the input must be unchanged, while the model's flag and the
// listings must be gone.
TEST_F(ExcavationRunnerTest, FailedRunLeavesTheInputAsItWas)
{
  const fs::path engine = m_dir.Path() / "engine";
  fs::create_directories(engine);
  fs::create_symlink(KSAR_ANALYSIS_FIXTURE_ENGINE, engine / "sxr");
  // The second and third lines come back in the message checked below, as the exit code and as the
  // engine's own words.
  std::ofstream(engine / "mode") << "exit\n1\nsxr: the deck is refused";
  fx.Root().m_strDavorPath = engine.c_str();
  Input().m_arrSupportValue[0][0].Add(5.0);
  Input().m_nCheckEmbed = 1;
  const double dEmbed = Input().m_dEmbedLength;
  Model().m_bResult = 1;
  // Listings of an earlier run must not survive a failed one, or they could later be read as its
  // results.
  for (const char* ext : {".out", ".tot"})
    std::ofstream(CAnalysisRun::GetBasePath(Deck().c_str()).str() + ext) << "old\n";

  CExcavationAnalysisRunner runner = Runner();
  EXPECT_EQ(runner.RunOptimised(fx.SideIndex(), TRUE, 0, TRUE), ExcavationRunResult::RunEnded);
  // Optimisation is switched on here, yet the first failure ends it without trying another
  // embedment.
  EXPECT_EQ(runner.GetRunCount(), 1);
  ASSERT_EQ(Boxes().Texts().size(), 1u);
  // A position of 0 means the message starts with this text; more may follow it.
  EXPECT_EQ(Boxes().Texts()[0].Find("해석이 실패했습니다 (종료 코드 1).\nsxr: the deck is refused"), 0)
      << Boxes().Texts()[0].str();
  EXPECT_EQ(Input().m_arrSupportValue[0][0].GetSize(), 1);
  EXPECT_EQ(Input().m_arrSupportValue[0][0][0], 5.0);
  EXPECT_EQ(Input().m_nCheckEmbed, 1);
  EXPECT_EQ(Input().m_dEmbedLength, dEmbed);
  EXPECT_EQ(Model().m_bResult, 0);
  EXPECT_FALSE(fs::exists(CAnalysisRun::GetOutPath(Deck().c_str()).str()));
  EXPECT_FALSE(fs::exists(CAnalysisRun::GetTotPath(Deck().c_str()).str()));
}

// RunOnce hands its refusal back in the message argument, so the text is checked there and not in
// the recorded boxes.
TEST_F(ExcavationRunnerTest, RefusalsComeBeforeAnyFileIsWritten)
{
  struct Case
  {
    const char* name;
    const char* davorPath;
    bool bClearKs;
    bool bSaved;
    ExcavationRunResult result;
    CString message;
  };
  const Case cases[] = {
      {"no program", "/nowhere/davor", false, true, ExcavationRunResult::NoProgram,
       "DAVOR 경로가 이상합니다.\n단면도설정 해석옵션창에서 확인하세요\n(/nowhere/davor)"},
      {"no subgrade moduli", "", true, true, ExcavationRunResult::NoSoilKs,
       "지반정수가 입력되어 있지 않습니다."},
      {"project not saved", "", false, false, ExcavationRunResult::NotSaved,
       "해석 파일을 만들려면 먼저 프로젝트를 저장하십시오."},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    fx.Root().m_strDavorPath = c.davorPath;
    // A copy, put back at the end of the pass; otherwise the cases after the cleared one would run
    // without moduli too.
    CDoubleArray ks = Input().m_arrKs;
    if (c.bClearKs)
      Input().m_arrKs.RemoveAll();
    CExcavationAnalysisRunner runner = Runner(c.bSaved);
    CString message;
    EXPECT_EQ(runner.RunOnce(fx.SideIndex(), "", message), c.result);
    EXPECT_EQ(message, c.message);
    EXPECT_TRUE(fs::is_empty(Folder()));
    Input().m_arrKs = ks;
  }
}

// An embedment of 0 or less kept in the input (an older file, a value set before the page refused
// it) is what the list shows: the run names it instead of analysing another wall, and writes nothing.
TEST_F(ExcavationRunnerTest, AStoredEmbedmentOfZeroOrLessIsNamedAndNothingRuns)
{
  Input().m_dEmbedLength = -2000.0;
  CString message;
  EXPECT_EQ(Runner().RunOnce(fx.SideIndex(), "", message), ExcavationRunResult::DeckRefused);
  EXPECT_NE(message.Find("근입장(-2000 mm)"), -1) << message.str();
  EXPECT_TRUE(fs::is_empty(Folder()));
  EXPECT_FALSE(Model().m_bResult);
}

// With the engine switched off, RunOnce asks for a listing instead of running. The first real run
// supplies a listing that truly belongs to this deck.
TEST_F(ExcavationRunnerTest, PickedResultsAreReadForTheirAnalysisOnly)
{
  // A listing of this deck made by the shipped engine, kept aside.
  ASSERT_EQ(Runner().RunOptimised(fx.SideIndex(), FALSE, 0, TRUE), ExcavationRunResult::Read);
  const fs::path kept = m_dir.Path() / "kept.out";
  fs::copy_file(CAnalysisRun::GetOutPath(Deck().c_str()).str(), kept);
  // The dialog answer names the .out file alone, so its .tot companion is kept beside it under the
  // same base name.
  fs::copy_file(CAnalysisRun::GetTotPath(Deck().c_str()).str(), m_dir.Path() / "kept.tot");
  fx.Site().m_bUseDavor = FALSE;
  auto dialogs = std::make_unique<CScriptedFileDialogs>();
  CScriptedFileDialogs* pDialogs = dialogs.get();
  CScopedFileDialogService scope(std::move(dialogs));
  // Answers are used up in the order they were added: the first run is cancelled, the second gets
  // the kept listing.
  pDialogs->AddCancel();
  pDialogs->AddAnswer(kept.c_str());
  Input().m_arrSupportValue[0][0].RemoveAll();

  CString message;
  EXPECT_EQ(Runner().RunOnce(fx.SideIndex(), "", message), ExcavationRunResult::NothingPicked);
  EXPECT_EQ(Input().m_arrSupportValue[0][0].GetSize(), 0);
  // The setup run had left results in the model; a cancelled pick still ends with none.
  EXPECT_EQ(Model().m_bResult, 0);
  EXPECT_EQ(Runner().RunOnce(fx.SideIndex(), "", message), ExcavationRunResult::Read) << message.str();
  EXPECT_GT(Input().m_arrSupportValue[0][0].GetSize(), 0);
  ASSERT_EQ(pDialogs->Requests().size(), 2u);
  EXPECT_EQ(pDialogs->Requests()[0].strTitle, "Davor 결과파일 읽어오기");
}

TEST_F(ExcavationRunnerTest, LoadedListingIsReadOnlyWhenItIsOne)
{
  ASSERT_EQ(Runner().RunOptimised(fx.SideIndex(), FALSE, 0, TRUE), ExcavationRunResult::Read);
  const fs::path kept = m_dir.Path() / "kept.out";
  fs::copy_file(CAnalysisRun::GetOutPath(Deck().c_str()).str(), kept);
  fs::copy_file(CAnalysisRun::GetTotPath(Deck().c_str()).str(), m_dir.Path() / "kept.tot");
  const fs::path garbage = m_dir.Path() / "garbage.out";
  std::ofstream(garbage) << "no listing at all\n";
  auto dialogs = std::make_unique<CScriptedFileDialogs>();
  CScriptedFileDialogs* pDialogs = dialogs.get();
  CScopedFileDialogService scope(std::move(dialogs));
  pDialogs->AddCancel();
  pDialogs->AddAnswer(garbage.c_str());
  pDialogs->AddAnswer(kept.c_str());
  Input().m_arrSupportValue[0][0].RemoveAll();
  Input().m_arrSupportValue[0][0].Add(5.0);

  CString message;
  EXPECT_EQ(Runner().LoadOutput(fx.SideIndex(), message), ExcavationRunResult::NothingPicked);
  // Cancelling is the user's choice, so it returns no text to show.
  EXPECT_TRUE(message.IsEmpty());
  EXPECT_EQ(Runner().LoadOutput(fx.SideIndex(), message), ExcavationRunResult::NotRead);
  EXPECT_EQ(message.Find("해석 결과를 읽을 수 없습니다.\n"), 0) << message.str();
  EXPECT_EQ(Model().m_bResult, 0);
  ASSERT_EQ(Input().m_arrSupportValue[0][0].GetSize(), 1);
  EXPECT_EQ(Input().m_arrSupportValue[0][0][0], 5.0);
  EXPECT_EQ(Runner().LoadOutput(fx.SideIndex(), message), ExcavationRunResult::Read) << message.str();
  EXPECT_EQ(Model().m_bResult, 1);
  EXPECT_GT(Input().m_arrSupportValue[0][0].GetSize(), 1);
  EXPECT_EQ(pDialogs->Requests().size(), 3u);
}

// Writing a deck over one that has results would part the two, so the command returns Read and
// leaves the disk alone once the model holds results.
TEST_F(ExcavationRunnerTest, InputDeckIsWrittenOnlyWhileTheModelHasNoResults)
{
  CString deck, message;
  EXPECT_EQ(Runner().WriteInputDeck(fx.SideIndex(), deck, message), ExcavationRunResult::DeckWritten);
  EXPECT_EQ(deck, Deck().c_str());
  EXPECT_TRUE(fs::exists(Deck()));
  ASSERT_EQ(Runner().RunOptimised(fx.SideIndex(), FALSE, 0, TRUE), ExcavationRunResult::Read);
  // Removed so that a deck written by the next call would be noticed.
  fs::remove(Deck());
  EXPECT_EQ(Runner().WriteInputDeck(fx.SideIndex(), deck, message), ExcavationRunResult::Read);
  EXPECT_FALSE(fs::exists(Deck())) << "the deck of the results is not replaced";
  // The model still has its results here, so this also fixes the order of the checks: an unsaved
  // project is refused first.
  EXPECT_EQ(Runner(false).WriteInputDeck(fx.SideIndex(), deck, message), ExcavationRunResult::NotSaved);
  EXPECT_EQ(message, "해석 파일을 만들려면 먼저 프로젝트를 저장하십시오.");
}

// A command that cannot find one of the records of its analysis says which, the same for every
// command: the returned message of the single commands and the box of the run commands.
TEST_F(ExcavationRunnerTest, EveryRefusalNamesTheMissingLink)
{
  // Read while the links are intact, since the expected text needs the section's name.
  const CString strSection = fx.Site().GetAnalysisByElas(fx.SideIndex())->m_strSectionName;
  const CString strNoWall = "설계단면 " + strSection +
                            "의 흙막이벽1에 흙막이벽이 지정되어 있지 않습니다.\n해석단면 페이지에서 흙막이벽 "
                            "번호를 선택하십시오.";
  struct Case
  {
    const char* name;
    std::function<void()> breakLink;
    CString message;
  };
  // The boxes shown since the count n.
  const auto shownSince = [this](std::size_t n)
  {
    // The callers take their count from Calls() and it is applied to Texts(), which relies on each
    // box adding one entry to both.
    const std::vector<CString> texts = Boxes().Texts();
    return std::vector<CString>(texts.begin() + static_cast<std::ptrdiff_t>(n), texts.end());
  };
  // The damage is stored as functions so that it happens inside the loop, after the wall's key has
  // been saved for restoring.
  const Case cases[] = {
      {"the side's wall was unlinked", [&] { fx.Side().SetGUID(""); }, strNoWall},
      {"the side's wall is no wall of the site", [&] { fx.Side().SetGUID("{no such wall}"); }, strNoWall},
      {"no side is calculated", [&] { fx.Side().m_bAnalysis = 0; },
       "계산여부가 선택된 흙막이벽이 없어 해석할 단면이 없습니다.\n해석단면 페이지에서 흙막이벽의 계산여부를 "
       "선택하십시오."},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CString strKey = fx.Side().GetGUID();
    c.breakLink();
    CString message, deck;
    EXPECT_EQ(Runner().RunOnce(fx.SideIndex(), "", message), ExcavationRunResult::Missing);
    EXPECT_EQ(message, c.message);
    // Emptied between commands, so a text left by the one before cannot pass for this one's.
    message.Empty();
    EXPECT_EQ(Runner().WriteInputDeck(fx.SideIndex(), deck, message), ExcavationRunResult::Missing);
    EXPECT_EQ(message, c.message);
    message.Empty();
    EXPECT_EQ(Runner().LoadOutput(fx.SideIndex(), message), ExcavationRunResult::Missing);
    EXPECT_EQ(message, c.message);
    std::size_t n = Boxes().Calls().size();
    EXPECT_EQ(Runner().RunOptimised(fx.SideIndex(), FALSE, 0, TRUE), ExcavationRunResult::Missing);
    EXPECT_EQ(shownSince(n), std::vector<CString>{c.message}) << "the row's run button";
    n = Boxes().Calls().size();
    // Exactly one box is expected from the whole run, not one for each step that meets the broken
    // link.
    Runner().RunAll(FALSE, 0);
    EXPECT_EQ(shownSince(n), std::vector<CString>{c.message}) << "the run of every analysis";
    EXPECT_TRUE(fs::is_empty(Folder()));
    fx.Side().SetGUID(strKey);
    fx.Side().m_bAnalysis = 1;
  }
  // Without a design section at all, the run of every analysis tells where to make one.
  while (fx.Site().GetDesignSecSize() > 0)
    fx.Site().RemoveDesignSec(fx.Site().GetDesingSec(0)->GetKey());
  const std::size_t n = Boxes().Calls().size();
  Runner().RunAll(FALSE, 0);
  EXPECT_EQ(shownSince(n),
            std::vector<CString>{"해석할 설계단면이 없습니다.\n해석단면 페이지에서 단면을 추가하십시오."});
}

// A reopened project holds no results in memory: the checks read them from the listing the last
// run left beside the deck, without a new run and without touching the input; a listing that is
// gone or damaged leaves the model without results.
TEST_F(ExcavationRunnerTest, AReopenedProjectShowsTheResultsItsLastRunLeft)
{
  ASSERT_EQ(Runner().RunOptimised(fx.SideIndex(), FALSE, 0, TRUE), ExcavationRunResult::Read);
  const double dRead = Model().GetValueStrutForceMax(0);
  // A copy and not a reference, so that a change to the input during the checks would show.
  const CDoubleArray forces = Input().m_arrSupportValue[0][0];
  const std::set<std::string> files = FilesIn(Folder());
  struct Case
  {
    const char* name;
    std::function<void()> damage;
    BOOL bShown;
  };
  const fs::path listing = CAnalysisRun::GetOutPath(Deck().c_str()).str();
  const fs::path kept = m_dir.Path() / "kept.out";
  fs::copy_file(listing, kept);
  const Case cases[] = {
      {"the listing is there", [] {}, TRUE},
      {"the listing is damaged", [&] { std::ofstream(listing) << "no listing at all\n"; }, FALSE},
      {"the listing is gone", [&] { fs::remove(listing); }, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    c.damage();
    // Comes after the damage and before the checks, so any results found afterwards can have come
    // from the listing alone.
    ForgetAnalysisResults(Model());
    ASSERT_EQ(Model().m_bResult, 0) << "as a loaded project holds it";
    EXPECT_EQ(Runner().RunChecks(fx.SideIndex()), c.bShown);
    EXPECT_EQ(Model().m_bResult, c.bShown ? 1 : 0);
    if (c.bShown)
    {
      EXPECT_DOUBLE_EQ(Model().GetValueStrutForceMax(0), dRead);
    }
    ASSERT_EQ(Input().m_arrSupportValue[0][0].GetSize(), forces.GetSize());
    for (INT_PTR i = 0; i < forces.GetSize(); ++i)
      EXPECT_DOUBLE_EQ(Input().m_arrSupportValue[0][0][i], forces[i]) << "the input is not touched";
    // Gives the next case an intact listing, whether this one damaged or deleted it. It also
    // brings back the last deleted file before the final comparison of names.
    fs::copy_file(kept, listing, fs::copy_options::overwrite_existing);
  }
  EXPECT_EQ(FilesIn(Folder()), files) << "nothing was run again";
}

// A project opened from a read-only folder (the installed samples): a run writes nothing, shows
// one message that names the file it could not write and why, and leaves the files as they were.
TEST_F(ExcavationRunnerTest, AReadOnlyProjectFolderIsNamedInsteadOfWritten)
{
  const std::string log = CAnalysisRun::GetLogPath(Deck().c_str()).str();
  const std::string why = "(이 폴더에 파일을 쓸 권한이 없습니다)";
  const std::string advice = "프로젝트를 쓸 수 있는 폴더에 다른 이름으로 저장한 뒤 다시 해석하십시오.";
  struct Case
  {
    const char* name;
    bool bDeck;         // the deck of an earlier run is there
    bool bDeckReadOnly; // and cannot be written
    bool bFolderReadOnly;
    std::string unwritable; // the file the message names
  };
  const Case cases[] = {
      {"a read-only folder", false, false, true, Deck().string()},
      {"a read-only deck in a folder that takes files", true, true, false, Deck().string()},
      {"a deck that can be written in a read-only folder: its results cannot", true, false, true, log},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The case before may have left the folder read-only, and its contents cannot be removed until
    // the owner may write again.
    fs::permissions(Folder(), fs::perms::owner_all);
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    if (c.bDeck)
    {
      std::ofstream(Deck()) << "old deck\n";
      fs::permissions(Deck(), c.bDeckReadOnly
                                  ? fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read
                                  : fs::perms::all);
    }
    // Set last, because the old deck could not be created in a folder that is already read-only.
    if (c.bFolderReadOnly)
      fs::permissions(Folder(), kReadOnlyFolder);
    const std::set<std::string> before = FilesIn(Folder());
    const std::size_t nBoxes = Boxes().Texts().size();
    // Starts at a value the check below rejects, so the test cannot pass without the run's own
    // answer.
    ExcavationRunResult result = ExcavationRunResult::Read;
    {
      // Lives for this block alone, so it covers the run but not the checks and the clean-up that
      // follow.
      const CPlainUserFiles plain;
      CExcavationAnalysisRunner runner = Runner();
      result = runner.RunOptimised(fx.SideIndex(), FALSE, 0, TRUE);
    }
    EXPECT_EQ(result, ExcavationRunResult::DeckRefused);
    ASSERT_EQ(Boxes().Texts().size(), nBoxes + 1);
    EXPECT_EQ(Boxes().Texts().back().str(),
              "해석 파일을 쓸 수 없습니다: " + c.unwritable + "\n" + why + "\n" + advice);
    EXPECT_EQ(FilesIn(Folder()), before);
    if (c.bDeck)
    {
      // Matters most in the third case: the deck itself could be written, but the log could not,
      // so the refusal has to come before the old deck is replaced.
      EXPECT_EQ(ReadAll(Deck().string()), "old deck\n");
    }
    EXPECT_EQ(Model().m_bResult, 0);
  }
  // Gives the owner write access back, so the temporary folder can be deleted when the test ends.
  fs::permissions(Folder(), fs::perms::owner_all);
}

} // namespace
