// Extrude, PieceBoundary and EasyFace.
#include "Command/Actions/CmdActFaces.h"

#include "Command/Actions/CmdActDraw.h"
#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdEttPolyline.h"
#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"

#include "SmartEntityPiece.h"
#include "VxEttLines.h"

#include <algorithm>
#include <cmath>

namespace
{
// Makes faces from lines, outlines from faces, and faces from picked points. The first two gather
// entity keys while picking and look the entities up again when they build; the third gathers
// points and checks each one as it comes. Extrude builds when the second of two typed elevations
// is accepted, the others in OnFinish. Everything made goes through AddEntityToStep onto the layer
// from TargetLayer, the line layer for outlines and the face layer for the rest.
constexpr double kMinExtent = 1e-9;

// Keeps the order of picking; an entity picked twice would otherwise give its result twice.
void AddKeyOnce(std::vector<CString>& keys, const CString& strKey)
{
  if (std::find(keys.begin(), keys.end(), strKey) == keys.end())
    keys.push_back(strKey);
}
} // namespace

// ---- Extrude --------------------------------------------------------------------------------------

void CCmdActExtrude::OnStart()
{
  ShowPrompt(GetActionName() + ": 선 또는 폴리선을 선택하십시오 (끝: Enter):");
}

void CCmdActExtrude::OnPickEntity(CVxEntityObj* pEtt)
{
  if (m_nStep != 0 || !pEtt)
    return;
  if (LinePoints(*pEtt).GetSize() < 2)
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  AddKeyOnce(m_arrKey, pEtt->GetKey());
}

BOOL CCmdActExtrude::OnReturn()
{
  if (m_nStep != 0 || m_arrKey.empty())
    return FALSE;
  m_nStep = 1;
  ShowPrompt("상단 EL.(m):");
  return TRUE;
}

BOOL CCmdActExtrude::OnCommandText(const CString& strText)
{
  // Text typed before Return has closed the selection is not for this action.
  if (m_nStep == 0)
    return FALSE;
  double d = 0.0;
  if (!ParseTypedNumber(strText, d))
  {
    ShowStatusText(kTypedNotNumber);
    return TRUE;
  }
  if (m_nStep == 1)
  {
    m_dTop = d;
    m_nStep = 2;
    ShowPrompt("하단 EL.(m):");
    return TRUE;
  }
  // Equal elevations are refused too, as the faces would have no height. The step stays at 2, so
  // the top is kept and only the bottom is typed again.
  if (d >= m_dTop)
  {
    ShowStatusText("하단 EL.은 상단 EL.보다 낮아야 합니다.");
    return TRUE;
  }
  const double dBottom = d;
  CVxLtEntityItem* pLayer = TargetLayer(*this, TRUE);
  for (const CString& strKey : m_arrKey)
  {
    const CVxEntityObj* pEtt = GetManage()->GetEtt(strKey);
    // An entity that is gone gives an empty array, and the loop below passes over it.
    const CVectorArray pts = pEtt ? LinePoints(*pEtt) : CVectorArray();
    for (INT_PTR i = 0; i + 1 < pts.GetSize(); ++i)
    {
      const CVector p = pts[i], q = pts[i + 1];
      // A segment without length in plan, such as a vertical one, would give a face without width.
      if (std::hypot(q.x - p.x, q.y - p.y) <= kMinExtent)
        continue;
      auto pPiece = std::make_unique<CSmartEntityPiece>();
      CVectorArray corners;
      // The line's own z plays no part: a segment from (0,0) to (4,0) with top 5 and bottom 2
      // gives (0,0,2), (4,0,2), (4,0,5), (0,0,5).
      corners.Add(CVector(p.x, p.y, dBottom));
      corners.Add(CVector(q.x, q.y, dBottom));
      corners.Add(CVector(q.x, q.y, m_dTop));
      corners.Add(CVector(p.x, p.y, m_dTop));
      pPiece->SetBoundaryArray(corners);
      AddEntityToStep(*this, pLayer, std::move(pPiece));
    }
  }
  Finish();
  return TRUE;
}

// ---- PieceBoundary --------------------------------------------------------------------------------

void CCmdActPieceBoundary::OnStart()
{
  ShowPrompt(GetActionName() + ": 면을 선택하십시오 (끝: Enter):");
}

void CCmdActPieceBoundary::OnPickEntity(CVxEntityObj* pEtt)
{
  if (!pEtt)
    return;
  if (!dynamic_cast<CVxEttFace*>(pEtt))
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  AddKeyOnce(m_arrKey, pEtt->GetKey());
}

void CCmdActPieceBoundary::OnFinish()
{
  CVxLtEntityItem* pLayer = TargetLayer(*this, FALSE);
  for (const CString& strKey : m_arrKey)
  {
    const auto* pFace = dynamic_cast<const CVxEttFace*>(GetManage()->GetEtt(strKey));
    // The cast also gives null for a key that no longer finds an entity.
    if (!pFace || pFace->GetVertexArray().GetSize() < 3)
      continue;
    auto pLine = std::make_unique<CCmdEttPolyline>();
    pLine->SetVectorArray(pFace->GetVertexArray());
    // The vertices do not repeat the first one here; the closed flag supplies the last side.
    pLine->SetClosed(TRUE);
    AddEntityToStep(*this, pLayer, std::move(pLine));
  }
}

// ---- EasyFace -------------------------------------------------------------------------------------

void CCmdActEasyFace::OnStart()
{
  ShowPrompt(GetActionName() + ": 첫 번째 점을 지정하십시오:");
}

void CCmdActEasyFace::OnPickPoint(const CVector& pt)
{
  const INT_PTR n = m_arrPick.GetSize();
  // A repeat of the last point is dropped without a message.
  if (n > 0 && (pt - m_arrPick[n - 1]).GetLength() <= kMinExtent)
    return;
  // The first three points define the plane for all later ones, so the third must lie off the line
  // through the first two.
  if (n == 2 && (m_arrPick[1] - m_arrPick[0]).Cross(pt - m_arrPick[0]).GetLength() <= kMinExtent)
  {
    ShowStatusText("세 점이 한 직선 위에 있습니다.");
    return;
  }
  if (n >= 3)
  {
    // With a unit normal the dot product is the distance from the plane: for (0,0,0), (1,0,0),
    // (0,1,0), a pick at z 0.2 lies 0.2 off.
    const CVector normal = (m_arrPick[1] - m_arrPick[0]).Cross(m_arrPick[2] - m_arrPick[0]).Normalized();
    if (std::fabs((pt - m_arrPick[0]).Dot(normal)) > kEasyFacePlaneTol)
    {
      ShowStatusText("첫 세 점의 평면 위에 있지 않은 점입니다.");
      return;
    }
  }
  m_arrPick.Add(pt);
  ShowPrompt(GetActionName() + (m_arrPick.GetSize() < 3 ? ": 다음 점을 지정하십시오:"
                                                        : ": 다음 점을 지정하십시오 (끝: Enter):"));
}

void CCmdActEasyFace::OnFinish()
{
  // Ending with fewer than three points makes nothing.
  if (m_arrPick.GetSize() < 3)
    return;
  auto pPiece = std::make_unique<CSmartEntityPiece>();
  pPiece->SetBoundaryArray(m_arrPick);
  AddEntityToStep(*this, TargetLayer(*this, TRUE), std::move(pPiece));
}
