// CCmdActBase: an action of the command generator (one 3-D command while it runs): its id, name and
// argument, the picks and keys it takes, its sub-actions and the history step it fills.
#pragma once

#include "Command/CmdHistory.h"

#include "String.h"
#include "Types.h"

#include <functional>
#include <memory>
#include <vector>

class CCmdManage;
class CObject;
class CWnd;

// One operand of an action: an entity (or another object) or a page window, never both.
struct CCmdOperand
{
  CObject* pObject = nullptr;
  CWnd* pWnd = nullptr;
};
class CVector;
class CVxEntityObj;

class CCmdActBase
{
public:
  CCmdActBase();
  virtual ~CCmdActBase();
  CCmdActBase(const CCmdActBase&) = delete;
  CCmdActBase& operator=(const CCmdActBase&) = delete;

  LONG GetActionId() const { return m_nActionId; }
  const CString& GetActionName() const { return m_strName; }
  DWORD GetArgument() const { return m_dwArgument; }
  // The manager that runs the action; null until it was created by one.
  CCmdManage* GetManage() const { return m_pManage; }
  // The action this one runs inside, or null for a top-level action.
  CCmdActBase* GetParentAction() const { return m_pParent; }

  // The steps of an action; the defaults do nothing. OnStart may call Finish for an action that is
  // done at once.
  virtual void OnStart() {}
  virtual void OnPickPoint(const CVector& pt) { (void)pt; }
  virtual void OnPickEntity(CVxEntityObj* pEtt) { (void)pEtt; }
  virtual void OnKeyDown(UINT nChar) { (void)nChar; }
  virtual void OnCancel() {}
  virtual void OnFinish() {}

  // Marks the action done; the manager ends it once the current call returns (FinishAction).
  // The operands the caller listed for this action before it started (not owned).
  INT_PTR GetOperandCount() const { return static_cast<INT_PTR>(m_arrOperands.size()); }
  // Operand i as an object, or as a page window; null outside the list or for the other kind.
  CObject* GetOperand(INT_PTR i) const;
  CWnd* GetOperandWnd(INT_PTR i) const;

  void Finish() { m_bFinished = TRUE; }
  BOOL IsFinished() const { return m_bFinished; }

  // A new action of the id (the registered one, else one that logs its name and ends), made by this
  // action's manager as a step of this action; owned by this action. Null without a manager.
  CCmdActBase* CreateSubAction(LONG nActionId, DWORD dwArgument);
  // Creates a sub-action and starts it under the name; its changes go into this action's step.
  // FALSE without a manager.
  BOOL StartSubAction(LONG nActionId, const char* pszName, DWORD dwArgument);

  // The history step the action fills (the step of the top-level action for a sub-action).
  CCmdHistoryStep& GetStep();
  // Hands the step over when the action ends (the manager files it in the history).
  std::unique_ptr<CCmdHistoryStep> TakeStep();

private:
  friend class CCmdManage;

  LONG m_nActionId = 0;
  CString m_strName;
  DWORD m_dwArgument = 0;
  CCmdManage* m_pManage = nullptr;
  CCmdActBase* m_pParent = nullptr;
  BOOL m_bFinished = FALSE;
  std::vector<CCmdOperand> m_arrOperands;
  std::unique_ptr<CCmdHistoryStep> m_pStep;
  std::vector<std::unique_ptr<CCmdActBase>> m_subActions;
};

using CmdActionFactory = std::function<std::unique_ptr<CCmdActBase>()>;

// Registers (or replaces) the action of an id; the input and view libraries register theirs.
void RegisterCmdAction(LONG nActionId, CmdActionFactory factory);
// A new action of the registered id, or null.
std::unique_ptr<CCmdActBase> CreateRegisteredCmdAction(LONG nActionId);

// The action of an id nobody registered: it logs its name in the command log (the message
// "WM_REGMSG_STATS_TOOLTIP", kind 0, with the name as an owned text, to the main window) and ends.
class CCmdActLogOnly : public CCmdActBase
{
public:
  void OnStart() override;
};
