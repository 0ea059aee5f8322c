// The base of the pick-driven actions.
#include "Command/Actions/CmdActPicks.h"

void CCmdActPicks::GetRubberBand(CVectorArray& pts) const
{
  pts.RemoveAll();
  if (m_arrPick.GetSize() == 0)
    return;
  pts += m_arrPick;
  if (m_bPointer)
    pts.Add(m_vPointer);
}
