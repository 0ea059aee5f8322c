// CCmdActBase: an action of the command generator (one 3-D command while it runs): its id, name and
// argument, the picks and keys it takes, its sub-actions and the history step it fills.
#pragma once

#include "Command/CmdHistory.h"

#include "VxEttKind.h"

#include "Arrays/VectorArray.h"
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
class CVxLtEntityItem;
class CVxRenderWnd;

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
  // Return: TRUE when the action took it as the end of one of its steps; FALSE ends the action.
  virtual BOOL OnReturn() { return FALSE; }
  virtual void OnCancel() {}
  virtual void OnFinish() {}
  // Actions that take the render windows' picks while they run answer TRUE; the pointer's point
  // reaches them for their rubber band.
  virtual BOOL IsTakingPicks() const { return FALSE; }
  // Whether a click of the render windows may land on the entity. A step that asks for members of
  // some kinds answers FALSE for every other entity, so that the click passes through the ground and
  // the faces over them; the default takes every entity.
  virtual BOOL TakesPickOf(const CVxEntityObj& ett) const
  {
    (void)ett;
    return TRUE;
  }
  virtual void OnMovePoint(const CVector& pt) { (void)pt; }
  // Actions whose points place something on the site answer TRUE: a point typed for them is taken
  // only within the site's reach (IsWithinSiteReach), so that a number meant in mm is refused. Other
  // actions read a typed point as they like (a displacement, a view point).
  virtual BOOL PlacesOnSite() const { return FALSE; }
  // A text of the command line or of the view (such as "Erase"); TRUE when the action took it. The
  // default takes nothing, so the caller may read the text as a typed point.
  virtual BOOL OnCommandText(const CString& strText)
  {
    (void)strText;
    return FALSE;
  }
  // The points the rubber band joins: the picks so far, then the pointer; empty by default.
  virtual void GetRubberBand(CVectorArray& pts) const { (void)pts; }

  // The operands the caller listed for this action before it started (not owned).
  INT_PTR GetOperandCount() const { return static_cast<INT_PTR>(m_arrOperands.size()); }
  // Operand i as an object, or as a page window; null outside the list or for the other kind.
  CObject* GetOperand(INT_PTR i) const;
  CWnd* GetOperandWnd(INT_PTR i) const;

  // Marks the action done; the manager ends it once the current call returns (FinishAction).
  void Finish() { m_bFinished = TRUE; }
  BOOL IsFinished() const { return m_bFinished; }
  // A frame stays current until CloseAction; every action started or run meanwhile becomes its
  // sub-action, so all their changes make the frame's one history step.
  virtual BOOL IsFrame() const { return FALSE; }
  // An interactive action whose picks have not come yet: it stays current with its parameters.
  virtual BOOL IsWaitingForInput() const { return FALSE; }
  // Ends the action (FinishAction) when it is its manager's current action; nothing otherwise.
  void CloseAction();

  // What the starting page hands the action (not owned; the defaults are empty): the item new
  // entities go under, the entity kind, the render window, the deck key, the upper and lower
  // elevation limits (m), the site, and copies of the upper and lower wall-line point rows.
  void SetParentItem(CVxLtEntityItem* pItem) { m_pParentItem = pItem; }
  CVxLtEntityItem* GetParentItem() const { return m_pParentItem; }
  void SetEttKind(VxEttKind kind) { m_ettKind = kind; }
  VxEttKind GetEttKind() const { return m_ettKind; }
  void SetRenderWnd(CVxRenderWnd* pWnd) { m_pRenderWnd = pWnd; }
  CVxRenderWnd* GetRenderWnd() const { return m_pRenderWnd; }
  void SetKeyLinning(const CString& strKey) { m_strKeyLinning = strKey; }
  const CString& GetKeyLinning() const { return m_strKeyLinning; }
  void SetUpperLimit(double dLimit) { m_dUpperLimit = dLimit; }
  double GetUpperLimit() const { return m_dUpperLimit; }
  void SetLowerLimit(double dLimit) { m_dLowerLimit = dLimit; }
  double GetLowerLimit() const { return m_dLowerLimit; }
  void SetTempObj(CObject* pSite) { m_pTempObj = pSite; }
  CObject* GetTempObj() const { return m_pTempObj; }
  void SetWallLinePoints(const CVectorArray& upper, const CVectorArray& lower);
  const CVectorArray& GetWallLineUpper() const { return m_arrWallLineUpper; }
  const CVectorArray& GetWallLineLower() const { return m_arrWallLineLower; }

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

  // Writes the text as a line of the command-line log (the message "WM_REGMSG_STATS_TOOLTIP", kind
  // 0, with the text as an owned payload, to the main window).
  static void ShowStatusText(const CString& strText);
  // Shows the text as the command line's prompt (the message "WM_REGMSG_COMMAND_PREFIX" to the main
  // window, the text as an owned payload).
  static void ShowPrompt(const CString& strText);

private:
  friend class CCmdManage;
  // Takes over an action made by the manager as a sub-action, starts it under the name with the
  // manager's operands, and ends it when it is done (bEndAtOnce: always, as RunAction does).
  void RunSubAction(std::unique_ptr<CCmdActBase> pSub, const char* pszName, BOOL bEndAtOnce);

  LONG m_nActionId = 0;
  CString m_strName;
  DWORD m_dwArgument = 0;
  CCmdManage* m_pManage = nullptr;
  CCmdActBase* m_pParent = nullptr;
  BOOL m_bFinished = FALSE;
  BOOL m_bStarted = FALSE;
  std::vector<CCmdOperand> m_arrOperands;
  std::unique_ptr<CCmdHistoryStep> m_pStep;
  std::vector<std::unique_ptr<CCmdActBase>> m_subActions;
  CVxLtEntityItem* m_pParentItem = nullptr;
  VxEttKind m_ettKind = VxEttKind::Group;
  CVxRenderWnd* m_pRenderWnd = nullptr;
  CString m_strKeyLinning;
  double m_dUpperLimit = 0.0;
  double m_dLowerLimit = 0.0;
  CObject* m_pTempObj = nullptr;
  CVectorArray m_arrWallLineUpper;
  CVectorArray m_arrWallLineLower;
};

using CmdActionFactory = std::function<std::unique_ptr<CCmdActBase>()>;

// Registers (or replaces) the action of an id; the input and view libraries register theirs.
void RegisterCmdAction(LONG nActionId, CmdActionFactory factory);
// Registers the action of an id only when nobody registered one yet (a library with a fuller action
// for the id keeps it, whichever registers first).
void RegisterCmdActionIfAbsent(LONG nActionId, CmdActionFactory factory);
// A new action of the registered id, or null.
std::unique_ptr<CCmdActBase> CreateRegisteredCmdAction(LONG nActionId);

// The action of an id nobody registered: it logs its name in the command log (the message
// "WM_REGMSG_STATS_TOOLTIP", kind 0, with the name as an owned text, to the main window) and ends.
class CCmdActLogOnly : public CCmdActBase
{
public:
  void OnStart() override;
};
