// The interactive path to the running action.
#include "Command/CmdInputRouter.h"

#include "Command/CmdManage.h"

#include "Arrays/VectorArray.h"
#include "Numbers.h"
#include "VxEntityObj.h"
#include "VxRenderData.h"

#include <algorithm>
#include <cmath>

namespace
{

// Turns pointer, key and command-line input into calls on the manager's current action. Pointer
// points are snapped first and typed points are not, but both become the last pick, which is the
// base for "@" input and a reference for snapping. After a call that may complete the action,
// EndIfFinished lets the manager end it. That destroys the action, so a pointer to it must not be
// used afterwards.
constexpr UINT kVkReturn = 0x0D;

// Reads one number of a comma list from p; FALSE when none starts there.
BOOL ReadNumber(const char*& p, double& d)
{
  char* pEnd = nullptr;
  // The conversion skips leading blanks itself. pEnd equal to p means that no number was read, and
  // the finite test also refuses a typed "inf" or "nan".
  d = _tcstod(p, &pEnd);
  if (pEnd == p || !std::isfinite(d))
    return FALSE;
  p = pEnd;
  while (*p == ' ' || *p == '\t')
    ++p;
  return TRUE;
}

} // namespace

CString FormatPlanPoint(const CVector& vModel)
{
  CString strText;
  strText.Format("X = %.3f m, Y = %.3f m", vModel.x, vModel.y);
  return strText;
}

BOOL IsWithinSiteReach(const CVector& pt, BOOL bAny, const CVector& vMin, const CVector& vMax)
{
  if (!bAny)
    return TRUE;
  const CCube box = CVxEttManage::MakeBoundRange(bAny, vMin, vMax);
  // A box from (0, 0) to (100, 40) has a reach of 100, so x may run from -100 to 200 and y from
  // -100 to 140. Height is not tested.
  const double dReach = std::max(box.m_v2.x - box.m_v1.x, box.m_v2.y - box.m_v1.y);
  return pt.x >= box.m_v1.x - dReach && pt.x <= box.m_v2.x + dReach && pt.y >= box.m_v1.y - dReach &&
                 pt.y <= box.m_v2.y + dReach
             ? TRUE
             : FALSE;
}

BOOL ParseTypedNumber(const CString& strText, double& dValue)
{
  CString strTrim = strText;
  strTrim.Trim();
  const char* p = strTrim.GetString();
  double d = 0.0;
  // The number must use up the whole text: "12 m" stops at the "m" and is refused.
  if (!ReadNumber(p, d) || *p != '\0')
    return FALSE;
  dValue = d;
  return TRUE;
}

BOOL ParseTypedPoint(const CString& strText, const CVector* pBase, CVector& pt)
{
  CString strTrim = strText;
  strTrim.Trim();
  const char* p = strTrim.GetString();
  const BOOL bRelative = *p == '@';
  if (bRelative)
  {
    if (!pBase)
      return FALSE;
    ++p;
  }
  double v[3] = {0.0, 0.0, 0.0};
  int n = 0;
  // "1,2" leaves the loop with n = 2 and z = 0. "1," fails at the missing second number, and
  // "1,2,3,4" stops after three with the 4 unread, which the test below refuses.
  while (n < 3)
  {
    if (!ReadNumber(p, v[n]))
      return FALSE;
    ++n;
    if (*p != ',')
      break;
    ++p;
  }
  if (*p != '\0' || n < 2)
    return FALSE;
  pt = CVector(v[0], v[1], v[2]);
  // "@1,2" from a base of (10, 5, 3) gives (11, 7, 3).
  if (bRelative)
    pt = *pBase + pt;
  return TRUE;
}

CCmdInputRouter::CCmdInputRouter(CCmdManage& manage) : m_manage(manage) {}

BOOL CCmdInputRouter::IsTakingInput() const
{
  const CCmdActBase* pAction = m_manage.GetCurAction();
  return pAction && pAction->IsTakingPicks();
}

void CCmdInputRouter::EndIfFinished()
{
  if (CCmdActBase* pAction = m_manage.GetCurAction(); pAction && pAction->IsFinished())
  {
    m_manage.FinishAction();
    m_bHaveLastPick = FALSE;
    if (onSnapMarker)
      onSnapMarker(CVector(), 0);
  }
}

CVector CCmdInputRouter::Snapped(const CVector& pt, DWORD dwMode, UINT& nKind) const
{
  // These defaults stand when SnapPoint finds nothing: the raw point, with kind 0 for no marker.
  CVector snapped = pt;
  nKind = 0;
  SnapPoint(pt, dwMode, snapped, nKind);
  return snapped;
}

void CCmdInputRouter::OnPickPoint(const CVector& pt, UINT nFlags)
{
  (void)nFlags;
  CCmdActBase* pAction = m_manage.GetCurAction();
  if (!pAction || !pAction->IsTakingPicks())
    return;
  const DWORD dwMode = m_manage.m_dwSnapOnce ? m_manage.m_dwSnapOnce : m_manage.m_dwSnapMode;
  // Cleared before the action sees the point, so the one-shot mode serves a single pick even if
  // nothing snapped.
  m_manage.m_dwSnapOnce = 0;
  UINT nKind = 0;
  const CVector p = Snapped(pt, dwMode, nKind);
  // The snapped point is kept, not the raw one, so a following "@" offset starts from where the
  // pick really landed.
  m_vLastPick = p;
  m_bHaveLastPick = TRUE;
  pAction->OnPickPoint(p);
  EndIfFinished();
}

void CCmdInputRouter::OnPickEntity(CVxEntityObj* pEtt, UINT nFlags)
{
  (void)nFlags;
  CCmdActBase* pAction = m_manage.GetCurAction();
  if (!pAction || !pAction->IsTakingPicks() || !pEtt)
    return;
  pAction->OnPickEntity(pEtt);
  EndIfFinished();
}

BOOL CCmdInputRouter::IsPickable(const CVxEntityObj& ett) const
{
  const CCmdActBase* pAction = m_manage.GetCurAction();
  return !pAction || !pAction->IsTakingPicks() || pAction->TakesPickOf(ett);
}

void CCmdInputRouter::OnMouseMovePoint(const CVector& pt)
{
  CCmdActBase* pAction = m_manage.GetCurAction();
  if (!pAction || !pAction->IsTakingPicks())
    return;
  UINT nKind = 0;
  // The one-shot mode is read but not cleared here, so moving the pointer previews the coming pick
  // without using the mode up.
  const CVector p = Snapped(pt, m_manage.m_dwSnapOnce ? m_manage.m_dwSnapOnce : m_manage.m_dwSnapMode, nKind);
  if (onSnapMarker)
    onSnapMarker(p, nKind);
  pAction->OnMovePoint(p);
}

void CCmdInputRouter::OnKey(UINT nVk)
{
  CCmdActBase* pAction = m_manage.GetCurAction();
  if (!pAction)
    return;
  if (nVk == kVkReturn)
  {
    // Return finishes the action only if OnReturn declines it; the actual ending is left to
    // EndIfFinished below.
    if (!pAction->OnReturn())
      pAction->Finish();
  }
  else
    pAction->OnKeyDown(nVk);
  EndIfFinished();
}

void CCmdInputRouter::GetRubberBand(CVectorArray& pts) const
{
  pts.RemoveAll();
  if (const CCmdActBase* pAction = m_manage.GetCurAction(); pAction && pAction->IsTakingPicks())
    pAction->GetRubberBand(pts);
}

void CCmdInputRouter::OnCancel()
{
  if (!m_manage.GetCurAction())
    return;
  m_manage.CancelAction();
  // Without this, an "@" offset typed for the next action would start from the cancelled action's
  // last pick.
  m_bHaveLastPick = FALSE;
  if (onSnapMarker)
    onSnapMarker(CVector(), 0);
}

BOOL CCmdInputRouter::OnCommandText(const CString& strText)
{
  CCmdActBase* pAction = m_manage.GetCurAction();
  if (!pAction)
    return FALSE;
  // An empty line is the Return of the command line.
  CString strTrimmed = strText;
  strTrimmed.Trim();
  if (strTrimmed.IsEmpty())
  {
    OnKey(kVkReturn);
    return TRUE;
  }
  // The action has first claim on the text, so one that expects a number or a name can take it
  // before it is tried as a coordinate.
  if (pAction->OnCommandText(strText))
  {
    EndIfFinished();
    return TRUE;
  }
  CVector pt;
  if (!pAction->IsTakingPicks() || !ParseTypedPoint(strText, m_bHaveLastPick ? &m_vLastPick : nullptr, pt))
    return FALSE;
  // The point as read, so that a number typed in another unit shows at once.
  CCmdActBase::ShowStatusText(FormatPlanPoint(pt));
  // Checked before the last pick changes: a refused point leaves the "@" base as it was. TRUE
  // still tells the caller that the text was dealt with.
  if (pAction->PlacesOnSite())
  {
    CVector lo, hi;
    const BOOL bAny = m_manage.GetModelExtent(lo, hi);
    if (!IsWithinSiteReach(pt, bAny, lo, hi))
    {
      CCmdActBase::ShowStatusText(kTypedPointOffSite);
      return TRUE;
    }
  }
  // A typed point is used exactly as read, and a pending one-shot snap stays for the next pointer
  // pick.
  m_vLastPick = pt;
  m_bHaveLastPick = TRUE;
  pAction->OnPickPoint(pt);
  EndIfFinished();
  return TRUE;
}

BOOL CCmdInputRouter::SnapPoint(const CVector& pt, DWORD dwMode, CVector& snapped, UINT& nKind) const
{
  return FindObjectSnap(m_manage.GetRootItem(), pt, m_bHaveLastPick ? &m_vLastPick : nullptr, dwMode,
                        m_dSnapTolerance, snapped, nKind);
}
