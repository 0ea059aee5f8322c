// The entity manager: key registration, lookups, removal, creation by class name, selection and the
// notifications to the layer tree.
#include "VxEttManage.h"

#include "VxEttBeam.h"

#include "Guid.h"
#include "LtNotify.h"
#include "MessageBus.h"
#include "VxEntityFactory.h"
#include "VxEntityObj.h"

#include <vector>

// Keeps the lookup maps in step with a layer tree that owns the items. The maps hold plain
// pointers, so an item has to leave them before it is deleted or its key changes. Register,
// Unregister and Rekey do this for attached items, and IsKeyTaken keeps the keys unique. The root
// gets its manager pointer here but is never entered in the item map.
CVxEttManage::CVxEttManage() : m_pRoot(std::make_unique<CVxLtEntityItem>())
{
  m_pRoot->m_pManage = this;
  m_pRoot->m_bRoot = TRUE;
}

CVxEttManage::~CVxEttManage()
{
  m_mapSelected.RemoveAll();
  m_mapHidden.RemoveAll();
  m_hWndTree = nullptr;
  // The tree is torn down here while the maps still exist. Left to member destruction, m_mapItem
  // would go first, as it is declared after m_pRoot, and an item unregistering itself would reach
  // a dead map. The window handle is cleared above so that NotifyLt sends nothing meanwhile.
  m_pRoot.reset();
}

CVxEntityObj* CVxEttManage::GetEtt(const CString& strKey) const
{
  CVxLtEntityItem* pItem = GetItem(strKey);
  return pItem ? pItem->GetEntity() : nullptr;
}

CVxLtEntityItem* CVxEttManage::GetItem(const CString& strKey) const
{
  void* stored = nullptr;
  if (!m_mapItem.Lookup(strKey, stored))
    return nullptr;
  // Register stores a CVxLtEntityItem* as void*, so it must be cast back to exactly that type. The
  // selection map holds CVxEntityObj* instead, and the two casts cannot be exchanged.
  return static_cast<CVxLtEntityItem*>(stored);
}

INT_PTR CVxEttManage::GetCount(VxEttKind kind) const
{
  CPtrArray arr;
  GetEttsOfKind(kind, arr);
  return arr.GetSize();
}

void CVxEttManage::GetEttsOfKind(VxEttKind kind, CPtrArray& arr) const
{
  arr.RemoveAll();
  for (const CMapStringToPtr::CPair* p = m_mapItem.PGetFirstAssoc(); p; p = m_mapItem.PGetNextAssoc(p))
  {
    CVxEntityObj* pEtt = static_cast<CVxLtEntityItem*>(p->value)->GetEntity();
    if (pEtt && pEtt->GetEttKind() == kind)
      arr.Add(pEtt);
  }
}

void CVxEttManage::RemoveAllData(int)
{
  m_mapSelected.RemoveAll();
  m_mapHidden.RemoveAll();
  m_pRoot->DeleteChild();
}

CVxEntityObj* CVxEttManage::CreateEtt(const CString& strClassName)
{
  std::unique_ptr<CVxLtEntityItem> pItem = CreateVxItemByClassName(strClassName);
  if (!pItem || !pItem->GetEntity())
    return nullptr;
  // The new entity is free: it knows its manager but stays out of the item map until attached.
  pItem->m_pManage = this;
  // The key is free only for now; Register tests it again when the item is attached.
  while (IsKeyTaken(pItem->m_strKey, pItem.get()))
    pItem->m_strKey = CreateGuidString();
  return pItem.release()->GetEntity();
}

void CVxEttManage::SwapData(CVxEttManage& other)
{
  if (&other == this)
    return;
  // Only the tree and these three maps change sides. The tree window, companion, render lock,
  // transaction count, bound keys and pending section stay with their manager.
  std::swap(m_pRoot, other.m_pRoot);
  std::swap(m_mapItem, other.m_mapItem);
  std::swap(m_mapSelected, other.m_mapSelected);
  std::swap(m_mapHidden, other.m_mapHidden);
  auto repoint = [](CVxEttManage& manage)
  {
    // An explicit stack replaces recursion, so a deep tree does not use up the call stack.
    std::vector<CVxLtEntityItem*> stack{manage.m_pRoot.get()};
    while (!stack.empty())
    {
      CVxLtEntityItem* p = stack.back();
      stack.pop_back();
      if (p->m_pManage != &manage)
      {
        p->m_pManage = &manage;
        p->OnManageChanged();
      }
      for (CVxLtEntityItem* c = p->m_pFirstChild; c; c = c->m_pNext)
        stack.push_back(c);
    }
  };
  repoint(*this);
  repoint(other);
}

void CVxEttManage::NotifyLt(UINT nCode, const CVxLtEntityItem* pA, const CVxLtEntityItem* pB) const
{
  // Changes made off the UI thread are not sent at all, so the tree window does not hear of them.
  if (!m_hWndTree || !IsUiThread())
    return;
  CLtNotifyRecord record;
  record.dwWord1 = reinterpret_cast<DWORD_PTR>(pA);
  record.dwWord2 = reinterpret_cast<DWORD_PTR>(pB);
  SendMessage(m_hWndTree, WM_VX_LT_NOTIFY, nCode, 0, record);
}

BOOL CVxEttManage::IsKeyTaken(const CString& strKey, const CVxLtEntityItem* pExcept) const
{
  const CVxLtEntityItem* pItem = GetItem(strKey);
  if (pItem && pItem != pExcept)
    return TRUE;
  // pExcept does not apply here: a key found in the companion counts as taken, whichever item
  // asks.
  return m_pCompanion && m_pCompanion->GetItem(strKey) != nullptr;
}

void CVxEttManage::Register(CVxLtEntityItem* pItem)
{
  if (pItem->m_bRegistered)
    return;
  while (pItem->m_strKey.IsEmpty() || IsKeyTaken(pItem->m_strKey, pItem))
    pItem->m_strKey = CreateGuidString();
  m_mapItem.SetAt(pItem->m_strKey, pItem);
  pItem->m_bRegistered = TRUE;
  // An item can carry its selected flag while unregistered; this puts it back in the selection map
  // under its final key.
  if (pItem->m_bSelected)
    if (CVxEntityObj* pEtt = pItem->GetEntity())
      m_mapSelected.SetAt(pItem->m_strKey, pEtt);
}

void CVxEttManage::Unregister(CVxLtEntityItem* pItem)
{
  void* stored = nullptr;
  if (!pItem->m_bRegistered)
    return;
  pItem->m_bRegistered = FALSE;
  m_mapItem.RemoveKey(pItem->m_strKey);
  // The pointer is compared as well as the key, so an entry that belongs to another entity under
  // the same key survives.
  if (m_mapSelected.Lookup(pItem->m_strKey, stored) && stored == pItem->GetEntity())
    m_mapSelected.RemoveKey(pItem->m_strKey);
  if (m_mapHidden.Lookup(pItem->m_strKey, stored) && stored == pItem->GetEntity())
    m_mapHidden.RemoveKey(pItem->m_strKey);
}

BOOL CVxEttManage::Rekey(CVxLtEntityItem* pItem, const CString& strKey)
{
  if (IsKeyTaken(strKey, pItem))
    return FALSE;
  const BOOL selected = pItem->m_bSelected;
  // The maps are searched by m_strKey, so the item must leave them under its old key before the
  // new one is set; otherwise the old entries would stay behind.
  Unregister(pItem);
  pItem->m_strKey = strKey;
  Register(pItem);
  pItem->m_bSelected = selected;
  return TRUE;
}

// Changes only the map; m_bSelected on the item is not touched here.
void CVxEttManage::SetSelected(CVxEntityObj* pEtt, BOOL bSelected)
{
  if (bSelected)
    m_mapSelected.SetAt(pEtt->GetKey(), pEtt);
  else
    m_mapSelected.RemoveKey(pEtt->GetKey());
}
