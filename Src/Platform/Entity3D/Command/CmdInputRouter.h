// CCmdInputRouter: the interactive path from the render windows to the command manager's running
// action: picked points (with the running and one-shot object snaps), picked entities, the pointer
// for the rubber band, keys, Esc, and the texts of the command line (a typed coordinate is a pick).
#pragma once

#include "Command/ObjectSnap.h"
#include "VxCmdInput.h"

#include "String.h"

#include <functional>

class CCmdManage;

// Reads "x,y[,z]" as a point, or "@dx,dy[,dz]" relative to pBase (refused without one); blanks
// around the numbers are allowed. FALSE for any other text or a non-finite number.
BOOL ParseTypedPoint(const CString& strText, const CVector* pBase, CVector& pt);
// Reads one finite number (blanks around it allowed); FALSE and dValue unchanged for any other text.
BOOL ParseTypedNumber(const CString& strText, double& dValue);
// The command log's line for a typed text that is not the number or coordinate asked for.
inline constexpr const char* kTypedNotNumber = "숫자를 입력하십시오.";
// The command log's line for a typed point that lies outside the site's reach.
inline constexpr const char* kTypedPointOffSite = "입력한 좌표가 현장 범위를 벗어났습니다 (단위: m).";
// Whether a typed point lies within the site's reach: in plan, no farther outside the box of the
// model (vMin, vMax; each side at least CVxEttManage::kMinBoundRange) than the box's longer side.
// Every point is within an empty model's reach (bAny FALSE).
BOOL IsWithinSiteReach(const CVector& pt, BOOL bAny, const CVector& vMin, const CVector& vMax);
// The plan coordinates of a model point as the status line and the command log show them, in the
// model's metres: "X = 12.346 m, Y = -0.500 m".
CString FormatPlanPoint(const CVector& vModel);

class CCmdInputRouter : public IVxCmdInput
{
public:
  // The manager is not owned and outlives the router.
  explicit CCmdInputRouter(CCmdManage& manage);

  // --- IVxCmdInput ---------------------------------------------------------------------------------
  BOOL IsTakingInput() const override;
  // The point snapped by the one-shot mode (then cleared) or the running mode, to the action.
  void OnPickPoint(const CVector& pt, UINT nFlags) override;
  void OnPickEntity(CVxEntityObj* pEtt, UINT nFlags) override;
  // The running action's answer; TRUE when none runs.
  BOOL IsPickable(const CVxEntityObj& ett) const override;
  // Shows the snap marker where a pick would snap, then gives the point to the action.
  void OnMouseMovePoint(const CVector& pt) override;
  // Return goes to the action, which ends unless it takes it; other keys go to it.
  void OnKey(UINT nVk) override;
  // Esc cancels the running action.
  void OnCancel() override;
  // The running action's picks and pointer while it takes picks.
  void GetRubberBand(CVectorArray& pts) const override;

  // A text for the running action: it takes it, or a typed point (in metres) becomes a pick and the
  // command log shows the point it was read as; an empty text is Return. A point for an action that
  // places on the site and lies outside the site's reach is refused with kTypedPointOffSite and the
  // prompt stays. FALSE when no action runs or nothing took the text.
  BOOL OnCommandText(const CString& strText);

  // The snap of pt under the mode among the manager's entities (FindObjectSnap, with the last pick
  // for the feet); FALSE and the outputs unchanged when nothing is near.
  BOOL SnapPoint(const CVector& pt, DWORD dwMode, CVector& snapped, UINT& nKind) const;
  // Model distance (m) within which a snap takes a point; the views set it from their scale.
  double m_dSnapTolerance = 0.5;
  // Called with the snapped point and its bit, or with kind 0 when no marker is to be shown.
  std::function<void(const CVector& pt, UINT nKind)> onSnapMarker;

private:
  // Ends the running action when it marked itself done.
  void EndIfFinished();
  CVector Snapped(const CVector& pt, DWORD dwMode, UINT& nKind) const;

  CCmdManage& m_manage;
  CVector m_vLastPick;
  BOOL m_bHaveLastPick = FALSE;
};
