// Reading and clearing the command manager's selection.
#include "ProjectSetup/PickedEntities.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdManage.h"
#include "VxEntityObj.h"

// Passes on the command manager's selection as a list of entities, which the clearing function
// walks to switch off each one's selection.
std::vector<CVxEntityObj*> GetPickedEntities(const CCmdManage& manage)
{
  return SelectedEntities(manage);
}

void ClearPickedEntities(CCmdManage& manage)
{
  for (CVxEntityObj* pEtt : GetPickedEntities(manage))
    pEtt->SetSelection(FALSE);
}
