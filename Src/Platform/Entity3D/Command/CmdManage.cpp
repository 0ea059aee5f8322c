// The command manager: actions and their history.
#include "Command/CmdManage.h"

#include "Command/CmdActErase.h"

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
  std::unique_ptr<CCmdActBase> pAction = CreateRegisteredCmdAction(nActionId);
  if (!pAction && nActionId == kCmdActionErase)
    pAction = std::make_unique<CCmdActErase>();
  if (!pAction)
    pAction = std::make_unique<CCmdActLogOnly>();
  pAction->m_nActionId = nActionId;
  pAction->m_dwArgument = dwArgument;
  pAction->m_pManage = this;
  return pAction;
}

void CCmdManage::EndAction(BOOL bCancelled)
{
  if (!m_pAction)
    return;
  std::unique_ptr<CCmdActBase> pAction = std::move(m_pAction);
  m_pActForSub = nullptr;
  if (bCancelled)
    pAction->OnCancel();
  else
    pAction->OnFinish();
  m_history.AddStep(pAction->TakeStep());
}

void CCmdManage::FinishAction()
{
  EndAction(FALSE);
}

void CCmdManage::CancelAction()
{
  EndAction(TRUE);
}

void CCmdManage::AddObjForNextAction(CObject* pObj)
{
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
  m_arrObjForAction.clear();
}

BOOL CCmdManage::StartAction(LONG nActionId, const char* pszName, DWORD dwArgument)
{
  CancelAction();
  m_pAction = MakeAction(nActionId, dwArgument);
  m_pAction->m_strName = pszName ? pszName : "";
  GiveOperands(*m_pAction);
  m_pAction->OnStart();
  if (m_pAction && m_pAction->IsFinished())
    FinishAction();
  return TRUE;
}

CCmdActBase* CCmdManage::CreateAction(LONG nActionId, DWORD dwArgument)
{
  m_pCreated = MakeAction(nActionId, dwArgument);
  return m_pCreated.get();
}

BOOL CCmdManage::RunAction(CCmdActBase* pAction, const char* pszName)
{
  if (!pAction || pAction != m_pCreated.get())
    return FALSE;
  CancelAction();
  m_pAction = std::move(m_pCreated);
  m_pAction->m_strName = pszName ? pszName : "";
  GiveOperands(*m_pAction);
  m_pAction->OnStart();
  FinishAction();
  return TRUE;
}

void CCmdManage::ResetCmdHistory(BOOL bUndo, BOOL bRedo)
{
  CancelAction();
  m_history.Clear(bUndo, bRedo);
}

BOOL CCmdManage::UnDoCmdHsry()
{
  CancelAction();
  return m_history.Undo(*this);
}

BOOL CCmdManage::ReDoCmdHsry()
{
  CancelAction();
  return m_history.Redo(*this);
}
