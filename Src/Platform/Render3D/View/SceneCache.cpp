// The shared scene cache: render data per shown entity, kept up to the entity manager.
#include "SceneCache.h"

#include "Command/GroundSurfaces.h"
#include "VxEntityObj.h"
#include "VxEttManage.h"

#include <algorithm>
#include <set>

std::shared_ptr<CVxSceneCache> CVxSceneCache::ForManage(CVxEttManage* pManage)
{
  static std::map<CVxEttManage*, std::weak_ptr<CVxSceneCache>> caches;
  for (auto it = caches.begin(); it != caches.end();)
    it = it->second.expired() ? caches.erase(it) : std::next(it);
  if (!pManage)
    return nullptr;
  if (auto existing = caches[pManage].lock())
    return existing;
  auto cache = std::make_shared<CVxSceneCache>(pManage);
  caches[pManage] = cache;
  return cache;
}

const CVxSceneEntry* CVxSceneCache::Find(const CVxEntityObj* pEtt) const
{
  if (!pEtt)
    return nullptr;
  auto it = m_entries.find(pEtt->GetKey());
  return it != m_entries.end() && it->second->pEtt == pEtt ? it->second.get() : nullptr;
}

CVxSceneEntry* CVxSceneCache::Find(const CVxEntityObj* pEtt)
{
  return const_cast<CVxSceneEntry*>(static_cast<const CVxSceneCache*>(this)->Find(pEtt));
}

BOOL CVxSceneCache::Refresh()
{
  BOOL bChanged = FALSE;
  std::set<CString> seen;
  m_order.clear();
  m_nNonFinite = 0;
  const CMapStringToPtr& items = m_pManage->GetMapItem();
  for (const CMapStringToPtr::CPair* p = items.PGetFirstAssoc(); p; p = items.PGetNextAssoc(p))
  {
    CVxEntityObj* pEtt = static_cast<CVxLtEntityItem*>(p->value)->GetEntity();
    if (!pEtt || !pEtt->IsShownInTree())
      continue;
    seen.insert(p->key);
    std::unique_ptr<CVxSceneEntry>& slot = m_entries[p->key];
    if (slot && slot->pEtt != pEtt)
    {
      if (slot->nList)
        m_listsToDelete.push_back(slot->nList);
      slot.reset();
    }
    if (!slot || slot->bDataStale || !pEtt->IsCallListValid() || slot->nStamp != pEtt->GetCallListStamp())
    {
      if (!slot)
        slot = std::make_unique<CVxSceneEntry>();
      slot->pEtt = pEtt;
      pEtt->GetRenderData(slot->data);
      if (IsGroundSurfaceKind(pEtt->GetEttKind()))
        slot->data.m_dTrans = std::min(slot->data.m_dTrans, kGroundSurfaceOpacity);
      // A spread-out view draws (and picks) the entity shifted.
      if (pEtt->GetDisplayOffset().GetLength() > 0.0)
        slot->data.Translate(pEtt->GetDisplayOffset());
      slot->bExtent = slot->data.GetExtent(slot->vMin, slot->vMax);
      slot->bListStale = TRUE;
      pEtt->CreateCallList();
      slot->nStamp = pEtt->GetCallListStamp();
      slot->bDataStale = FALSE;
      bChanged = TRUE;
    }
    slot->bSelectable = pEtt->IsSelectableInTree();
    m_nNonFinite += slot->data.m_nNonFinite;
    m_order.push_back(slot.get());
  }
  for (auto it = m_entries.begin(); it != m_entries.end();)
  {
    if (seen.count(it->first))
    {
      ++it;
      continue;
    }
    if (it->second->nList)
      m_listsToDelete.push_back(it->second->nList);
    it = m_entries.erase(it);
    bChanged = TRUE;
  }
  return bChanged;
}

void CVxSceneCache::InvalidateAll()
{
  for (auto& [key, entry] : m_entries)
    entry->bDataStale = TRUE;
}

void CVxSceneCache::Clear()
{
  for (auto& [key, entry] : m_entries)
    if (entry->nList)
      m_listsToDelete.push_back(entry->nList);
  m_entries.clear();
  m_order.clear();
}

void CVxSceneCache::UseContextGeneration(unsigned nGeneration)
{
  if (nGeneration == m_nContextGeneration)
    return;
  m_nContextGeneration = nGeneration;
  m_listsToDelete.clear();
  for (auto& [key, entry] : m_entries)
  {
    entry->nList = 0;
    entry->bListStale = TRUE;
  }
}
