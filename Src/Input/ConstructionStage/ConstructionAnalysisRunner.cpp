// The construction-stage runs: one analysis, the batch of a site, the deck, a picked listing and
// the summary's recalculation.
#include "ConstructionStage/ConstructionAnalysisRunner.h"

#include "AnalysisRun/AnalysisInputState.h"
#include "AnalysisRun/AnalysisProgramLocator.h"
#include "AnalysisRun/AnalysisRun.h"
#include "Driver/AnalysisTarget.h"
#include "AnalysisRun/ListingPick.h"
#include "AnalysisRun/SupportForceMaxima.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include "FileDialogService.h"
#include "MessageBox.h"
#include "WaitService.h"

// Runs construction-stage analyses for one site, from finding an analysis's records to storing the
// forces read back. FindTarget fills a CTarget, WriteDeck points the shared calculator at the
// analysis and writes its deck, and ReadAndStore takes a listing into the model and the input.
// RunOnce chains these steps; the list and batch entries wrap it, while the deck, pick and summary
// entries use parts of the chain. Messages gather in m_arrReport and m_strZeroKsNames until
// ShowCollected shows and clears them.
struct CConstructionAnalysisRunner::CTarget : CAnalysisTarget
{
  CDPointArray arrDigging;
};

// The data root and the calculator are held by reference, so both must outlive the runner.
CConstructionAnalysisRunner::CConstructionAnalysisRunner(CKsarDataStd& root, LONG nSite, CKsarCalcStd& calc,
                                                         DeckPathOf deckPathOf)
    : m_root(root), m_nSite(nSite), m_calc(calc), m_deckPathOf(std::move(deckPathOf))
{
}

BOOL CConstructionAnalysisRunner::FindTarget(LONG g, CTarget& t, CString& strWhy) const
{
  // WriteInputDeck passes the same target in twice, so stages left from the first call are dropped
  // before anything can fail.
  t.arrDigging.RemoveAll();
  if (!FindAnalysisTarget(&m_root, m_nSite, g, TRUE, t, strWhy))
    return FALSE;
  CStringArray arrKey;
  t.pDanmyun->GetDiggingDataAtRtWall(t.pSide->GetGUID(), t.arrDigging, t.pInput->m_dEmbedLength, arrKey);
  // Without an excavation stage there is nothing to model, so an empty list counts as a missing
  // record even though every other link was found.
  if (t.arrDigging.GetSize() == 0)
  {
    strWhy.Format("%s의 굴착 단계를 만들 수 없습니다.\n흙막이벽과 굴착면을 확인하십시오.",
                  t.pInput->m_strName.GetString());
    return FALSE;
  }
  return TRUE;
}

BOOL CConstructionAnalysisRunner::WriteDeck(LONG g, CTarget& t, const CString& strDeck, CString& strMessage)
{
  // A project opened from a read-only folder (an installed sample): nothing can be written beside it.
  if (!CAnalysisRun::CanWriteDeck(strDeck, strMessage))
    return FALSE;
  // The calculator is shared by all analyses. It has to point at analysis g before m_pSectionFem
  // is used, or the deck would be built for whichever analysis was set last.
  m_calc.PointAt(&m_root, m_nSite, g);
  t.pModel->SetSolver(CTDM_Manager::kSolverDavor);
  const BOOL bWritten = m_calc.m_pSectionFem->MakeInputData_Construct(strDeck);
  const CStringArray& arrNotes = m_calc.m_pSectionFem->GetMessages();
  if (!bWritten)
  {
    // On refusal the builder's notes become the caller's message. On success they go to the report
    // instead, so strMessage stays free for a later failure of the run.
    strMessage = JoinAnalysisLines(arrNotes);
    return FALSE;
  }
  for (INT_PTR i = 0; i < arrNotes.GetSize(); ++i)
    Collect(t.pInput->m_strName, arrNotes[i], FALSE);
  return TRUE;
}

BOOL CConstructionAnalysisRunner::ReadAndStore(CTarget& t, const CString& strResult, CString& strMessage)
{
  // Nothing is stored in the input unless the read succeeded. The message quotes the reader's
  // first finding, or the listing's path when there is none.
  if (t.pModel->ReadOutput(strResult) != TDMReadStatus::Read)
  {
    const CStringArray& findings = t.pModel->m_ReadReport.m_arrMessage;
    strMessage.Format("해석 결과를 읽을 수 없습니다.\n%s",
                      findings.GetSize() ? findings[0].GetString() : strResult.GetString());
    return FALSE;
  }
  // The stages in arrDigging come from FindTarget, so a target must have passed through it before
  // it gets here.
  StoreSupportForceMaxima(*t.pInput, *t.pModel, t.arrDigging, *t.pDanmyun, CTDM_Manager::kSolverDavor);
  // The flag is 1 only when the listing gave a safety factor and it reaches the project's limit.
  // With a limit of 1.2, a factor of 1.2 gives 1, while 1.19 or no factor gives 0.
  t.pInput->m_nCheckEmbed =
      t.pModel->m_bSafetyFactor && t.pModel->m_dSafetyFactor >= m_root.m_dSafetyFactor[3] ? 1 : 0;
  return TRUE;
}

ExcavationRunResult CConstructionAnalysisRunner::RunOnce(LONG g, const CString& strWaitText,
                                                         CString& strMessage)
{
  CTarget t;
  if (!FindTarget(g, t, strMessage))
    return ExcavationRunResult::Missing;
  CAnalysisProgram program;
  // The program is looked up only when the site runs it. With the switch off, program stays as
  // constructed and is not used below.
  if (t.pSite->m_bUseDavor && !CAnalysisProgramLocator(m_root.m_strDavorPath, m_root.m_strExcavPath)
                                   .Locate(CTDM_Manager::kSolverDavor, TRUE, program, strMessage))
    return ExcavationRunResult::NoProgram;
  if (t.pInput->m_arrKs.GetSize() == 0)
  {
    strMessage = CExcavationAnalysisRunner::kNoKsMessage;
    return ExcavationRunResult::NoSoilKs;
  }
  const CString strDeck = m_deckPathOf(g);
  if (strDeck.IsEmpty())
  {
    strMessage = CExcavationAnalysisRunner::kNotSavedMessage;
    return ExcavationRunResult::NotSaved;
  }
  // The copy is taken before WriteDeck, so endWithout also puts back whatever deck building or a
  // half-finished read changed in the input.
  const CAnalysisInputState before(*t.pInput);
  if (!WriteDeck(g, t, strDeck, strMessage))
    return ExcavationRunResult::DeckRefused;
  auto endWithout = [&](ExcavationRunResult result)
  {
    before.Restore(*t.pInput);
    ForgetAnalysisResults(*t.pModel);
    return result;
  };
  // Starts as the path of the run's own listing. In the pick branch it is handed to the picker,
  // and ReadAndStore then reads whatever path it holds.
  CString strResult = CAnalysisRun::GetOutPath(strDeck);
  if (t.pSite->m_bUseDavor)
  {
    CAnalysisRun run;
    if (run.Run(program, strDeck, TRUE, strWaitText) != AnalysisRunOutcome::Done)
    {
      strMessage = run.GetMessage();
      return endWithout(ExcavationRunResult::RunEnded);
    }
  }
  else
  {
    // The site's run switch is off: the user picks this analysis's listing.
    if (!PickAnalysisListing(strResult))
      return endWithout(ExcavationRunResult::NothingPicked);
  }
  if (!ReadAndStore(t, strResult, strMessage))
    return endWithout(ExcavationRunResult::NotRead);
  // Zero moduli do not stop the run. The names gather over a batch, such as "A, B", and
  // ShowCollected turns them into a single warning.
  if (HasZeroValue(t.pInput->m_arrKs))
    m_strZeroKsNames += (m_strZeroKsNames.IsEmpty() ? "" : ", ") + t.pInput->m_strName;
  return ExcavationRunResult::Read;
}

ExcavationRunResult CConstructionAnalysisRunner::RunFromList(LONG g)
{
  m_arrReport.RemoveAll();
  m_strZeroKsNames.Empty();
  CString strMessage;
  const ExcavationRunResult result = RunOnce(g, "해석", strMessage);
  // The checks need results in the model, so they run after a read only. They work on analysis g
  // because WriteDeck left the calculator pointing there.
  if (result == ExcavationRunResult::Read)
    m_calc.CalculateAll(0);
  CTarget t;
  CString strWhy;
  Collect(FindTarget(g, t, strWhy) ? t.pInput->m_strName : CString(), strMessage, FALSE);
  ShowCollected();
  return result;
}

void CConstructionAnalysisRunner::RunAll()
{
  m_arrReport.RemoveAll();
  m_strZeroKsNames.Empty();
  CKsarObj* pSite = m_root.GetTempObj(m_nSite);
  LONG nCount = 0;
  // Counts up to the first index without an input record; the indexes are taken to have no gaps.
  while (pSite && pSite->GetSoilElasticAnalySis(nCount))
    ++nCount;
  if (nCount == 0)
  {
    // Nothing to run: the first missing link of analysis 0 says why.
    CTarget t;
    CString strWhy;
    FindTarget(0, t, strWhy);
    Collect(CString(), strWhy, FALSE);
    ShowCollected();
    return;
  }
  {
    // The inner block ends the wait state before ShowCollected opens its message box.
    CWaitScope wait("해석");
    const CKsarMapSoilAnalysis* pLastSection = nullptr;
    // Cancel is looked at before each analysis, so the messages of those already run are still
    // shown.
    for (LONG g = 0; g < nCount && !GetWaitService().IsCancelled(); ++g)
    {
      CKsarMapSoilAnalysis* pSection = pSite->GetAnalysisByElas(g);
      if (!pSection)
        continue;
      // A section's models are made anew before its first side only, so the results of its
      // sides run earlier in this batch stay.
      if (pSection != pLastSection)
        pSection->MakeConTDM();
      pLastSection = pSection;
      CString strText, strMessage;
      const CKsarSoilElasticAnalySis* pInput = pSite->GetSoilElasticAnalySis(g);
      strText.Format("해석 %d/%d : %s", static_cast<int>(g + 1), static_cast<int>(nCount),
                     pInput->m_strName.GetString());
      m_arrWaitText.Add(strText);
      RunOnce(g, strText, strMessage);
      // The result code is not needed here, since a failure has put its reason into strMessage.
      // Names are added only when there is more than one analysis to tell apart.
      Collect(pInput->m_strName, strMessage, nCount > 1);
    }
  }
  ShowCollected();
}

ExcavationRunResult CConstructionAnalysisRunner::WriteInputDeck(LONG g, CString& strDeck, CString& strMessage)
{
  strDeck.Empty();
  CTarget t;
  if (!FindTarget(g, t, strMessage))
    return ExcavationRunResult::Missing;
  strDeck = m_deckPathOf(g);
  if (strDeck.IsEmpty())
  {
    strMessage = CExcavationAnalysisRunner::kNotSavedMessage;
    return ExcavationRunResult::NotSaved;
  }
  t.pSection->MakeConTDM();
  // MakeConTDM replaced the models the target was found with, so the target is looked up again
  // before its model is used.
  if (!FindTarget(g, t, strMessage))
    return ExcavationRunResult::Missing;
  // Emptied first so that strMessage receives the notes of this deck alone. They are handed to the
  // caller and removed, not left for the next ShowCollected.
  m_arrReport.RemoveAll();
  if (!WriteDeck(g, t, strDeck, strMessage))
    return ExcavationRunResult::DeckRefused;
  strMessage = JoinAnalysisLines(m_arrReport);
  m_arrReport.RemoveAll();
  return ExcavationRunResult::DeckWritten;
}

ExcavationRunResult CConstructionAnalysisRunner::LoadOutput(LONG g, CString& strMessage)
{
  CTarget t;
  if (!FindTarget(g, t, strMessage))
    return ExcavationRunResult::Missing;
  const CString strDeck = m_deckPathOf(g);
  if (strDeck.IsEmpty())
  {
    strMessage = CExcavationAnalysisRunner::kNotSavedMessage;
    return ExcavationRunResult::NotSaved;
  }
  // The model the listing is read into is built in memory; the decks on disk stay.
  m_calc.PointAt(&m_root, m_nSite, g);
  t.pModel->SetSolver(CTDM_Manager::kSolverDavor);
  // The listing is read into a model that already holds its input, so the model is built before
  // the user is asked for a file.
  if (!m_calc.m_pSectionFem->BuildInputModel(1))
  {
    strMessage = JoinAnalysisLines(m_calc.m_pSectionFem->GetMessages());
    return ExcavationRunResult::DeckRefused;
  }
  CFileDialogRequest request;
  request.filters = {{"해석 결과 파일 (*.out)", {"*.out"}}, {"모든파일 (*.*)", {"*.*"}}};
  request.strDefaultExt = "out";
  request.bHideReadOnly = TRUE;
  request.bFileMustExist = TRUE;
  CFileDialogResult picked;
  if (!GetFileDialogService().ShowFileDialog(request, picked) || picked.paths.empty())
    return ExcavationRunResult::NothingPicked;
  const CAnalysisInputState before(*t.pInput);
  // A failed read may leave the model partly filled. The input is put back and the results are
  // dropped, as in RunOnce.
  if (!ReadAndStore(t, picked.paths[0], strMessage))
  {
    before.Restore(*t.pInput);
    ForgetAnalysisResults(*t.pModel);
    return ExcavationRunResult::NotRead;
  }
  m_calc.CalculateAll(0);
  return ExcavationRunResult::Read;
}

BOOL CConstructionAnalysisRunner::ReadListing(LONG g)
{
  CTarget t;
  CString strWhy;
  if (!FindTarget(g, t, strWhy))
    return FALSE;
  const CString strDeck = m_deckPathOf(g);
  if (strDeck.IsEmpty() || !CAnalysisRun::HasListing(strDeck))
    return FALSE;
  m_calc.PointAt(&m_root, m_nSite, g);
  t.pModel->SetSolver(CTDM_Manager::kSolverDavor);
  // If the build fails the listing is not read at all; either failure clears the model's results
  // so that old ones cannot pass for this run's.
  if (!m_calc.m_pSectionFem->BuildInputModel(1) ||
      t.pModel->ReadOutput(CAnalysisRun::GetOutPath(strDeck)) != TDMReadStatus::Read)
  {
    ForgetAnalysisResults(*t.pModel);
    return FALSE;
  }
  return TRUE;
}

BOOL CConstructionAnalysisRunner::RecalculateForSummary(LONG g)
{
  if (!ReadListing(g))
    return FALSE;
  // The option belongs to the whole project, so it is 0 only during this calculation and then gets
  // its former value back. The early return above leaves it untouched.
  const LONG nBackAnalysis = m_root.m_bBackAnalysis;
  m_root.m_bBackAnalysis = 0;
  m_calc.CalculateAll(0);
  m_root.m_bBackAnalysis = nBackAnalysis;
  return TRUE;
}

void CConstructionAnalysisRunner::Collect(const CString& strName, const CString& strMessage, BOOL bNamed)
{
  if (strMessage.IsEmpty())
    return;
  const CString strLine = bNamed ? strName + ": " + strMessage : strMessage;
  // A line already in the report is not added again, so a note that several decks of a batch share
  // appears once.
  for (INT_PTR i = 0; i < m_arrReport.GetSize(); ++i)
    if (m_arrReport[i] == strLine)
      return;
  m_arrReport.Add(strLine);
}

void CConstructionAnalysisRunner::ShowCollected()
{
  // Works on a copy so the zero-modulus line can be added at the end. With nothing collected no
  // box opens, and both stores are emptied either way for the next run.
  CStringArray lines;
  lines.Append(m_arrReport);
  if (!m_strZeroKsNames.IsEmpty())
    lines.Add(CString(CExcavationAnalysisRunner::kZeroKsMessage) + "\n(" + m_strZeroKsNames + ")");
  if (lines.GetSize())
    AfxMessageBox(JoinAnalysisLines(lines), MB_ICONINFORMATION);
  m_arrReport.RemoveAll();
  m_strZeroKsNames.Empty();
}
