// The 3-D view's commands: the table of actions, the view and zoom commands, the snaps and the
// input page's commands.
#include "View3D/KsarView3DCore.h"
#include "View3D/CullingPlaneDlg.h"
#include "View3D/SceneDlg.h"

#include "View3D/View3DCommandTable.h"

#include "CommandNames/CommandNameTable.h"
#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Document/KsarDoc.h"
#include "EntryLinks/InputStdLink.h"
#include "Frame/CmdLineModel.h"
#include "Frame/FrameSurface.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "View/CmdRenderWnd.h"
#include "VxEntityObj.h"
#include "Window/Messages.h"

namespace
{

// The triangle action's mode value.
constexpr int kTriangleMode = 163;
constexpr double kZoomStep = 0.2;

const char* const kPageCommandLetters[] = {"AA", "BB", "CC"};

} // namespace

BOOL CKsarView3DCore::OnCommand(UINT nId)
{
  return StartTableAction(nId) || OnViewCommand(nId) || OnSelectionCommand(nId) || OnSnapCommand(nId) ||
         OnPageCommand(nId);
}

BOOL CKsarView3DCore::OnUpdateCommand(UINT nId, CCommandUpdate& update)
{
  if (const DWORD dwBit = FindView3DSnapBit(GetView3DSnapToggleRows(), nId))
  {
    const CCmdManage* pManage = Manage();
    update.bEnable = pManage != nullptr;
    update.nCheck = pManage && (pManage->m_dwSnapMode & dwBit) ? 1 : 0;
    return TRUE;
  }
  if (nId == 32849)
  {
    update.bEnable = TRUE;
    update.nCheck = m_wnd.GetRotateCentreMode() == 1 ? 1 : 0;
    return TRUE;
  }
  const BOOL bSelectionCommand = (nId >= 5575 && nId <= 5580 && nId != 5577 && nId != 5578) || nId == 5525 ||
                                 nId == 5554 || nId == 5556 || nId == 5559 || nId == 5499;
  if (bSelectionCommand)
  {
    update.bEnable = m_wnd.IsSelectedEntity();
    return TRUE;
  }
  // Every other command the view takes is enabled while it has a document's command manager.
  static const UINT kOthers[] = {32863, 13027, 32865, 32866, 32990, 13045, 13004, 4855,  13046,
                                 13039, 13026, 5506,  5507,  5508,  5509,  33229, 13017, 13018,
                                 13062, 13047, 13048, 13049, 33366, 50047, 50207, 5500,  5501,
                                 5502,  5503,  5504,  5505,  32789, 13057, 32792};
  const BOOL bOther = std::find(std::begin(kOthers), std::end(kOthers), nId) != std::end(kOthers) ||
                      (nId >= 13019 && nId <= 13025) || FindView3DActionRow(nId) ||
                      FindView3DSnapBit(GetView3DSnapOnceRows(), nId);
  if (!bOther)
    return FALSE;
  update.bEnable = Manage() != nullptr;
  return TRUE;
}

BOOL CKsarView3DCore::StartTableAction(UINT nId)
{
  CCmdManage* pManage = Manage();
  if (nId == 13062)
  {
    PassTextToAction("Erase");
    return StartTableAction(13016);
  }
  const CView3DActionRow* pRow = FindView3DActionRow(nId);
  if (!pRow || !pManage)
    return pRow != nullptr;
  const CString strName = CommandName(pRow->nNameCommand);
  pManage->StartAction(pRow->nActionId, strName, pRow->dwArgument);
  if (nId == 13037)
    if (CCmdActBase* pAction = pManage->GetCurAction())
    {
      pAction->SetParentItem(pManage->GetLtCurrentFace());
      pAction->SetEttKind(static_cast<VxEttKind>(kTriangleMode));
    }
  m_wnd.InvalidateAllWnd();
  return TRUE;
}

void CKsarView3DCore::PassTextToAction(const CString& strText)
{
  if (CCmdManage* pManage = Manage())
    if (CCmdActBase* pAction = pManage->GetCurAction())
      pAction->OnCommandText(strText);
}

void CKsarView3DCore::ZoomToSelection(CCmdManage* pManage, CCmdRenderWnd& wnd)
{
  CPtrList list;
  if (pManage)
  {
    for (CVxEntityObj* pEtt : SelectedEntities(*pManage))
      list.AddTail(pEtt);
    pManage->ResetBoundRangeForList(wnd.GetWndNumber(), list);
  }
  wnd.ZoomAll(1);
}

BOOL CKsarView3DCore::OnViewCommand(UINT nId)
{
  CCmdManage* pManage = Manage();
  if (nId >= 13019 && nId <= 13025)
  {
    m_wnd.SetStandardView(static_cast<int>(nId - 13019));
    return TRUE;
  }
  switch (nId)
  {
  case 32863:
  case 13027:
    m_wnd.ZoomAll(pManage ? pManage->m_bZoomAll : 1);
    return TRUE;
  case 32865:
    m_wnd.ZoomIn(kZoomStep);
    return TRUE;
  case 32866:
    m_wnd.ZoomOut(kZoomStep);
    return TRUE;
  case 32990:
    m_wnd.OnWndCommand(kVxCmdFitAll);
    return TRUE;
  case 13045:
    m_wnd.OnWndCommand(kVxCmdRegen);
    return TRUE;
  case 13004:
    m_wnd.SetAction(kVxActionZoom, 2, 1);
    return TRUE;
  case 4855:
    m_wnd.SetAction(kVxActionRoll, -1, 1);
    return TRUE;
  case 13046:
  case 13039:
    m_wnd.SetViewType(nId == 13046 ? 1 : 0);
    m_wnd.ZoomAll(1);
    return TRUE;
  case 13026:
    m_wnd.SetDisplayState(m_wnd.GetDisplayState() ? FALSE : TRUE, CVector(0, 0, 1));
    m_wnd.InvalidateWnd();
    return TRUE;
  case 5506:
    m_wnd.ViewForward();
    return TRUE;
  case 5507:
    m_wnd.ViewBackward();
    return TRUE;
  case 5508:
    m_wnd.ViewLeft();
    return TRUE;
  case 5509:
    m_wnd.ViewRight();
    return TRUE;
  case 13057:
    CCullingPlaneDlg::Get().Open(m_pExtraParent, m_wnd);
    return TRUE;
  case 32789:
    if (m_doc.m_pDataStd)
    {
      CSceneDlg dlg(m_doc, m_wnd);
      dlg.DoModal();
    }
    return TRUE;
  case 32849:
    m_wnd.m_settings.m_bRotateSelected = TRUE;
    m_wnd.ZooInOfSelection(1);
    return TRUE;
  case 5499:
    ZoomToSelection(pManage, m_wnd);
    return TRUE;
  case 33229:
    OnKeyDown(VK_ESCAPE);
    if (pManage && pManage->GetCurAction())
      pManage->FinishAction();
    return TRUE;
  case 13017:
  case 13018:
    if (pManage)
    {
      if (nId == 13017)
        pManage->UnDoCmdHsry();
      else
        pManage->ReDoCmdHsry();
      m_wnd.InvalidateAllWnd();
    }
    return TRUE;
  case 32792:
    RunSetupSheet();
    return TRUE;
  case 50207:
    return TRUE;
  case 5500:
  case 5501:
  case 5502:
  case 5503:
  case 5504:
  case 5505:
    // The MULTIVIEW commands name a free extra window and leave it as it is.
    (void)FindFreeRenderWnd();
    return TRUE;
  default:
    return FALSE;
  }
}

BOOL CKsarView3DCore::OnSnapCommand(UINT nId)
{
  CCmdManage* pManage = Manage();
  if (const DWORD dwBit = FindView3DSnapBit(GetView3DSnapOnceRows(), nId))
  {
    if (pManage)
      pManage->m_dwSnapOnce = dwBit;
    return TRUE;
  }
  if (const DWORD dwBit = FindView3DSnapBit(GetView3DSnapToggleRows(), nId))
  {
    if (pManage)
      pManage->m_dwSnapMode ^= dwBit;
    return TRUE;
  }
  return FALSE;
}

BOOL CKsarView3DCore::OnPageCommand(UINT nId)
{
  CInputPageLink* pPage = m_doc.GetInputLink().GetCurrentDialog();
  if (nId >= 13047 && nId <= 13049)
  {
    const int nIndex = static_cast<int>(nId - 13047);
    if (pPage && pPage->IsValidCommand(nIndex))
    {
      pPage->ExecuteAction(nIndex);
      return TRUE;
    }
    CString strText;
    strText.Format("%s명령은 사용할 수 없습니다.", kPageCommandLetters[nIndex]);
    static const UINT nToolTip = RegisterWindowMessage(kRegMsgStatsToolTip);
    if (HWND hMain = GetMainWindow())
      SendMessage(hMain, nToolTip, 0, 0, strText);
    return TRUE;
  }
  if (nId == 33366)
  {
    if (!pPage)
      return TRUE;
    CString strText;
    for (int i = 0; i < 3; ++i)
    {
      if (i > 0)
        strText += "\n\n";
      strText += CString("명령어 ") + kPageCommandLetters[i] + "  :  " + pPage->GetCommandHelp(i);
    }
    ShowMessageBox(strText, "명령어 도움말", MB_ICONQUESTION);
    return TRUE;
  }
  if (nId == 50047)
  {
    SendToMain(WM_KSAR_UPDATE_PAGE_GRID, 0);
    return TRUE;
  }
  return FALSE;
}

void CKsarView3DCore::RunSetupSheet()
{
  CCmdLineModel& cmdLine = m_surface.GetCmdLineModel();
  CAccelAliasTable aliases = cmdLine.GetAliases();
  if (!m_doc.GetInputLink().ShowSetupSheet(aliases))
    return;
  SaveAliases(aliases);
  cmdLine.SetAliases(aliases);
  m_surface.CmdLineChanged();
}
