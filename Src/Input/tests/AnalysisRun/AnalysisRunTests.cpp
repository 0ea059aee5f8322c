// One run of an analysis program through the run service, with the stand-in engine: outcomes and
// their messages, stale results removed before the run, Cancel ending the run's whole process
// group, the child's start (folder, descriptors, arguments) and the solver configuration.
#include "AnalysisRun/AnalysisRun.h"

#include "TempDir.h"

#include "WaitService.h"

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>

#include <sys/stat.h>

using namespace ksar::test;
namespace fs = std::filesystem;

namespace
{

std::string Text(int n)
{
  // Sixteen bytes hold the longest 32-bit int, 11 characters. to_chars writes no terminator, so
  // the string is built from the start and the returned end.
  char buffer[16];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
}

// A file that does not exist reads as empty, so a log can be polled before the engine has created
// it.
std::string Slurp(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A process is gone once it is reaped or only a zombie is left of it (whose parent may be an init
// that never reaps).
bool ProcessGone(pid_t pid)
{
  std::ifstream stat("/proc/" + Text(pid) + "/stat");
  if (!stat)
    return true;
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The state letter stands two places after the closing bracket of the command name. The last
  // bracket is searched for because the name may contain brackets itself: in "123 (sxr) Z" it is
  // at index 8 and the state at 10.
  const std::size_t close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

// Looks at the process before the clock, so even a zero limit gives it one check. The steady clock
// keeps the limit independent of changes to the system time.
bool GoneWithin(pid_t pid, std::chrono::milliseconds limit)
{
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!ProcessGone(pid))
  {
    if (std::chrono::steady_clock::now() > end)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Cancels the wait once a file holds a word (or after the scripted polls), so an engine that is slow
// to start under load has written what the test reads before the run is cancelled.
class CCancelOnceLogged : public CScriptedWaitService
{
public:
  CCancelOnceLogged(fs::path file, std::string word, int nMaxPolls)
      : CScriptedWaitService(nMaxPolls), m_file(std::move(file)), m_word(std::move(word))
  {
  }

protected:
  BOOL OnWait(const std::function<bool()>& isDone) override
  {
    // The base class stops waiting when the run ends or the word appears. If the word came first,
    // isDone is still false and FALSE is returned, which the run takes as Cancel; a run that ended
    // by itself gives TRUE.
    const BOOL bEnded = CScriptedWaitService::OnWait([&] { return isDone() || Logged(); });
    return bEnded && isDone() ? TRUE : FALSE; // logged first: cancel
  }

private:
  bool Logged() const { return Slurp(m_file).find(m_word) != std::string::npos; }

  fs::path m_file;
  std::string m_word;
};

// A deck in a folder whose name has a blank and Korean letters, and engine folders holding the
// stand-in engine as "sxr" with its mode file.
class AnalysisRunTest : public ::testing::Test
{
protected:
  AnalysisRunTest()
  {
    fs::create_directories(DeckFolder());
    std::ofstream(Deck()) << "TITLE deck\nEND";
  }
  fs::path DeckFolder() const { return m_dir.Path() / "프로젝트 폴더"; }
  fs::path Deck() const { return DeckFolder() / "현장 1_단면1-1.dat"; }
  fs::path Result(const char* ext) const { return DeckFolder() / (std::string("현장 1_단면1-1") + ext); }

  // Each call within a test needs a new name: create_symlink throws if the link already exists,
  // which is why the loops number their engines.
  CAnalysisProgram Engine(const std::string& name, const std::string& mode)
  {
    const fs::path folder = m_dir.Path() / ("engine-" + name);
    fs::create_directories(folder);
    fs::create_symlink(KSAR_ANALYSIS_FIXTURE_ENGINE, folder / "sxr");
    std::ofstream(folder / "mode") << mode;
    CAnalysisProgram program;
    program.strProgram = (folder / "sxr").c_str();
    program.strFolder = folder.c_str();
    return program;
  }
  void PutStaleResults() const
  {
    for (const char* ext : {".out", ".tot", ".log"})
      std::ofstream(Result(ext)) << "stale result\n";
  }

  TempDir m_dir;
};

TEST_F(AnalysisRunTest, OutcomesAndMessages)
{
  const fs::path listing = m_dir.Path() / "listing.out";
  const fs::path summary = m_dir.Path() / "summary.tot";
  std::ofstream(listing) << "listing\n";
  std::ofstream(summary) << "summary\n";
  struct Case
  {
    const char* name;
    std::string mode; // the engine's mode file; empty: no program
    BOOL bDavor;
    AnalysisRunOutcome outcome;
    std::string message; // the whole message expected
  };
  // The missing-file messages list full paths, .out before .tot, and name just the files that are
  // absent.
  const std::string out = Result(".out").string(), tot = Result(".tot").string();
  const Case cases[] = {
      {"both result files written", "copy\n" + listing.string() + "\n" + summary.string(), TRUE,
       AnalysisRunOutcome::Done, ""},
      {"exit 1 shows the engine's reason from the log",
       "exit\n1\nsxr: deck: line 9: DIVISION must be positive", TRUE, AnalysisRunOutcome::Failed,
       "해석이 실패했습니다 (종료 코드 1).\nsxr: deck: line 9: DIVISION must be positive"},
      {"exit 4: a known fault in the user's terms, the engine's words below",
       "exit\n4\nsxr: stage 2: the wall is not held", FALSE, AnalysisRunOutcome::Failed,
       "2단계에서 벽체가 지지되지 않습니다: 벽체 주변 지반이 한계 상태라 하중을 받지 못합니다.\n지보재를 "
       "추가하거나 근입장을 늘리십시오.\n\n해석 프로그램의 메시지:\nsxr: stage 2: the wall is not held"},
      {"killed by a signal", "killself", TRUE, AnalysisRunOutcome::Killed,
       "해석 프로그램이 비정상 종료되었습니다 (신호 9)."},
      {"exit 0 without results: stale files are not taken for them", "nothing", TRUE,
       AnalysisRunOutcome::NoOutput, "해석 결과 파일이 없습니다.\n" + out + "\n" + tot},
      {"DAVOR listing without its summary", "out-only", TRUE, AnalysisRunOutcome::NoOutput,
       "해석 결과 파일이 없습니다.\n" + tot},
      {"EXCAV needs the listing only", "out-only", FALSE, AnalysisRunOutcome::Done, ""},
      {"no program: nothing started", "", TRUE, AnalysisRunOutcome::NoProgram,
       CAnalysisProgramLocator::GetPathMessage(0, "/nowhere").str()},
  };
  // Advances only for cases that have an engine, because the conditional below does not evaluate
  // the other branch.
  int n = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Repeated for each case, so results left by the case before cannot pass for this one's.
    PutStaleResults();
    CAnalysisProgram program = c.mode.empty() ? CAnalysisProgram() : Engine(Text(n++), c.mode);
    // The folder is still set without a program, because the expected message names it.
    if (c.mode.empty())
      program.strFolder = "/nowhere";
    CAnalysisRun run;
    EXPECT_EQ(run.Run(program, Deck().c_str(), c.bDavor, "해석 1/1"), c.outcome);
    EXPECT_EQ(run.GetMessage().str(), c.message);
    if (c.outcome == AnalysisRunOutcome::Done)
      continue;
    for (const char* ext : {".out", ".tot"})
    {
      // A missing file is fine, a stale one is not. This covers the case without a program too, so
      // old results must go even when nothing is started.
      if (fs::exists(Result(ext)))
      {
        EXPECT_NE(Slurp(Result(ext)), "stale result\n") << ext;
      }
    }
  }
}

TEST_F(AnalysisRunTest, ProgramThatCannotStartIsNamed)
{
  const fs::path notProgram = m_dir.Path() / "sxr";
  std::ofstream(notProgram) << "text";
  // Without an execute bit the start is refused even for the superuser, so the case holds under
  // any account.
  fs::permissions(notProgram, fs::perms::owner_read | fs::perms::owner_write);
  CAnalysisProgram program;
  program.strProgram = notProgram.c_str();
  program.strFolder = m_dir.Path().c_str();
  CAnalysisRun run;
  EXPECT_EQ(run.Run(program, Deck().c_str(), TRUE, ""), AnalysisRunOutcome::StartFailed);
  // Only the beginning of the message is fixed; what follows the path is left open.
  EXPECT_EQ(
      run.GetMessage().Find(CString("해석 프로그램을 시작할 수 없습니다.\n") + notProgram.c_str() + "\n"), 0)
      << run.GetMessage().str();
}

TEST_F(AnalysisRunTest, CancelEndsTheWholeGroupOfTheRun)
{
  struct Case
  {
    const char* name;
    const char* mode;
  };
  const Case cases[] = {
      {"engine that sleeps", "sleep"},
      {"engine that ignores SIGTERM: SIGKILL after the grace", "ignore-term"},
      {"engine with a grandchild that ignores SIGTERM", "grandchild"},
  };
  int n = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const bool bGrandchild = std::string(c.mode) == "grandchild";
    // The grandchild case must not be cancelled before the engine has logged the process id, so it
    // waits for the word, with 2000 polls as the bound. The other cases cancel after 20 polls.
    std::unique_ptr<CScriptedWaitService> scripted =
        bGrandchild ? std::make_unique<CCancelOnceLogged>(Result(".log"), "grandchild ", 2000)
                    : std::make_unique<CScriptedWaitService>(20);
    // Taken before the move below empties the unique_ptr; the service itself lives on in the scope
    // until the end of the iteration.
    CScriptedWaitService* pWait = scripted.get();
    CScopedWaitService scope(std::move(scripted));
    CAnalysisRun run;
    EXPECT_EQ(run.Run(Engine("cancel" + Text(n++), c.mode), Deck().c_str(), TRUE, "해석 1/1 : A (1회)"),
              AnalysisRunOutcome::Cancelled);
    EXPECT_EQ(run.GetMessage(), CAnalysisRun::kCancelledMessage);
    ASSERT_FALSE(pWait->Texts().empty());
    EXPECT_EQ(pWait->Texts().back(), "해석 1/1 : A (1회)");
    // Every wait that was begun must also be ended, on the cancelled path as well.
    EXPECT_EQ(pWait->EndCount(), pWait->BeginCount());
    std::istringstream log(Slurp(Result(".log")));
    std::string word;
    pid_t grandchild = 0;
    while (log >> word)
      if (word == "grandchild")
        log >> grandchild;
    if (bGrandchild)
    {
      // Needed before the next check: there is no /proc/0, so an id of 0 would count as a process
      // that is gone.
      ASSERT_GT(grandchild, 0);
      // The grandchild is not this process's child and cannot be waited for here, so /proc is
      // polled to give the signals and the reaping some time.
      EXPECT_TRUE(GoneWithin(grandchild, std::chrono::seconds(5)));
    }
  }
}

TEST_F(AnalysisRunTest, ChildStartsInTheDeckFolderWithTheDeckAsItsOneArgument)
{
  CAnalysisRun run;
  ASSERT_EQ(run.Run(Engine("report", "report"), Deck().c_str(), TRUE, ""), AnalysisRunOutcome::Done)
      << run.GetMessage().str();
  std::istringstream log(Slurp(Result(".log")));
  std::vector<std::string> fds, args;
  std::string cwd;
  for (std::string line; std::getline(log, line);)
  {
    if (line.rfind("fd ", 0) == 0)
      fds.push_back(line.substr(3));
    else if (line.rfind("arg ", 0) == 0)
      args.push_back(line.substr(4));
    else if (line.rfind("cwd ", 0) == 0)
      cwd = line.substr(4);
  }
  // A descriptor leaked from the parent would appear as a further number.
  EXPECT_EQ(fds, (std::vector<std::string>{"0", "1", "2"}));
  // The path contains blanks, so a single entry shows that it was passed whole and not split.
  EXPECT_EQ(args, std::vector<std::string>{Deck().string()});
  // The child reports its folder with symbolic links resolved, so the expected path is resolved as
  // well.
  EXPECT_EQ(fs::path(cwd), fs::canonical(DeckFolder()));
}

TEST_F(AnalysisRunTest, ConfigurationOfAUserFolderNamesTheDeckAndTheBundledOneIsNeverWritten)
{
  const std::string cfg = "1\n2\n3\n";
  CAnalysisProgram user = Engine("user", "out-only");
  std::ofstream(fs::path(user.strFolder.str()) / "davor.cfg") << cfg;
  CAnalysisRun run;
  // The outcome is not looked at: this mode writes no summary, but the configuration is written
  // before the engine starts.
  run.Run(user, Deck().c_str(), TRUE, "");
  EXPECT_EQ(Slurp(fs::path(user.strFolder.str()) / "davor.cfg"),
            "1\n2\n3\n\n\n\n\n\n" + Deck().string() + "\n");
  EXPECT_EQ(run.GetNotes().GetSize(), 0);

  CAnalysisProgram bundled = Engine("bundled", "out-only");
  // The flag is what separates this run from the one above; the same three lines must come back
  // unchanged.
  bundled.bBundled = TRUE;
  std::ofstream(fs::path(bundled.strFolder.str()) / "davor.cfg") << cfg;
  run.Run(bundled, Deck().c_str(), TRUE, "");
  EXPECT_EQ(Slurp(fs::path(bundled.strFolder.str()) / "davor.cfg"), cfg);
}

// The run's log lies beside the deck and its results: it is made with their mode, the umask applied
// (0666 less 022 is 0644, less 077 is 0600, less 002 is 0664), never one of its own.
TEST_F(AnalysisRunTest, TheLogTakesTheModeOfTheFilesBesideIt)
{
  struct Case
  {
    mode_t nUmask;
    unsigned nMode;
  };
  const Case cases[] = {{022, 0644}, {077, 0600}, {002, 0664}};
  int n = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.nMode);
    // The umask belongs to the whole process, so it is restored right after the run, before an
    // ASSERT can leave the function.
    const mode_t nBefore = ::umask(c.nUmask);
    // A file's mode is set when it is created, and truncating keeps the old one. The deck has to
    // be removed to take on this case's umask.
    fs::remove(Deck());
    std::ofstream(Deck()) << "TITLE deck\nEND";
    CAnalysisRun run;
    const AnalysisRunOutcome outcome =
        run.Run(Engine("mode" + Text(n++), "nothing"), Deck().c_str(), FALSE, "");
    ::umask(nBefore);
    EXPECT_EQ(outcome, AnalysisRunOutcome::NoOutput);
    struct stat log
    {
    };
    struct stat deck
    {
    };
    // The engine writes no results in this mode, but the run's log must still be there.
    ASSERT_EQ(::stat(Result(".log").c_str(), &log), 0);
    ASSERT_EQ(::stat(Deck().c_str(), &deck), 0);
    // The mask drops the file type bits. The log's path is the same in all cases, so 0600 after
    // 0644 also requires that the old log's mode is not kept.
    EXPECT_EQ(log.st_mode & 0777, c.nMode);
    EXPECT_EQ(log.st_mode & 0777, deck.st_mode & 0777) << "the deck's mode";
  }
}

} // namespace
