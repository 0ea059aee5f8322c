// CVxEttManage: the entity manager of the 3-D model: the layer tree under its root item, every item by
// GUID key, the selected entities and the entities taken out of view.
#pragma once

#include "Maps.h"
#include "String.h"
#include "Types.h"
#include "VxEttKind.h"

#include <memory>

class CVxEntityObj;
class CVxLtEntityItem;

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

  // Deletes every layer item and entity under the root; the root stays. The flag is accepted for the
  // callers' signature; the removal is complete either way.
  void RemoveAllData(int nFlag);

  // A new entity of the class registered under the name (CreateVxItemByClassName), not attached to the
  // tree; the caller owns it. Its manager is this one, so it can be recreated and attached later. Null
  // for an unknown name or a name that is not an entity class.
  CVxEntityObj* CreateEtt(const CString& strClassName);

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

  // Entity key to CVxEntityObj* of the selected entities; SetSelection keeps it.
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
};
