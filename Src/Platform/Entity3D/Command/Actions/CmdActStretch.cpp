// Stretch and SpecialStretch.
#include "Command/Actions/CmdActStretch.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/Actions/ViewActions.h"
#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"

#include "SmartEntity.h"
#include "VxEttLines.h"

// Moves an end or vertex of a line, polyline or member entity to a new point. The action first
// gets the click as a point, then the entity, whose key in m_strKey marks the pick as done, and
// then a point or a typed length. GetAxisEnds finds the ends, and MoveEntityEnd checks the new
// length before it takes one of two undo routes: the modify sub-action for members,
// KeepEntityState for plain entities. MoveTo ends the action unless the result was TooShort.
CSmartEntity* AsMemberEntity(CVxEntityObj* pEtt)
{
  auto* pSmart = dynamic_cast<CSmartEntity*>(pEtt);
  // pSmart is tested first, so a null or non-smart entity gives FALSE without a call through null.
  // Coinciding ends count as no axis.
  const BOOL bAxis = pSmart && (pSmart->GetPositionEnd() - pSmart->GetPositionStt()).GetLength() > 0.0;
  return pSmart && (pSmart->GetSyncData() || pSmart->IsSmartBeam() || bAxis) ? pSmart : nullptr;
}

BOOL GetAxisEnds(const CVxEntityObj& ett, CVector& vFirst, CVector& vLast, INT_PTR& nLast)
{
  // A line or polyline with sync data skips the plain branches, so its ends come from the member
  // branch or not at all.
  if (const auto* pEdge = dynamic_cast<const CVxEttEdge*>(&ett); pEdge && !ett.GetSyncData())
  {
    vFirst = pEdge->GetPointStt();
    vLast = pEdge->GetPointEnd();
    nLast = 1;
    return TRUE;
  }
  if (const auto* pWire = dynamic_cast<const CVxEttWire*>(&ett); pWire && !ett.GetSyncData())
  {
    const CVectorArray& pts = pWire->GetVectorArray();
    if (pts.GetSize() < 2)
      return FALSE;
    vFirst = pts[0];
    vLast = pts[pts.GetSize() - 1];
    // A polyline of 4 points gives 3, which callers use as the vertex index of its last end.
    nLast = pts.GetSize() - 1;
    return TRUE;
  }
  if (const CSmartEntity* pSmart = AsMemberEntity(const_cast<CVxEntityObj*>(&ett)))
  {
    vFirst = pSmart->GetPositionStt();
    vLast = pSmart->GetPositionEnd();
    nLast = 1;
    return TRUE;
  }
  return FALSE;
}

EEndMove MoveEntityEnd(CCmdActBase& action, CVxEntityObj& ett, INT_PTR nVertex, const CVector& pt)
{
  // The neighbour the end must stay clear of.
  CVector vNeighbour;
  if (const auto* pWire = dynamic_cast<const CVxEttWire*>(&ett); pWire && !ett.GetSyncData())
  {
    const CVectorArray& pts = pWire->GetVectorArray();
    if (nVertex < 0 || nVertex >= pts.GetSize() || pts.GetSize() < 2)
      return EEndMove::Refused;
    vNeighbour = pts[nVertex == 0 ? 1 : nVertex - 1];
  }
  else
  {
    CVector vFirst, vLast;
    INT_PTR nLast = 0;
    if (!GetAxisEnds(ett, vFirst, vLast, nLast))
      return EEndMove::Refused;
    vNeighbour = nVertex == 0 ? vLast : vFirst;
  }
  // Checked before anything is kept or changed, so a TooShort result leaves both entity and step
  // as they were. A point 0.005 m from the neighbour is refused, one at 0.01 m is accepted.
  if ((pt - vNeighbour).GetLength() < kMinMemberLength)
  {
    CCmdActBase::ShowStatusText(kZeroLengthRefused);
    return EEndMove::TooShort;
  }
  if (CSmartEntity* pSmart = AsMemberEntity(&ett))
  {
    // The modify action remembers the members as shown, then keeps their change for undo.
    CCmdManage& manage = *action.GetManage();
    CPtrList followers;
    // Collected once before the move, so both modify runs name the same entities even if the move
    // changes which ones follow.
    pSmart->GetEndFollowers(followers);
    auto modify = [&]
    {
      manage.AddObjForNextAction(pSmart);
      for (POSITION pos = followers.GetHeadPosition(); pos;)
        manage.AddObjForNextAction(static_cast<CSmartEntity*>(followers.GetNext(pos)));
      action.StartSubAction(kViewActionModify, "Modify", 0);
    };
    modify();
    // A member has just two ends, so any nonzero index means the end point. The second modify run
    // below is reached only when the move succeeds.
    if (!pSmart->MoveEnd(nVertex == 0 ? 0 : 1, pt))
    {
      CCmdActBase::ShowStatusText(kStretchRefused);
      return EEndMove::Refused;
    }
    modify();
    return EEndMove::Moved;
  }
  if (!KeepEntityState(action.GetStep(), ett))
    return EEndMove::Refused;
  if (auto* pEdge = dynamic_cast<CVxEttEdge*>(&ett))
    pEdge->SetPoints(nVertex == 0 ? pt : pEdge->GetPointStt(), nVertex == 0 ? pEdge->GetPointEnd() : pt);
  else if (auto* pWire = dynamic_cast<CVxEttWire*>(&ett))
  {
    CVectorArray pts = pWire->GetVectorArray();
    // The index is in range here: a wire without sync data passed the check above, and one with
    // sync data has already returned.
    pts[nVertex] = pt;
    pWire->SetVectorArray(pts);
  }
  ett.RecreateCallList();
  return EEndMove::Moved;
}

void CCmdActStretch::OnStart()
{
  ShowPrompt(GetActionName() + (m_bByLength ? ": 선 또는 부재의 끝을 선택하십시오:"
                                            : ": 선의 끝, 폴리선의 꼭짓점 또는 부재의 끝을 선택하십시오:"));
}

void CCmdActStretch::OnPickPoint(const CVector& pt)
{
  if (m_strKey.IsEmpty())
  {
    // The click that picks the entity comes first as a point: it tells which end.
    m_vClick = pt;
    return;
  }
  // In length mode later points are ignored; the end moves only by a typed number.
  if (!m_bByLength)
    MoveTo(pt);
}

void CCmdActStretch::OnPickEntity(CVxEntityObj* pEtt)
{
  if (!m_strKey.IsEmpty() || !pEtt)
    return;
  CVector vFirst, vLast;
  INT_PTR nLast = 0;
  if (!GetAxisEnds(*pEtt, vFirst, vLast, nLast))
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  // On a line from x = 0 to 10, a click at 7 takes the last end (3 < 7); a click at 5 is a tie and
  // takes the start.
  m_nVertex = (vLast - m_vClick).GetLength() < (vFirst - m_vClick).GetLength() ? nLast : 0;
  // Stretch moves any vertex of a polyline: the one nearest the click.
  const auto* pWire = dynamic_cast<const CVxEttWire*>(pEtt);
  if (!m_bByLength && pWire && !pEtt->GetSyncData())
  {
    // Starts from the end chosen above and changes only for a strictly nearer vertex. With
    // vertices at x = 0, 4 and 10 and a click at 5, the start is chosen first and then replaced by
    // vertex 1.
    const CVectorArray& pts = pWire->GetVectorArray();
    for (INT_PTR i = 0; i < pts.GetSize(); ++i)
      if ((pts[i] - m_vClick).GetLength() < (pts[m_nVertex] - m_vClick).GetLength())
        m_nVertex = i;
  }
  m_strKey = pEtt->GetKey();
  ShowPrompt(GetActionName() + (m_bByLength ? ": 늘일 길이(m):" : ": 새 위치를 지정하십시오:"));
}

BOOL CCmdActStretch::OnCommandText(const CString& strText)
{
  if (!m_bByLength || m_strKey.IsEmpty())
    return FALSE;
  double d = 0.0;
  if (!ParseTypedNumber(strText, d))
  {
    ShowStatusText(kTypedNotNumber);
    return TRUE;
  }
  CVector vEnd, vNeighbour;
  // Without a distance between end and neighbour there is no direction to move along, so the
  // action ends.
  if (!GetEnd(vEnd, vNeighbour) || (vEnd - vNeighbour).GetLength() <= 0.0)
  {
    Finish();
    return TRUE;
  }
  // Shortened through its neighbour the end would turn round: refused like a zero length.
  if (d <= kMinMemberLength - (vEnd - vNeighbour).GetLength())
  {
    // MoveEntityEnd measures only distance: on a 5 m line, -6 would put the end 1 m beyond the
    // neighbour and pass there. Here anything down to -4.99 or less is refused, while -4.5 leaves
    // 0.5 m.
    ShowStatusText(kZeroLengthRefused);
    return TRUE;
  }
  // With the neighbour at x = 0 and the end at 5, a length of 2 gives 7 and -1 gives 4.
  MoveTo(vEnd + (vEnd - vNeighbour).Normalized() * d);
  return TRUE;
}

BOOL CCmdActStretch::GetEnd(CVector& vEnd, CVector& vNeighbour) const
{
  CVxEntityObj* pEtt = GetManage()->GetEtt(m_strKey);
  CVector vFirst, vLast;
  INT_PTR nLast = 0;
  if (!pEtt || !GetAxisEnds(*pEtt, vFirst, vLast, nLast))
    return FALSE;
  vEnd = m_nVertex == 0 ? vFirst : vLast;
  vNeighbour = m_nVertex == 0 ? vLast : vFirst;
  // Along a polyline the neighbour is the next vertex.
  if (const auto* pWire = dynamic_cast<const CVxEttWire*>(pEtt); pWire && !pEtt->GetSyncData())
  {
    // For the last of 4 vertices the neighbour is vertex 2, so the length runs along the last
    // segment and not along the line from first to last point.
    const CVectorArray& pts = pWire->GetVectorArray();
    vEnd = pts[m_nVertex];
    vNeighbour = pts[m_nVertex == 0 ? 1 : m_nVertex - 1];
  }
  return TRUE;
}

void CCmdActStretch::MoveTo(const CVector& pt)
{
  // A vanished entity, a move made and a refusal all end the action. After TooShort the key and
  // vertex stay, so the next input applies to the same end.
  CVxEntityObj* pEtt = GetManage()->GetEtt(m_strKey);
  // A length refused waits for another point.
  if (!pEtt || MoveEntityEnd(*this, *pEtt, m_nVertex, pt) != EEndMove::TooShort)
    Finish();
}
