// CConstructionAnalysisRunner: the construction-stage analyses of one site run through the run
// service. The construction-stage model is always a DAVOR model run by our engine (the bridge
// builds it for DAVOR only), whatever program the project uses for the excavation stages. A run
// that does not end in a read leaves the analysis input as it was and its model without results;
// the excavation-stage deck of the side is never written.
#pragma once

#include "ExcavationStage/ExcavationAnalysisRunner.h"

#include "Arrays.h"
#include "String.h"
#include "Types.h"

class CKsarCalcStd;
class CKsarDataStd;

class CConstructionAnalysisRunner
{
public:
  // The construction-stage deck path of analysis g; empty while the project has not been saved.
  using DeckPathOf = CExcavationAnalysisRunner::DeckPathOf;

  CConstructionAnalysisRunner(CKsarDataStd& root, LONG nSite, CKsarCalcStd& calc, DeckPathOf deckPathOf);

  // One run of analysis g: the program found (no demo fallback), the input checked, the
  // construction-stage deck written, run and read, the forces refilled in tonf and the pass flag
  // set against the project's embedment safety factor. With the site's run switch off the user
  // picks the listing of this analysis. On any result but Read the input is as before and
  // strMessage says why (for Missing: the first record of the analysis that is missing).
  ExcavationRunResult RunOnce(LONG g, const CString& strWaitText, CString& strMessage);
  // The ▶ cell: RunOnce, then the checks of the analysis (CalculateAll(0)) on a read; the messages
  // (the failure, the deck's notes, zero subgrade moduli) are shown once.
  ExcavationRunResult RunFromList(LONG g);
  // "해석 자동실행": every analysis of the site in one wait state, each section's construction
  // models made anew first; Cancel ends the batch after the current run; the messages of the
  // batch are shown once at its end.
  void RunAll();
  // "해석 입력 생성": the section's construction models made anew, then the deck written.
  ExcavationRunResult WriteInputDeck(LONG g, CString& strDeck, CString& strMessage);
  // "Output 불러들이기": a listing the user picks read into the construction-stage model, the
  // forces refilled and the checks run. Nothing is read on Cancel.
  ExcavationRunResult LoadOutput(LONG g, CString& strMessage);
  // The run's listing of analysis g read into its construction-stage model (the model built again
  // first), the forces left as they are. FALSE, the model without results, when the project was
  // not saved, the listing is not there or it cannot be read.
  BOOL ReadListing(LONG g);
  // The summary's recalculation: the run's listing read again and the checks run on the
  // construction-stage model; the back-analysis option is set to apply for the calculation and
  // put back afterwards, also when nothing could be read. FALSE when no listing was read.
  BOOL RecalculateForSummary(LONG g);

  const CStringArray& GetWaitTexts() const { return m_arrWaitText; }

private:
  struct CTarget;
  BOOL FindTarget(LONG g, CTarget& target, CString& strWhy) const;
  BOOL WriteDeck(LONG g, CTarget& target, const CString& strDeck, CString& strMessage);
  BOOL ReadAndStore(CTarget& target, const CString& strResult, CString& strMessage);
  void Collect(const CString& strName, const CString& strMessage, BOOL bNamed);
  void ShowCollected();

  CKsarDataStd& m_root;
  LONG m_nSite;
  CKsarCalcStd& m_calc;
  DeckPathOf m_deckPathOf;
  CStringArray m_arrWaitText;
  CStringArray m_arrReport;
  CString m_strZeroKsNames;
};
