// CVxLtEntityItem: one node of the layer tree of the 3-D model. Layer items group entities; every
// entity is itself an item, so one tree holds the layers and the entities under them.
#pragma once

#include "Lists.h"
#include "Object.h"
#include "String.h"
#include "Types.h"
#include "VxEttKind.h"

#include <utility>
#include <vector>

class CArchive;
class CVector;
class CVectorArray;
class CVxEntityObj;
class CVxEttManage;

// Layer states, the index n of GetLtState / SetLtState.
inline constexpr int VX_LT_STATE_SHOWN = 0;
inline constexpr int VX_LT_STATE_SELECTABLE = 1;
inline constexpr int VX_LT_STATE_SNAP = 2;

// An item owns its children: deleting an item deletes its whole subtree. An item attached (directly or
// through its ancestors) under the root of an entity manager is registered in that manager's item map
// by its key, and leaves the manager's maps when it is detached or deleted.
class CVxLtEntityItem : public CObject
{
public:
  // A fresh GUID key (Core's CreateGuidString), no name, every state on.
  CVxLtEntityItem();
  explicit CVxLtEntityItem(const CString& strName);
  // Deletes the children and leaves the manager's maps.
  ~CVxLtEntityItem() override;
  CVxLtEntityItem(const CVxLtEntityItem&) = delete;
  CVxLtEntityItem& operator=(const CVxLtEntityItem&) = delete;

  // The name under which the class is stored and created again (CreateVxItemByClassName).
  virtual CString GetRuntimeClassName() const { return "CVxLtEntityItem"; }
  // This item as an entity, or null for a plain layer item.
  virtual CVxEntityObj* GetEntity() { return nullptr; }
  virtual const CVxEntityObj* GetEntity() const { return nullptr; }

  // The GUID text the item is known by.
  const CString& GetKey() const { return m_strKey; }
  // Changes the key. FALSE (key unchanged) for an empty key or one that another item of the manager
  // (or of its companion manager) already holds.
  BOOL SetKey(const CString& strKey);
  // The manager the item belongs to (also for entities made by a manager and not yet attached); null
  // for a free item.
  CVxEttManage* GetVxManage() const { return m_pManage; }
  // TRUE when the item is in its manager's item map (attached under the root). Only registered items
  // use their manager when they change or are deleted, so a free entity may outlive its manager.
  BOOL IsRegistered() const { return m_bRegistered; }

  const CString& GetLtName() const { return m_strName; }
  void SetLtName(const CString& strName);
  // State n (VX_LT_STATE_...); FALSE for any other n.
  BOOL GetLtState(int n) const;
  // Sets state n to 0 or 1; other n are ignored.
  void SetLtState(int n, BOOL bOn);
  // TRUE when state 0 (shown) of the item and of every ancestor is on and, for an entity, the
  // entity is visible; what the render window draws.
  BOOL IsShownInTree() const;
  // TRUE when state 1 (selectable) of the item and of every ancestor is on.
  BOOL IsSelectableInTree() const;
  // A kind switch: a child item whose states apply also to this item's other children of that
  // kind, as if they were under it (a group item whose entities sit beside it). Both walks above
  // honour it. Kept in memory only, like the read-only flag; the switch's states are its own and
  // stored with it. Nothing is done for an item that is not a child of this one; null removes the
  // kind's switch. A switch that leaves this item stops applying.
  void SetKindSwitch(VxEttKind kind, CVxLtEntityItem* pSwitch);
  // The kind's switch, or null.
  const CVxLtEntityItem* GetKindSwitch(VxEttKind kind) const;

  // Selection in the 3-D view. Entities enter or leave their manager's map of selected entities; a
  // plain layer item only keeps the flag.
  virtual void SetSelection(BOOL bSelected);
  BOOL IsSelected() const { return m_bSelected; }

  CVxLtEntityItem* GetParentItem() const { return m_pParent; }
  // First child, or null.
  CVxLtEntityItem* GetChildItem() const { return m_pFirstChild; }
  // The first child with that name, or null.
  CVxLtEntityItem* GetChildItem(const CString& strName) const;
  CVxLtEntityItem* GetNextSiblingItem() const { return m_pNext; }
  CVxLtEntityItem* GetPrevSiblingItem() const { return m_pPrev; }
  INT_PTR GetChildCount() const { return m_nChildren; }
  // -1 for an item without a parent (a manager's root), 0 for the top-level items under it, then +1 per
  // level.
  int GetDepth() const;
  // TRUE when this item is pItem or one of its ancestors.
  BOOL IsAncestorOf(const CVxLtEntityItem* pItem) const;
  // Appends the direct children (layer items and entities, as CVxLtEntityItem*) to the list.
  void GetListChildItems(CPtrList& list) const;
  // Appends every entity below the item (CVxEntityObj*, depth first in child order) to the list.
  void GetListEntitiesBelow(CPtrList& list) const;

  // Adopts pItem as the last child (the item is detached from a former parent first) and, when the
  // name is not empty, names it. Returns pItem; null (nothing done) for null, this item or one of its
  // ancestors.
  CVxLtEntityItem* TakeLtEtt(CVxLtEntityItem* pItem, const CString& strName = CString());
  // Detaches a child without deleting it; the caller owns it. Null when pChild is not a child.
  CVxLtEntityItem* ReleaseLtEtt(CVxLtEntityItem* pChild);
  // Deletes every child (and their subtrees).
  void DeleteChild();
  // Exchanges the places of this item and pOther in the tree (parents and positions among siblings).
  // FALSE when pOther is null, this item, or when one is an ancestor of the other.
  BOOL SwapLtEtt(CVxLtEntityItem* pOther);

  // The handle of the item's row in the layer tree; the tree sets and reads it.
  void* GetHandleTreeItem() const { return m_hTreeItem; }
  void SetHandleTreeItem(void* hItem) { m_hTreeItem = hItem; }

  // Presentation settings of the program's own group items; kept in memory only (the program sets
  // them again whenever it makes or finds its items). A read-only item is one the user may not
  // rename, move or delete in the layer tree: the tree reads the flag, the framework does not
  // enforce it.
  BOOL IsReadOnly() const { return m_bReadOnly; }
  void SetReadOnly(BOOL bReadOnly) { m_bReadOnly = bReadOnly; }
  // The object the item stands for (not owned, never dereferenced here; null when none). Whoever
  // sets it clears it before the object goes.
  CObject* GetOwnerObj() const { return m_pOwner; }
  void SetOwnerObj(CObject* pOwner) { m_pOwner = pOwner; }
  // Asks the layer tree to scroll the item's row into view (VX_LT_NOTIFY_ENSURE_VISIBLE); nothing
  // for an item that is not registered.
  void EnsureVisible() const;
  // The key of the item that the last copy of the tree (CopyLtTree) made from this item; empty
  // when none was made.
  const CString& GetCopyKey() const { return m_strCopyKey; }
  void SetCopyKey(const CString& strKey) { m_strCopyKey = strKey; }

  // The two object-kind queries: the program's own 3-D pieces answer TRUE; layer items and plain
  // geometry answer FALSE.
  virtual BOOL IsSmartObject() const { return FALSE; }
  virtual BOOL IsPieceObject() const { return FALSE; }
  // The face test of terrain queries: TRUE for entities that are surfaces with an outline.
  virtual BOOL IsFace() const { return FALSE; }
  // Empties pts and fills it with the outline points; FALSE for items that have none.
  virtual BOOL GetOutlinePoints(CVectorArray& pts) const;
  // The crossing of the line through pt along dir with the item's surface; TRUE with out the first
  // crossing found. Layer items and non-surfaces answer FALSE.
  virtual BOOL GetCrossPointWithLine(const CVector& pt, const CVector& dir, CVector& out) const;

  // The item's own fields (name and states, version word first); the manager stores class name, key and
  // children around it.
  // 0  name, three states
  void Serialize(CArchive& ar) override;

protected:
  // Called after the item's manager changed (attach, detach, swap of managers).
  virtual void OnManageChanged() {}

private:
  friend class CVxEttManage;

  // TRUE when state n of the item, of every ancestor and of the kind switch at each step is on.
  BOOL IsOnInTree(int n) const;
  // The switch of the parent that applies to this item, or null.
  const CVxLtEntityItem* GetSwitchAbove() const;
  // Forgets the switches that pChild is (it leaves this item).
  void DropSwitch(const CVxLtEntityItem* pChild);
  void LinkLast(CVxLtEntityItem* pChild);
  void Unlink(CVxLtEntityItem* pChild);
  // Sets the manager of the subtree and registers it (pManage not null) or unregisters it.
  void AttachSubtree(CVxEttManage* pManage, BOOL bRegister);
  void DetachSubtree();

  CString m_strKey;
  CString m_strName;
  int m_nStates = 0x7; // bit n = state n
  BOOL m_bSelected = FALSE;
  BOOL m_bRegistered = FALSE;
  BOOL m_bRoot = FALSE; // the root item of a manager
  CVxEttManage* m_pManage = nullptr;
  CVxLtEntityItem* m_pParent = nullptr;
  CVxLtEntityItem* m_pFirstChild = nullptr;
  CVxLtEntityItem* m_pLastChild = nullptr;
  CVxLtEntityItem* m_pNext = nullptr;
  CVxLtEntityItem* m_pPrev = nullptr;
  INT_PTR m_nChildren = 0;
  void* m_hTreeItem = nullptr;
  BOOL m_bReadOnly = FALSE;
  CObject* m_pOwner = nullptr;
  CString m_strCopyKey;
  std::vector<std::pair<VxEttKind, CVxLtEntityItem*>> m_kindSwitches;
};
