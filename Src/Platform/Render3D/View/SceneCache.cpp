// The shared scene cache: render data per shown entity, kept up to the entity manager.
#include "SceneCache.h"

#include "Command/GroundSurfaces.h"
#include "Command/SectionPlanes.h"
#include "VxEntityObj.h"
#include "VxEttManage.h"

#include <algorithm>
#include <limits>
#include <set>

namespace
{
// Every drawn point of the data with its height kept between dLow and dHigh: a vertical plane's
// corners come to the band, so the plane is cut to it.
void ClampHeights(CVxRenderData& data, double dLow, double dHigh)
{
  // std::clamp needs dLow not above dHigh, which LoadEntry checks before calling. Only z moves:
  // with a band of -2 to 12, a corner at 1000 comes down to 12.
  const auto clamp = [&](CVector& v) { v.z = std::clamp(v.z, dLow, dHigh); };
  for (CVxRenderTriangle& t : data.m_triangles)
    for (CVector* p : {&t.a, &t.b, &t.c})
      clamp(*p);
  for (std::vector<CVector>& strip : data.m_strips)
    for (CVector& v : strip)
      clamp(v);
  for (CVxRenderLine& l : data.m_lines)
  {
    clamp(l.a);
    clamp(l.b);
  }
  for (CVector& v : data.m_points)
    clamp(v);
}
} // namespace

std::shared_ptr<CVxSceneCache> CVxSceneCache::ForManage(CVxEttManage* pManage)
{
  // Weak pointers, so the map keeps no cache alive; the last window to let go frees it. Slots of
  // freed caches are swept on each call. The map has no lock, so calls must not overlap between
  // threads.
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
  // The pointer is compared too, because after a replacement the key may still lead to the entry
  // of another entity.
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
  // Holds plain pointers into m_entries, so it is rebuilt from the start each time. The entries
  // erased at the end are those not seen, which were never put in it.
  m_order.clear();
  m_nNonFinite = 0;
  const CMapStringToPtr& items = m_pManage->GetMapItem();
  for (const CMapStringToPtr::CPair* p = items.PGetFirstAssoc(); p; p = items.PGetNextAssoc(p))
  {
    CVxEntityObj* pEtt = static_cast<CVxLtEntityItem*>(p->value)->GetEntity();
    if (!pEtt || !pEtt->IsShownInTree())
      continue;
    seen.insert(p->key);
    // A new key gets an empty slot here, filled further down.
    std::unique_ptr<CVxSceneEntry>& slot = m_entries[p->key];
    if (slot && slot->pEtt != pEtt)
    {
      // The same key now names another entity. The new entry starts with list number 0, so the old
      // number must be queued now or it would be lost.
      if (slot->nList)
        m_listsToDelete.push_back(slot->nList);
      slot.reset();
    }
    // The stamp also catches a call list that was rebuilt elsewhere since the last Refresh and so
    // looks valid again.
    if (!slot || slot->bDataStale || !pEtt->IsCallListValid() || slot->nStamp != pEtt->GetCallListStamp())
    {
      if (!slot)
        slot = std::make_unique<CVxSceneEntry>();
      slot->pEtt = pEtt;
      LoadEntry(*slot);
      pEtt->CreateCallList();
      // Read after CreateCallList, so a stamp changed by that call does not cause another rebuild
      // next time.
      slot->nStamp = pEtt->GetCallListStamp();
      slot->bDataStale = FALSE;
      bChanged = TRUE;
    }
    // Taken at every Refresh, outside the rebuild; a change of it alone does not count towards the
    // return value.
    slot->bSelectable = pEtt->IsSelectableInTree();
    m_nNonFinite += slot->data.m_nNonFinite;
    m_order.push_back(slot.get());
  }
  // The section planes stand over the members' height: when it changed, they are cut again.
  double dLow = std::numeric_limits<double>::infinity(), dHigh = -dLow;
  // Ground surfaces and section planes are left out, so the planes cannot stretch the band they
  // are cut to.
  for (const CVxSceneEntry* pEntry : m_order)
  {
    const VxEttKind kind = pEntry->pEtt->GetEttKind();
    if (pEntry->bExtent && !IsGroundSurfaceKind(kind) && !IsSectionPlaneKind(kind))
    {
      dLow = std::min(dLow, pEntry->vMin.z);
      dHigh = std::max(dHigh, pEntry->vMax.z);
    }
  }
  if (dLow <= dHigh)
  {
    dLow -= kSectionPlaneMargin;
    dHigh += kSectionPlaneMargin;
  }
  // Planes loaded in the first pass were cut to the previous band, which is right only if it still
  // holds. Without other entities the band stays at infinity to minus infinity; these compare
  // equal next time, so the planes are not reloaded at each Refresh.
  if (dLow != m_dPlaneLow || dHigh != m_dPlaneHigh)
  {
    m_dPlaneLow = dLow;
    m_dPlaneHigh = dHigh;
    for (CVxSceneEntry* pEntry : m_order)
      if (IsSectionPlaneKind(pEntry->pEtt->GetEttKind()))
      {
        // Loads from the entity again, since data already cut cannot be widened to a taller band.
        LoadEntry(*pEntry);
        bChanged = TRUE;
      }
  }
  for (auto it = m_entries.begin(); it != m_entries.end();)
  {
    if (seen.count(it->first))
    {
      ++it;
      continue;
    }
    // Only the list number is read, not pEtt, as the entity may be gone.
    if (it->second->nList)
      m_listsToDelete.push_back(it->second->nList);
    it = m_entries.erase(it);
    bChanged = TRUE;
  }
  return bChanged;
}

void CVxSceneCache::LoadEntry(CVxSceneEntry& entry) const
{
  const CVxEntityObj& ett = *entry.pEtt;
  ett.GetRenderData(entry.data);
  const VxEttKind kind = ett.GetEttKind();
  // The smaller value wins, so an entity already fainter than the limit keeps its own opacity.
  if (IsGroundSurfaceKind(kind))
    entry.data.m_dTrans = std::min(entry.data.m_dTrans, kGroundSurfaceOpacity);
  if (IsSectionPlaneKind(kind))
  {
    entry.data.m_dTrans = std::min(entry.data.m_dTrans, kSectionPlaneOpacity);
    if (m_dPlaneLow <= m_dPlaneHigh)
      ClampHeights(entry.data, m_dPlaneLow, m_dPlaneHigh);
  }
  // A spread-out view draws (and picks) the entity shifted.
  if (ett.GetDisplayOffset().GetLength() > 0.0)
    entry.data.Translate(ett.GetDisplayOffset());
  // Measured after the cut and the shift, so the extent fits what is drawn.
  entry.bExtent = entry.data.GetExtent(entry.vMin, entry.vMax);
  entry.bListStale = TRUE;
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
  // Emptied together with m_order, whose pointers would otherwise dangle.
  m_entries.clear();
  m_order.clear();
}

void CVxSceneCache::UseContextGeneration(unsigned nGeneration)
{
  if (nGeneration == m_nContextGeneration)
    return;
  m_nContextGeneration = nGeneration;
  // The queued numbers belong to the old context; deleting them in the new one could hit lists
  // that reuse them. The render data stays, and only the lists are compiled again.
  m_listsToDelete.clear();
  for (auto& [key, entry] : m_entries)
  {
    entry->nList = 0;
    entry->bListStale = TRUE;
  }
}
