// CVxEttManage: the entity manager of the 3-D model: the layer tree under its root item, every item by
// GUID key, the selected entities and the entities taken out of view.
#pragma once

#include "Arrays.h"
#include "Lists.h"
#include "Maps.h"
#include "String.h"
#include "Types.h"
#include "VxEttKind.h"

#include "Values/Cube.h"

#include <map>
#include <memory>
#include <vector>

class CVectorArray;
class CVxEntityObj;
class CVxEttPlate;
class CVxLtEntityItem;
struct CVxBeamProfile;

class CVxEttManage
{
public:
  CVxEttManage();
  // Deletes every item (the selected and hidden maps are emptied first, so nothing refers to them).
  virtual ~CVxEttManage();
  CVxEttManage(const CVxEttManage&) = delete;
  CVxEttManage& operator=(const CVxEttManage&) = delete;

  // The root of the layer tree; it is owned by the manager and is not in the item map.
  CVxLtEntityItem* GetRootItem() const { return m_pRoot.get(); }

  // The entity with that key, or null (also for a layer item with that key).
  CVxEntityObj* GetEtt(const CString& strKey) const;
  // The item (layer item or entity) with that key, or null.
  CVxLtEntityItem* GetItem(const CString& strKey) const;
  // Every registered item, key to CVxLtEntityItem*, in the order the items were registered. Read only:
  // items enter and leave it as they are attached to and detached from the tree.
  const CMapStringToPtr& GetMapItem() const { return m_mapItem; }
  // Number of registered entities of a kind.
  INT_PTR GetCount(VxEttKind kind) const;
  // The registered entities of a kind (CVxEntityObj*), in the map's order; the array is emptied
  // first.
  void GetEttsOfKind(VxEttKind kind, CPtrArray& arr) const;

  // Deletes every layer item and entity under the root; the root stays. The flag is accepted for the
  // callers' signature; the removal is complete either way.
  void RemoveAllData(int nFlag);

  // A new entity of the class registered under the name (CreateVxItemByClassName), not attached to the
  // tree; the caller owns it. Its manager is this one, so it can be recreated and attached later. Null
  // for an unknown name or a name that is not an entity class.
  CVxEntityObj* CreateEtt(const CString& strClassName);

  // The profile the next beam gets (CVxManage::AddBeam takes it and clears it, so no later beam
  // gets a stale one). Sizes in the manager's length unit; non-finite sizes set nothing and clear
  // a pending profile.
  void AddSection(const CString& strName, LONG nKind, double s1, double s0, double s4, double s5);
  BOOL HasPendingSection() const { return m_pPendingSection != nullptr; }
  // A plate between the outlines (point for point), in the colour (fractions) and opacity, filed
  // under the name (see FileEntity). Null, nothing added, for outlines of fewer than 3 points or of
  // different sizes, or a non-finite point. The numbers and texts after the name are accepted for
  // the callers' signature.
  CVxEttPlate* AddPlate(LONG n1, LONG n2, const CVectorArray& outline1, const CVectorArray& outline2,
                        const CVector& colour, double dTrans, const CString& strName, int nFlag,
                        const CString& strExtra, int nExtra1, int nExtra2);
  // Attaches a new entity under the layer path of a '/'-separated name: every part but the last names
  // a layer item (made on demand below the root), the last names the entity. Returns the entity.
  CVxEntityObj* FileEntity(std::unique_ptr<CVxEntityObj> pEtt, const CString& strName);

  // Rendering is held back while locked: the render window skips drawing until every LockRender has
  // been matched by an UnLockRender (an extra UnLockRender is ignored).
  void LockRender() { ++m_nRenderLock; }
  void UnLockRender()
  {
    if (m_nRenderLock > 0)
      --m_nRenderLock;
  }
  BOOL IsRenderLocked() const { return m_nRenderLock > 0; }

  // The layer tree's window: while set, tree changes are sent to it as WM_VX_LT_NOTIFY (LtNotify.h).
  void SetTreeWnd(HWND hWnd) { m_hWndTree = hWnd; }
  HWND GetTreeWnd() const { return m_hWndTree; }

  // Bound ranges per render window (the window's number: 0 for the 3-D view's own, 1-4 for the extra
  // windows). ResetBoundRangeForList limits window nWnd to the entities of the list (CVxEntityObj*,
  // not owned; remembered by key, so entities deleted later drop out); an empty list lifts the
  // limit. GetBoundRange gives the box of the window's entities that are still shown when a limit
  // is set and any is left, else of every shown entity; nWnd -1 always takes every shown entity.
  // The box is at least kMinBoundRange (m) along each axis around its centre, and a box round the
  // origin for an empty scene; non-finite points never count.
  void ResetBoundRangeForList(int nWnd, const CPtrList& list);
  CCube GetBoundRange(int nWnd) const;
  // The centre of GetBoundRange(nWnd).
  CVector GetcbCenterVector(int nWnd) const;
  // The box of every entity's drawn points, shown or not, before the minimum size; FALSE when none
  // has one.
  BOOL GetModelExtent(CVector& vMin, CVector& vMax) const;
  // The box of the given entities' drawn points, before the minimum size; FALSE when none has one.
  static BOOL GetEntitiesExtent(const std::vector<const CVxEntityObj*>& list, CVector& vMin, CVector& vMax);
  // The bound range of an extent (bAny FALSE: none, the box round the origin), each axis widened to
  // kMinBoundRange round its centre.
  static CCube MakeBoundRange(BOOL bAny, const CVector& vMin, const CVector& vMax);
  // The keys ResetBoundRangeForList gave window nWnd, or null when it has no list.
  const std::vector<CString>* GetBoundRangeKeys(int nWnd) const;
  static constexpr double kMinBoundRange = 10.0;

  // The transaction count, advanced by the number of element records a mesh layer added
  // (negative counts are ignored).
  void InsertTransCount(LONG nCount)
  {
    if (nCount > 0)
      m_nTransCount += nCount;
  }
  LONG GetTransCount() const { return m_nTransCount; }

  // The entity selected last, or null (the selection map is in the order of selection).
  CVxEntityObj* GetLastSelectedObj() const;

  // Entity key to CVxEntityObj* of the selected entities, in the order they were selected;
  // SetSelection keeps it.
  CMapStringToPtr m_mapSelected;
  // Entity key to CVxEntityObj* of the entities taken out of view; callers enter them.
  CMapStringToPtr m_mapHidden;

protected:
  // While set, keys are also kept unique against that manager (a working manager filled for it).
  void SetCompanion(const CVxEttManage* pCompanion) { m_pCompanion = pCompanion; }
  // Exchanges the whole tree, the maps and the items' manager pointers with another manager.
  void SwapData(CVxEttManage& other);
  // Sends one tree notification when a tree window is set.
  void NotifyLt(UINT nCode, const CVxLtEntityItem* pA, const CVxLtEntityItem* pB) const;

  // The pending profile, taken (null when none).
  std::unique_ptr<CVxBeamProfile> TakePendingSection();

private:
  friend class CVxLtEntityItem;

  BOOL IsKeyTaken(const CString& strKey, const CVxLtEntityItem* pExcept) const;
  // Enters the item under its key; an empty or taken key is replaced by a fresh GUID first.
  void Register(CVxLtEntityItem* pItem);
  void Unregister(CVxLtEntityItem* pItem);
  BOOL Rekey(CVxLtEntityItem* pItem, const CString& strKey);
  void SetSelected(CVxEntityObj* pEtt, BOOL bSelected);

  std::unique_ptr<CVxLtEntityItem> m_pRoot;
  CMapStringToPtr m_mapItem;
  const CVxEttManage* m_pCompanion = nullptr;
  HWND m_hWndTree = nullptr;
  int m_nRenderLock = 0;
  LONG m_nTransCount = 0;
  std::map<int, std::vector<CString>> m_mapBoundKeys;
  std::unique_ptr<CVxBeamProfile> m_pPendingSection;
};
