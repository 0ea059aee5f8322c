// The commit action.
#include "Command/CmdActCommit.h"

#include "Command/CmdManage.h"

#include "VxEntityObj.h"

void CCmdActCommit::OnStart()
{
  CCmdManage* pManage = GetManage();
  CVxLtEntityItem* pParent = GetParentItem() ? GetParentItem() : pManage->GetRootItem();
  for (INT_PTR i = 0; i < GetOperandCount(); ++i)
  {
    auto* pEtt = dynamic_cast<CVxEntityObj*>(GetOperand(i));
    if (!pEtt)
      continue;
    if (!pEtt->GetParentItem() && pEtt != pManage->GetRootItem())
      pParent->TakeLtEtt(pEtt);
    GetStep().AddAddedKey(pEtt->GetKey());
  }
  Finish();
}
