// DistictView.
#include "Command/Actions/CmdActDistictView.h"

#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"

#include "VxEntityObj.h"
#include "VxRenderWnd.h"

#include <algorithm>

namespace
{
// The entities of the item: itself, or every entity below a layer item.
void CollectEntities(const CVxLtEntityItem& item, std::vector<CString>& keys)
{
  // An item with an entity counts as a leaf: its key is taken and nothing below it is visited.
  if (item.GetEntity())
  {
    keys.push_back(item.GetKey());
    return;
  }
  for (const CVxLtEntityItem* p = item.GetChildItem(); p; p = p->GetNextSiblingItem())
    CollectEntities(*p, keys);
}
} // namespace

void CCmdActDistictView::OnStart()
{
  for (INT_PTR i = 0; i < GetOperandCount(); ++i)
    if (const auto* pItem = dynamic_cast<const CVxLtEntityItem*>(GetOperand(i)))
    {
      std::vector<CString> keys;
      CollectEntities(*pItem, keys);
      AddGroup(std::move(keys));
    }
  // The listed layers are grouped before the selection, so an entity found in both stays in its
  // listed layer's group.
  AddSelectedGroups(*GetManage()->GetRootItem());
  ShowPrompt(GetActionName() + ": 객체를 선택하십시오 (끝: Enter):");
}

void CCmdActDistictView::AddSelectedGroups(const CVxLtEntityItem& layer)
{
  // The layer's own selected entities form their group before the sub-layers are visited, so the
  // group numbers, and with them the shifts, follow the tree from the top down.
  std::vector<CString> keys;
  for (const CVxLtEntityItem* p = layer.GetChildItem(); p; p = p->GetNextSiblingItem())
    if (p->GetEntity() && p->IsSelected())
      keys.push_back(p->GetKey());
  AddGroup(std::move(keys));
  for (const CVxLtEntityItem* p = layer.GetChildItem(); p; p = p->GetNextSiblingItem())
    if (!p->GetEntity())
      AddSelectedGroups(*p);
}

void CCmdActDistictView::AddGroup(std::vector<CString> keys)
{
  // An entity already in a group stays in that one.
  std::erase_if(keys,
                [this](const CString& strKey)
                {
                  return std::any_of(m_groups.begin(), m_groups.end(),
                                     [&](const std::vector<CString>& g)
                                     { return std::find(g.begin(), g.end(), strKey) != g.end(); });
                });
  // An empty list makes no group, otherwise it would use up one multiple of the distance and leave
  // a gap in the view.
  if (!keys.empty())
    m_groups.push_back(std::move(keys));
}

void CCmdActDistictView::OnPickEntity(CVxEntityObj* pEtt)
{
  if (m_step == EStep::Groups && pEtt)
    AddGroup({pEtt->GetKey()});
}

BOOL CCmdActDistictView::OnReturn()
{
  // Return leads on only from Groups, once there is a group, and from Distance, where it takes the
  // length between the two points; in the other steps it is left unhandled.
  if (m_step == EStep::Groups)
  {
    if (m_groups.empty())
      return FALSE;
    m_step = EStep::From;
    ShowPrompt(GetActionName() + ": 방향의 시작점을 지정하십시오:");
    return TRUE;
  }
  if (m_step == EStep::Distance)
  {
    Spread((m_vTo - m_vFrom).GetLength());
    return TRUE;
  }
  return FALSE;
}

void CCmdActDistictView::OnPickPoint(const CVector& pt)
{
  if (m_step == EStep::From)
  {
    m_vFrom = pt;
    m_arrPick.Add(pt);
    m_step = EStep::To;
    ShowPrompt(GetActionName() + ": 방향의 끝점을 지정하십시오:");
  }
  else if (m_step == EStep::To)
  {
    // The direction is normalized later, so the points must differ; the step stays at To and the
    // next pick is tried as the end point.
    if ((pt - m_vFrom).GetLength() < kMinMemberLength)
    {
      ShowStatusText("방향의 끝점은 시작점과 달라야 합니다.");
      return;
    }
    m_vTo = pt;
    m_arrPick.RemoveAll();
    m_step = EStep::Distance;
    CString strText;
    strText.Format("%s: 간격(m) <%.3f>:", GetActionName().GetString(), (m_vTo - m_vFrom).GetLength());
    ShowPrompt(strText);
  }
}

BOOL CCmdActDistictView::OnCommandText(const CString& strText)
{
  if (m_step != EStep::Distance)
    return FALSE;
  double d = 0.0;
  // A negative number passes and spreads the groups against the direction; after a refused entry
  // the action still waits for a distance.
  if (!ParseTypedNumber(strText, d))
    ShowStatusText(kTypedNotNumber);
  else if (d == 0.0)
    ShowStatusText("0이 아닌 간격을 입력하십시오.");
  else
    Spread(d);
  return TRUE;
}

void CCmdActDistictView::Spread(double dDistance)
{
  // From (0,0,0) to (3,4,0) with 10 typed, step is (6,8,0): the first group is drawn off by
  // (6,8,0), the second by (12,16,0). No group stays in place.
  const CVector step = (m_vTo - m_vFrom).Normalized() * dDistance;
  for (std::size_t k = 0; k < m_groups.size(); ++k)
    for (const CString& strKey : m_groups[k])
      if (CVxEntityObj* pEtt = GetManage()->GetEtt(strKey))
      {
        pEtt->SetDisplayOffset(step * static_cast<double>(k + 1));
        m_shifted.push_back(strKey);
      }
  m_step = EStep::Shown;
  ShowPrompt(GetActionName() + ": Esc 또는 Enter를 누르면 원래대로 돌아갑니다.");
  Redraw();
}

void CCmdActDistictView::Restore()
{
  for (const CString& strKey : m_shifted)
    if (CVxEntityObj* pEtt = GetManage() ? GetManage()->GetEtt(strKey) : nullptr)
      pEtt->SetDisplayOffset(CVector());
  // Remembered before the list is emptied, so a further call finds nothing shifted and does not
  // redraw.
  const BOOL bShifted = !m_shifted.empty();
  m_shifted.clear();
  if (bShifted)
    Redraw();
}

void CCmdActDistictView::Redraw() const
{
  if (CVxRenderWnd* pWnd = GetRenderWnd())
    pWnd->InvalidateAllWnd();
}
