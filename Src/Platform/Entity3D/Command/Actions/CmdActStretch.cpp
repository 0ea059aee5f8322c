// Stretch and SpecialStretch.
#include "Command/Actions/CmdActStretch.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/Actions/ViewActions.h"
#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"

#include "SmartEntity.h"
#include "VxEttLines.h"

namespace
{
// The member entities: linked to a member, or smart beams.
CSmartEntity* AsMemberEntity(CVxEntityObj* pEtt)
{
  auto* pSmart = dynamic_cast<CSmartEntity*>(pEtt);
  return pSmart && (pSmart->GetSyncData() || pSmart->IsSmartBeam()) ? pSmart : nullptr;
}
} // namespace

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
  if (!m_bByLength)
    MoveTo(pt);
}

void CCmdActStretch::OnPickEntity(CVxEntityObj* pEtt)
{
  if (!m_strKey.IsEmpty() || !pEtt)
    return;
  INT_PTR nCount = 0;
  CVector vFirst, vLast;
  if (const auto* pEdge = dynamic_cast<const CVxEttEdge*>(pEtt); pEdge && !pEtt->GetSyncData())
  {
    nCount = 2;
    vFirst = pEdge->GetPointStt();
    vLast = pEdge->GetPointEnd();
  }
  else if (const auto* pWire = dynamic_cast<const CVxEttWire*>(pEtt); pWire && !pEtt->GetSyncData())
  {
    nCount = pWire->GetVectorArray().GetSize();
    if (nCount >= 2 && !m_bByLength)
    {
      // The vertex nearest the click.
      const CVectorArray& pts = pWire->GetVectorArray();
      m_nVertex = 0;
      for (INT_PTR i = 1; i < nCount; ++i)
        if ((pts[i] - m_vClick).GetLength() < (pts[m_nVertex] - m_vClick).GetLength())
          m_nVertex = i;
      m_strKey = pEtt->GetKey();
      ShowPrompt(GetActionName() + ": 새 위치를 지정하십시오:");
      return;
    }
    if (nCount >= 2)
    {
      vFirst = pWire->GetVectorArray()[0];
      vLast = pWire->GetVectorArray()[nCount - 1];
    }
  }
  else if (CSmartEntity* pSmart = AsMemberEntity(pEtt))
  {
    nCount = 2;
    vFirst = pSmart->GetPositionStt();
    vLast = pSmart->GetPositionEnd();
  }
  if (nCount < 2)
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  const BOOL bLast = (vLast - m_vClick).GetLength() < (vFirst - m_vClick).GetLength();
  m_nVertex = bLast ? nCount - 1 : 0;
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
  if (!GetEnd(vEnd, vNeighbour) || (vEnd - vNeighbour).GetLength() <= 0.0)
  {
    Finish();
    return TRUE;
  }
  MoveTo(vEnd + (vEnd - vNeighbour).Normalized() * d);
  return TRUE;
}

BOOL CCmdActStretch::GetEnd(CVector& vEnd, CVector& vNeighbour) const
{
  CVxEntityObj* pEtt = GetManage()->GetEtt(m_strKey);
  if (const auto* pEdge = dynamic_cast<const CVxEttEdge*>(pEtt); pEdge && !pEtt->GetSyncData())
  {
    vEnd = m_nVertex == 0 ? pEdge->GetPointStt() : pEdge->GetPointEnd();
    vNeighbour = m_nVertex == 0 ? pEdge->GetPointEnd() : pEdge->GetPointStt();
    return TRUE;
  }
  if (const auto* pWire = dynamic_cast<const CVxEttWire*>(pEtt); pWire && !pEtt->GetSyncData())
  {
    const CVectorArray& pts = pWire->GetVectorArray();
    if (m_nVertex >= pts.GetSize() || pts.GetSize() < 2)
      return FALSE;
    vEnd = pts[m_nVertex];
    vNeighbour = pts[m_nVertex == 0 ? 1 : m_nVertex - 1];
    return TRUE;
  }
  if (const CSmartEntity* pSmart = AsMemberEntity(pEtt))
  {
    vEnd = m_nVertex == 0 ? pSmart->GetPositionStt() : pSmart->GetPositionEnd();
    vNeighbour = m_nVertex == 0 ? pSmart->GetPositionEnd() : pSmart->GetPositionStt();
    return TRUE;
  }
  return FALSE;
}

void CCmdActStretch::MoveTo(const CVector& pt)
{
  CVxEntityObj* pEtt = GetManage()->GetEtt(m_strKey);
  CVector vEnd, vNeighbour;
  if (!pEtt || !GetEnd(vEnd, vNeighbour))
  {
    Finish();
    return;
  }
  // A line or member keeps a length; a polyline vertex only leaves its neighbour.
  if ((pt - vNeighbour).GetLength() < kMinMemberLength)
  {
    ShowStatusText(kZeroLengthRefused);
    return;
  }
  if (CSmartEntity* pSmart = AsMemberEntity(pEtt))
  {
    // The modify action remembers the member as shown, then keeps the change for undo.
    CCmdManage& manage = *GetManage();
    manage.AddObjForNextAction(pSmart);
    StartSubAction(kViewActionModify, "Modify", 0);
    if (!pSmart->MoveEnd(static_cast<int>(m_nVertex == 0 ? 0 : 1), pt))
    {
      ShowStatusText(kStretchRefused);
      Finish();
      return;
    }
    manage.AddObjForNextAction(pSmart);
    StartSubAction(kViewActionModify, "Modify", 0);
  }
  else if (KeepEntityState(GetStep(), *pEtt))
  {
    if (auto* pEdge = dynamic_cast<CVxEttEdge*>(pEtt))
      pEdge->SetPoints(m_nVertex == 0 ? pt : pEdge->GetPointStt(), m_nVertex == 0 ? pEdge->GetPointEnd() : pt);
    else if (auto* pWire = dynamic_cast<CVxEttWire*>(pEtt))
    {
      CVectorArray pts = pWire->GetVectorArray();
      pts[m_nVertex] = pt;
      pWire->SetVectorArray(pts);
    }
    pEtt->RecreateCallList();
  }
  Finish();
}
