// The main window's handlers of the 3-D model's messages: the erase of entities, the layer tree's
// notifications, the render-window actions and the object-information grid's notification.
#include "Frame/MainFrameMessages.h"

#include "Frame/MessagePayload.h"

#include "CommandNames/CommandNameTable.h"
#include "Document/KsarDoc.h"
#include "EntryLinks/ViewLinks.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "KsarMessages.h"
#include "LtNotify.h"
#include "Manager/MeshDataStd.h"
#include "Tree/ZnTreeListCtrl.h"
#include "VxEntityObj.h"
#include "VxRenderWnd.h"

#include "Resources/Menu.h"

namespace
{

inline constexpr UINT kEraseCommandId = 13016;

// clang-format off
enum class LtNotifyCode : UINT
{
  TreeCheck = 0, TreeFlag = 1, Invalidate = 2, InvalidateRect = 3, RebuildTree = 4, PopupMenu = 5,
  FitArea = 6, SelectionChanged = 7, CullingPlane = 8, Modified = 9, Erase = 10, CompileLists = 11,
  Refresh = 12,
};
enum class RenderWndAction : UINT
{
  Redraw = 0, PopupMenu = 1, FitArea = 2, CullingPlane = 3, OpenWindow = 4, EyeByNormal = 5,
};
// clang-format on

template <class T> T* Word(DWORD_PTR dwWord)
{
  return reinterpret_cast<T*>(dwWord);
}

// Empties the selection, then selects the entities; the erase action takes the selection.
void SelectOnly(CCmdManage& manage, const std::vector<CVxEntityObj*>& entities)
{
  std::vector<CVxEntityObj*> previous;
  for (const CMapStringToPtr::CPair* p = manage.m_mapSelected.PGetFirstAssoc(); p;
       p = manage.m_mapSelected.PGetNextAssoc(p))
    previous.push_back(static_cast<CVxEntityObj*>(p->value));
  for (CVxEntityObj* pEtt : previous)
    pEtt->SetSelection(FALSE);
  manage.m_mapSelected.RemoveAll();
  for (CVxEntityObj* pEtt : entities)
    pEtt->SetSelection(TRUE);
}

CCmdManage* GetCmdManage(CKsarDoc& doc)
{
  return doc.m_pOrbentStd ? doc.m_pOrbentStd->GetCmdManage() : nullptr;
}

} // namespace

LRESULT CMainFrameMessages::OnDeleteEntities(const CBusMessage& msg)
{
  const auto* pRequest = RequirePayload<CDeleteEntitiesPayload>(msg);
  CKsarDoc* pDoc = m_surface.GetActiveChildDocument();
  CCmdManage* pManage = pDoc ? GetCmdManage(*pDoc) : nullptr;
  if (!pRequest || !pManage || pRequest->m_arrKeyEtt.GetSize() == 0)
    return 0;
  std::vector<CVxEntityObj*> found;
  for (INT_PTR i = 0; i < pRequest->m_arrKeyEtt.GetSize(); ++i)
    if (CVxEntityObj* pEtt = pManage->GetEtt(pRequest->m_arrKeyEtt[i]))
      found.push_back(pEtt);
  SelectOnly(*pManage, found);
  // With nothing found the action starts and ends without a step, so no empty undo step exists.
  pManage->StartAction(kCmdActionErase, pRequest->m_strUndoCaption.GetString(), 0);
  return 0;
}

LRESULT CMainFrameMessages::OnLayerTreeNotify(const CBusMessage& msg)
{
  const auto* pRecord = RequirePayload<CLtNotifyRecord>(msg);
  CKsarDoc* pDoc = m_surface.GetActiveChildDocument();
  if (!pRecord || !pDoc)
    return 0;
  CView3DLink* pView3D = m_surface.GetView3DLink();
  CVxRenderWnd* pWnd = pView3D ? pView3D->GetRenderWnd() : nullptr;
  CCmdManage* pManage = GetCmdManage(*pDoc);
  auto* pItem = Word<CVxLtEntityItem>(pRecord->dwWord1);
  BOOL bActivate = FALSE;
  switch (static_cast<LtNotifyCode>(msg.wParam))
  {
  case LtNotifyCode::TreeCheck:
  case LtNotifyCode::TreeFlag:
    if (!pWnd || !pDoc->m_pMeshDataStd)
      return 0;
    if (auto* pTree = Word<CZnTreeListCtrl>(pRecord->dwWord1))
      pDoc->m_pMeshDataStd->NotifyLtTreeListCtrl(pWnd, pTree, static_cast<LPARAM>(msg.wParam));
    bActivate = TRUE;
    break;
  case LtNotifyCode::Invalidate:
  case LtNotifyCode::InvalidateRect:
    // The render window repaints whole; the erase flag and rectangle do not change what it shows.
    if (pWnd)
      pWnd->InvalidateWnd();
    break;
  case LtNotifyCode::RebuildTree:
    if (!pView3D || !pManage)
      return 0;
    m_surface.RebuildObjectTree(pManage->GetRootItem());
    bActivate = TRUE;
    break;
  case LtNotifyCode::PopupMenu:
    if (auto* pMenu = Word<CMenu>(pRecord->dwWord0); pMenu && pRecord->dwWord1)
    {
      m_surface.TrackPopupMenu(*pMenu, *Word<CPoint>(pRecord->dwWord1), Word<CWnd>(pRecord->dwWord2));
    }
    break;
  case LtNotifyCode::FitArea:
    if (!pWnd)
      return 0;
    pWnd->FitAreaOnlySelected();
    bActivate = TRUE;
    break;
  case LtNotifyCode::SelectionChanged:
    if (pView3D)
      pView3D->PostSelectionChanged();
    break;
  case LtNotifyCode::CullingPlane:
    if (pView3D && pItem)
      pView3D->SetCullingPlane(pItem);
    break;
  case LtNotifyCode::Modified:
    // The object tree's layer switches show and hide what the views draw: looking is not an edit,
    // so the project is not marked modified (a save still keeps them).
    break;
  case LtNotifyCode::Erase:
  {
    if (!pView3D || !pManage || !pItem)
      return 0;
    // The selection holds entities: a layer item goes through the entities directly under it.
    std::vector<CVxEntityObj*> erase;
    if (CVxEntityObj* pEtt = pItem->GetEntity())
      erase.push_back(pEtt);
    else
      for (CVxLtEntityItem* pChild = pItem->GetChildItem(); pChild; pChild = pChild->GetNextSiblingItem())
        if (CVxEntityObj* pEtt = pChild->GetEntity())
          erase.push_back(pEtt);
    SelectOnly(*pManage, erase);
    pManage->StartAction(kCmdActionErase, CommandName(kEraseCommandId).GetString(), 0);
    bActivate = TRUE;
    break;
  }
  case LtNotifyCode::CompileLists:
    if (pWnd && pItem)
    {
      pWnd->CompileItemList(pItem);
      pWnd->InvalidateWnd();
    }
    break;
  case LtNotifyCode::Refresh:
    bActivate = TRUE;
    break;
  default:
    break;
  }
  if (bActivate && pView3D)
    pView3D->SetEttsInEyes(1);
  return 0;
}

LRESULT CMainFrameMessages::OnRenderWindowAction(const CBusMessage& msg)
{
  const auto* pAction = RequirePayload<CRenderWndActionPayload>(msg);
  if (!pAction || !m_surface.GetActiveChildDocument())
    return 0;
  CView3DLink* pView3D = m_surface.GetView3DLink();
  CVxRenderWnd* pWnd = pView3D ? pView3D->GetRenderWnd() : nullptr;
  switch (static_cast<RenderWndAction>(msg.wParam))
  {
  case RenderWndAction::Redraw:
    if (pWnd)
      pWnd->InvalidateWnd();
    break;
  case RenderWndAction::PopupMenu:
    if (pAction->pMenu)
      m_surface.TrackPopupMenu(*pAction->pMenu, CPoint(pAction->ptScreen[0], pAction->ptScreen[1]),
                               pAction->pWndTarget);
    break;
  case RenderWndAction::FitArea:
    if (pWnd)
      pWnd->FitAreaOnlySelected();
    break;
  case RenderWndAction::CullingPlane:
    if (pView3D && pAction->pItem)
      pView3D->SetCullingPlane(pAction->pItem);
    break;
  case RenderWndAction::OpenWindow:
    if (pView3D)
      pView3D->OpenRenderWnd(pAction->nWndIndex, pAction->strCaption);
    break;
  case RenderWndAction::EyeByNormal:
    if (pWnd)
      pWnd->SetEyeByNormal(CVector(pAction->dNormal[0], pAction->dNormal[1], pAction->dNormal[2]));
    break;
  default:
    break;
  }
  return 0;
}

LRESULT CMainFrameMessages::OnPropertyGridNotify(UINT nCode, CXTPPropertyGridItem* pItem)
{
  m_surface.ShowView3D();
  CView3DLink* pView3D = m_surface.GetView3DLink();
  if (!m_surface.GetActiveChildDocument() || !pView3D)
    return 0;
  // The render-settings pane takes the notification here too once it exists.
  try
  {
    pView3D->OnRenderInfoChanged(nCode, pItem);
  }
  catch (...)
  {
  }
  return 0;
}
