// CCmdHistory: the undo history of the command generator. One step per finished action that changed
// the model: the entities it removed (owned by the step while removed, with their parent's key and
// their place among the siblings), the keys of the entities it added, and companion objects.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class CVxEttManage;
class CVxLtEntityItem;

// An object the step keeps beside its entities, such as a member taken out of its owner together with
// its deleted entity. Undo calls fnRestore (the object goes back), redo calls fnRedo (it is taken out
// again); the step owns the object while it is out and frees it when the step is dropped.
struct CCmdCompanion
{
  std::unique_ptr<CObject> pObject;
  // Puts the object back where it came from; returns TRUE when the owner took the object over (the
  // step then lets go of it), FALSE when the step keeps it.
  std::function<BOOL(CObject* pObject)> fnRestore;
  // Takes the object out again; returns the object the step owns from then on (null: none).
  std::function<CObject*()> fnRedo;
  // An object the step brought in: the roles swap, undo takes it out (fnRedo) and redo puts it
  // back (fnRestore).
  BOOL bAdded = FALSE;
};

// One entity out of the tree: the entity, its parent's key and its sibling position.
struct CCmdRemovedItem
{
  std::unique_ptr<CVxLtEntityItem> pItem;
  CString strParentKey;
  INT_PTR nPosition = 0;
};

class CCmdHistoryStep
{
public:
  explicit CCmdHistoryStep(const CString& strName = CString());
  ~CCmdHistoryStep();
  CCmdHistoryStep(const CCmdHistoryStep&) = delete;
  CCmdHistoryStep& operator=(const CCmdHistoryStep&) = delete;

  const CString& GetName() const { return m_strName; }
  // TRUE when the step holds no change.
  BOOL IsEmpty() const;

  // Detaches the item (with its subtree) from its parent and keeps it: the action removes it.
  // FALSE for an item without a parent.
  BOOL RemoveItem(CVxLtEntityItem* pItem);
  // The action added the entity with this key.
  void AddAddedKey(const CString& strKey) { m_arrAddedKey.Add(strKey); }
  void AddCompanion(CCmdCompanion companion) { m_companions.push_back(std::move(companion)); }
  // A member the action added beside its entities (the step owns nothing yet; bAdded is set here):
  // undo takes it out through fnRedo and the step owns it while undone; redo puts it back.
  void AddAddedCompanion(CCmdCompanion companion)
  {
    companion.bAdded = TRUE;
    m_companions.push_back(std::move(companion));
  }

  // Reverses the step on the manager: added entities come out (kept for redo), removed ones go
  // back under their parents in their places (in reverse order of removal), companions are restored.
  void Undo(CVxEttManage& manage);
  // Applies the step again after an undo.
  void Redo(CVxEttManage& manage);

  INT_PTR GetRemovedCount() const { return static_cast<INT_PTR>(m_removed.size()); }
  const CStringArray& GetAddedKeys() const { return m_arrAddedKey; }

private:
  static CCmdRemovedItem Detach(CVxLtEntityItem* pItem);
  static void Reattach(CVxEttManage& manage, CCmdRemovedItem& removed);

  CString m_strName;
  std::vector<CCmdRemovedItem> m_removed; // removed by the action, owned while the step is done
  CStringArray m_arrRemovedKey;           // their keys in removal order, for redo
  CStringArray m_arrAddedKey;
  std::vector<CCmdRemovedItem> m_added; // added by the action, owned while the step is undone
  std::vector<CCmdCompanion> m_companions;
};

class CCmdHistory
{
public:
  static constexpr std::size_t kMaxSteps = 100;

  CCmdHistory();
  ~CCmdHistory();
  CCmdHistory(const CCmdHistory&) = delete;
  CCmdHistory& operator=(const CCmdHistory&) = delete;

  // Appends a done step and clears the redo list; an empty step is dropped. Beyond kMaxSteps the
  // oldest step is dropped with its objects.
  void AddStep(std::unique_ptr<CCmdHistoryStep> pStep);
  // Undoes the newest step (FALSE when none) and moves it to the redo list.
  BOOL Undo(CVxEttManage& manage);
  // Redoes the newest undone step (FALSE when none).
  BOOL Redo(CVxEttManage& manage);
  // Drops the done steps (bUndo) and the undone ones (bRedo) with their objects.
  void Clear(BOOL bUndo = TRUE, BOOL bRedo = TRUE);

  std::size_t GetUndoCount() const { return m_undo.size(); }
  std::size_t GetRedoCount() const { return m_redo.size(); }
  // The step that the next Undo reverses, or null.
  const CCmdHistoryStep* GetUndoStep() const { return m_undo.empty() ? nullptr : m_undo.back().get(); }
  const CCmdHistoryStep* GetRedoStep() const { return m_redo.empty() ? nullptr : m_redo.back().get(); }

private:
  std::deque<std::unique_ptr<CCmdHistoryStep>> m_undo;
  std::vector<std::unique_ptr<CCmdHistoryStep>> m_redo;
};
