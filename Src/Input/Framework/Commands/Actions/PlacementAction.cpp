// The frame of the pick-driven input actions.
#include "Commands/Actions/PlacementAction.h"

#include "Commands/Actions/CutbackAction.h"
#include "Commands/ModifyMembers.h"
#include "Commands/SmartMemberEntity.h"
#include "InputNumber.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Dialog/EntryCheck.h"
#include "KsarMessages.h"
#include "LtNotify.h"
#include "Member/EraseTakeOut.h"
#include "Member/KsarSmartData.h"
#include "MessageBus.h"
#include "Site/KsarObj.h"
#include "VxRenderWnd.h"

#include "Space/LinesAndSegments.h"

#include <algorithm>
#include <limits>

namespace
{
// A picked point takes the entity whose axis passes within this distance (m).
constexpr double kPickReach = 0.5;

// These are the kinds whose ends OnFinish cuts back.
BOOL IsStrutOrRaker(VxEttKind kind)
{
  return kind == kEttKindStrut || kind == kEttKindRaker;
}
} // namespace

// The foot of the perpendicular is held within the segment: for A at x = 0, B at x = 10 and P at x
// = 12, t is 1.2 and becomes 1, giving B. A segment without length gives A and avoids dividing by
// zero.
CVector CCmdActPlacement::NearestOnSegment(const CVector& P, const CVector& A, const CVector& B)
{
  const CVector d = B - A;
  const double len2 = d.Dot(d);
  if (len2 <= 0.0)
    return A;
  const double t = std::clamp((P - A).Dot(d) / len2, 0.0, 1.0);
  return A + d * t;
}

// The lowest point of the outline counts. On FALSE z is left as it was.
BOOL CCmdActPlacement::GetExcavationBottom(const CKsarObj& site, double& z)
{
  const CVectorArray& bottom = site.m_arrIPLower;
  if (bottom.GetSize() == 0)
    return FALSE;
  z = bottom[0].z;
  for (INT_PTR i = 1; i < bottom.GetSize(); ++i)
    z = std::min(z, bottom[i].z);
  return TRUE;
}

void CCmdActPlacement::OnStart()
{
  if (WorksOnSite())
  {
    m_pSite = GetManage() ? dynamic_cast<CKsarObj*>(GetManage()->GetTemp()) : nullptr;
    if (!m_pSite)
    {
      ShowStatusText(kPlaceNoSite);
      Finish();
      return;
    }
  }
  else if (!GetManage())
  {
    Finish();
    return;
  }
  // This is set before Begin, which may itself finish the action; OnFinish does nothing for an
  // action not started. The refusals above leave it FALSE, so there is nothing to complete or roll
  // back for them.
  m_bStarted = TRUE;
  Begin();
}

void CCmdActPlacement::Prompt(const CString& strText, BOOL bNumber)
{
  m_bNumberStep = bNumber;
  ShowPrompt(strText);
}

void CCmdActPlacement::OnPickPoint(const CVector& pt)
{
  // The point is kept even when the pick is ignored, since OnPickEntity measures from it. The
  // click counts as answered unless the search below finds nothing, so the entity of the same
  // click is not taken a second time.
  m_vClick = pt;
  m_bClickAnswered = TRUE;
  if (!m_bStarted || IsFinished() || m_bNumberStep)
    return;
  const std::vector<VxEttKind> kinds = AcceptedKinds();
  if (kinds.empty())
  {
    TakePoint(pt);
    return;
  }
  // The nearest axis of an accepted kind of the site within reach takes the point.
  CSmartMemberEntity* pBest = nullptr;
  // The reach is the starting bound, so an axis exactly 0.5 m away still counts; of two equally
  // near axes the later one wins.
  double dBest = kPickReach;
  for (VxEttKind kind : kinds)
  {
    CPtrArray etts;
    Manage().GetEttsOfKind(kind, etts);
    for (INT_PTR i = 0; i < etts.GetSize(); ++i)
    {
      auto* pEtt = dynamic_cast<CSmartMemberEntity*>(static_cast<CVxEntityObj*>(etts[i]));
      if (!pEtt || pEtt->GetTempObj() != m_pSite || !pEtt->IsVisible())
        continue;
      const double d = GetXyzDistPointToSeg(pt, pEtt->GetPositionStt(), pEtt->GetPositionEnd());
      if (d <= dBest)
      {
        dBest = d;
        pBest = pEtt;
      }
    }
  }
  if (pBest)
  {
    TakeEntity(*pBest, NearestOnSegment(pt, pBest->GetPositionStt(), pBest->GetPositionEnd()));
    return;
  }
  // Nothing to take here; the entity of the same click may still be one (picked off its axis).
  m_bClickAnswered = FALSE;
  // Where pieces are accepted the refusal waits for OnPickEntity, which may still take a piece
  // from this click.
  if (!AcceptsPieces())
    ShowStatusText(kPickWrongKind);
}

BOOL CCmdActPlacement::TakesPickOf(const CVxEntityObj& ett) const
{
  // While the action takes no entity picks, no entity is ruled out.
  if (!m_bStarted || IsFinished() || m_bNumberStep)
    return TRUE;
  const std::vector<VxEttKind> kinds = AcceptedKinds();
  if (kinds.empty())
    return TRUE;
  if (std::find(kinds.begin(), kinds.end(), ett.GetEttKind()) == kinds.end())
    return FALSE;
  const auto* pMember = dynamic_cast<const CSmartMemberEntity*>(&ett);
  // A piece passes without a comparison of its site, which is left to the action's TakePiece.
  return pMember ? pMember->GetTempObj() == m_pSite : AcceptsPieces();
}

void CCmdActPlacement::OnPickEntity(CVxEntityObj* pEtt)
{
  // The old value is read before the flag is set again, so a click the point could not answer is
  // open to one entity only.
  const BOOL bAnswered = m_bClickAnswered;
  m_bClickAnswered = TRUE;
  if (bAnswered || !m_bStarted || IsFinished() || m_bNumberStep || !pEtt)
    return;
  const std::vector<VxEttKind> kinds = AcceptedKinds();
  const BOOL bAccepted = std::find(kinds.begin(), kinds.end(), pEtt->GetEttKind()) != kinds.end();
  auto* pMember = dynamic_cast<CSmartMemberEntity*>(pEtt);
  if (AcceptsPieces())
  {
    if (!bAccepted)
      ShowStatusText(kPickWrongKind);
    else if (!pMember)
      TakePiece(*pEtt);
    else if (pMember->GetTempObj() == m_pSite)
      TakeEntity(*pMember, NearestOnSegment(m_vClick, pEtt->GetPositionStt(), pEtt->GetPositionEnd()));
    else
      ShowStatusText(kPickWrongKind);
    return;
  }
  // The refusal of this click was written with its point.
  if (!pMember || pMember->GetTempObj() != m_pSite ||
      std::find(kinds.begin(), kinds.end(), pEtt->GetEttKind()) == kinds.end())
    return;
  TakeEntity(*pMember, NearestOnSegment(m_vClick, pEtt->GetPositionStt(), pEtt->GetPositionEnd()));
}

BOOL CCmdActPlacement::OnCommandText(const CString& strText)
{
  if (!m_bStarted || IsFinished())
    return FALSE;
  // Text in a number step is used up here even if it is no number; the step stays open for another
  // try.
  if (m_bNumberStep)
  {
    double dValue = 0.0;
    if (ParseInputNumber(strText, dValue))
      TakeNumber(dValue);
    else
      ShowStatusText(NotANumberMessage());
    return TRUE;
  }
  // A coordinate goes back to the picking path as a pick; anything else is refused here.
  CVector pt;
  if (ParseTypedPoint(strText, &m_vClick, pt))
    return FALSE;
  ShowStatusText(NotANumberMessage());
  return TRUE;
}

// The entity and the member data behind it both go into the step, so that undo covers the pair.
// The entity is also listed for the cutbacks and redrawing in OnFinish.
void CCmdActPlacement::FileInStep(CSmartMemberEntity& ett)
{
  GetStep().AddAddedKey(ett.GetKey());
  if (auto* pMember = dynamic_cast<CKsarSmartData*>(ett.GetSyncData()))
    GetStep().AddAddedCompanion(KeepAddedForUndo(*pMember));
  m_newEtts.push_back(&ett);
}

// The caller must store the bytes before changing the member. Equal bytes add nothing to the step.
void CCmdActPlacement::RecordChange(CObject& member, std::vector<BYTE> before)
{
  std::vector<BYTE> after = StoreMemberBytes(member);
  if (after == before)
    return;
  // The undo and redo functions hold this plain pointer, so the member must outlive the step.
  CObject* pMember = &member;
  AddUndoableChange(
      GetStep(), [pMember, before = std::move(before)] { LoadMemberBytes(*pMember, before); },
      [pMember, after = std::move(after)] { LoadMemberBytes(*pMember, after); });
}

void CCmdActPlacement::FileLayerItemInStep(const CString& strKey)
{
  GetStep().AddAddedKey(strKey);
  m_bLayerItemsAdded = TRUE;
}

void CCmdActPlacement::RollBack()
{
  // The step leaves the action here, is undone and then destroyed. The list is cleared because its
  // pointers must not be used after the undo.
  if (std::unique_ptr<CCmdHistoryStep> pStep = TakeStep())
    pStep->Undo(Manage());
  m_newEtts.clear();
}

void CCmdActPlacement::OnCancel()
{
  if (m_bStarted)
    RollBack();
}

void CCmdActPlacement::OnFinish()
{
  if (!m_bStarted)
    return;
  if (!IsComplete())
  {
    RollBack();
    return;
  }
  // This runs before the loops below, so entities filed by an override are still cut back and
  // redrawn.
  OnComplete();
  for (CSmartMemberEntity* pEtt : m_newEtts)
    if (IsStrutOrRaker(pEtt->GetEttKind()))
    {
      // A strut is fitted at both ends, a raker at end 0 only.
      FitCutback(*pEtt, 0);
      if (pEtt->GetEttKind() == kEttKindStrut)
        FitCutback(*pEtt, 1);
    }
  // A second pass, so that no entity is rebuilt before all new struts and rakers have their final
  // ends.
  for (CSmartMemberEntity* pEtt : m_newEtts)
    pEtt->RecreateCallList(-1);
  if (CVxRenderWnd* pRender = GetRenderWnd())
    pRender->InvalidateAllWnd();
  HWND hMain = GetMainWindow();
  if (!hMain)
    return;
  // The tree is rebuilt only if layer items were filed; the page grid is refreshed either way.
  if (m_bLayerItemsAdded)
    SendMessage(hMain, WM_KSAR_LAYER_TREE_NOTIFY, KSAR_LT_NOTIFY_REBUILD_TREE, 0, CLtNotifyRecord{});
  SendMessage(hMain, WM_KSAR_UPDATE_PAGE_GRID, 0, 0);
}
