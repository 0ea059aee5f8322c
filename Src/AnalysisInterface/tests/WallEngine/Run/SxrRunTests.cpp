// The run protocol of sxr: where the deck path comes from, where the results go, what a failed or
// stopped run leaves behind, and the program's exit status and one-line message when it is
// started as the analysis pages start it.
#include "Run/SxrRun.h"

#include "String.h"

#include "Deck/DeckCheck.h"
#include "Deck/DeckReader.h"
#include "Deck/ExcavDeckReader.h"
#include "Fixtures/ExcavFixtures.h"
#include "Fixtures/ModelDecks.h"
#include "WallEngineErrors.h"
#include "Fixtures/SxrProgram.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <filesystem>
#include <thread>

namespace ksar::test
{
namespace
{

namespace fs = std::filesystem;

// A small valid deck written by the deck writer.
std::string SmallDeck()
{
  // Builds three stages in working order: dig to 2.0, set the strut, dig to 5.0. Callers get the
  // deck as text and write their own copy, so nothing depends on the temporary folder used here.
  CTDM_Manager m;
  m.AddSoil("sand", 1.8, 0.9, 0.0, 30.0, 3000.0);
  m.AddProfile(0, 10.0, 0, 0);
  m.AddVWall(10.0, 0.02, 4.0e-4, 2.0e7, 1.0, 1.0, 1.0, 0.0);
  // The 8.0 and 2.5 are printed side by side in the deck as " 8.000 2.500 ", the text
  // ExitStatusAndOneLineMessage looks for to make its zero spacing. Change them here and that
  // search must change too.
  m.AddStrut(1.0, 0.01, 8.0, 2.5, 10.0, 0.0, 0.0, 0.0, 0, 0, 0);
  SetExcavation(AddStage(m, "excavation"), 2.0);
  SetSupportCard(AddStage(m, "strut"), false, 0, 1);
  SetExcavation(AddStage(m, "final"), 5.0);
  TempDir dir;
  return WriteModelDeck(m, dir.File("small.dat"));
}

// The names in a folder, sorted.
std::vector<std::string> Names(const fs::path& folder)
{
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // A directory iterator gives entries in no fixed order, so without the sort the comparisons with
  // literal lists would depend on the file system. Folders are listed as well as files.
  std::sort(names.begin(), names.end());
  return names;
}

// Builds an in-process run request. The program folder comes before the working folder; both are
// plain strings, so a swap would compile. No stop source is set, and a test that needs one assigns
// m_stopSignal afterwards.
CSxrRequest Request(const std::vector<std::string>& args, const std::string& program,
                    const std::string& working)
{
  CSxrRequest r;
  r.m_arrArgument = args;
  r.m_strProgramFolder = program;
  r.m_strWorkingFolder = working;
  return r;
}

// The nine lines of a configuration whose ninth line is deckLine (with the given line end).
std::string Config(const std::string& deckLine, const char* end = "\r\n")
{
  std::string text;
  for (int i = 1; i <= 8; ++i)
  {
    CString line;
    line.Format("line %d%s", i, end);
    text += line.str();
  }
  return text + deckLine + end;
}

TEST(SxrRun, ResultPathReplacesTheLastExtension)
{
  struct Case
  {
    const char* deck;
    const char* listing;
  };
  // Only a dot inside the last path component, and not at its start, begins an extension. The dot
  // of the folder b.c is therefore left alone, and ".dat" counts as a whole name that gets ".out"
  // added rather than replaced.
  const Case cases[] = {{"/a/b/deck.dat", "/a/b/deck.out"},
                        {"/a/b/deck.x.dat", "/a/b/deck.x.out"},
                        {"/a/b.c/deck", "/a/b.c/deck.out"},
                        {"/a/b/.dat", "/a/b/.dat.out"},
                        {"deck", "deck.out"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.deck);
    EXPECT_EQ(GetSxrResultPath(c.deck, "out"), c.listing);
  }
}

TEST(SxrRun, WhereTheDeckPathComesFrom)
{
  struct Case
  {
    const char* name;
    bool argument;         // the path as the argument
    const char* besideCfg; // the configuration beside the program (nullptr: none)
    const char* workCfg;   // the configuration in the working folder
    SxrExit exit;
  };
  // "@" stands for the deck's full path, "rel" for its path relative to the working folder.
  const Case cases[] = {
      {"the argument", true, nullptr, nullptr, SxrExit::Done},
      {"line 9 beside the program, CR LF trimmed", false, "@", nullptr, SxrExit::Done},
      {"beside the program before the working folder", false, "@", "missing.dat", SxrExit::Done},
      {"the working folder when none is beside the program", false, nullptr, "@", SxrExit::Done},
      {"a relative path from the working folder", false, "rel", nullptr, SxrExit::Done},
      {"no configuration anywhere", false, nullptr, nullptr, SxrExit::Usage},
      {"an empty ninth line", false, "", nullptr, SxrExit::Usage},
      {"a configuration of eight lines", false, "short", nullptr, SxrExit::Usage},
      {"a ninth line naming no file", false, "missing.dat", nullptr, SxrExit::File},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Separate program and working folders let a case tell which configuration was used. The deck
    // sits in its own subfolder, so the listing of that folder is not mixed up with davor.cfg.
    TempDir program, work;
    const fs::path decks = work.Path() / "decks";
    const std::string deck = (decks / "wall.dat").string();
    WriteAll(deck, SmallDeck());
    auto line = [&](const char* lineKind) -> std::string
    {
      const std::string s = lineKind;
      // Other texts pass through unchanged: "missing.dat" names a file that is not there and ""
      // leaves the ninth line empty. "short" does not get this far, since writeConfig handles it
      // first.
      return s == "@" ? deck : s == "rel" ? std::string("decks/wall.dat") : s;
    };
    auto writeConfig = [&](const fs::path& folder, const char* lineKind)
    {
      // A null pointer means no configuration at all, while an empty string still writes one with
      // an empty ninth line. The two cases must stay distinct, though both end in Usage.
      if (!lineKind)
        return;
      if (std::string(lineKind) == "short")
        WriteAll(folder / "davor.cfg", "1\n2\n3\n4\n5\n6\n7\n8\n");
      else
        WriteAll(folder / "davor.cfg", Config(line(lineKind)));
    };
    // When both configurations exist, the one in the working folder names a missing deck. The
    // expected Done can then only come from the one beside the program.
    writeConfig(program.Path(), c.besideCfg);
    writeConfig(work.Path(), c.workCfg);
    const CSxrOutcome outcome =
        RunSxr(Request(c.argument ? std::vector<std::string>{deck} : std::vector<std::string>{},
                       program.Path().string(), work.Path().string()));
    EXPECT_EQ(outcome.m_nExit, c.exit) << outcome.m_strError;
    if (c.exit == SxrExit::Done)
    {
      EXPECT_TRUE(outcome.m_strError.empty());
      // The results belong beside the deck, not in the working folder, and the exact list also
      // catches leftover temporary files.
      EXPECT_EQ(Names(decks), (std::vector<std::string>{"wall.dat", "wall.out", "wall.tot"}));
    }
    else
    {
      EXPECT_FALSE(outcome.m_strError.empty());
      // The outcome's message carries no line end of its own; the single newline on standard error
      // is checked separately in ExitStatusAndOneLineMessage.
      EXPECT_EQ(outcome.m_strError.find('\n'), std::string::npos);
    }
  }
}

TEST(SxrRun, FailedRunsLeaveNoResults)
{
  struct Case
  {
    const char* name;
    const char* deckName;
    std::string content;
    SxrExit exit;
    std::vector<std::string> left; // what the folder holds afterwards
  };
  const std::string bad = "PROJECT x\r\nUNIT m\r\nEND";
  const Case cases[] = {
      {"a refused deck clears the earlier results", "wall.dat", bad, SxrExit::Deck, {"wall.dat"}},
      {"an unstable model clears them too",
       "wall.dat",
       "UNIT m\r\nSOIL 1 s\r\n1.8 0.9 0 30 0 0 30 0\r\nPROFILE 1 10 1 1\r\nVWALL 1 10 0.01 0.0004 2e7 1 1 1 "
       "0\r\n"
       "DIVISION 0.1\r\nSTEP 1 floating\r\nEND",
       SxrExit::Analysis,
       {"wall.dat"}},
      {"a missing deck", nullptr, "", SxrExit::File, {}},
      {"a deck named like its listing is left alone",
       "wall.out",
       bad,
       SxrExit::Usage,
       {"wall.out", "wall.tot"}},
      {"a deck named like its totals is left alone",
       "wall.TOT",
       bad,
       SxrExit::Usage,
       {"wall.TOT", "wall.out", "wall.tot"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // Without a deck name the path still points to wall.dat, but the file is never written. The
    // expected empty folder shows that earlier results are cleared even when the deck is missing.
    const std::string deck = dir.File(c.deckName ? c.deckName : "wall.dat");
    // Results of an earlier run of the same deck.
    WriteAll(dir.File("wall.out"), "old listing");
    WriteAll(dir.File("wall.tot"), "old totals");
    // The deck is written after the old results because in one case it is itself wall.out: it must
    // overwrite "old listing", or the later content check would compare the wrong text. The
    // wall.TOT case needs a case-sensitive file system, where wall.TOT and wall.tot are two files.
    if (c.deckName)
      WriteAll(deck, c.content);
    const CSxrOutcome outcome = RunSxr(Request({deck}, "", dir.Path().string()));
    EXPECT_EQ(outcome.m_nExit, c.exit) << outcome.m_strError;
    std::vector<std::string> left = c.left;
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Names(dir.Path()), left);
    if (c.exit == SxrExit::Usage)
    {
      // A refusal for a clashing name must come before any clearing of results, since clearing
      // would delete the user's deck.
      EXPECT_EQ(ReadAll(deck), c.content);
    }
  }
}

TEST(SxrRun, AListingThatCannotBeWrittenLeavesNoTotals)
{
  TempDir dir;
  WriteAll(dir.File("wall.dat"), SmallDeck());
  // A folder with the listing's name makes the listing impossible to write, whatever rights the
  // test runs with.
  fs::create_directory(dir.Path() / "wall.out");
  const CSxrOutcome outcome = RunSxr(Request({dir.File("wall.dat")}, "", dir.Path().string()));
  EXPECT_EQ(outcome.m_nExit, SxrExit::File) << outcome.m_strError;
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"wall.dat", "wall.out"}));
  // The name list alone cannot tell a folder from a file. This shows that the clean-up did not
  // remove the empty folder or put a file in its place.
  EXPECT_TRUE(fs::is_directory(dir.Path() / "wall.out"));
}

TEST(SxrRun, AStopTakesEffectWithinAnIteration)
{
  // One stage of a wall that never settles, with a count of 10000: the stop asked for after the
  // stage has started ends it at the next iteration, not at the end of the stage.
  CTDM_Manager m;
  m.AddSoil("sand", 1.8, 0.9, 0.0, 30.0, 3000.0);
  m.AddProfile(0, 6.0, 0, 0);
  m.AddVWall(6.0, 0.02, 4.0e-4, 2.0e7, 1.0, 1.0, 1.0, 0.0);
  CStepData_DAVOR* s = AddStage(m, "too short");
  SetExcavation(s, 4.5);
  s->m_nIteration = 10000;
  TempDir dir;
  const std::string bytes = WriteModelDeck(m, dir.File("wall.dat"));
  // Reads, checks and runs the deck directly instead of through RunSxr, so that the test can count
  // how often the analysis asks whether to stop.
  CWallDeck deck = ReadWallDeck(bytes);
  CheckWallDeck(deck);
  const CWallAnalysis analysis(deck);
  int asked = 0;
  // The first three questions get false and the fourth gets true. A final count of 4 shows that
  // the analysis asks repeatedly within its single stage and does not ask again once told to stop.
  EXPECT_THROW(analysis.Run([&asked] { return ++asked > 3; }), CWallCancelledException);
  EXPECT_EQ(asked, 4);
}

TEST(SxrRun, AStopRequestEndsTheRunWithoutResults)
{
  struct Case
  {
    const char* name;
    int signal;
    SxrExit exit;
  };
  const Case cases[] = {{"SIGTERM", SIGTERM, SxrExit::Terminated}, {"SIGINT", SIGINT, SxrExit::Interrupted}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteAll(dir.File("wall.dat"), SmallDeck());
    CSxrRequest r = Request({dir.File("wall.dat")}, "", dir.Path().string());
    // No real signal is raised: the callback reports the signal number from its first call, and
    // that number decides between Terminated and Interrupted.
    r.m_stopSignal = [&c] { return c.signal; };
    const CSxrOutcome outcome = RunSxr(r);
    EXPECT_EQ(outcome.m_nExit, c.exit);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"wall.dat"});
  }
}

TEST(SxrProgram, ExitStatusAndOneLineMessage)
{
  struct Case
  {
    const char* name;
    std::string deck;
    int exit;
    const char* says;
  };
  // An empty deck text means that the loop damages a copy of SmallDeck, and the expected message
  // text selects which damage is done.
  const Case cases[] = {
      {"a good deck", SmallDeck(), 0, nullptr},
      {"a deck with a zero spacing", "", 2, "line "},
      {"a truncated deck", "", 2, "END"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::string deck = c.deck;
    if (deck.empty())
    {
      deck = SmallDeck();
      // Dropping the last three characters spoils the closing END. The other branch swaps 13
      // characters for 13, so the rest of the line keeps its place; if the text were not found,
      // replace would throw std::out_of_range instead of testing an undamaged deck.
      if (std::string(c.says) == "END")
        deck.resize(deck.size() - 3);
      else
        deck.replace(deck.find(" 8.000 2.500 "), 13, " 8.000 0.000 ");
    }
    WriteAll(dir.File("wall.dat"), deck);
    // Given a path, RunSxr starts the real program as a child process; the overload taking a
    // CSxrRequest runs inside the test.
    const ProgramOutcome run = RunSxr(dir.File("wall.dat"));
    ASSERT_TRUE(run.m_bExited) << run.m_nSignal;
    const std::string& err = run.m_strStderr;
    EXPECT_EQ(run.m_nExitCode, c.exit) << err;
    if (c.exit == 0)
    {
      EXPECT_TRUE(err.empty()) << err;
      EXPECT_TRUE(fs::exists(dir.File("wall.out")));
      EXPECT_TRUE(fs::exists(dir.File("wall.tot")));
    }
    else
    {
      // One line naming the deck and what is wrong with it.
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test.
      EXPECT_EQ(err.rfind("sxr: ", 0), 0u) << err;
      EXPECT_NE(err.find(dir.File("wall.dat")), std::string::npos) << err;
      EXPECT_NE(err.find(c.says), std::string::npos) << err;
      EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"wall.dat"});
    }
  }
}

// The EXCAV deck of a 40 m wall excavated in stages steps of 0.1 m (stage s to 0.1 (s / 10)).
std::string LongExcavDeck(int stages)
{
  // The fields go by column, not by spaces: "1.80010.00" holds two adjoining values. Keep every
  // width when editing these lines or the formats below.
  std::vector<std::string> lines = {
      "big.dat",
      "TITLE/  deep excavation",
      "LAYER/        1",
      "    1      0.00    -40.00     1.80010.00     0.000     30.00    0 0.00   3000.00",
      "LOAD/         0",
      "HPILE/        1",
      "    1    4 SHEET PILE               250.0     250.0      9.00     14.00  0.0 1.00",
      "           2000000.0    200.00    4000.0     867.0     10.80      6.29",
      "ANCHOR/  0",
  };
  // Integer division keeps ten stages at each depth. For 400 stages, 399 / 10 = 39 gives 3.9, the
  // depth of the last stage, and the BOTTOM line gets 40.0 - 3.9 = 36.10.
  const double deepest = 0.1 * ((stages - 1) / 10);
  CString line;
  line.Format("BOTTOM/  0    0    0%5d%10.2f 0.00 0.00 0.00 0.00 0.00      0.00 0.00", stages,
              40.0 - deepest);
  lines.push_back(line.str());
  std::string depths;
  for (int s = 0; s < stages; ++s)
  {
    line.Format("%10.3f", -0.1 * (s / 10));
    depths += line.str();
    // Eight depths of ten characters fill a line, and the last stage flushes a shorter remainder.
    // With 400 stages both conditions meet at the end, giving 50 full lines and no empty one.
    if ((s + 1) % 8 == 0 || s + 1 == stages)
    {
      lines.push_back(depths);
      depths.clear();
    }
  }
  for (int s = 0; s < stages; ++s)
  {
    line.Format("STEP/%5d    0    0    0    0    0    0    0     0.000     0.000     0.000", s + 1);
    lines.push_back(line.str());
  }
  return JoinDeckLines(lines);
}

TEST(SxrProgram, StopsPromptlyOnSigtermLeavingNothing)
{
  // Decks large enough to take a while: 400 stages on a 40 m wall at 0.1 m, excavated in steps
  // of the division, as a DAVOR and as an EXCAV deck.
  CTDM_Manager m;
  m.AddSoil("sand", 1.8, 0.9, 0.0, 30.0, 3000.0);
  m.AddProfile(0, 40.0, 0, 0);
  m.AddVWall(40.0, 0.02, 4.0e-4, 2.0e7, 1.0, 1.0, 1.0, 0.0);
  // Follows the same depths as LongExcavDeck: stages 0 to 9 at 0, then 0.1 deeper every ten
  // stages, down to 3.9.
  for (int s = 0; s < 400; ++s)
    SetExcavation(AddStage(m, "stage"), 0.1 * (s / 10));
  TempDir davorDir;
  WriteModelDeck(m, davorDir.File("big.dat"));
  TempDir excavDir;
  WriteAll(excavDir.File("big.dat"), LongExcavDeck(400));
  // The EXCAV deck is sound: the run is stopped in its analysis, not refused.
  CWallDeck excav = ReadExcavDeck(LongExcavDeck(400));
  EXPECT_NO_THROW(CheckWallDeck(excav));
  EXPECT_EQ(excav.m_arrStage.size(), 400u);
  for (const TempDir* dir : {&davorDir, &excavDir})
  {
    SCOPED_TRACE(dir == &davorDir ? "DAVOR" : "EXCAV");
    // The clock starts before the program does, so the limit below covers its start, the 150 ms
    // wait and the stop together.
    const auto start = std::chrono::steady_clock::now();
    const ProgramOutcome run = RunSxr(dir->File("big.dat"),
                                      [](pid_t pid)
                                      {
                                        std::this_thread::sleep_for(std::chrono::milliseconds(150));
                                        kill(pid, SIGTERM);
                                      });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Either the handler stopped the run (status 143) or the signal came before it was installed.
    const bool stopped = (run.m_bExited && run.m_nExitCode == 143) || run.m_nSignal == SIGTERM;
    // A fast machine may finish before the signal arrives. That run has rightly written its
    // results, so the checks below do not apply and the loop moves on to the next deck.
    if (!stopped && run.m_bExited && run.m_nExitCode == 0)
    {
      std::cout << "the run ended before the signal (" << seconds << " s)\n";
      continue;
    }
    EXPECT_TRUE(stopped) << run.m_nExitCode << " " << run.m_nSignal << " " << run.m_strStderr;
    EXPECT_LT(seconds, 10.0);
    // Holds for both ways of stopping. A signal that kills the program outright runs no clean-up,
    // so no result file may exist by then.
    EXPECT_EQ(Names(dir->Path()), std::vector<std::string>{"big.dat"});
  }
}

} // namespace
} // namespace ksar::test
