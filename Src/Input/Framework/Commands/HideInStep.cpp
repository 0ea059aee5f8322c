// Hiding an entity inside a history step.
#include "Commands/HideInStep.h"

#include "Command/CmdActBase.h"
#include "Command/CmdManage.h"
#include "VxEntityObj.h"

#include <memory>

namespace
{
// What the step keeps of a hidden entity: its key (the entity is found again through it).
class CHiddenEtt : public CObject
{
public:
  CString strKey;
};

void ShowByKey(CCmdManage& manage, const CObject& hidden, BOOL bVisible)
{
  if (CVxEntityObj* pEtt = manage.GetEtt(static_cast<const CHiddenEtt&>(hidden).strKey))
    pEtt->SetVisible(bVisible, 1);
}
} // namespace

void HideInStep(CCmdActBase& action, CVxEntityObj& ett)
{
  ett.SetVisible(FALSE, 1);
  CCmdManage* pManage = action.GetManage();
  if (!pManage)
    return;
  auto pHidden = std::make_unique<CHiddenEtt>();
  pHidden->strKey = ett.GetKey();
  // The step lets go of the record on undo and takes it back on redo; the cell keeps it meanwhile.
  auto cell = std::make_shared<std::unique_ptr<CObject>>();
  CCmdCompanion companion;
  companion.pObject = std::move(pHidden);
  companion.fnRestore = [pManage, cell](CObject* pObject)
  {
    ShowByKey(*pManage, *pObject, TRUE);
    cell->reset(pObject);
    return TRUE;
  };
  companion.fnRedo = [pManage, cell]() -> CObject*
  {
    if (!*cell)
      return nullptr;
    ShowByKey(*pManage, **cell, FALSE);
    return cell->release();
  };
  action.GetStep().AddCompanion(std::move(companion));
}
