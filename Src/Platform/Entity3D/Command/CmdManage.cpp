// The command manager: actions and their history.
#include "Command/CmdManage.h"

#include "Command/Actions/CmdActCheck.h"
#include "Command/CmdActCommit.h"
#include "Command/CmdActErase.h"
#include "Command/CmdActInteractive.h"
#include "Command/CmdActRecommandData.h"

// Runs one current action at a time and files what it changed as one history step. StartAction
// makes and starts an action in one go, while CreateAction parks one for the caller to set up
// before RunAction starts it. A new action cancels the current one, unless that is a frame, which
// receives the newcomer as a sub-action. The current action ends through EndAction, which hands
// its step to the history. Undo and redo cancel the current action before they touch the history.
CCmdManage::CCmdManage() = default;

CCmdManage::~CCmdManage()
{
  // Actions and history steps hold entities and refer to the tree: they go before the tree does.
  m_pAction.reset();
  m_pCreated.reset();
  m_history.Clear();
}

std::unique_ptr<CCmdActBase> CCmdManage::MakeAction(LONG nActionId, DWORD dwArgument)
{
  // The registry is asked first, so a registered id wins over the built-in ones. The log-only
  // action at the end catches unknown ids, so the result is never null.
  std::unique_ptr<CCmdActBase> pAction = CreateRegisteredCmdAction(nActionId);
  if (!pAction && nActionId == kCmdActionErase)
    pAction = std::make_unique<CCmdActErase>();
  if (!pAction && nActionId == kCmdActionCommit)
    pAction = std::make_unique<CCmdActCommit>();
  if (!pAction && nActionId == kCmdActionRecommend)
    pAction = std::make_unique<CCmdActRecommandData>();
  if (!pAction && FindInteractiveAction(nActionId))
    pAction = std::make_unique<CCmdActInteractive>();
  if (!pAction)
    pAction = std::make_unique<CCmdActLogOnly>();
  // Set after construction, so an action's constructor cannot rely on its id, argument or manager.
  pAction->m_nActionId = nActionId;
  pAction->m_dwArgument = dwArgument;
  pAction->m_pManage = this;
  return pAction;
}

void CCmdManage::EndAction(BOOL bCancelled)
{
  if (!m_pAction)
    return;
  // Moved out of the member first: if OnCancel or OnFinish calls back into the manager, it finds
  // no current action and cannot end this one twice.
  std::unique_ptr<CCmdActBase> pAction = std::move(m_pAction);
  m_pActForSub = nullptr;
  if (bCancelled)
    pAction->OnCancel();
  else
    pAction->OnFinish();
  // A cancelled action hands over its step too, so changes it made before the cancel can still be
  // undone. AddStep drops a null or empty step.
  m_history.AddStep(pAction->TakeStep());
  if (m_fnActionEnded)
    m_fnActionEnded();
}

void CCmdManage::FinishAction()
{
  if (m_pAction)
  {
    // Written before EndAction, which destroys the action the id is read from.
    CString strLine;
    strLine.Format("FinishAction %d", static_cast<int>(m_pAction->GetActionId()));
    JournalLine(strLine);
  }
  EndAction(FALSE);
}

void CCmdManage::CancelAction()
{
  EndAction(TRUE);
}

void CCmdManage::RunVerifySmartData(int nFlag, const CString& strText)
{
  (void)strText;
  LogSmartWithoutMember(CountSmartWithoutMember(*this), nFlag == 1);
}

void CCmdManage::ClearCmdHistory()
{
  JournalLine("ClearCmdHistory");
  m_history.Clear();
}

void CCmdManage::SetAllTempPointer()
{
  JournalLine("SetAllTempPointer");
  if (m_fnAllTempPointer)
    m_fnAllTempPointer(*this);
}

void CCmdManage::JournalLine(const CString& strLine)
{
  if (m_pJournal)
    m_pJournal->Add(strLine);
}

void CCmdManage::JournalAction(const char* pszCall, LONG nActionId, const char* pszName,
                               const DWORD* pArgument, BOOL bHandsOperands)
{
  if (!m_pJournal)
    return;
  CString strLine;
  // A full line reads: StartAction 12 "Wall" 0 [2 objects]. The operand count comes from the
  // queue, so this must run before GiveOperands empties it.
  strLine.Format("%s %d", pszCall, static_cast<int>(nActionId));
  if (pszName)
    strLine.AppendFormat(" \"%s\"", pszName);
  if (pArgument)
    strLine.AppendFormat(" %u", static_cast<unsigned>(*pArgument));
  if (const INT_PTR n = GetObjForNextActionCount(); bHandsOperands && n > 0)
    strLine.AppendFormat(" [%d object%s]", static_cast<int>(n), n == 1 ? "" : "s");
  m_pJournal->Add(strLine);
}

void CCmdManage::AddObjForNextAction(CObject* pObj)
{
  // Each entry fills one of its two pointers, and objects and windows share one index.
  // GetObjForNextAction therefore returns null at an index that holds a window.
  if (pObj)
    m_arrObjForAction.push_back({pObj, nullptr});
}

void CCmdManage::AddObjForNextAction(CWnd* pWnd)
{
  if (pWnd)
    m_arrObjForAction.push_back({nullptr, pWnd});
}

CObject* CCmdManage::GetObjForNextAction(INT_PTR i) const
{
  return i >= 0 && i < GetObjForNextActionCount() ? m_arrObjForAction[static_cast<std::size_t>(i)].pObject
                                                  : nullptr;
}

CWnd* CCmdManage::GetWndForNextAction(INT_PTR i) const
{
  return i >= 0 && i < GetObjForNextActionCount() ? m_arrObjForAction[static_cast<std::size_t>(i)].pWnd
                                                  : nullptr;
}

void CCmdManage::GiveOperands(CCmdActBase& action)
{
  action.m_arrOperands = std::move(m_arrObjForAction);
  // A moved-from vector has no guaranteed content; clearing it makes sure that the next action
  // does not inherit these operands.
  m_arrObjForAction.clear();
}

BOOL CCmdManage::StartAction(LONG nActionId, const char* pszName, DWORD dwArgument)
{
  JournalAction("StartAction", nActionId, pszName, &dwArgument);
  if (m_pAction && m_pAction->IsFrame())
  {
    m_pAction->RunSubAction(MakeAction(nActionId, dwArgument), pszName, FALSE);
    return TRUE;
  }
  // The old action ends before the new one is made, so its step enters the history first.
  CancelAction();
  m_pAction = MakeAction(nActionId, dwArgument);
  m_pAction->m_strName = pszName ? pszName : "";
  GiveOperands(*m_pAction);
  m_pAction->OnStart();
  // OnStart may already have ended the action through the manager, hence the second null test. An
  // unfinished action stays current and waits for input.
  if (m_pAction && m_pAction->IsFinished())
    EndAction(FALSE);
  return TRUE;
}

CCmdActBase* CCmdManage::CreateAction(LONG nActionId, DWORD dwArgument)
{
  JournalAction("CreateAction", nActionId, nullptr, &dwArgument, FALSE);
  // The manager keeps ownership. An earlier created action that was never run is destroyed here,
  // and its pointer becomes invalid.
  m_pCreated = MakeAction(nActionId, dwArgument);
  return m_pCreated.get();
}

BOOL CCmdManage::RunAction(CCmdActBase* pAction, const char* pszName)
{
  // m_bStarted keeps a sub-action from being run twice. It starts and finishes at once, while its
  // parent stays current.
  if (pAction && m_pAction && pAction->m_pParent == m_pAction.get() && !pAction->m_bStarted)
  {
    // A sub-action the running series owner made: its changes join the owner's step.
    JournalAction("RunAction", pAction->GetActionId(), pszName, nullptr);
    pAction->m_strName = pszName ? pszName : "";
    pAction->m_bStarted = TRUE;
    GiveOperands(*pAction);
    pAction->OnStart();
    pAction->OnFinish();
    return TRUE;
  }
  // Only the action from the latest CreateAction is accepted; a refused call leaves the operand
  // queue as it was.
  if (!pAction || pAction != m_pCreated.get())
    return FALSE;
  JournalAction("RunAction", pAction->GetActionId(), pszName, nullptr);
  if (m_pAction && m_pAction->IsFrame())
  {
    m_pAction->RunSubAction(std::move(m_pCreated), pszName, TRUE);
    return TRUE;
  }
  CancelAction();
  m_pAction = std::move(m_pCreated);
  m_pAction->m_strName = pszName ? pszName : "";
  m_pAction->m_bStarted = TRUE;
  GiveOperands(*m_pAction);
  m_pAction->OnStart();
  // The owner of a series stays current until its registration is cleared; an action waiting for
  // the user's input (set up before its start, as a page sets the deck on it) until it is done.
  if (!m_pAction)
    return TRUE;
  // A finished action no longer counts as waiting, so it ends below unless it is registered as the
  // owner of a series.
  const BOOL bWaiting = !m_pAction->IsFinished() && m_pAction->IsWaitingForInput();
  if (m_pActForSub != m_pAction.get() && !bWaiting)
    EndAction(FALSE);
  return TRUE;
}

void CCmdManage::SetActForSubAction(CCmdActBase* pAction)
{
  // The old owner is saved before it is overwritten, and clearing ends the action only if that
  // owner is still current. During EndAction the registration is already null, so clearing it
  // again from OnFinish does nothing.
  CCmdActBase* pOwner = m_pActForSub;
  m_pActForSub = pAction;
  if (!pAction && pOwner && pOwner == m_pAction.get())
    EndAction(FALSE);
}

void CCmdManage::ResetCmdHistory(BOOL bUndo, BOOL bRedo)
{
  CancelAction();
  m_history.Clear(bUndo, bRedo);
}

BOOL CCmdManage::UnDoCmdHsry()
{
  // Cancelling files the running action's changes as the newest step, so this undo reverses
  // exactly those.
  CancelAction();
  return m_history.Undo(*this);
}

BOOL CCmdManage::ReDoCmdHsry()
{
  // If the cancelled action had made changes, adding its step clears the redo list and Redo
  // returns FALSE.
  CancelAction();
  return m_history.Redo(*this);
}
