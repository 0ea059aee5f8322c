// The cut-back action.
#include "Commands/Actions/CutbackAction.h"

#include "Commands/SmartMemberEntity.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"

#include <algorithm>

namespace
{
BOOL IsCutBack(const CVxEntityObj& ett)
{
  return ett.GetEttKind() == kEttKindStrut || ett.GetEttKind() == kEttKindRaker;
}

// Sets the cut-backs of the entity of the key again, when it is still there.
void SetCutbacks(CCmdManage& manage, const CString& strKey, double dStt, double dEnd)
{
  // The key is looked up afresh on each undo or redo, so an entity that is gone by then is
  // skipped.
  if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(manage.GetEtt(strKey)))
  {
    pEtt->SetCutbackLength(dStt, dEnd);
    pEtt->RecreateCallList(-1);
  }
}
} // namespace

void FitCutback(CSmartMemberEntity& ett, int nEnd)
{
  CPtrList related;
  ett.GetRelatedEttsForCutback(related);
  ett.OptimizeCutback(nEnd, related);
}

void CCmdActOptimizeCutback::OnStart()
{
  // m_arrKey stays empty on this path, so OnFinish has nothing to fit and adds no undo entry of
  // its own.
  if (GetOperandCount() > 0)
  {
    if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(GetOperand(0)))
      FitCutback(*pEtt, static_cast<int>(GetArgument()));
    Finish();
    return;
  }
  m_bInteractive = TRUE;
  for (CVxEntityObj* pEtt : SelectedEntities(*GetManage()))
    if (IsCutBack(*pEtt))
      m_arrKey.push_back(pEtt->GetKey());
  // A usable selection ends the action at once; picks are asked for only when no strut or raker
  // was selected.
  if (!m_arrKey.empty())
  {
    Finish();
    return;
  }
  ShowPrompt(GetActionName() + ": 버팀보 또는 레이커를 선택하십시오 (끝: Enter):");
}

void CCmdActOptimizeCutback::OnPickEntity(CVxEntityObj* pEtt)
{
  if (!m_bInteractive || !pEtt)
    return;
  if (!IsCutBack(*pEtt) || !dynamic_cast<CSmartMemberEntity*>(pEtt))
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  // A key is kept once, so picking the same member again does not fit it twice.
  if (std::find(m_arrKey.begin(), m_arrKey.end(), pEtt->GetKey()) == m_arrKey.end())
    m_arrKey.push_back(pEtt->GetKey());
}

void CCmdActOptimizeCutback::OnFinish()
{
  CCmdManage* pManage = GetManage();
  for (const CString& strKey : m_arrKey)
  {
    auto* pEtt = dynamic_cast<CSmartMemberEntity*>(pManage->GetEtt(strKey));
    if (!pEtt)
      continue;
    // Read before the fit, because FitCutback overwrites the lengths that undo has to restore.
    const double dStt0 = pEtt->GetCutbackLengthStt(), dEnd0 = pEtt->GetCutbackLengthEnd();
    FitCutback(*pEtt, 0);
    // A raker is fitted at its start only; a strut at both ends.
    if (pEtt->GetEttKind() == kEttKindStrut)
      FitCutback(*pEtt, 1);
    pEtt->RecreateCallList(-1);
    const double dStt1 = pEtt->GetCutbackLengthStt(), dEnd1 = pEtt->GetCutbackLengthEnd();
    // Members whose lengths stay exactly equal add no undo entry. The lambdas copy the key and
    // lengths, since these locals are gone when undo runs.
    if (dStt1 != dStt0 || dEnd1 != dEnd0)
      AddUndoableChange(
          GetStep(), [=] { SetCutbacks(*pManage, strKey, dStt0, dEnd0); },
          [=] { SetCutbacks(*pManage, strKey, dStt1, dEnd1); });
  }
}
