// The editing actions.
#include "Command/Actions/CmdActEdit.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdManage.h"

#include "VxEttLines.h"

// Sets selected wires and edges flat at z 0, and keeps the state of operand entities for a caller
// that changes them afterwards. Both actions do all their work in OnStart and finish there.
// KeepEntityState comes before any change, since the step must hold the old geometry.
void CCmdActZzero::OnStart()
{
  for (CVxEntityObj* pEtt : SelectedEntities(*GetManage()))
  {
    if (pEtt->GetSyncData() || pEtt->IsSmartObject())
      continue;
    if (auto* pWire = dynamic_cast<CVxEttWire*>(pEtt))
    {
      if (!KeepEntityState(GetStep(), *pWire))
        continue;
      // The points are changed in a local copy and set back together, after the state was kept.
      CVectorArray pts = pWire->GetVectorArray();
      for (INT_PTR i = 0; i < pts.GetSize(); ++i)
        pts[i].z = 0.0;
      pWire->SetVectorArray(pts);
    }
    else if (auto* pEdge = dynamic_cast<CVxEttEdge*>(pEtt))
    {
      if (!KeepEntityState(GetStep(), *pEdge))
        continue;
      CVector a = pEdge->GetPointStt(), b = pEdge->GetPointEnd();
      a.z = 0.0;
      b.z = 0.0;
      pEdge->SetPoints(a, b);
    }
    else
    {
      continue;
    }
    pEtt->RecreateCallList();
  }
  Finish();
}

void CCmdActModify::OnStart()
{
  for (INT_PTR i = 0; i < GetOperandCount(); ++i)
    if (auto* pEtt = dynamic_cast<CVxEntityObj*>(GetOperand(i)))
      ModifyOperand(*pEtt);
  Finish();
}

void CCmdActModify::ModifyOperand(CVxEntityObj& ett)
{
  KeepEntityState(GetStep(), ett);
}
