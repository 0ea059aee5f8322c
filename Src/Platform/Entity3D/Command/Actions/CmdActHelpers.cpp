// Shared steps of the 3-D view's general actions.
#include "Command/Actions/CmdActHelpers.h"

#include "Command/CmdActBase.h"
#include "Command/CmdHistory.h"
#include "Command/CmdEttPolyline.h"
#include "Command/CmdManage.h"

#include "VxEntityFactory.h"
#include "VxEntityObj.h"
#include "VxEttLines.h"
#include "VxEttManage.h"

// Gives the actions their shared ways of changing entities so that the history step can reverse
// them. New entities are recorded in the step by key through AddEntityToStep, while changes in
// place go through KeepEntityState, which hands a swap of states to AddUndoableChange. CloneEntity
// supplies the kept state, so an entity that cannot be cloned cannot be kept. KeepEntityState has
// to run before the edit, because it copies the state it finds.
std::vector<CVxEntityObj*> SelectedEntities(const CVxEttManage& manage)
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

CVxEntityObj* AddEntityToStep(CCmdActBase& action, CVxLtEntityItem* pLayer,
                              std::unique_ptr<CVxEntityObj> pEtt)
{
  if (!pLayer && action.GetManage())
    pLayer = action.GetManage()->GetRootItem();
  if (!pLayer || !pEtt)
    return nullptr;
  // The unique_ptr is empty after release(), so the key is read through the pointer TakeLtEtt
  // returns.
  auto* pAdded = static_cast<CVxEntityObj*>(pLayer->TakeLtEtt(pEtt.release()));
  action.GetStep().AddAddedKey(pAdded->GetKey());
  return pAdded;
}

std::unique_ptr<CVxEntityObj> CloneEntity(const CVxEntityObj& ett)
{
  if (!ett.CanRecreate())
    return nullptr;
  std::unique_ptr<CVxLtEntityItem> pItem = CreateVxItemByClassName(ett.GetRuntimeClassName());
  if (!pItem || !pItem->GetEntity())
    return nullptr;
  // Ownership moves from the item pointer to the entity pointer. The null check has to come first:
  // after release() nothing would delete an item without an entity.
  auto pCopy = std::unique_ptr<CVxEntityObj>(pItem.release()->GetEntity());
  pCopy->CopyFrom(ett);
  return pCopy;
}

void AddUndoableChange(CCmdHistoryStep& step, std::function<void()> fnUndo, std::function<void()> fnRedo)
{
  // The step calls the companion only while it holds an object: a token passes between the step
  // (change done) and the holder (change undone).
  auto pHolder = std::make_shared<std::unique_ptr<CObject>>();
  CCmdCompanion companion;
  companion.pObject = std::make_unique<CObject>();
  companion.fnRestore = [pHolder, fnUndo = std::move(fnUndo)](CObject* pToken)
  {
    fnUndo();
    // Both lambdas share one holder. With a holder each, the redo would release null and the step
    // would have no object for the next undo.
    pHolder->reset(pToken);
    return TRUE;
  };
  companion.fnRedo = [pHolder, fnRedo = std::move(fnRedo)]()
  {
    fnRedo();
    return pHolder->release();
  };
  step.AddCompanion(std::move(companion));
}

BOOL KeepEntityState(CCmdHistoryStep& step, CVxEntityObj& ett)
{
  std::shared_ptr<CVxEntityObj> pKept = CloneEntity(ett);
  CVxEttManage* pManage = ett.GetVxManage();
  if (!pKept || !pManage)
    return FALSE;
  // Undo and redo both exchange the entity's state with the kept one.
  auto swap = [pKept, pManage, strKey = ett.GetKey()]()
  {
    // Looked up by key at each run, so no pointer to the entity is held between runs; if the key
    // is gone the swap does nothing.
    CVxEntityObj* pEtt = pManage->GetEtt(strKey);
    if (!pEtt)
      return;
    // The present state is cloned before CopyFrom overwrites it. For a line changed from 5 m to 7
    // m, undo puts 5 m into the entity and 7 m into pKept, and redo swaps them back.
    std::unique_ptr<CVxEntityObj> pNow = CloneEntity(*pEtt);
    pEtt->CopyFrom(*pKept);
    pEtt->RecreateCallList();
    if (pNow)
      pKept->CopyFrom(*pNow);
  };
  AddUndoableChange(step, swap, swap);
  return TRUE;
}

CVectorArray LinePoints(const CVxEntityObj& ett)
{
  CVectorArray pts;
  if (ett.GetSyncData() || (ett.IsSmartObject() && !ett.IsPieceObject()))
    return pts;
  if (const auto* pEdge = dynamic_cast<const CVxEttEdge*>(&ett))
  {
    pts.Add(pEdge->GetPointStt());
    pts.Add(pEdge->GetPointEnd());
  }
  else if (const auto* pWire = dynamic_cast<const CVxEttWire*>(&ett))
  {
    pts = pWire->GetVectorArray();
    const auto* pPoly = dynamic_cast<const CCmdEttPolyline*>(&ett);
    // A closed polyline A, B, C gives A, B, C, A, so walking neighbouring pairs also covers the
    // closing segment.
    if (pPoly && pPoly->IsClosed() && pts.GetSize() > 2)
      pts.Add(pts[0]);
  }
  return pts;
}
