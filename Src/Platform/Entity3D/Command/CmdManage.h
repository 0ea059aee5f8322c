// CCmdManage: the command manager of the command generator, which is also the entity manager of the
// 3-D model: the user data it carries for its owner, the current item and layers, the snap and
// selection switches, the operand list of the next action, the running action and the undo history.
#pragma once

#include "Command/CmdActBase.h"
#include "Command/CmdHistory.h"

#include "VxManage.h"

#include "Lists.h"

#include <functional>
#include <memory>
#include <vector>

class CObject;
class CVxEntityObj;
class CVxLtEntityItem;

// Action ids the framework itself knows.
inline constexpr LONG kCmdActionErase = 10005;

// Called for every erased entity that has sync data, before it leaves the tree; may return a
// companion that the erase step keeps (an empty one when nothing is to be kept).
using CmdEraseHook = std::function<CCmdCompanion(CVxEntityObj& ett)>;

class CCmdManage : public CVxManage
{
public:
  CCmdManage();
  ~CCmdManage() override;

  // The owner's data (opaque here; the document sets the project data root), and the data link of the
  // entity-root object.
  void* GetUserData() const { return m_pUserData; }
  void SetUserData(void* pData) { m_pUserData = pData; }
  void* GetRootUserData() const { return m_pRootUserData; }
  void SetRootUserData(void* pData) { m_pRootUserData = pData; }
  // The object the next action works on (pages set their site); not owned.
  void SetTemp(CObject* pTemp) { m_pTemp = pTemp; }
  CObject* GetTemp() const { return m_pTemp; }

  // The current item of the 3-D view (not owned, may be null).
  CVxLtEntityItem* GetCurItem() const { return m_pCurItem; }
  void SetCurItem(CVxLtEntityItem* pItem) { m_pCurItem = pItem; }
  // The groups that receive new lines and faces; null until set.
  void SetLtCurrentLine(CVxLtEntityItem* pItem) { m_pLtCurrentLine = pItem; }
  void SetLtCurrentFace(CVxLtEntityItem* pItem) { m_pLtCurrentFace = pItem; }
  CVxLtEntityItem* GetLtCurrentLine() const { return m_pLtCurrentLine; }
  CVxLtEntityItem* GetLtCurrentFace() const { return m_pLtCurrentFace; }
  // The window that gets the actions' messages (the layer tree's window in the program).
  void SetParentForAction(HWND hWnd) { m_hWndParentForAction = hWnd; }
  HWND GetParentForAction() const { return m_hWndParentForAction; }

  DWORD m_dwSnapMode = 0;      // running object snaps
  DWORD m_dwSnapOnce = 0;      // snaps for the next pick only
  BOOL m_bMultiSelect = FALSE; // picks add to the selection
  BOOL m_bExport = FALSE;      // an export is running
  BOOL m_bZoomAll = TRUE;      // zoom to all after a model change
  // The operands of the next action: entities it is to create or modify, or the page that starts
  // it, appended by its caller and not owned; null is not taken. The action that starts next
  // (started, run or a sub-action) takes the whole list over and reads it as its own operands.
  void AddObjForNextAction(CObject* pObj);
  void AddObjForNextAction(CWnd* pWnd);
  INT_PTR GetObjForNextActionCount() const { return static_cast<INT_PTR>(m_arrObjForAction.size()); }
  // Operand i as an object, or as a page window; null outside the list or for the other kind.
  CObject* GetObjForNextAction(INT_PTR i) const;
  CWnd* GetWndForNextAction(INT_PTR i) const;
  void ClearObjForNextAction() { m_arrObjForAction.clear(); }

  // Ends the running action (cancelled) and starts the action of the id under the name. TRUE when
  // an action was started (one that ends at once counts).
  BOOL StartAction(LONG nActionId, const char* pszName, DWORD dwArgument);
  // A new action of the id, not started; the manager owns it until RunAction or the next
  // CreateAction.
  CCmdActBase* CreateAction(LONG nActionId, DWORD dwArgument);
  // Starts the action made by CreateAction under the name and ends it at once. FALSE for an action
  // this manager did not create.
  BOOL RunAction(CCmdActBase* pAction, const char* pszName);
  // The action that owns later sub-actions (null: the running one).
  void SetActForSubAction(CCmdActBase* pAction) { m_pActForSub = pAction; }
  CCmdActBase* GetActForSubAction() const { return m_pActForSub ? m_pActForSub : m_pAction.get(); }
  // Ends the running action: its OnFinish, then its step goes into the history (a step without
  // change is dropped). Nothing when no action runs.
  void FinishAction();
  // Ends the running action through its OnCancel; its step is kept only when it changed the model.
  void CancelAction();
  CCmdActBase* GetCurAction() const { return m_pAction.get(); }

  // The undo history. Undo and redo end a running action first.
  CCmdHistory& GetHistory() { return m_history; }
  // Ends a running action (cancelled), then drops the undo steps (bUndo) and the redo steps (bRedo),
  // so that no undo reaches back before what follows (a site list deletion calls it with 1, 1).
  void ResetCmdHistory(BOOL bUndo, BOOL bRedo);
  // Drops every step of the history.
  void ClearCmdHistory() { m_history.Clear(); }
  BOOL UnDoCmdHsry();
  BOOL ReDoCmdHsry();

  // The erase hook (empty: entities go without companions).
  void SetEraseHook(CmdEraseHook hook) { m_fnEraseHook = std::move(hook); }
  const CmdEraseHook& GetEraseHook() const { return m_fnEraseHook; }

  // The action for an id: the registered one, else the erase action for 10005, else one that logs
  // its name; bound to this manager.
  std::unique_ptr<CCmdActBase> MakeAction(LONG nActionId, DWORD dwArgument);

private:
  friend class CCmdActBase;
  void EndAction(BOOL bCancelled);
  // The operand list handed to an action that starts; the list is empty afterwards.
  void GiveOperands(CCmdActBase& action);

  void* m_pUserData = nullptr;
  void* m_pRootUserData = nullptr;
  CObject* m_pTemp = nullptr;
  CVxLtEntityItem* m_pCurItem = nullptr;
  CVxLtEntityItem* m_pLtCurrentLine = nullptr;
  CVxLtEntityItem* m_pLtCurrentFace = nullptr;
  HWND m_hWndParentForAction = nullptr;
  std::unique_ptr<CCmdActBase> m_pAction;
  std::unique_ptr<CCmdActBase> m_pCreated;
  CCmdActBase* m_pActForSub = nullptr;
  CCmdHistory m_history;
  CmdEraseHook m_fnEraseHook;
  std::vector<CCmdOperand> m_arrObjForAction;
};
