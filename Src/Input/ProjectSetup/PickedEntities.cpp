// Reading and clearing the command manager's selection.
#include "ProjectSetup/PickedEntities.h"

#include "Command/CmdManage.h"
#include "VxEntityObj.h"

std::vector<CVxEntityObj*> GetPickedEntities(const CCmdManage& manage)
{
  std::vector<CVxEntityObj*> etts;
  POSITION pos = manage.m_mapSelected.GetStartPosition();
  while (pos)
  {
    CString strKey;
    void* pValue = nullptr;
    manage.m_mapSelected.GetNextAssoc(pos, strKey, pValue);
    if (pValue)
      etts.push_back(static_cast<CVxEntityObj*>(pValue));
  }
  return etts;
}

void ClearPickedEntities(CCmdManage& manage)
{
  for (CVxEntityObj* pEtt : GetPickedEntities(manage))
    pEtt->SetSelection(FALSE);
}
