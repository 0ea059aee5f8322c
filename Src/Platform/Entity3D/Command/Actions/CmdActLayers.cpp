// The layer actions.
#include "Command/Actions/CmdActLayers.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdManage.h"

#include "VxEntityObj.h"

#include <set>
#include <vector>

namespace
{

// TRUE when the item is a layer item (no entity) that is not fixed and holds no entity below it.
BOOL IsPurgeable(const CVxLtEntityItem& item)
{
  // One entity at any depth fails every layer item above it, through the recursion below. An item
  // without children passes.
  if (item.GetEntity() || item.IsReadOnly())
    return FALSE;
  for (const CVxLtEntityItem* p = item.GetChildItem(); p; p = p->GetNextSiblingItem())
    if (!IsPurgeable(*p))
      return FALSE;
  return TRUE;
}

// Lists the topmost purgeable item of a branch and does not go below it, so no listed item lies
// inside another. If layer A holds an entity and an empty layer B, only B is listed.
void CollectPurgeable(CVxLtEntityItem& item, std::vector<CVxLtEntityItem*>& out)
{
  for (CVxLtEntityItem* p = item.GetChildItem(); p; p = p->GetNextSiblingItem())
  {
    if (IsPurgeable(*p))
      out.push_back(p);
    else if (!p->GetEntity())
      CollectPurgeable(*p, out);
  }
}

} // namespace

void SetLayerOff(CCmdActBase& action, CVxLtEntityItem& item)
{
  // An item already off gets no undo entry; otherwise undo would turn on a layer that was off
  // before the action. The root has no parent and is left alone.
  if (!item.GetLtState(VX_LT_STATE_SHOWN) || !item.GetParentItem())
    return;
  item.SetLtState(VX_LT_STATE_SHOWN, FALSE);
  CVxEttManage* pManage = action.GetManage();
  auto state = [pManage, strKey = item.GetKey()](BOOL bOn)
  {
    if (CVxLtEntityItem* p = pManage->GetItem(strKey))
      p->SetLtState(VX_LT_STATE_SHOWN, bOn);
  };
  AddUndoableChange(
      action.GetStep(), [state] { state(TRUE); }, [state] { state(FALSE); });
}

void CCmdActLayerOff::OnStart()
{
  ShowPrompt(GetActionName() + ": 객체를 선택하십시오:");
}

void CCmdActLayerOff::OnPickEntity(CVxEntityObj* pEtt)
{
  CVxLtEntityItem* pLayer = pEtt ? pEtt->GetParentItem() : nullptr;
  // An entity directly under the root has no layer to turn off; the action stays open for another
  // pick.
  if (!pLayer || !pLayer->GetParentItem())
    return;
  if (!m_bOnlyThis)
  {
    SetLayerOff(*this, *pLayer);
    Finish();
    return;
  }
  // Every layer item off but the picked one's, its ancestors and what lies below it.
  for (CVxLtEntityItem* pPath = pLayer; pPath->GetParentItem(); pPath = pPath->GetParentItem())
    for (CVxLtEntityItem* p = pPath->GetParentItem()->GetChildItem(); p; p = p->GetNextSiblingItem())
      if (p != pPath && !p->GetEntity())
        SetLayerOff(*this, *p);
  Finish();
}

void CCmdActSelectedLayerOff::OnStart()
{
  // Several selected entities can share a layer; the set lets each layer through once.
  std::set<CVxLtEntityItem*> done;
  for (CVxEntityObj* pEtt : SelectedEntities(*GetManage()))
    if (CVxLtEntityItem* pLayer = pEtt->GetParentItem(); pLayer && done.insert(pLayer).second)
      SetLayerOff(*this, *pLayer);
  Finish();
}

void CCmdActPurge::OnStart()
{
  // The list is complete before the first RemoveItem, since removing items during the walk could
  // break the sibling chain it follows.
  std::vector<CVxLtEntityItem*> purge;
  CollectPurgeable(*GetManage()->GetRootItem(), purge);
  for (CVxLtEntityItem* pItem : purge)
    GetStep().RemoveItem(pItem);
  CString strText;
  // Counts the topmost items removed: an empty layer with two empty layers below it counts as 1.
  strText.Format("%s: %d개의 빈 레이어를 지웠습니다.", GetActionName().GetString(),
                 static_cast<int>(purge.size()));
  ShowStatusText(strText);
  Finish();
}
