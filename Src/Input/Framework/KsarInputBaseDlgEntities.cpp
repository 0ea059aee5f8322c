// The base input page's 3-D part: rebuilding the page's entities after Apply and fitting the
// cut-backs of struts and rakers after a catalogue change.
#include "KsarInputBaseDlg.h"

#include "KsarInputStd.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/InputCommands.h"
#include "Commands/SmartMemberEntity.h"
#include "VxHostProgressBar.h"
#include "VxRenderWnd.h"

#include <vector>

namespace
{
// k is the number of items already reached, counted from 1, so 3 of 8 gives 37 and the last item
// gives 100. An empty set gives 100 and avoids a division by zero.
LONG Percent(INT_PTR k, INT_PTR n)
{
  return n > 0 ? static_cast<LONG>(k * 100 / n) : 100;
}
} // namespace

BOOL CKsarInputBaseDlg::IsAutoCutbackAfterChangeDB(const CVxEntityObj* pEtt)
{
  return pEtt && (pEtt->GetEttKind() == kEttKindStrut || pEtt->GetEttKind() == kEttKindRaker) ? TRUE : FALSE;
}

// Works in three stages: the modify action runs for the page, the entities that GetSmartEtt
// supplies are rebuilt, and then their cut-backs are fitted. Without a current site or a command
// manager nothing happens.
void CKsarInputBaseDlg::SetRecreateSmartEtt()
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!GetCurrentSite() || !pManage)
    return;
  // The modify action finds the page at the head of its operand list.
  pManage->AddObjForNextAction(static_cast<CWnd*>(this));
  pManage->RunAction(pManage->CreateAction(kCmdActionModify, 0), "Modify");
  // Takes the page back off the operand list, so that the next action does not start with it.
  pManage->ClearObjForNextAction();

  CMapStringToPtr mapEtt;
  // The base GetSmartEtt adds nothing, so a page that does not override it rebuilds no entities
  // here.
  GetSmartEtt(mapEtt);
  CVxHostProgressBar progress;
  progress.Start("Recreate Object...");
  CPtrArray arrCollected;
  const INT_PTR n = mapEtt.GetCount();
  INT_PTR k = 0;
  for (POSITION pos = mapEtt.GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    mapEtt.GetNextAssoc(pos, strKey, pValue);
    // Counted before the type check, so skipped entries still move the progress on to 100.
    ++k;
    CString strText;
    strText.Format("Recreate Object [%d/%d]", static_cast<int>(k), static_cast<int>(n));
    progress.SetPos(Percent(k, n), strText);
    auto* pEtt = dynamic_cast<CSmartMemberEntity*>(static_cast<CObject*>(pValue));
    if (!pEtt)
      continue;
    pEtt->Modify();
    pEtt->SetDataPosition();
    pEtt->RecreateCallList(-1);
    // Collected first, so that the cut-backs start only after every entity in the map has been
    // rebuilt. The array only borrows the pointers.
    arrCollected.Add(pEtt);
  }
  // The modify action has ended: the cut-backs run as actions of their own.
  ApplyCutbackEtts(nullptr, arrCollected);
  progress.Stop();
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
}

// With pAction the cut-backs run as sub-actions of that running action; with null each one is
// created and run as an action of its own.
void CKsarInputBaseDlg::ApplyCutbackEtts(CCmdActBase* pAction, const CPtrArray& arrEtts)
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!GetCurrentSite() || !pManage)
    return;
  CVxHostProgressBar progress;
  progress.Start("Optimizing Cutback...");
  const INT_PTR n = arrEtts.GetSize();
  for (INT_PTR k = 0; k < n; ++k)
  {
    CString strText;
    strText.Format("Optimizing Cutback [%d/%d]", static_cast<int>(k + 1), static_cast<int>(n));
    progress.SetPos(Percent(k + 1, n), strText);
    auto* pEtt = dynamic_cast<CSmartMemberEntity*>(static_cast<CObject*>(arrEtts[k]));
    if (!pEtt || !IsAutoCutbackAfterChangeDB(pEtt))
      continue;
    CPtrList related;
    pEtt->GetRelatedEttsForCutback(related);
    if (related.IsEmpty())
      continue;
    for (DWORD dwEnd = 0; dwEnd < 2; ++dwEnd)
    {
      // Cleared before each end, so the operand list holds this one entity and not also what the
      // run before left there.
      pManage->ClearObjForNextAction();
      pManage->AddObjForNextAction(pEtt);
      if (pAction)
        pAction->StartSubAction(kCmdActionOptimizeCutback, "OPTIMIZE CUTBACK", dwEnd);
      else
        pManage->RunAction(pManage->CreateAction(kCmdActionOptimizeCutback, dwEnd), "OPTIMIZE CUTBACK");
    }
    // Leaves no entity behind as an operand for whatever command follows.
    pManage->ClearObjForNextAction();
  }
  progress.Stop();
}
