// The checks.
#include "Command/Actions/CmdActCheck.h"

#include "Command/CmdManage.h"

#include "VxEntityObj.h"
#include "VxRenderData.h"

namespace
{

// Checks the entities below the root item in two ways: one command selects those with faulty
// geometry, the other counts smart objects that have no member. Both walk the list from
// AllEntities, whose pointers are borrowed from the scene, show a status text and then finish at
// once.
std::vector<CVxEntityObj*> AllEntities(const CCmdManage& manage)
{
  std::vector<CVxEntityObj*> etts;
  CPtrList list;
  manage.GetRootItem()->GetListEntitiesBelow(list);
  POSITION pos = list.GetHeadPosition();
  while (pos)
    etts.push_back(static_cast<CVxEntityObj*>(list.GetNext(pos)));
  return etts;
}

// Non-finite points, or an entity of a geometric kind that draws nothing.
BOOL IsFaulty(const CVxEntityObj& ett)
{
  CVxRenderData data;
  ett.GetRenderData(data);
  return data.m_nNonFinite > 0 || (ett.GetEttKind() != VxEttKind::Group && data.IsEmpty());
}

} // namespace

void CCmdActObjectChecking::OnStart()
{
  CCmdManage& manage = *GetManage();
  LONG nFaulty = 0;
  for (CVxEntityObj* pEtt : AllEntities(manage))
  {
    const BOOL bFaulty = IsFaulty(*pEtt);
    // Selection is touched only where it differs from the result, so sound entities that were
    // selected before become deselected.
    if (bFaulty != pEtt->IsSelected() && (bFaulty || pEtt->IsSelected()))
      pEtt->SetSelection(bFaulty);
    nFaulty += bFaulty ? 1 : 0;
  }
  CString strText;
  strText.Format("%s: 형상이 잘못된 객체 %d개를 선택했습니다.", GetActionName().GetString(),
                 static_cast<int>(nFaulty));
  ShowStatusText(strText);
  Finish();
}

LONG CountSmartWithoutMember(const CCmdManage& manage)
{
  LONG nCount = 0;
  for (const CVxEntityObj* pEtt : AllEntities(manage))
    // Pieces (ground and excavation faces) are drawn from their own points and have no member.
    if (pEtt->IsSmartObject() && !pEtt->IsPieceObject() && !pEtt->GetSyncData())
      ++nCount;
  return nCount;
}

void LogSmartWithoutMember(LONG nCount, BOOL bQuiet)
{
  // Quiet mode drops only the message that nothing was found; a count above zero is shown in
  // either mode.
  if (bQuiet && nCount == 0)
    return;
  CString strText;
  if (nCount == 0)
    strText = "데이터 체크: 부재가 없는 스마트 객체가 없습니다.";
  else
    strText.Format("데이터 체크: 부재가 없는 스마트 객체 %d개가 있습니다.", static_cast<int>(nCount));
  CCmdActBase::ShowStatusText(strText);
}

void CCmdActVerifySmartData::OnStart()
{
  LogSmartWithoutMember(CountSmartWithoutMember(*GetManage()), FALSE);
  Finish();
}
