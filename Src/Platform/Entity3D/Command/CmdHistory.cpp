// The command generator's undo history.
#include "Command/CmdHistory.h"

#include "VxEttManage.h"
#include "VxLtEntityItem.h"

namespace
{

// The companion's object goes back to its owner, who takes it over when fnRestore says so.
void PutBack(CCmdCompanion& companion)
{
  if (companion.pObject && companion.fnRestore && companion.fnRestore(companion.pObject.get()))
    (void)companion.pObject.release();
}

// The companion's object is taken out again and owned by the step.
void TakeOut(CCmdCompanion& companion)
{
  if (!companion.pObject && companion.fnRedo)
    companion.pObject.reset(companion.fnRedo());
}

} // namespace

CCmdHistoryStep::CCmdHistoryStep(const CString& strName) : m_strName(strName) {}

CCmdHistoryStep::~CCmdHistoryStep()
{
  // Companions go first: an object may refer to an entity the step still holds.
  m_companions.clear();
  m_removed.clear();
  m_added.clear();
}

BOOL CCmdHistoryStep::IsEmpty() const
{
  return m_arrRemovedKey.GetSize() == 0 && m_arrAddedKey.GetSize() == 0 && m_companions.empty() ? TRUE : FALSE;
}

CCmdRemovedItem CCmdHistoryStep::Detach(CVxLtEntityItem* pItem)
{
  CCmdRemovedItem removed;
  CVxLtEntityItem* pParent = pItem->GetParentItem();
  INT_PTR nPosition = 0;
  for (CVxLtEntityItem* p = pItem->GetPrevSiblingItem(); p; p = p->GetPrevSiblingItem())
    ++nPosition;
  // The manager's root has no key in the item map: an empty parent key stands for it.
  removed.strParentKey = pParent->GetParentItem() ? pParent->GetKey() : CString();
  removed.nPosition = nPosition;
  pItem->SetSelection(FALSE);
  removed.pItem.reset(pParent->ReleaseLtEtt(pItem));
  return removed;
}

void CCmdHistoryStep::Reattach(CVxEttManage& manage, CCmdRemovedItem& removed)
{
  CVxLtEntityItem* pParent =
      removed.strParentKey.IsEmpty() ? manage.GetRootItem() : manage.GetItem(removed.strParentKey);
  // A parent that has gone since (removed by a later change outside the history) leaves the item
  // at the top level, so nothing is lost.
  if (!pParent)
    pParent = manage.GetRootItem();
  CVxLtEntityItem* pItem = pParent->TakeLtEtt(removed.pItem.release());
  INT_PTR nPosition = pParent->GetChildCount() - 1;
  while (nPosition > removed.nPosition && pItem->GetPrevSiblingItem())
  {
    pItem->SwapLtEtt(pItem->GetPrevSiblingItem());
    --nPosition;
  }
}

BOOL CCmdHistoryStep::RemoveItem(CVxLtEntityItem* pItem)
{
  if (!pItem || !pItem->GetParentItem())
    return FALSE;
  m_arrRemovedKey.Add(pItem->GetKey());
  m_removed.push_back(Detach(pItem));
  return TRUE;
}

void CCmdHistoryStep::Undo(CVxEttManage& manage)
{
  for (INT_PTR i = m_arrAddedKey.GetSize() - 1; i >= 0; --i)
    if (CVxLtEntityItem* pItem = manage.GetItem(m_arrAddedKey[i]); pItem && pItem->GetParentItem())
      m_added.push_back(Detach(pItem));
  for (auto it = m_removed.rbegin(); it != m_removed.rend(); ++it)
    Reattach(manage, *it);
  m_removed.clear();
  // A companion the step brought in comes out; one it took out goes back.
  for (auto it = m_companions.rbegin(); it != m_companions.rend(); ++it)
    it->bAdded ? TakeOut(*it) : PutBack(*it);
}

void CCmdHistoryStep::Redo(CVxEttManage& manage)
{
  for (auto it = m_added.rbegin(); it != m_added.rend(); ++it)
    Reattach(manage, *it);
  m_added.clear();
  for (CCmdCompanion& companion : m_companions)
    companion.bAdded ? PutBack(companion) : TakeOut(companion);
  m_removed.clear();
  for (INT_PTR i = 0; i < m_arrRemovedKey.GetSize(); ++i)
    if (CVxLtEntityItem* pItem = manage.GetItem(m_arrRemovedKey[i]); pItem && pItem->GetParentItem())
      m_removed.push_back(Detach(pItem));
}

CCmdHistory::CCmdHistory() = default;
CCmdHistory::~CCmdHistory() = default;

void CCmdHistory::AddStep(std::unique_ptr<CCmdHistoryStep> pStep)
{
  if (!pStep || pStep->IsEmpty())
    return;
  m_redo.clear();
  m_undo.push_back(std::move(pStep));
  while (m_undo.size() > kMaxSteps)
    m_undo.pop_front();
}

BOOL CCmdHistory::Undo(CVxEttManage& manage)
{
  if (m_undo.empty())
    return FALSE;
  std::unique_ptr<CCmdHistoryStep> pStep = std::move(m_undo.back());
  m_undo.pop_back();
  pStep->Undo(manage);
  m_redo.push_back(std::move(pStep));
  return TRUE;
}

BOOL CCmdHistory::Redo(CVxEttManage& manage)
{
  if (m_redo.empty())
    return FALSE;
  std::unique_ptr<CCmdHistoryStep> pStep = std::move(m_redo.back());
  m_redo.pop_back();
  pStep->Redo(manage);
  m_undo.push_back(std::move(pStep));
  return TRUE;
}

void CCmdHistory::Clear(BOOL bUndo, BOOL bRedo)
{
  if (bUndo)
    m_undo.clear();
  if (bRedo)
    m_redo.clear();
}
