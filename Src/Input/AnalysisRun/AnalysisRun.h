// CAnalysisRun: one run of an analysis program on one deck. The old results beside the deck are
// removed first, so an earlier result can never be read as this run's; the program is started as
// [program, deck] in the deck's folder with its output in "<base>.log", and awaited in the modal
// wait state, whose Cancel ends the run's own process group and nothing else.
#pragma once

#include "AnalysisProgramLocator.h"

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include <cstdint>

enum class AnalysisRunOutcome : std::int32_t
{
  Done = 0,        // exited with 0 and left its result files
  NoProgram = 1,   // no program to start
  StartFailed = 2, // the program could not be started
  Failed = 3,      // exited with a code other than 0
  Killed = 4,      // ended by a signal it did not ask for
  Cancelled = 5,   // the user cancelled the wait
  NoOutput = 6,    // exited with 0 but a result file is missing
};

class CAnalysisRun
{
public:
  // The result files of a deck: its path with the file name's extension replaced (or appended).
  static CString GetBasePath(const CString& strDeckPath);
  static CString GetOutPath(const CString& strDeckPath) { return GetBasePath(strDeckPath) + ".out"; }
  static CString GetTotPath(const CString& strDeckPath) { return GetBasePath(strDeckPath) + ".tot"; }
  static CString GetLogPath(const CString& strDeckPath) { return GetBasePath(strDeckPath) + ".log"; }
  // The deck's listing ".out" is there as a regular file.
  static BOOL HasListing(const CString& strDeckPath);
  // TRUE when the deck can be written where it goes and its results beside it (a project opened
  // from a read-only folder cannot): checked without leaving a file. FALSE with the message that
  // names the place and the reason.
  static BOOL CanWriteDeck(const CString& strDeckPath, CString& strMessage);
  // Removes the deck's ".out", ".tot" and ".log"; a file that is not there is no error.
  static void RemoveResultFiles(const CString& strDeckPath);

  // Runs the program on the written deck and waits for it. bDavor: the results are the listing and
  // the ".tot" summary (else the listing only). In a user's DAVOR folder that holds "davor.cfg" its
  // ninth line is set to the deck first (a failure is noted, not fatal: the deck is also passed as
  // the argument); the bundled engine's files are never written. strWaitText is shown in the wait
  // state (one the caller opened for a batch, or one of this run's own).
  AnalysisRunOutcome Run(const CAnalysisProgram& program, const CString& strDeckPath, BOOL bDavor,
                         const CString& strWaitText);

  // The message to show for the outcome of the last run; empty after Done.
  const CString& GetMessage() const { return m_strMessage; }
  AnalysisRunOutcome GetOutcome() const { return m_nOutcome; }
  int GetExitCode() const { return m_nExitCode; }
  // What went wrong without stopping the run (a configuration that could not be written).
  const CStringArray& GetNotes() const { return m_arrNote; }

  // The message of a cancelled run.
  static constexpr const char* kCancelledMessage = "해석을 취소했습니다.";
  // The heading of the engine's own words under a fault said in the user's terms.
  static constexpr const char* kEngineWordsHeading = "해석 프로그램의 메시지:";

private:
  AnalysisRunOutcome Finish(AnalysisRunOutcome nOutcome, const CString& strMessage);
  // The first lines of the run's log, decoded for a message.
  static CString ReadLogHead(const CString& strLogPath, int nLines);

  AnalysisRunOutcome m_nOutcome = AnalysisRunOutcome::NoProgram;
  CString m_strMessage;
  int m_nExitCode = -1;
  CStringArray m_arrNote;
};
