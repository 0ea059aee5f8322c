// The 3-D view's selection commands.
#include "View3D/KsarView3DCore.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/Actions/ViewActions.h"
#include "Command/CmdManage.h"
#include "Commands/SmartMemberEntity.h"
#include "Frame/FrameSurface.h"
#include "KsarMessages.h"
#include "Layer/MeshLayer.h"
#include "LtNotify.h"
#include "MessageBox.h"
#include "SmartEntityPiece.h"
#include "View/CmdRenderWnd.h"
#include "VxEntityObj.h"

#include <algorithm>

namespace
{

constexpr double kFlatTolerance = 0.00001;

} // namespace

BOOL CKsarView3DCore::OnSelectionCommand(UINT nId)
{
  CCmdManage* pManage = Manage();
  switch (nId)
  {
  case 5525:
    if (pManage && pManage->m_mapSelected.GetCount() > 0 && pManage->GetCurItem())
    {
      pManage->GetCurItem()->EnsureVisible();
      m_surface.ActivatePane(kObjectTreePaneId);
    }
    return TRUE;
  case 5554:
    if (pManage)
      for (CVxEntityObj* pEtt : SelectedEntities(*pManage))
        pEtt->RecreateCallList();
    m_wnd.InvalidateWnd();
    return TRUE;
  case 5556:
    if (pManage)
      for (CVxEntityObj* pEtt : SelectedEntities(*pManage))
        pEtt->SetSelection(FALSE);
    m_wnd.InvalidateAllWnd();
    return TRUE;
  case 5559:
    ConvertToValidPlanes();
    return TRUE;
  case 5560:
    ModifyColor();
    return TRUE;
  case 5579:
    if (pManage)
      for (CVxEntityObj* pEtt : SelectedEntities(*pManage))
        if (auto* pMember = dynamic_cast<CSmartMemberEntity*>(pEtt))
          pMember->SetReferenceKey();
    m_wnd.InvalidateAllWnd();
    return TRUE;
  case 5580:
    OpenPageOfLastSelected();
    return TRUE;
  case 5575:
  case 5576:
    SelectNextPrev(nId == 5575);
    return TRUE;
  default:
    return FALSE;
  }
}

void CKsarView3DCore::OpenPageOfLastSelected()
{
  CCmdManage* pManage = Manage();
  const std::vector<CVxEntityObj*> etts = pManage ? SelectedEntities(*pManage) : std::vector<CVxEntityObj*>();
  auto* pLast = etts.empty() ? nullptr : dynamic_cast<CSmartMemberEntity*>(etts.back());
  const UINT nPage = pLast ? pLast->GetInputMenuID() : 0;
  if (nPage == 0)
    return;
  m_surface.RunFrameCommand(nPage);
  // Opening a page may clear the 3-D selection: the member stays selected and current on its page.
  pLast->SetSelection(TRUE);
  pManage->SetCurItem(pLast);
  m_wnd.InvalidateAllWnd();
}

void CKsarView3DCore::ConvertToValidPlanes()
{
  CCmdManage* pManage = Manage();
  if (!pManage)
    return;
  LONG nConverted = 0;
  for (CVxEntityObj* pEtt : SelectedEntities(*pManage))
  {
    auto* pPiece = dynamic_cast<CSmartEntityPiece*>(pEtt);
    if (!pPiece)
      continue;
    CVectorArray pts;
    pPiece->GetArrayBoundary(pts);
    if (!CMeshLayer::ChangeTpArrayToFlat(pts, kFlatTolerance))
      ++nConverted;
    pPiece->SetBoundaryArray(pts);
    pPiece->SetDrawColor(pPiece->GetThemeColor());
    pPiece->RecreateCallList();
  }
  CString strText;
  strText.Format("유효한 평면객체로 변환된 객체수 : %d", static_cast<int>(nConverted));
  ShowMessageBox(strText, "Ensure Piece", MB_OK);
  m_wnd.InvalidateAllWnd();
}

void CKsarView3DCore::ModifyColor()
{
  CCmdManage* pManage = Manage();
  if (!pManage)
    return;
  std::vector<CVxEntityObj*> etts = SelectedEntities(*pManage);
  std::erase_if(etts, [](const CVxEntityObj* pEtt) { return !pEtt->IsCommandEntity(); });
  for (CVxEntityObj* pEtt : etts)
    pManage->AddObjForNextAction(pEtt);
  pManage->StartAction(kViewActionModify, "Modify Color", 0);
  for (CVxEntityObj* pEtt : etts)
  {
    pEtt->SetDrawColor(pEtt->GetThemeColor());
    pEtt->RecreateCallList();
  }
  m_wnd.InvalidateAllWnd();
}

void CKsarView3DCore::SelectNextPrev(BOOL bNext)
{
  CCmdManage* pManage = Manage();
  if (!pManage || !pManage->GetCurItem())
    return;
  const std::vector<CVxEntityObj*> etts = SelectedEntities(*pManage);
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(etts.size());
  if (n < 2)
    return;
  const auto it = std::find(etts.begin(), etts.end(), pManage->GetCurItem());
  const std::ptrdiff_t i = it == etts.end() ? -1 : it - etts.begin();
  std::ptrdiff_t j = 0;
  if (bNext)
  {
    j = i + 1;
    if (j >= n)
    {
      j = 0;
      PassTextToAction("The First position of Selected Objects");
    }
  }
  else
  {
    j = i - 1;
    if (j < 0)
    {
      j = n - 1;
      PassTextToAction("The Last Position of Selected Objects");
    }
  }
  pManage->SetCurItem(etts[static_cast<std::size_t>(j)]);
  CLtNotifyRecord record;
  record.dwWord1 = reinterpret_cast<DWORD_PTR>(etts[static_cast<std::size_t>(j)]);
  if (HWND hMain = GetMainWindow())
    SendMessage(hMain, WM_KSAR_LAYER_TREE_NOTIFY, kVxSelectionChangedCode, 0, record);
}
