// CCmdManage: the command manager of the command generator, which is also the entity manager of the
// 3-D model: the user data it carries for its owner, the current item and layers, the snap and
// selection switches, the operand list of the next action, the running action and the undo history.
#pragma once

#include "Command/CmdActBase.h"
#include "Command/CmdHistory.h"

#include "VxManage.h"

#include "Arrays.h"
#include "Lists.h"

#include <functional>
#include <memory>
#include <vector>

class CCmdManage;
class CObject;
class CVxEntityObj;
class CVxLtEntityItem;
class CVxRenderWnd;

// Action ids the framework itself knows.
inline constexpr LONG kCmdActionErase = 10005;
inline constexpr LONG kCmdActionCommit = 10068;
inline constexpr LONG kCmdActionRecommend = 10083;

// Creates entities of the prototype's kind at the target entities (dropped from the input tree):
// the render window, the targets (CVxEntityObj*, in order), the prototype (not owned; the handler
// makes its own entities) and the two values of the drop.
using CmdDragDropHandler =
    std::function<void(CCmdManage& manage, CVxRenderWnd* pWnd, const CPtrArray& targets,
                       CVxEntityObj& prototype, LONG nValue1, LONG nValue2)>;
// Registers (or replaces) the drag-drop handler of a prototype class (GetRuntimeClassName).
void RegisterDragDropHandler(const CString& strClassName, CmdDragDropHandler handler);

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
  // Re-links every entity's site after the list of sites changed, through the handler the owner
  // installed (nothing without one).
  void SetAllTempPointer();
  void SetAllTempPointerHandler(std::function<void(CCmdManage&)> handler)
  {
    m_fnAllTempPointer = std::move(handler);
  }
  // Called after every action ended (finished or cancelled); none by default.
  void SetActionEndedHandler(std::function<void()> handler) { m_fnActionEnded = std::move(handler); }
  // The entity the running action works on (not owned, may be null) and the busy flag an action
  // sets while it changes the model.
  void SetCurEtt(CVxEntityObj* pEtt) { m_pCurEtt = pEtt; }
  CVxEntityObj* GetCurEtt() const { return m_pCurEtt; }
  void SetBusy(BOOL bBusy) { m_bBusy = bBusy; }
  BOOL IsBusy() const { return m_bBusy; }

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

  // Ends the running action (cancelled) and starts the action of the id under the name. While a
  // frame (10083) is current the new action becomes its sub-action instead. TRUE when an action
  // was started (one that ends at once counts).
  BOOL StartAction(LONG nActionId, const char* pszName, DWORD dwArgument);
  // A new action of the id, not started; the manager owns it until RunAction or the next
  // CreateAction.
  CCmdActBase* CreateAction(LONG nActionId, DWORD dwArgument);
  // Starts the action made by CreateAction under the name and ends it at once (inside a current
  // frame, as its sub-action; an action still waiting for the user's input stays current like one
  // of StartAction), or runs a sub-action the running action created. FALSE for any other action.
  BOOL RunAction(CCmdActBase* pAction, const char* pszName);
  // The action that owns later sub-actions (null: the running one). An owner registered before it
  // is run stays current after RunAction, and the sub-actions it creates (CreateSubAction) are run
  // with RunAction into its one step; clearing the registration ends it.
  void SetActForSubAction(CCmdActBase* pAction);
  CCmdActBase* GetActForSubAction() const { return m_pActForSub ? m_pActForSub : m_pAction.get(); }
  // Ends the running action: its OnFinish, then its step goes into the history (a step without
  // change is dropped). Nothing when no action runs.
  void FinishAction();
  // Ends the running action through its OnCancel; its step is kept only when it changed the model.
  void CancelAction();
  CCmdActBase* GetCurAction() const { return m_pAction.get(); }

  // Counts the smart entities that have lost their member in the command log; nFlag 1 writes only
  // when there are some. The text is accepted for the callers' signature.
  void RunVerifySmartData(int nFlag, const CString& strText);

  // The undo history. Undo and redo end a running action first.
  CCmdHistory& GetHistory() { return m_history; }
  // Empties the history, so no undo reaches back before this point.
  void ClearCmdHistory();
  // Ends a running action (cancelled), then drops the undo steps (bUndo) and the redo steps (bRedo),
  // so that no undo reaches back before what follows (a site list deletion calls it with 1, 1).
  void ResetCmdHistory(BOOL bUndo, BOOL bRedo);
  BOOL UnDoCmdHsry();
  BOOL ReDoCmdHsry();

  // The erase hook (empty: entities go without companions).
  void SetEraseHook(CmdEraseHook hook) { m_fnEraseHook = std::move(hook); }
  const CmdEraseHook& GetEraseHook() const { return m_fnEraseHook; }

  // Drag-drop creation from the input tree: the handler registered for the prototype's class runs
  // on the selected entities (in the order of selection) or on the given ones. FALSE, and nothing
  // made, when no handler is registered for the class.
  BOOL CreateSelectedEttsByDragDrop(CVxRenderWnd* pWnd, CVxEntityObj* pPrototype, LONG nValue1, LONG nValue2);
  BOOL CreateEttsByDragDrop(CVxRenderWnd* pWnd, const CPtrArray& etts, CVxEntityObj* pPrototype, LONG nValue1,
                            LONG nValue2);

  // The action for an id: the registered one, else the framework's own (erase 10005, commit 10068,
  // recommendation frame 10083, the interactive actions that wait for 3-D input), else one that
  // logs its name; bound to this manager.
  std::unique_ptr<CCmdActBase> MakeAction(LONG nActionId, DWORD dwArgument);

  // The journal (tests): while set, every call of the pages' interface appends one line, such as
  // `StartAction 10068 "지보단수 생성" 0 [3 objects]` or `CloseAction 10083`. Not owned.
  void SetJournal(CStringArray* pJournal) { m_pJournal = pJournal; }
  void JournalLine(const CString& strLine);
  // One line "<call> <id> \"<name>\" <argument>", the name and the argument left out when null,
  // with the operand count when the call hands the list over and it is not empty.
  void JournalAction(const char* pszCall, LONG nActionId, const char* pszName, const DWORD* pArgument,
                     BOOL bHandsOperands = TRUE);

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
  std::function<void(CCmdManage&)> m_fnAllTempPointer;
  std::function<void()> m_fnActionEnded;
  CVxEntityObj* m_pCurEtt = nullptr;
  BOOL m_bBusy = FALSE;
  CStringArray* m_pJournal = nullptr;
};
