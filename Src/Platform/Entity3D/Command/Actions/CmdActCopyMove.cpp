// Copy and move.
#include "Command/Actions/CmdActCopyMove.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"

#include "VxEntityObj.h"

// Copies or moves entities by one vector, holding them by key from the selection, or from a single
// pick, until that vector is known. The vector is the second picked point minus the first, or a
// typed dx,dy,dz, which is taken only while no base point is set. Both ways end in Apply, which
// looks each key up again, works through the action's step and finishes the action.
void CCmdActCopyMove::OnStart()
{
  for (CVxEntityObj* pEtt : SelectedEntities(*GetManage()))
    if (!pEtt->GetSyncData())
      m_arrKey.push_back(pEtt->GetKey());
  if (m_arrKey.empty())
    ShowPrompt(GetActionName() + ": 객체를 선택하십시오:");
  else
    PromptBase();
}

void CCmdActCopyMove::PromptBase()
{
  ShowPrompt(GetActionName() + ": 기준점을 지정하거나 dx,dy,dz를 입력하십시오:");
}

void CCmdActCopyMove::OnPickEntity(CVxEntityObj* pEtt)
{
  if (!m_arrKey.empty() || !pEtt || pEtt->GetSyncData())
    return;
  m_arrKey.push_back(pEtt->GetKey());
  PromptBase();
}

void CCmdActCopyMove::OnPickPoint(const CVector& pt)
{
  // The click that picks the entity comes first as a point: it is no base point.
  if (m_arrKey.empty())
    return;
  if (m_arrPick.GetSize() == 0)
  {
    m_arrPick.Add(pt);
    ShowPrompt(GetActionName() + ": 두 번째 점을 지정하십시오:");
    return;
  }
  Apply(pt - m_arrPick[0]);
}

BOOL CCmdActCopyMove::OnCommandText(const CString& strText)
{
  CVector v;
  if (m_arrKey.empty() || m_arrPick.GetSize() != 0 || !ParseTypedPoint(strText, nullptr, v))
    return FALSE;
  Apply(v);
  return TRUE;
}

void CCmdActCopyMove::Apply(const CVector& v)
{
  CCmdManage& manage = *GetManage();
  for (const CString& strKey : m_arrKey)
  {
    CVxEntityObj* pEtt = manage.GetEtt(strKey);
    if (!pEtt)
      continue;
    if (m_bCopy)
    {
      if (std::unique_ptr<CVxEntityObj> pCopy = CloneEntity(*pEtt))
      {
        pCopy->Move(v);
        AddEntityToStep(*this, pEtt->GetParentItem(), std::move(pCopy));
      }
    }
    else if (KeepEntityState(GetStep(), *pEtt))
    {
      // KeepEntityState has run in the condition above, so the step holds the state from before
      // the move; an entity it declines stays where it is.
      pEtt->Move(v);
      pEtt->RecreateCallList();
    }
  }
  Finish();
}
