// The layer tree node: keys, names, states, the owned child list and the registration of subtrees in
// their manager.
#include "VxLtEntityItem.h"

#include "Archive.h"
#include "Guid.h"
#include "LtNotify.h"
#include "VxEttManage.h"
#include "VxEntityObj.h"

#include "Arrays/VectorArray.h"

#include <vector>

namespace
{
// Keeps the layer tree as linked child lists that the parent items own, and keeps the manager's
// item map in step with them. LinkLast and Unlink touch only the links, the child count and the
// kind switches, while AttachSubtree and DetachSubtree handle registration; operations that move
// or remove items have to combine the two. Name and state changes of a registered item are
// announced through NotifyLt, and a free item changes silently. Whether an item is shown or
// selectable is not cached but worked out by walking up its parents on each query.
constexpr LONG kItemVersion = 0;
} // namespace

CVxLtEntityItem::CVxLtEntityItem() : m_strKey(CreateGuidString()) {}

CVxLtEntityItem::CVxLtEntityItem(const CString& strName) : m_strKey(CreateGuidString()), m_strName(strName) {}

CVxLtEntityItem::~CVxLtEntityItem()
{
  // Only the top of a removed subtree is announced; its descendants leave the maps silently first.
  if (IsRegistered())
    m_pManage->NotifyLt(VX_LT_NOTIFY_REMOVE, m_pParent, this);
  if (m_pParent)
    m_pParent->Unlink(this);
  DetachSubtree();
  // The destructor of each child unlinks it from this item, which moves m_pLastChild to the
  // previous sibling and so ends the loop.
  while (m_pLastChild)
    delete m_pLastChild;
}

BOOL CVxLtEntityItem::SetKey(const CString& strKey)
{
  if (strKey.IsEmpty())
    return FALSE;
  if (strKey == m_strKey)
    return TRUE;
  // The manager's map is keyed by this text, so for a registered item the manager makes the change
  // and may refuse it. A free item takes the key below without a check for duplicates.
  if (IsRegistered())
    return m_pManage->Rekey(this, strKey);
  m_strKey = strKey;
  return TRUE;
}

void CVxLtEntityItem::SetLtName(const CString& strName)
{
  m_strName = strName;
  if (IsRegistered())
    m_pManage->NotifyLt(VX_LT_NOTIFY_RENAME, m_pParent, this);
}

BOOL CVxLtEntityItem::GetLtState(int n) const
{
  if (n < VX_LT_STATE_SHOWN || n > VX_LT_STATE_SNAP)
    return FALSE;
  // With m_nStates 5 (binary 101), n = 1 gives 0 and n = 2 gives 1.
  return (m_nStates >> n) & 1;
}

void CVxLtEntityItem::SetLtState(int n, BOOL bOn)
{
  if (n < VX_LT_STATE_SHOWN || n > VX_LT_STATE_SNAP)
    return;
  // The old bits are kept so that setting a state to the value it already has sends no
  // notification.
  const int before = m_nStates;
  if (bOn)
    m_nStates |= (1 << n);
  else
    m_nStates &= ~(1 << n);
  if (before != m_nStates && IsRegistered())
    m_pManage->NotifyLt(VX_LT_NOTIFY_STATE, m_pParent, this);
}

void CVxLtEntityItem::EnsureVisible() const
{
  if (IsRegistered())
    m_pManage->NotifyLt(VX_LT_NOTIFY_ENSURE_VISIBLE, m_pParent, this);
}

void CVxLtEntityItem::SetSelection(BOOL bSelected)
{
  m_bSelected = bSelected ? TRUE : FALSE;
  if (CVxEntityObj* pEtt = GetEntity(); pEtt && IsRegistered())
    m_pManage->SetSelected(pEtt, m_bSelected);
}

BOOL CVxLtEntityItem::IsShownInTree() const
{
  // Visibility is asked of this entity alone; the walk reads only layer states, so an invisible
  // entity does not by itself hide the entities below it.
  if (const CVxEntityObj* pEtt = GetEntity(); pEtt && !pEtt->IsVisible())
    return FALSE;
  return IsOnInTree(VX_LT_STATE_SHOWN);
}

BOOL CVxLtEntityItem::IsSelectableInTree() const
{
  return IsOnInTree(VX_LT_STATE_SELECTABLE);
}

BOOL CVxLtEntityItem::IsOnInTree(int n) const
{
  // The walk starts at the item itself and runs through the topmost item, so the states of a
  // manager's root count too.
  for (const CVxLtEntityItem* p = this; p; p = p->m_pParent)
  {
    if (!p->GetLtState(n))
      return FALSE;
    // The switch is a sibling of p, so its own ancestors are the ones walked next.
    if (const CVxLtEntityItem* pSwitch = p->GetSwitchAbove(); pSwitch && !pSwitch->GetLtState(n))
      return FALSE;
  }
  return TRUE;
}

const CVxLtEntityItem* CVxLtEntityItem::GetSwitchAbove() const
{
  const CVxEntityObj* pEtt = GetEntity();
  if (!pEtt || !m_pParent)
    return nullptr;
  const CVxLtEntityItem* pSwitch = m_pParent->GetKindSwitch(pEtt->GetEttKind());
  // A switch may be an entity of the kind it governs. It is not its own switch; its states are
  // already tested as the item's own.
  return pSwitch != this ? pSwitch : nullptr;
}

void CVxLtEntityItem::SetKindSwitch(VxEttKind kind, CVxLtEntityItem* pSwitch)
{
  // Only a direct child is accepted because Unlink is what drops the entry: a switch living
  // elsewhere could be deleted and leave its pointer behind.
  if (pSwitch && pSwitch->m_pParent != this)
    return;
  // Erasing first keeps at most one entry per kind, and with a null pSwitch it is the whole job.
  std::erase_if(m_kindSwitches, [kind](const auto& entry) { return entry.first == kind; });
  if (pSwitch)
    m_kindSwitches.emplace_back(kind, pSwitch);
}

void CVxLtEntityItem::DropSwitch(const CVxLtEntityItem* pChild)
{
  // A child that leaves may be deleted next: its switches must not outlive it.
  std::erase_if(m_kindSwitches, [pChild](const auto& entry) { return entry.second == pChild; });
}

const CVxLtEntityItem* CVxLtEntityItem::GetKindSwitch(VxEttKind kind) const
{
  for (const auto& [k, pSwitch] : m_kindSwitches)
    if (k == kind)
      return pSwitch;
  return nullptr;
}

CVxLtEntityItem* CVxLtEntityItem::GetChildItem(const CString& strName) const
{
  for (CVxLtEntityItem* p = m_pFirstChild; p; p = p->m_pNext)
    if (p->m_strName == strName)
      return p;
  return nullptr;
}

int CVxLtEntityItem::GetDepth() const
{
  int depth = -1;
  for (const CVxLtEntityItem* p = m_pParent; p; p = p->m_pParent)
    ++depth;
  return depth;
}

BOOL CVxLtEntityItem::IsAncestorOf(const CVxLtEntityItem* pItem) const
{
  // Starting at pItem makes an item count as its own ancestor, which TakeLtEtt relies on to refuse
  // adopting itself.
  for (const CVxLtEntityItem* p = pItem; p; p = p->m_pParent)
    if (p == this)
      return TRUE;
  return FALSE;
}

void CVxLtEntityItem::GetListChildItems(CPtrList& list) const
{
  for (CVxLtEntityItem* p = m_pFirstChild; p; p = p->m_pNext)
    list.AddTail(p);
}

void CVxLtEntityItem::GetListEntitiesBelow(CPtrList& list) const
{
  for (CVxLtEntityItem* p = m_pFirstChild; p; p = p->m_pNext)
  {
    if (CVxEntityObj* pEtt = p->GetEntity())
      list.AddTail(pEtt);
    // Entities are descended into as well as layers, since an entity is an item and may have
    // children; each one is listed before those below it.
    p->GetListEntitiesBelow(list);
  }
}

CVxLtEntityItem* CVxLtEntityItem::TakeLtEtt(CVxLtEntityItem* pItem, const CString& strName)
{
  // Adopting an ancestor would close the parent chain into a loop, and the upward walks would not
  // end.
  if (!pItem || pItem->IsAncestorOf(this))
    return nullptr;
  // Releasing first also covers an item that is already a child here: it leaves the list and comes
  // back as the last child.
  if (pItem->m_pParent)
    pItem->m_pParent->ReleaseLtEtt(pItem);
  if (!strName.IsEmpty())
    pItem->m_strName = strName;
  LinkLast(pItem);
  // A subtree under a registered item (or under a manager's root) joins that manager.
  if (IsRegistered() || m_bRoot)
  {
    pItem->AttachSubtree(m_pManage, TRUE);
    m_pManage->NotifyLt(VX_LT_NOTIFY_TAKE, m_bRoot ? nullptr : this, pItem);
  }
  return pItem;
}

CVxLtEntityItem* CVxLtEntityItem::ReleaseLtEtt(CVxLtEntityItem* pChild)
{
  if (!pChild || pChild->m_pParent != this)
    return nullptr;
  // Announced before the unlinking, while the child still has its place among its siblings.
  if (pChild->IsRegistered())
    pChild->m_pManage->NotifyLt(VX_LT_NOTIFY_REMOVE, this, pChild);
  Unlink(pChild);
  pChild->DetachSubtree();
  return pChild;
}

void CVxLtEntityItem::DeleteChild()
{
  if (!m_pFirstChild)
    return;
  CVxEttManage* pManage = m_pManage;
  // The tree hears one notification for the whole removal, not one per child.
  const HWND hWnd = pManage ? pManage->GetTreeWnd() : nullptr;
  if (pManage)
    pManage->SetTreeWnd(nullptr);
  while (m_pLastChild)
    delete m_pLastChild;
  if (pManage)
  {
    // The window has to be back before VX_LT_NOTIFY_CLEAR is sent, since that is the one message
    // meant for it.
    pManage->SetTreeWnd(hWnd);
    pManage->NotifyLt(VX_LT_NOTIFY_CLEAR, m_pParent, this);
  }
}

BOOL CVxLtEntityItem::SwapLtEtt(CVxLtEntityItem* pOther)
{
  if (!pOther || pOther == this || IsAncestorOf(pOther) || pOther->IsAncestorOf(this))
    return FALSE;
  CVxLtEntityItem* pParentA = m_pParent;
  CVxLtEntityItem* pParentB = pOther->m_pParent;
  // A root or a free item has no sibling list in which to trade places, so it is refused too.
  if (!pParentA || !pParentB)
    return FALSE;
  // Gather both sibling lists, exchange the two entries and link them again in order, so the items
  // keep their registrations (both stay under their managers' trees only when the managers match).
  auto children = [](CVxLtEntityItem* pParent)
  {
    std::vector<CVxLtEntityItem*> list;
    for (CVxLtEntityItem* p = pParent->m_pFirstChild; p; p = p->m_pNext)
      list.push_back(p);
    return list;
  };
  std::vector<CVxLtEntityItem*> listA = children(pParentA);
  std::vector<CVxLtEntityItem*> listB = pParentA == pParentB ? listA : children(pParentB);
  // With one shared parent, A B C with this = A and pOther = C becomes C B A in a single pass. The
  // else keeps an entry that was just replaced from being turned back.
  for (CVxLtEntityItem*& p : listA)
    if (p == this)
      p = pOther;
    else if (pParentA == pParentB && p == pOther)
      p = this;
  if (pParentA != pParentB)
    for (CVxLtEntityItem*& p : listB)
      if (p == pOther)
        p = this;
  auto relink = [](CVxLtEntityItem* pParent, const std::vector<CVxLtEntityItem*>& list)
  {
    // LinkLast counts every child and sets its parent, so the count restarts at 0 and a moved item
    // gets its new parent here.
    pParent->m_pFirstChild = pParent->m_pLastChild = nullptr;
    pParent->m_nChildren = 0;
    for (CVxLtEntityItem* p : list)
    {
      p->m_pNext = p->m_pPrev = nullptr;
      pParent->LinkLast(p);
    }
  };
  relink(pParentA, listA);
  if (pParentA != pParentB)
  {
    // Relinking bypasses Unlink, so the switches that the two items were for their former parents
    // are dropped by hand. Within one parent they remain valid and stay.
    pParentA->DropSwitch(this);
    pParentB->DropSwitch(pOther);
    relink(pParentB, listB);
    if (pParentA->m_pManage != pParentB->m_pManage)
    {
      CVxEttManage* pManageA = pParentA->m_pManage;
      CVxEttManage* pManageB = pParentB->m_pManage;
      // Both subtrees leave their old maps before either joins the other manager.
      DetachSubtree();
      pOther->DetachSubtree();
      if (pManageB)
        AttachSubtree(pManageB, TRUE);
      if (pManageA)
        pOther->AttachSubtree(pManageA, TRUE);
    }
  }
  return TRUE;
}

BOOL CVxLtEntityItem::GetOutlinePoints(CVectorArray& pts) const
{
  pts.RemoveAll();
  return FALSE;
}

BOOL CVxLtEntityItem::GetCrossPointWithLine(const CVector&, const CVector&, CVector&) const
{
  return FALSE;
}

void CVxLtEntityItem::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kItemVersion << m_strName << static_cast<LONG>(m_nStates);
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kItemVersion, "CVxLtEntityItem");
  LONG states = 0;
  ar >> m_strName >> states;
  // The mask keeps the three state bits: a stored 13 (binary 1101) loads as 5 (101). The bits are
  // set directly, so loading announces no state change.
  m_nStates = states & 0x7;
}

// Expects a child that is in no list: its old links are overwritten, not undone.
void CVxLtEntityItem::LinkLast(CVxLtEntityItem* pChild)
{
  pChild->m_pParent = this;
  pChild->m_pPrev = m_pLastChild;
  pChild->m_pNext = nullptr;
  (m_pLastChild ? m_pLastChild->m_pNext : m_pFirstChild) = pChild;
  m_pLastChild = pChild;
  ++m_nChildren;
}

// Expects pChild to be a child of this item and does not check it. Where a neighbour is missing,
// the item's own first or last pointer is corrected instead.
void CVxLtEntityItem::Unlink(CVxLtEntityItem* pChild)
{
  DropSwitch(pChild);
  (pChild->m_pPrev ? pChild->m_pPrev->m_pNext : m_pFirstChild) = pChild->m_pNext;
  (pChild->m_pNext ? pChild->m_pNext->m_pPrev : m_pLastChild) = pChild->m_pPrev;
  pChild->m_pParent = pChild->m_pNext = pChild->m_pPrev = nullptr;
  --m_nChildren;
}

void CVxLtEntityItem::AttachSubtree(CVxEttManage* pManage, BOOL bRegister)
{
  // Iterative walk: hostile or generated trees may be deep.
  std::vector<CVxLtEntityItem*> stack{this};
  while (!stack.empty())
  {
    CVxLtEntityItem* p = stack.back();
    stack.pop_back();
    // Compared before the overwrite, so OnManageChanged is called only for items whose manager
    // differs, and after any registration, when an override can already use the new manager.
    const BOOL changed = p->m_pManage != pManage;
    p->m_pManage = pManage;
    // Without bRegister the items learn their manager but stay out of its map.
    if (bRegister && pManage)
      pManage->Register(p);
    if (changed)
      p->OnManageChanged();
    for (CVxLtEntityItem* c = p->m_pFirstChild; c; c = c->m_pNext)
      stack.push_back(c);
  }
}

void CVxLtEntityItem::DetachSubtree()
{
  std::vector<CVxLtEntityItem*> stack{this};
  while (!stack.empty())
  {
    CVxLtEntityItem* p = stack.back();
    stack.pop_back();
    // The flag decides, not m_pManage, because an item can name a manager without being in its
    // map.
    if (p->m_bRegistered)
      p->m_pManage->Unregister(p);
    for (CVxLtEntityItem* c = p->m_pFirstChild; c; c = c->m_pNext)
      stack.push_back(c);
  }
}
