// The drawing actions.
#include "Command/Actions/CmdActDraw.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdEttLine.h"
#include "Command/CmdEttPolyline.h"
#include "Command/CmdEttText.h"
#include "Command/CmdManage.h"

#include "VxEttFace.h"

#include <cmath>

namespace
{

// Builds lines, polylines, nodes, texts, triangles and rectangles from picked points and puts each
// into the action's step on the layer TargetLayer chooses. Each action gathers its points in
// m_arrPick and prompts for the next one until it has enough. Triangle, rectangle, text and the
// single node finish themselves after one entity, while the line and the multiple node go on with
// each pick. The polyline is made only when its action ends. This limit decides when a length or a
// cross product counts as zero.
constexpr double kMinExtent = 1e-9;

} // namespace

CVxLtEntityItem* TargetLayer(const CCmdActBase& action, BOOL bFace)
{
  if (action.GetParentItem())
    return action.GetParentItem();
  const CCmdManage* pManage = action.GetManage();
  if (!pManage)
    return nullptr;
  CVxLtEntityItem* pLayer = bFace ? pManage->GetLtCurrentFace() : pManage->GetLtCurrentLine();
  return pLayer ? pLayer : pManage->GetRootItem();
}

void CCmdActLine::OnStart()
{
  ShowPrompt(GetActionName() + ": 첫 번째 점을 지정하십시오:");
}

void CCmdActLine::OnPickPoint(const CVector& pt)
{
  // m_arrPick holds just the last point, so each line starts where the previous one ended; a pick
  // on the same spot makes no line.
  if (m_arrPick.GetSize() > 0 && (pt - m_arrPick[m_arrPick.GetSize() - 1]).GetLength() > kMinExtent)
    AddEntityToStep(*this, TargetLayer(*this, FALSE),
                    std::make_unique<CCmdEttLine>(m_arrPick[m_arrPick.GetSize() - 1], pt));
  m_arrPick.RemoveAll();
  m_arrPick.Add(pt);
  ShowPrompt(GetActionName() + ": 다음 점을 지정하십시오 (Enter: 끝):");
}

void CCmdActPolyline::OnStart()
{
  ShowPrompt(GetActionName() + ": 첫 번째 점을 지정하십시오:");
}

void CCmdActPolyline::OnPickPoint(const CVector& pt)
{
  m_arrPick.Add(pt);
  ShowPrompt(GetActionName() + ": 다음 점을 지정하십시오 (Enter: 끝):");
}

void CCmdActPolyline::Make()
{
  // Finish and cancel both come here, so the flag keeps a second call from adding the polyline
  // again.
  if (m_bMade || m_arrPick.GetSize() < 2)
    return;
  m_bMade = TRUE;
  auto pLine = std::make_unique<CCmdEttPolyline>();
  pLine->SetVectorArray(m_arrPick);
  AddEntityToStep(*this, TargetLayer(*this, FALSE), std::move(pLine));
}

void CCmdActNode::OnStart()
{
  ShowPrompt(GetActionName() + ": 점을 지정하십시오:");
}

void CCmdActNode::OnPickPoint(const CVector& pt)
{
  auto pNode = std::make_unique<CCmdEttPolyline>();
  // A node is stored as a polyline with one vertex.
  CVectorArray one;
  one.Add(pt);
  pNode->SetVectorArray(one);
  AddEntityToStep(*this, TargetLayer(*this, FALSE), std::move(pNode));
  if (!m_bMultiple)
    Finish();
}

void CCmdActText::OnStart()
{
  ShowPrompt(GetActionName() + ": 텍스트의 위치를 지정하십시오:");
}

void CCmdActText::OnPickPoint(const CVector& pt)
{
  // A further pick before the text is typed replaces the position.
  m_arrPick.RemoveAll();
  m_arrPick.Add(pt);
  ShowPrompt(GetActionName() + ": 텍스트를 입력하십시오:");
}

BOOL CCmdActText::OnCommandText(const CString& strText)
{
  if (m_arrPick.GetSize() == 0 || strText.IsEmpty())
    return FALSE;
  auto pText = std::make_unique<CCmdEttText>();
  pText->SetText(strText);
  pText->SetPosition(m_arrPick[0]);
  AddEntityToStep(*this, TargetLayer(*this, FALSE), std::move(pText));
  Finish();
  return TRUE;
}

void CCmdActTriangle::OnStart()
{
  ShowPrompt(GetActionName() + ": 첫 번째 점을 지정하십시오:");
}

void CCmdActTriangle::OnPickPoint(const CVector& pt)
{
  m_arrPick.Add(pt);
  if (m_arrPick.GetSize() < 3)
  {
    ShowPrompt(GetActionName() + ": 다음 점을 지정하십시오:");
    return;
  }
  const CVector a = m_arrPick[0], b = m_arrPick[1], c = m_arrPick[2];
  m_arrPick.RemoveAll();
  // The cross product's length is twice the triangle's area; (0,0,0), (1,0,0), (2,0,0) gives 0.
  // The picks are already cleared, so the action starts again at the first point.
  if ((b - a).Cross(c - a).GetLength() <= kMinExtent)
  {
    ShowPrompt(GetActionName() + ": 세 점이 한 직선 위에 있습니다. 첫 번째 점을 지정하십시오:");
    return;
  }
  auto pFace = std::make_unique<CVxEttFace>();
  pFace->SetTriangle(a, b, c);
  AddEntityToStep(*this, TargetLayer(*this, TRUE), std::move(pFace));
  Finish();
}

void CCmdActRectangle::OnStart()
{
  ShowPrompt(GetActionName() + ": 첫 번째 모서리를 지정하십시오:");
}

void CCmdActRectangle::OnPickPoint(const CVector& pt)
{
  m_arrPick.Add(pt);
  if (m_arrPick.GetSize() < 2)
  {
    ShowPrompt(GetActionName() + ": 반대쪽 모서리를 지정하십시오:");
    return;
  }
  const CVector p = m_arrPick[0], q = m_arrPick[1];
  m_arrPick.RemoveAll();
  CVector a, b, c, d;
  if (m_bVertical)
  {
    const double z0 = std::min(p.z, q.z), z1 = std::max(p.z, q.z);
    a = CVector(p.x, p.y, z0);
    b = CVector(q.x, q.y, z0);
    c = CVector(q.x, q.y, z1);
    d = CVector(p.x, p.y, z1);
  }
  else
  {
    // The second corner's z is ignored, which keeps the rectangle level.
    a = p;
    b = CVector(q.x, p.y, p.z);
    c = CVector(q.x, q.y, p.z);
    d = CVector(p.x, q.y, p.z);
  }
  // Catches corners sharing an x or y in the horizontal case, and equal elevations or one plan
  // position in the vertical case.
  if ((b - a).Cross(d - a).GetLength() <= kMinExtent)
  {
    ShowPrompt(GetActionName() + ": 넓이가 없는 사각형입니다. 첫 번째 모서리를 지정하십시오:");
    return;
  }
  auto pFace = std::make_unique<CVxEttFace>();
  pFace->SetRectangle(a, b, c, d);
  AddEntityToStep(*this, TargetLayer(*this, TRUE), std::move(pFace));
  Finish();
}
