// The excavation-stage runs: one analysis, the embedment optimisation and the batch of a site.
#include "ExcavationAnalysisRunner.h"

#include "AnalysisRun/AnalysisInputState.h"
#include "AnalysisRun/AnalysisProgramLocator.h"
#include "AnalysisRun/AnalysisRun.h"
#include "Driver/AnalysisTarget.h"
#include "AnalysisRun/ListingPick.h"
#include "AnalysisRun/SupportForceMaxima.h"

#include "AnalysisSection/SectionStandsBehind.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/SideSoilLayers.h"
#include "Site/KsarObj.h"

#include "ChildProcess.h"
#include "File.h"
#include "FileBytes.h"
#include "FileDialogService.h"
#include "MessageBox.h"
#include "WaitService.h"

// Carries an excavation analysis from project data to stored support forces: it writes an input
// deck, obtains a listing from the solver or from the user, reads it into the model and stores the
// force maxima. RunOnce does this for one analysis, RunOptimised repeats it through the embedment
// loop, and RunAll goes through the analyses of the site. The calculation object is shared, so it
// must be pointed at an analysis before it is used for it. Messages collect in members until
// ShowReport displays and empties them.
struct CExcavationAnalysisRunner::CTarget : CAnalysisTarget
{
};

CExcavationAnalysisRunner::CExcavationAnalysisRunner(CKsarDataStd& root, LONG nSite, CKsarCalcStd& calc,
                                                     DeckPathOf deckPathOf)
    : m_root(root), m_nSite(nSite), m_calc(calc), m_deckPathOf(std::move(deckPathOf))
{
}

BOOL CExcavationAnalysisRunner::FindTarget(LONG g, CTarget& target, CString& strWhy) const
{
  // Found again by index before every run: the project may have changed since the last one.
  return FindAnalysisTarget(&m_root, m_nSite, g, FALSE, target, strWhy);
}

ExcavationRunResult CExcavationAnalysisRunner::RunOnce(LONG g, const CString& strWaitText,
                                                       CString& strMessage)
{
  CTarget t;
  if (!FindTarget(g, t, strMessage))
    return ExcavationRunResult::Missing;
  const LONG nProgram = GetSolver();
  // The site's switch decides only for DAVOR; with EXCAV this is true whatever the switch says.
  const BOOL bRunsItself = t.pSite->m_bUseDavor || nProgram == CTDM_Manager::kSolverExcav;
  CAnalysisProgram program;
  // The program is located before the deck is written, so a missing program ends the run with the
  // deck file on disk unchanged.
  if (bRunsItself && !CAnalysisProgramLocator(m_root.m_strDavorPath, m_root.m_strExcavPath)
                          .Locate(nProgram, FALSE, program, strMessage))
    return ExcavationRunResult::NoProgram;
  if (t.pInput->m_arrKs.GetSize() == 0)
  {
    strMessage = kNoKsMessage;
    return ExcavationRunResult::NoSoilKs;
  }
  const CString strDeck = m_deckPathOf(g);
  if (strDeck.IsEmpty())
  {
    strMessage = kNotSavedMessage;
    return ExcavationRunResult::NotSaved;
  }

  // The snapshot is taken before the deck is built, so that a run failing later can put the input
  // back as it was on entry.
  const CAnalysisInputState before(*t.pInput);
  if (!WriteDeck(g, t, nProgram, strDeck, strMessage))
    return ExcavationRunResult::DeckRefused;

  // Common exit for failures after the deck was written. Results are forgotten along with the
  // restored input, so an earlier run's results do not pass for those of the failed one.
  auto endWithout = [&](ExcavationRunResult result)
  {
    before.Restore(*t.pInput);
    ForgetAnalysisResults(*t.pModel);
    return result;
  };
  // Starts as the listing path belonging to the deck; when the user picks a listing instead, the
  // choice comes back in the same variable.
  CString strResult = CAnalysisRun::GetOutPath(strDeck);
  // This program is started detached and not waited for, so there is no listing to read yet. The
  // result is DeckWritten instead of Read, and the message asks the user to do the analysis there.
  if (program.bForeignExcav)
  {
    CChildProcessStart start;
    start.arrArgs = {program.strProgram};
    start.strWorkFolder = program.strFolder;
    CString strError;
    if (!StartDetachedProcess(start, strError))
    {
      strMessage.Format("해석 프로그램을 시작할 수 없습니다.\n%s\n%s", program.strProgram.GetString(),
                        strError.GetString());
      return endWithout(ExcavationRunResult::RunEnded);
    }
    strMessage = "Input 파일이 생성되었습니다.\nExcav를 실행하여 해석을 하세요";
    return ExcavationRunResult::DeckWritten;
  }
  if (bRunsItself)
  {
    CAnalysisRun run;
    if (run.Run(program, strDeck, nProgram == CTDM_Manager::kSolverDavor, strWaitText) !=
        AnalysisRunOutcome::Done)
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
  // ReadStoredResults and AreResultsOutOfDate look up an EXCAV listing through this stored path.
  if (nProgram == CTDM_Manager::kSolverExcav)
    t.pInput->SetExcavListing(strResult);
  if (!ReadAndStore(t, strResult, nProgram, strMessage))
    return endWithout(ExcavationRunResult::NotRead);
  return ExcavationRunResult::Read;
}

LONG CExcavationAnalysisRunner::GetSolver() const
{
  // A stored code other than EXCAV's runs DAVOR, as the excavation page shows it.
  return m_root.m_nAnalysisProgram == CTDM_Manager::kSolverExcav ? CTDM_Manager::kSolverExcav
                                                                 : CTDM_Manager::kSolverDavor;
}

BOOL CExcavationAnalysisRunner::RunChecks(LONG g)
{
  CTarget t;
  CString strWhy;
  if (!ReadStoredResults(g) || !FindTarget(g, t, strWhy))
    return FALSE;
  // ReadStoredResults returns early when the model already holds results, without pointing the
  // shared calculation object here. It may still stand on another analysis, so it is pointed again
  // before the checks.
  m_calc.PointAt(&m_root, m_nSite, g);
  m_calc.CalculateAll(0);
  return TRUE;
}

// Answers FALSE when there is no target or no listing, since nothing can then be out of date. The
// comparisons of ground and supports come first; only DAVOR goes on to build a deck from the
// present data and compare it byte for byte with the one on disk.
BOOL CExcavationAnalysisRunner::AreResultsOutOfDate(LONG g)
{
  CTarget t;
  CString strWhy;
  const CString strDeck = m_deckPathOf(g);
  if (!FindTarget(g, t, strWhy))
    return FALSE;
  const BOOL bExcav = GetSolver() == CTDM_Manager::kSolverExcav;
  const BOOL bResults = bExcav ? !t.pInput->GetExcavListing().IsEmpty()
                               : !strDeck.IsEmpty() && CAnalysisRun::HasListing(strDeck);
  if (!bResults)
    return FALSE;
  // The side keeps its own copies of the ground's layers and of the supports' levels until 단면 설정
  // takes them again: an edit since leaves the same deck, so the copies are compared with the
  // ground and the placed supports themselves.
  if (IsGroundChangedSince(g) || AreSupportsChangedSince(g))
    return TRUE;
  // EXCAV's listings are read as they were picked and are not compared.
  if (bExcav)
    return FALSE;
  // 64 shifted left by 20 bits is 67,108,864 bytes, the limit handed to both reads.
  constexpr std::size_t kMaxDeckBytes = 64u << 20;
  std::string ran;
  int nError = 0;
  // The trial deck needs its own name, because writing to strDeck would overwrite the very deck it
  // is compared with.
  const CString strNow = strDeck + ".now";
  CString strMessage;
  if (!ksar::core::ReadFileBytes(strDeck.GetString(), kMaxDeckBytes, ran, nError) ||
      !CAnalysisRun::CanWriteDeck(strNow, strMessage))
    return FALSE;
  // Same target, solver and arguments as in WriteDeck, so that a difference between the decks
  // comes from the data and not from the way they were made.
  m_calc.PointAt(&m_root, m_nSite, g);
  t.pModel->SetSolver(GetSolver());
  const BOOL bWritten = m_calc.m_pSectionFem->MakeInputData(strNow, 0);
  std::string now;
  const bool bRead = bWritten && ksar::core::ReadFileBytes(strNow.GetString(), kMaxDeckBytes, now, nError);
  try
  {
    // The trial deck may not exist if writing it failed, and removing a missing file throws. The
    // answer does not depend on the removal, so the exception is swallowed.
    CFile::Remove(strNow);
  }
  catch (const CFileException&)
  {
  }
  // Data that no longer gives a readable deck counts as changed too.
  return !bRead || now != ran;
}

BOOL CExcavationAnalysisRunner::IsGroundChangedSince(LONG g) const
{
  CTarget t;
  CString strWhy;
  // Without a target the answer is FALSE, the same as for unchanged ground.
  return FindTarget(g, t, strWhy) && IsSoilLayerTableBehindGround(*t.pSite, *t.pSide, *t.pInput);
}

BOOL CExcavationAnalysisRunner::AreSupportsChangedSince(LONG g) const
{
  CTarget t;
  CString strWhy;
  return FindTarget(g, t, strWhy) && AreSectionStandsBehindSite(m_root, *t.pSite, *t.pSection);
}

BOOL CExcavationAnalysisRunner::ReadStoredResults(LONG g)
{
  CTarget t;
  CString strWhy;
  if (!FindTarget(g, t, strWhy))
    return FALSE;
  // Results already in the model are used as they are, and no file is opened.
  if (t.pModel->m_bResult)
    return TRUE;
  // A reopened project: the listing the last run left beside the deck (EXCAV: the one picked).
  const LONG nProgram = GetSolver();
  const CString strDeck = m_deckPathOf(g);
  CString strListing = nProgram == CTDM_Manager::kSolverExcav ? t.pInput->GetExcavListing() : CString();
  // Under DAVOR strListing is still empty here. Under EXCAV the picked path wins, and the listing
  // beside the deck is used only when no path is stored.
  if (strListing.IsEmpty() && !strDeck.IsEmpty() && CAnalysisRun::HasListing(strDeck))
    strListing = CAnalysisRun::GetOutPath(strDeck);
  if (strListing.IsEmpty())
    return FALSE;
  // The model the listing was written from, as a run builds it: its stages tell the reader which
  // of them carry the embedment check and the settlement.
  m_calc.PointAt(&m_root, m_nSite, g);
  t.pModel->SetSolver(nProgram);
  if (!m_calc.m_pSectionFem->BuildInputModel(0))
    return FALSE;
  // Both the read status and the model's own result flag must agree. Otherwise whatever the
  // attempt left is forgotten, so that the early return above does not take it for results on the
  // next call.
  if (t.pModel->ReadOutput(strListing, FALSE) != TDMReadStatus::Read || !t.pModel->m_bResult)
  {
    ForgetAnalysisResults(*t.pModel);
    return FALSE;
  }
  return TRUE;
}

ExcavationRunResult CExcavationAnalysisRunner::LoadExcavListing(LONG g, CString& strListing,
                                                                CString& strMessage)
{
  CTarget t;
  if (!FindTarget(g, t, strMessage))
    return ExcavationRunResult::Missing;
  // Another solver shares the code Missing with a target that was not found; only the message
  // tells the two cases apart.
  if (m_root.m_nAnalysisProgram != CTDM_Manager::kSolverExcav)
  {
    strMessage = kNotExcavMessage;
    return ExcavationRunResult::Missing;
  }
  const CString strDeck = m_deckPathOf(g);
  if (strDeck.IsEmpty())
  {
    strMessage = kNotSavedMessage;
    return ExcavationRunResult::NotSaved;
  }
  const CAnalysisInputState before(*t.pInput);
  if (!WriteDeck(g, t, CTDM_Manager::kSolverExcav, strDeck, strMessage))
    return ExcavationRunResult::DeckRefused;
  strListing = CAnalysisRun::GetOutPath(strDeck);
  CFileDialogRequest request;
  request.strTitle = "EXCAV OutPile 읽기";
  request.filters = {{"EXCAV OutPile(*.OUT)", {"*.OUT", "*.out"}}};
  request.strDefaultExt = "OUT";
  request.strInitialFile = strListing;
  request.bHideReadOnly = TRUE;
  request.bFileMustExist = TRUE;
  CFileDialogResult picked;
  // A confirmed dialog with an empty path list counts as not picked, which keeps the access to
  // paths[0] valid.
  const BOOL bPicked = GetFileDialogService().ShowFileDialog(request, picked) && !picked.paths.empty();
  if (bPicked)
    strListing = picked.paths[0];
  // After a cancelled dialog the listing beside the deck is still tried, but an empty path is
  // stored. ReadStoredResults then falls back to that same place by itself.
  t.pInput->SetExcavListing(bPicked ? strListing : CString());
  if (!ReadAndStore(t, strListing, CTDM_Manager::kSolverExcav, strMessage))
  {
    before.Restore(*t.pInput);
    ForgetAnalysisResults(*t.pModel);
    return ExcavationRunResult::NotRead;
  }
  return ExcavationRunResult::Read;
}

BOOL CExcavationAnalysisRunner::WriteDeck(LONG g, CTarget& t, LONG nProgram, const CString& strDeck,
                                          CString& strMessage)
{
  // A project opened from a read-only folder (an installed sample): nothing can be written beside it.
  if (!CAnalysisRun::CanWriteDeck(strDeck, strMessage))
    return FALSE;
  // Pointing comes first, because m_pSectionFem builds the deck for the analysis the calculation
  // object stands on. The solver must be set before MakeInputData for the deck to be made for the
  // right program.
  m_calc.PointAt(&m_root, m_nSite, g);
  t.pModel->SetSolver(nProgram);
  if (!m_calc.m_pSectionFem->MakeInputData(strDeck, 0))
  {
    strMessage = JoinAnalysisLines(m_calc.m_pSectionFem->GetMessages());
    return FALSE;
  }
  // A repeated run writes the same notes again: each is shown once.
  const CStringArray& arrNotes = m_calc.m_pSectionFem->GetMessages();
  for (INT_PTR i = 0; i < arrNotes.GetSize(); ++i)
  {
    BOOL bKnown = FALSE;
    for (INT_PTR k = 0; k < m_arrDeckMessage.GetSize() && !bKnown; ++k)
      bKnown = m_arrDeckMessage[k] == arrNotes[i];
    if (!bKnown)
      m_arrDeckMessage.Add(arrNotes[i]);
  }
  return TRUE;
}

BOOL CExcavationAnalysisRunner::ReadAndStore(CTarget& t, const CString& strResult, LONG nProgram,
                                             CString& strMessage)
{
  if (t.pModel->ReadOutput(strResult) != TDMReadStatus::Read)
  {
    const CStringArray& findings = t.pModel->m_ReadReport.m_arrMessage;
    // The reader's first finding explains the failure; when it left none, the file's path is shown
    // instead.
    strMessage.Format("해석 결과를 읽을 수 없습니다.\n%s",
                      findings.GetSize() ? findings[0].GetString() : strResult.GetString());
    return FALSE;
  }
  CDPointArray arrDigging;
  CStringArray arrKey;
  // The digging data is taken with the present embedment. The optimisation loop may have
  // lengthened the wall since the last run, so it is fetched anew after each successful read.
  t.pDanmyun->GetDiggingDataAtRtWall(t.pSide->GetGUID(), arrDigging, t.pInput->m_dEmbedLength, arrKey);
  StoreSupportForceMaxima(*t.pInput, *t.pModel, arrDigging, *t.pDanmyun, nProgram);
  return TRUE;
}

ExcavationRunResult CExcavationAnalysisRunner::WriteInputDeck(LONG g, CString& strDeck, CString& strMessage)
{
  CTarget t;
  if (!FindTarget(g, t, strMessage))
    return ExcavationRunResult::Missing;
  strDeck = m_deckPathOf(g);
  if (strDeck.IsEmpty())
  {
    strMessage = kNotSavedMessage;
    return ExcavationRunResult::NotSaved;
  }
  // With results in the model the deck is not written again; the caller gets its path in strDeck
  // and Read as the answer.
  if (t.pModel->m_bResult)
    return ExcavationRunResult::Read;
  return WriteDeck(g, t, GetSolver(), strDeck, strMessage) ? ExcavationRunResult::DeckWritten
                                                           : ExcavationRunResult::DeckRefused;
}

ExcavationRunResult CExcavationAnalysisRunner::LoadOutput(LONG g, CString& strMessage)
{
  CTarget t;
  if (!FindTarget(g, t, strMessage))
    return ExcavationRunResult::Missing;
  if (m_root.m_nAnalysisProgram == CTDM_Manager::kSolverExcav)
  {
    strMessage = kNotDavorMessage;
    return ExcavationRunResult::Missing;
  }
  const CString strDeck = m_deckPathOf(g);
  if (strDeck.IsEmpty())
  {
    strMessage = kNotSavedMessage;
    return ExcavationRunResult::NotSaved;
  }
  // The deck is written before the file dialog opens, so it is on disk even if the user cancels.
  // This call also points the calculation object and sets the solver for the steps below.
  if (!WriteDeck(g, t, CTDM_Manager::kSolverDavor, strDeck, strMessage))
    return ExcavationRunResult::DeckRefused;
  CFileDialogRequest request;
  request.filters = {{"해석 결과 파일 (*.out)", {"*.out"}}, {"모든파일 (*.*)", {"*.*"}}};
  request.strDefaultExt = "out";
  request.bHideReadOnly = TRUE;
  request.bFileMustExist = TRUE;
  CFileDialogResult picked;
  if (!GetFileDialogService().ShowFileDialog(request, picked) || picked.paths.empty())
    return ExcavationRunResult::NothingPicked;
  const CAnalysisInputState before(*t.pInput);
  if (!ReadAndStore(t, picked.paths[0], CTDM_Manager::kSolverDavor, strMessage))
  {
    before.Restore(*t.pInput);
    ForgetAnalysisResults(*t.pModel);
    return ExcavationRunResult::NotRead;
  }
  // Works on this analysis because WriteDeck pointed the calculation object at it.
  m_calc.CalculateAll(0);
  return ExcavationRunResult::Read;
}

ExcavationRunResult CExcavationAnalysisRunner::RunOptimised(LONG g, BOOL bOptimise, int nStepItem,
                                                            BOOL bShowMessages)
{
  // RunAll passes FALSE so that the messages of its analyses add up and are shown once at the end.
  // A single run clears leftovers first and shows its own report.
  if (bShowMessages)
  {
    m_arrDeckMessage.RemoveAll();
    m_arrReport.RemoveAll();
    m_strZeroKsNames.Empty();
  }
  m_nRuns = 0;
  CTarget t;
  CString strMessage;
  if (!FindTarget(g, t, strMessage))
  {
    Report(CString(), strMessage);
    if (bShowMessages)
      ShowReport();
    return ExcavationRunResult::Missing;
  }
  const CString strName = t.pInput->m_strName;
  ExcavationRunResult result = ExcavationRunResult::Read;
  if (m_root.m_nAnalysisProgram == CTDM_Manager::kSolverExcav)
  {
    // An EXCAV listing has no depth check: one run, the check as it was.
    CString strText;
    strText.Format("해석 %d/%d : %s (%d회)", m_nBatchIndex + 1, m_nBatchCount, strName.GetString(), 1);
    m_arrWaitText.Add(strText);
    m_nRuns = 1;
    result = RunOnce(g, strText, strMessage);
  }
  else
  {
    const double dPass = m_root.m_dSafetyFactor[3];
    CString strLoopMessage;
    BOOL bZeroKs = FALSE;
    // The result and the message are captured by reference, so after the loop they hold what the
    // last run gave. The method returns that result and not the loop's outcome: a finished loop
    // that did not pass still returns Read.
    const auto runOnce = [&](int nRun)
    {
      CEmbedmentRun run;
      CString strText;
      strText.Format("해석 %d/%d : %s (%d회)", m_nBatchIndex + 1, m_nBatchCount, strName.GetString(),
                     nRun + 1);
      m_arrWaitText.Add(strText);
      result = RunOnce(g, strText, strMessage);
      CTarget now;
      CString strWhy;
      // The untouched record has bRead FALSE, which makes the loop stop and restore the embedment
      // and the check.
      if (result != ExcavationRunResult::Read || !FindTarget(g, now, strWhy))
        return run;
      run.bRead = TRUE;
      run.bHasRatio = now.pModel->m_bSafetyFactor;
      run.dRatio = now.pModel->m_dSafetyFactor;
      // One run with a zero value is enough, and the flag keeps the name from being listed once
      // per run.
      bZeroKs = bZeroKs || HasZeroValue(now.pInput->m_arrKs);
      const CTDM_Manager& model = *now.pModel;
      // Both arrays must have entries before their last ones are compared. A last wall value of 21
      // against a last layer depth of 20 stops the loop after this run; 20 against 20 does not.
      if (model.m_arrVWall.GetSize() && model.m_arrProfile.GetSize() &&
          model.m_arrVWall[model.m_arrVWall.GetSize() - 1]->m_dValue1 >
              model.m_arrProfile[model.m_arrProfile.GetSize() - 1]->m_dDepth)
      {
        strLoopMessage = kWallBelowLayersMessage;
        run.bStop = TRUE;
      }
      return run;
    };
    const EmbedmentLoopOutcome outcome =
        RunEmbedmentLoop(*t.pInput, bOptimise, GetEmbedmentStep(nStepItem), dPass, runOnce, m_nRuns);
    // A missing depth check matters only when optimisation was asked for, and it takes precedence
    // over the layer message. In the remaining case the message of RunOnce stands.
    if (outcome == EmbedmentLoopOutcome::NoRatio && bOptimise)
      strMessage = kNoEmbedmentCheckMessage;
    else if (!strLoopMessage.IsEmpty())
      strMessage = strLoopMessage;
    if (bZeroKs)
      m_strZeroKsNames += (m_strZeroKsNames.IsEmpty() ? "" : ", ") + strName;
  }
  Report(strName, strMessage);
  if (bShowMessages)
    ShowReport();
  return result;
}

void CExcavationAnalysisRunner::RunAll(BOOL bOptimise, int nStepItem)
{
  m_arrDeckMessage.RemoveAll();
  m_arrReport.RemoveAll();
  m_strZeroKsNames.Empty();
  CKsarObj* pSite = m_root.GetTempObj(m_nSite);
  LONG nCount = 0;
  // Counting ends at the first index without an analysis, so the batch covers an unbroken range
  // from 0.
  while (pSite && pSite->GetSoilElasticAnalySis(nCount))
    ++nCount;
  if (nCount == 0)
  {
    // Nothing to run: the first missing link of analysis 0 says why.
    CTarget t;
    CString strWhy;
    FindTarget(0, t, strWhy);
    Report(CString(), strWhy);
    ShowReport();
    return;
  }
  {
    // One wait scope spans the whole batch, so a cancel is noticed between two analyses. The inner
    // braces close it before the report opens.
    CWaitScope wait("해석");
    m_nBatchCount = nCount;
    for (LONG g = 0; g < nCount && !GetWaitService().IsCancelled(); ++g)
    {
      m_nBatchIndex = g;
      // The return value is not looked at: a failed analysis leaves its message in the report and
      // the batch goes on with the next.
      RunOptimised(g, bOptimise, nStepItem, FALSE);
    }
  }
  // Back to 0 of 1, so that a later single run reads "해석 1/1" and its report carries no name
  // prefix.
  m_nBatchIndex = 0;
  m_nBatchCount = 1;
  // A batch with nothing to report still says that it ended.
  if (m_arrReport.GetSize() == 0 && m_arrDeckMessage.GetSize() == 0 && m_strZeroKsNames.IsEmpty())
  {
    CString strDone;
    strDone.Format(CString(kBatchDoneMessage), static_cast<int>(nCount));
    m_arrReport.Add(strDone);
  }
  ShowReport();
}

void CExcavationAnalysisRunner::Report(const CString& strName, const CString& strMessage)
{
  // An empty message adds no line. The analysis name goes in front only when the batch has more
  // than one analysis, since with one it is clear which is meant.
  if (!strMessage.IsEmpty())
    m_arrReport.Add(m_nBatchCount > 1 && !strName.IsEmpty() ? strName + ": " + strMessage : strMessage);
}

void CExcavationAnalysisRunner::ShowReport()
{
  CStringArray lines;
  lines.Append(m_arrReport);
  lines.Append(m_arrDeckMessage);
  // The names gathered over all analyses share one line, so the warning text appears once however
  // many are affected.
  if (!m_strZeroKsNames.IsEmpty())
    lines.Add(CString(kZeroKsMessage) + "\n(" + m_strZeroKsNames + ")");
  if (lines.GetSize())
    AfxMessageBox(JoinAnalysisLines(lines), MB_ICONINFORMATION);
  // Emptied after showing, so that the next report does not repeat these lines.
  m_arrReport.RemoveAll();
  m_arrDeckMessage.RemoveAll();
  m_strZeroKsNames.Empty();
}
