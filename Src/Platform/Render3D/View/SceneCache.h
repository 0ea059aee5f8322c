// CVxSceneCache: the render data of the shown entities of one entity manager, shared by every render
// window on that manager (their display lists live in one shared context, so a stale entity is
// rebuilt once for all of them). Drawing and picking both read it.
#pragma once

#include "String.h"
#include "Types.h"
#include "VxRenderData.h"

#include <map>
#include <memory>
#include <vector>

class CVxEntityObj;
class CVxEttManage;

struct CVxSceneEntry
{
  CVxEntityObj* pEtt = nullptr; // not owned; valid while the entity is registered
  CVxRenderData data;
  CVector vMin; // extent of data, when bExtent
  CVector vMax;
  BOOL bExtent = FALSE;
  BOOL bSelectable = FALSE;
  // The display list number of the entity (0: none yet) and whether it must be compiled again.
  unsigned nList = 0;
  unsigned nStamp = 0;      // the entity's call-list stamp when data was taken
  BOOL bDataStale = FALSE; // rebuild at the next Refresh whatever the stamp says
  BOOL bListStale = TRUE;
};

class CVxSceneCache
{
public:
  // The cache of a manager, made on first use and shared while any window holds it.
  static std::shared_ptr<CVxSceneCache> ForManage(CVxEttManage* pManage);

  explicit CVxSceneCache(CVxEttManage* pManage) : m_pManage(pManage) {}

  // Brings the cache up to the manager: entities shown in the tree are entered, entities whose display
  // list was marked stale (or that are new) get new render data and CreateCallList, entries of
  // entities gone or hidden are dropped (their list numbers queued for deletion). Ground surfaces and
  // section planes are made translucent, the section planes cut to the height of the other entities
  // (a margin above and below), again whenever that height changes. Returns whether anything changed.
  BOOL Refresh();
  // Marks every entry stale, so everything is rebuilt at the next Refresh ("Regen"). The entities
  // are not touched: some may have gone since the last Refresh.
  void InvalidateAll();
  // Drops every entry; their list numbers are queued for deletion.
  void Clear();
  // The lists belong to the context of that generation; a new context forgets every list number
  // (the old context took its lists with it).
  void UseContextGeneration(unsigned nGeneration);

  // Shown entities in the manager's order.
  const std::vector<CVxSceneEntry*>& GetEntries() const { return m_order; }
  const CVxSceneEntry* Find(const CVxEntityObj* pEtt) const;
  CVxSceneEntry* Find(const CVxEntityObj* pEtt);
  // Display-list numbers of dropped entries, for the context to delete; emptied by the caller.
  std::vector<unsigned>& GetListsToDelete() { return m_listsToDelete; }
  CVxEttManage* GetVxManage() const { return m_pManage; }
  // Non-finite points left out over all entries at the last Refresh.
  int GetNonFiniteCount() const { return m_nNonFinite; }

private:
  // The entry's render data from its entity, with the looks of its kind, shifted as the entity is shown.
  void LoadEntry(CVxSceneEntry& entry) const;

  CVxEttManage* m_pManage;
  std::map<CString, std::unique_ptr<CVxSceneEntry>> m_entries;
  std::vector<CVxSceneEntry*> m_order;
  std::vector<unsigned> m_listsToDelete;
  int m_nNonFinite = 0;
  unsigned m_nContextGeneration = 0;
  // The height band the section planes are cut to (m); empty (low above high) without other entities.
  double m_dPlaneLow = 1.0;
  double m_dPlaneHigh = 0.0;
};
