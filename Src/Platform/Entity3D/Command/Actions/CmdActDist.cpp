// Distance.
#include "Command/Actions/CmdActDist.h"

// Takes two picked points, shows their straight-line distance with the signed dx, dy and dz
// (second point minus first), and finishes.
void CCmdActDist::OnStart()
{
  ShowPrompt(GetActionName() + ": 첫 번째 점을 지정하십시오:");
}

void CCmdActDist::OnPickPoint(const CVector& pt)
{
  m_arrPick.Add(pt);
  if (m_arrPick.GetSize() < 2)
  {
    ShowPrompt(GetActionName() + ": 두 번째 점을 지정하십시오:");
    return;
  }
  const CVector d = m_arrPick[1] - m_arrPick[0];
  CString strText;
  strText.Format("거리 = %.3f (dx %.3f, dy %.3f, dz %.3f)", d.GetLength(), d.x, d.y, d.z);
  ShowStatusText(strText);
  Finish();
}
