// The erase action.
#include "Command/CmdActErase.h"

#include "Command/CmdManage.h"

#include "VxEntityObj.h"

#include <functional>
#include <vector>

void CCmdActErase::OnStart()
{
  CCmdManage* pManage = GetManage();
  std::vector<CVxLtEntityItem*> erase;
  POSITION pos = pManage->m_mapSelected.GetStartPosition();
  while (pos)
  {
    CString strKey;
    void* pValue = nullptr;
    pManage->m_mapSelected.GetNextAssoc(pos, strKey, pValue);
    if (auto* pEtt = static_cast<CVxEntityObj*>(pValue); pEtt && pEtt->GetParentItem())
      erase.push_back(pEtt);
  }
  // An entity under another selected one goes with that one's subtree.
  std::erase_if(erase,
                [&](CVxLtEntityItem* pItem)
                {
                  for (CVxLtEntityItem* pOther : erase)
                    if (pOther != pItem && pOther->IsAncestorOf(pItem))
                      return true;
                  return false;
                });
  const CmdEraseHook& hook = pManage->GetEraseHook();
  for (CVxLtEntityItem* pItem : erase)
  {
    if (hook)
    {
      std::function<void(CVxLtEntityItem*)> visit = [&](CVxLtEntityItem* p)
      {
        if (CVxEntityObj* pEtt = p->GetEntity(); pEtt && pEtt->GetSyncData())
          if (CCmdCompanion companion = hook(*pEtt); companion.pObject)
            GetStep().AddCompanion(std::move(companion));
        for (CVxLtEntityItem* pChild = p->GetChildItem(); pChild; pChild = pChild->GetNextSiblingItem())
          visit(pChild);
      };
      visit(pItem);
    }
    GetStep().RemoveItem(pItem);
  }
  Finish();
}
