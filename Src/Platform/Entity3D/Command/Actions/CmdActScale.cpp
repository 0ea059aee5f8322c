// AnisotropicScale.
#include "Command/Actions/CmdActScale.h"

#include "Command/Actions/CmdActFaces.h"
#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"

#include "SmartEntityPiece.h"
#include "VxEttLines.h"

#include <algorithm>

namespace
{
// Scales the offset from the base on each axis: with base x 10, point x 12 and factor 3 the result
// is 10 + 2 * 3 = 16. A factor of 1 keeps the coordinate and a negative one mirrors it.
CVector ScaledAbout(const CVector& p, const CVector& base, const CVector& s)
{
  return CVector(base.x + (p.x - base.x) * s.x, base.y + (p.y - base.y) * s.y, base.z + (p.z - base.z) * s.z);
}

BOOL IsMemberEntity(const CVxEntityObj& ett)
{
  // Pieces without sync data are let through, so their boundary can be scaled in Apply.
  return ett.GetSyncData() || (ett.IsSmartObject() && !ett.IsPieceObject());
}
} // namespace

void CCmdActAnisotropicScale::OnStart()
{
  ShowPrompt(GetActionName() + ": 객체를 선택하십시오 (끝: Enter):");
}

void CCmdActAnisotropicScale::OnPickEntity(CVxEntityObj* pEtt)
{
  if (m_nStep != 0 || !pEtt)
    return;
  if (IsMemberEntity(*pEtt))
  {
    ShowStatusText(kScaleMemberRefused);
    return;
  }
  if (!dynamic_cast<CVxEttEdge*>(pEtt) && !dynamic_cast<CVxEttWire*>(pEtt) &&
      !dynamic_cast<CVxEttFace*>(pEtt))
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  // A key listed twice would be scaled twice by Apply, turning a factor of 2 into 4.
  if (std::find(m_arrKey.begin(), m_arrKey.end(), pEtt->GetKey()) == m_arrKey.end())
    m_arrKey.push_back(pEtt->GetKey());
}

BOOL CCmdActAnisotropicScale::OnReturn()
{
  if (m_nStep != 0 || m_arrKey.empty())
    return FALSE;
  m_nStep = 1;
  ShowPrompt(GetActionName() + ": 기준점을 지정하십시오:");
  return TRUE;
}

void CCmdActAnisotropicScale::OnPickPoint(const CVector& pt)
{
  // Points that arrive while entities are still being picked must not become the base point.
  if (m_nStep != 1)
    return;
  m_vBase = pt;
  m_nStep = 2;
  ShowPrompt(GetActionName() + ": 배율 sx,sy,sz를 입력하십시오:");
}

BOOL CCmdActAnisotropicScale::OnCommandText(const CString& strText)
{
  if (m_nStep != 2)
    return FALSE;
  CVector s;
  if (!ParseTypedPoint(strText, nullptr, s))
  {
    ShowStatusText(kTypedNotNumber);
    return TRUE;
  }
  // Two numbers leave z as it is.
  if (strText.Find(',') == strText.ReverseFind(','))
    s.z = 1.0;
  // Tested after z is filled in, so "2,3" passes as 2, 3, 1. A zero would flatten the shape onto
  // the base. Returning TRUE with the step unchanged lets other factors be typed.
  if (s.x == 0.0 || s.y == 0.0 || s.z == 0.0)
  {
    ShowStatusText("0이 아닌 배율을 입력하십시오.");
    return TRUE;
  }
  Apply(s);
  return TRUE;
}

void CCmdActAnisotropicScale::Apply(const CVector& s)
{
  for (const CString& strKey : m_arrKey)
  {
    CVxEntityObj* pEtt = GetManage()->GetEtt(strKey);
    // The state is kept before any point changes, as undo needs the unscaled one. An entity that
    // is gone or cannot be copied is skipped and the others are still scaled.
    if (!pEtt || !KeepEntityState(GetStep(), *pEtt))
      continue;
    if (auto* pEdge = dynamic_cast<CVxEttEdge*>(pEtt))
      pEdge->SetPoints(ScaledAbout(pEdge->GetPointStt(), m_vBase, s),
                       ScaledAbout(pEdge->GetPointEnd(), m_vBase, s));
    else if (auto* pWire = dynamic_cast<CVxEttWire*>(pEtt))
    {
      CVectorArray pts = pWire->GetVectorArray();
      for (INT_PTR i = 0; i < pts.GetSize(); ++i)
        pts[i] = ScaledAbout(pts[i], m_vBase, s);
      pWire->SetVectorArray(pts);
    }
    else if (auto* pFace = dynamic_cast<CVxEttFace*>(pEtt))
    {
      CVectorArray pts = pFace->GetVertexArray();
      for (INT_PTR i = 0; i < pts.GetSize(); ++i)
        pts[i] = ScaledAbout(pts[i], m_vBase, s);
      // The piece test comes before the point counts because a piece with 3 or 4 points must also
      // go through its boundary, not through SetTriangle or SetRectangle.
      if (auto* pPiece = dynamic_cast<CSmartEntityPiece*>(pFace))
        pPiece->SetBoundaryArray(pts);
      else if (pts.GetSize() == 3)
        pFace->SetTriangle(pts[0], pts[1], pts[2]);
      else if (pts.GetSize() == 4)
        pFace->SetRectangle(pts[0], pts[1], pts[2], pts[3]);
    }
    pEtt->RecreateCallList();
  }
  Finish();
}
