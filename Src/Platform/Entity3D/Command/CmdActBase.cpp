// Actions of the command generator and their registry.
#include "Command/CmdActBase.h"

#include "Command/CmdManage.h"

#include "KsarMessages.h"
#include "MessageBus.h"

#include <map>
#include <mutex>

namespace
{

std::mutex g_registryMutex;

std::map<LONG, CmdActionFactory>& Registry()
{
  static std::map<LONG, CmdActionFactory> registry;
  return registry;
}

} // namespace

void RegisterCmdAction(LONG nActionId, CmdActionFactory factory)
{
  std::lock_guard lock(g_registryMutex);
  Registry()[nActionId] = std::move(factory);
}

void RegisterCmdActionIfAbsent(LONG nActionId, CmdActionFactory factory)
{
  std::lock_guard lock(g_registryMutex);
  Registry().try_emplace(nActionId, std::move(factory));
}

std::unique_ptr<CCmdActBase> CreateRegisteredCmdAction(LONG nActionId)
{
  CmdActionFactory factory;
  {
    std::lock_guard lock(g_registryMutex);
    const auto it = Registry().find(nActionId);
    if (it == Registry().end() || !it->second)
      return nullptr;
    factory = it->second;
  }
  return factory();
}

void CCmdActBase::ShowStatusText(const CString& strText)
{
  static const UINT nStatsToolTip = RegisterWindowMessage(kRegMsgStatsToolTip);
  if (HWND hMain = GetMainWindow())
    SendMessage(hMain, nStatsToolTip, 0, 0, strText);
}

void CCmdActBase::ShowPrompt(const CString& strText)
{
  static const UINT nPrefix = RegisterWindowMessage(kRegMsgCommandPrefix);
  if (HWND hMain = GetMainWindow())
    SendMessage(hMain, nPrefix, 0, 0, strText);
}

void CCmdActLogOnly::OnStart()
{
  ShowStatusText(GetActionName());
  Finish();
}

CCmdActBase::CCmdActBase() = default;
CCmdActBase::~CCmdActBase() = default;

CCmdHistoryStep& CCmdActBase::GetStep()
{
  if (m_pParent)
    return m_pParent->GetStep();
  if (!m_pStep)
    m_pStep = std::make_unique<CCmdHistoryStep>(m_strName);
  return *m_pStep;
}

std::unique_ptr<CCmdHistoryStep> CCmdActBase::TakeStep()
{
  return std::move(m_pStep);
}

CObject* CCmdActBase::GetOperand(INT_PTR i) const
{
  return i >= 0 && i < GetOperandCount() ? m_arrOperands[static_cast<std::size_t>(i)].pObject : nullptr;
}

CWnd* CCmdActBase::GetOperandWnd(INT_PTR i) const
{
  return i >= 0 && i < GetOperandCount() ? m_arrOperands[static_cast<std::size_t>(i)].pWnd : nullptr;
}

CCmdActBase* CCmdActBase::CreateSubAction(LONG nActionId, DWORD dwArgument)
{
  if (!m_pManage)
    return nullptr;
  m_pManage->JournalAction("CreateSubAction", nActionId, nullptr, &dwArgument, FALSE);
  std::unique_ptr<CCmdActBase> pSub = m_pManage->MakeAction(nActionId, dwArgument);
  pSub->m_pParent = this;
  m_subActions.push_back(std::move(pSub));
  return m_subActions.back().get();
}

BOOL CCmdActBase::StartSubAction(LONG nActionId, const char* pszName, DWORD dwArgument)
{
  if (!m_pManage)
    return FALSE;
  m_pManage->JournalAction("StartSubAction", nActionId, pszName, &dwArgument);
  RunSubAction(m_pManage->MakeAction(nActionId, dwArgument), pszName, FALSE);
  return TRUE;
}

void CCmdActBase::RunSubAction(std::unique_ptr<CCmdActBase> pSub, const char* pszName, BOOL bEndAtOnce)
{
  pSub->m_pParent = this;
  pSub->m_strName = pszName ? pszName : "";
  m_subActions.push_back(std::move(pSub));
  CCmdActBase& sub = *m_subActions.back();
  sub.m_bStarted = TRUE;
  m_pManage->GiveOperands(sub);
  sub.OnStart();
  if (bEndAtOnce || sub.IsFinished())
    sub.OnFinish();
}

void CCmdActBase::CloseAction()
{
  if (!m_pManage || m_pManage->GetCurAction() != this)
    return;
  CString strLine;
  strLine.Format("CloseAction %d", static_cast<int>(m_nActionId));
  m_pManage->JournalLine(strLine);
  m_pManage->EndAction(FALSE);
}

void CCmdActBase::SetWallLinePoints(const CVectorArray& upper, const CVectorArray& lower)
{
  m_arrWallLineUpper = upper;
  m_arrWallLineLower = lower;
}
