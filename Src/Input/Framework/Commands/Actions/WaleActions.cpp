// The joining of wales at a corner.
#include "Commands/Actions/WaleActions.h"

#include "Commands/WaleEntity.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdManage.h"

namespace
{
// Connects (bJoin) or separates the two wales of the keys and fits both cut-backs again.
void SetJoined(CCmdManage& manage, const CString& strA, const CString& strB, BOOL bJoin)
{
  auto* pA = dynamic_cast<CSmartBeamWale*>(manage.GetEtt(strA));
  auto* pB = dynamic_cast<CSmartBeamWale*>(manage.GetEtt(strB));
  if (!pA || !pB)
    return;
  if (bJoin)
  {
    pA->AddConnectedObj(pB);
    pB->AddConnectedObj(pA);
  }
  else
  {
    pA->RemoveConnectedObj(pB);
    pB->RemoveConnectedObj(pA);
  }
  for (CSmartBeamWale* p : {pA, pB})
  {
    p->SetCutbackData();
    p->RecreateCallList(-1);
  }
}
} // namespace

void CCmdActJointBeam::OnStart()
{
  ShowPrompt(GetActionName() + ": 첫 번째 띠장을 선택하십시오:");
}

void CCmdActJointBeam::OnPickEntity(CVxEntityObj* pEtt)
{
  auto* pWale = dynamic_cast<CSmartBeamWale*>(pEtt);
  if (!pWale)
  {
    if (pEtt)
      ShowStatusText(kPickWrongKind);
    return;
  }
  if (m_strFirst.IsEmpty())
  {
    m_strFirst = pWale->GetKey();
    ShowPrompt(GetActionName() + ": 두 번째 띠장을 선택하십시오:");
    return;
  }
  auto* pFirst = dynamic_cast<CSmartBeamWale*>(GetManage()->GetEtt(m_strFirst));
  if (!pFirst)
  {
    Finish();
    return;
  }
  if (pWale == pFirst || pWale->GetRfKeySppStep() != pFirst->GetRfKeySppStep() ||
      pWale->GetTempObj() != pFirst->GetTempObj() || pFirst->GetCornerEnd(*pWale) < 0 ||
      pWale->GetCornerEnd(*pFirst) < 0)
  {
    ShowStatusText(kJointNotCorner);
    return;
  }
  CPtrList connected;
  pFirst->GetListConnectedObj(connected);
  if (connected.Find(pWale))
    ShowStatusText("이미 연결된 띠장입니다.");
  else
    Join(*pFirst, *pWale);
  Finish();
}

void CCmdActJointBeam::Join(CSmartBeamWale& a, CSmartBeamWale& b)
{
  CCmdManage* pManage = GetManage();
  const CString strA = a.GetKey(), strB = b.GetKey();
  SetJoined(*pManage, strA, strB, TRUE);
  AddUndoableChange(
      GetStep(), [=] { SetJoined(*pManage, strA, strB, FALSE); },
      [=] { SetJoined(*pManage, strA, strB, TRUE); });
}

void RegisterWaleActions()
{
  RegisterCmdAction(kCmdActionJointBeam, [] { return std::make_unique<CCmdActJointBeam>(); });
}
