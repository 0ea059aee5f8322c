// CExcavationAnalysisRunner: the excavation-stage analyses of one site run through the run
// service: one analysis (its deck written, the program run and awaited, the results read and the
// support forces refilled), one analysis with the embedment optimisation, and a batch of every
// analysis of the site inside one wait state. A run that does not end in a read leaves the
// analysis input as it was before the command and its model without results.
#pragma once

#include "EmbedmentLoop.h"

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include <cstdint>
#include <functional>

class CKsarCalcStd;
class CKsarDataStd;
class CKsarObj;
class CKsarSoilElasticAnalySis;

enum class ExcavationRunResult : std::int32_t
{
  Read = 0,          // results read and the forces refilled
  Missing = 1,       // the analysis, its design section, input, model or wall is gone (named)
  NoProgram = 2,     // no program to run (nothing written)
  NoSoilKs = 3,      // the input has no subgrade moduli (nothing written)
  NotSaved = 4,      // the project has no path yet (nothing written)
  DeckRefused = 5,   // the bridge wrote no deck
  RunEnded = 6,      // the program failed, was cancelled or left no results
  NotRead = 7,       // the results could not be read
  NothingPicked = 8, // the site runs no program and the user picked no result file
  DeckWritten = 9,   // a foreign EXCAV was started on the written deck; nothing read
};

class CExcavationAnalysisRunner
{
public:
  // The deck path of analysis g of the site; empty while the project has not been saved.
  using DeckPathOf = std::function<CString(LONG nAnalysis)>;

  static constexpr const char* kNoKsMessage = "지반정수가 입력되어 있지 않습니다.";
  // The end of a batch that had nothing else to report: the number of analyses run.
  static constexpr const char* kBatchDoneMessage = "해석을 마쳤습니다 (단면 %d개).";
  static constexpr const char* kNotSavedMessage = "해석 파일을 만들려면 먼저 프로젝트를 저장하십시오.";
  static constexpr const char* kZeroKsMessage = "지반스프링정수(Ks) 중 0 값이 있습니다.!";
  static constexpr const char* kWallBelowLayersMessage = "흙막이벽 깊이가 최하단 토층의 깊이를 넘었습니다.!";
  static constexpr const char* kNotExcavMessage =
      "해석 프로그램이 EXCAV일 때만 EXCAV 결과를 읽을 수 있습니다.";
  static constexpr const char* kNotDavorMessage =
      "해석 프로그램이 DAVOR일 때만 DAVOR 결과를 읽을 수 있습니다.";

  // calc is the page's driver; the runner points it at each analysis it runs.
  CExcavationAnalysisRunner(CKsarDataStd& root, LONG nSite, CKsarCalcStd& calc, DeckPathOf deckPathOf);

  // One run of analysis g: the program found, the input checked, the deck written, run and read,
  // the forces refilled. strWaitText is shown while the program runs. On any result but Read the
  // input's embedment, check, forces and EXCAV result path are as before and strMessage says why
  // (for Missing: the first record of the analysis that is missing). Messages of a deck that was
  // written are kept (GetDeckMessages).
  ExcavationRunResult RunOnce(LONG g, const CString& strWaitText, CString& strMessage);

  // Analysis g with the embedment optimisation (DAVOR; EXCAV runs once and keeps the check): the
  // passing ratio is the project's embedment safety factor. The messages of the command are
  // shown through the message box when bShowMessages, else collected (GetBatchMessages).
  ExcavationRunResult RunOptimised(LONG g, BOOL bOptimise, int nStepItem, BOOL bShowMessages);

  // The deck of analysis g for the input button: written unless its model holds results (the deck
  // on disk is the one they came from). strDeck receives its path.
  ExcavationRunResult WriteInputDeck(LONG g, CString& strDeck, CString& strMessage);

  // "Output불러들이기" of analysis g (DAVOR): the deck written, a listing picked by the user read
  // into the model, the forces refilled and the checks run. Nothing is read on Cancel; a file
  // that is no listing of the deck gives NotRead with its message and the model without results.
  ExcavationRunResult LoadOutput(LONG g, CString& strMessage);

  // "해석 결과 읽기 (EXCAV)" of analysis g: the deck written, the listing the user picks (Cancel: the
  // deck's own listing) read into the model and the forces refilled; the record's EXCAV result path
  // is the pick, empty on Cancel. strListing receives the path read.
  ExcavationRunResult LoadExcavListing(LONG g, CString& strListing, CString& strMessage);

  // The checks of analysis g on its read results (those of a reopened project read first);
  // FALSE, and nothing run, while its model has none.
  BOOL RunChecks(LONG g);
  // TRUE when the results of analysis g belong to inputs that changed since its last run: the
  // ground at the side no longer gives the layers its input holds (IsGroundChangedSince), the
  // placed supports no longer give the stands its section holds (AreSupportsChangedSince), or the
  // deck the current inputs give differs from the deck beside its listing (or none can be written).
  // FALSE without results, where nothing can be written to compare, and under EXCAV but for the
  // ground and the supports. The model's results in memory are dropped by the comparison; RunChecks reads
  // them again.
  BOOL AreResultsOutOfDate(LONG g);
  // TRUE when the ground model was edited since the input of analysis g took its layers: a layer's
  // soil, N, φ or depth, or their number, differs. 단면 설정 takes them again.
  BOOL IsGroundChangedSince(LONG g) const;
  // TRUE when a support level or member was changed since the section of analysis g took its
  // stands: a level's elevation or kind, or the stands the section would take. 단면 설정 takes
  // them again.
  BOOL AreSupportsChangedSince(LONG g) const;
  // The results of analysis g as the project was left: TRUE when its model holds results, read
  // now when they are not in memory (a reopened project) from the listing of its last run
  // (EXCAV: the listing picked). A listing that cannot be read leaves the model without results;
  // the input record is never changed.
  BOOL ReadStoredResults(LONG g);

  // Every analysis of the site in order, in one wait state; Cancel ends the batch after the
  // current run. The messages of the whole batch are shown once at its end (kBatchDoneMessage when
  // there are none); a site without an analysis says why.
  void RunAll(BOOL bOptimise, int nStepItem);

  // Wait texts of the runs made, in order ("해석 %d/%d : %s (%d회)").
  const CStringArray& GetWaitTexts() const { return m_arrWaitText; }
  // Messages a written deck came with, since the last command began.
  const CStringArray& GetDeckMessages() const { return m_arrDeckMessage; }
  // Number of runs of the last RunOptimised.
  int GetRunCount() const { return m_nRuns; }

private:
  struct CTarget;
  BOOL FindTarget(LONG g, CTarget& target, CString& strWhy) const;
  // The solver the project's analyses run: EXCAV when chosen, else DAVOR.
  LONG GetSolver() const;
  // The driver pointed at analysis g and the deck written; FALSE with the reason (a place that takes
  // no file, or the bridge's reasons).
  BOOL WriteDeck(LONG g, CTarget& target, LONG nProgram, const CString& strDeck, CString& strMessage);
  // The results read (status Read, else the message) and the forces refilled.
  BOOL ReadAndStore(CTarget& target, const CString& strResult, LONG nProgram, CString& strMessage);
  // The text shown at the end of a command: the collected messages, one block per analysis.
  void Report(const CString& strName, const CString& strMessage);
  void ShowReport();

  CKsarDataStd& m_root;
  LONG m_nSite;
  CKsarCalcStd& m_calc;
  DeckPathOf m_deckPathOf;
  CStringArray m_arrWaitText;
  CStringArray m_arrDeckMessage;
  CStringArray m_arrReport;
  CString m_strZeroKsNames;
  int m_nRuns = 0;
  LONG m_nBatchIndex = 0, m_nBatchCount = 1;
};
