// The 3-D view's logic: initial update, input flags, context menus and the bus target's messages.
#include "View3D/KsarView3DCore.h"

#include "View3D/CullingPlaneDlg.h"
#include "View3D/CullingPlaneOfItem.h"
#include "View3D/KsarRenderWnd.h"
#include "View3D/RenderInfoPane.h"
#include "View3D/View3DCommandTable.h"

#include "Command/Actions/ViewActions.h"
#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Document/KsarDoc.h"
#include "EntryLinks/InputStdLink.h"
#include "Frame/FrameSurface.h"
#include "KsarMessages.h"
#include "Frame/CommandMenu.h"
#include "Resources/Menu.h"
#include "Resources/MenuTemplate.h"
#include "View/CmdRenderWnd.h"
#include "PropertyGrid/PropertyGrid.h"
#include "Window/Messages.h"

#include <exception>

namespace
{

// The standard view the first view takes (CCmdRenderWnd::SetStandardView).
constexpr int kIsometricView = 6;

// clang-format off
constexpr CCommandMenuRow kViewMenu[] = {
    {32863, "전체 줌"}, {32865, "확대"}, {32866, "축소"}, {32990, "전체 오브젝트로 화면 맞춤"}, {0, nullptr},
    {32849, "회전 기준점 설정-선택한 오브젝트 기준(정사형뷰모드)(&R)"}, {0, nullptr}, {33229, "중단(&I)"},
};
// BuildContextMenu appends kViewMenu directly after these rows, so the closing 0 row has to stay
// last to divide the two groups.
constexpr CCommandMenuRow kSelectionMenu[] = {
    {5525, "선택한 오브젝트의 위치 확인(&E)"}, {5499, "선택한 오브젝트로 전체 줌(&F)"},
    {5554, "선택한 오브젝트 재 생성(&C)"}, {5556, "선택 해제"},
    {5559, "선택한 오브젝트에서  평면 오브젝트 유효평면전환"}, {5560, "선택한 오브젝트 기본오브젝트 색상으로 전환"},
    {5579, "선택한 오브젝트 참조키 설정"}, {5580, "선택한 오브젝트 세부설정 이동"}, {0, nullptr},
    {5575, "다음 선택 오브젝트"}, {5576, "이전 선택 오브젝트"}, {0, nullptr},
};
// Used alone: with the snap menu's id BuildContextMenu adds no view rows after it.
constexpr CCommandMenuRow kOsnapMenu[] = {
    {5510, "끝점"}, {5511, "중간점"}, {5514, "중심점"}, {5515, "수직점"}, {5516, "근접점"}, {5512, "교차점"},
    {5570, "노드"}, {5522, "선과 면"}, {5523, "면 교차점"}, {5524, "핵심점"}, {5555, "핵심선"}, {5581, "면에 수직"},
};
// clang-format on

} // namespace

// The callbacks set here capture this, and the window, the generator's input and the document's
// links get pointers into this view later on. The destructor has to take back whatever is handed
// out, so a new registration needs its counterpart there.
CKsarView3DCore::CKsarView3DCore(CKsarDoc& doc, IFrameSurface& surface, CCmdRenderWnd& wnd)
    : m_doc(doc), m_surface(surface), m_wnd(wnd)
{
  RegisterView3DActions();
  if (COrbentStd* pOrbent = Orbent())
  {
    m_wnd.SetCmdInput(&pOrbent->GetCmdInput());
    // The snap marker shows where the next pick would snap.
    pOrbent->GetCmdInput().onSnapMarker = [this](const CVector& pt, UINT nKind)
    {
      // Kind 0 means there is nothing to snap to and hides the marker. Both cases need the repaint
      // below, or a marker that was just hidden would stay on the screen.
      if (nKind)
        m_wnd.m_osnap.Show(pt, nKind);
      else
        m_wnd.m_osnap.Invisible();
      m_wnd.InvalidateWnd();
    };
  }
  m_target = CBusTarget([this](const CBusMessage& msg) { return OnBusMessage(msg); });
  rebuildObjectInfo = [this] { RefreshObjectInfo(); };
  // Only the objects are made here; a window handle comes with the first Open. That lets
  // OnInitialUpdate register the four render windows while none of them has been opened.
  for (int i = 0; i < kExtraRenderWnds; ++i)
    m_extra[static_cast<std::size_t>(i)] = std::make_unique<CKsarRenderWnd>(*this, i);
}

// The body runs before the members are destroyed, so m_extra and m_target are still valid for the
// comparisons below. Shared slots are cleared only while they still hold this view's window or
// handle; one that another view has taken since is left alone.
CKsarView3DCore::~CKsarView3DCore()
{
  CCullingPlaneDlg::Get().Forget(m_wnd);
  m_wnd.SetCmdInput(nullptr);
  if (COrbentStd* pOrbent = Orbent())
  {
    pOrbent->GetCmdInput().onSnapMarker = nullptr;
    for (int i = 0; i < kExtraRenderWnds; ++i)
      if (pOrbent->GetRenderWnd(i) == &GetExtraRenderWnd(i).GetRenderWnd())
        pOrbent->SetRenderWnd(i, nullptr);
  }
  // The action window is compared by handle, which works because m_target is destroyed only after
  // this body.
  if (CCmdManage* pManage = Manage(); pManage && pManage->GetParentForAction() == GetBusHandle())
    pManage->SetParentForAction(nullptr);
  CInputStdLink& input = m_doc.GetInputLink();
  if (input.GetRenderWnd() == &m_wnd)
    input.OnChangeRender(nullptr);
}

CCmdManage* CKsarView3DCore::Manage() const
{
  return m_doc.m_pOrbentStd ? m_doc.m_pOrbentStd->GetCmdManage() : nullptr;
}

COrbentStd* CKsarView3DCore::Orbent() const
{
  return m_doc.m_pOrbentStd;
}

void CKsarView3DCore::SendToMain(UINT nMessage, WPARAM wParam)
{
  // SendMessage returns after the main window has handled the message, so callers may rely on its
  // effect in the next statement. Without a main window nothing is sent.
  if (HWND hMain = GetMainWindow())
    SendMessage(hMain, nMessage, wParam, 0);
}

void CKsarView3DCore::OnInitialUpdate()
{
  m_wnd.CompileMapping(-1);
  if (COrbentStd* pOrbent = Orbent())
  {
    pOrbent->SetViewRenderWnd(&m_wnd);
    for (int i = 0; i < kExtraRenderWnds; ++i)
      pOrbent->SetRenderWnd(i, &GetExtraRenderWnd(i).GetRenderWnd());
  }
  if (CCmdManage* pManage = Manage())
    pManage->SetParentForAction(GetBusHandle());
  // The input pages draw their 3-D previews, selections and highlights in this window.
  m_doc.GetInputLink().OnChangeRender(&m_wnd);
  m_wnd.LoadRegstry();
  m_surface.ShowView2D();
  // A loaded project's object tree is shown at once.
  if (COrbentStd* pOrbent = Orbent(); pOrbent && m_doc.m_bRegenLayerTree)
  {
    CCmdManage* pManage = pOrbent->GetCmdManage();
    m_surface.RebuildObjectTree(pManage->GetRootItem());
    m_wnd.OnWndCommand(kVxCmdRegen);
    // Cleared after the rebuild, so a later initial update does not build the tree again until the
    // document sets the flag anew.
    m_doc.m_bRegenLayerTree = FALSE;
    // The default line and face layers fill in only where no current layer is set; a layer that is
    // already current stays.
    if (!pManage->GetLtCurrentLine())
      pManage->SetLtCurrentLine(pOrbent->GetLtLineItem());
    if (!pManage->GetLtCurrentFace())
      pManage->SetLtCurrentFace(pOrbent->GetLtFaceItem());
  }
  if (CCmdManage* pManage = Manage())
    pManage->RunVerifySmartData(1, CString());
  CInputStdLink& input = m_doc.GetInputLink();
  // Read once, so the tree selection and the dialog refresh below refer to the same page.
  const UINT nMenuId = input.GetCurrentInputMenuID();
  SendToMain(WM_KSAR_SELECT_INPUT_TREE, nMenuId);
  input.InvalidateDialog(nMenuId);
}

void CKsarView3DCore::OnSetFocus()
{
  m_doc.GetInputLink().OnChangeRender(&m_wnd);
  if (CCmdManage* pManage = Manage())
    pManage->SetParentForAction(GetBusHandle());
}

// --- mouse, timer, keys, size ---------------------------------------------------------------------

BOOL CKsarView3DCore::OnMouseMove(CPoint pt)
{
  // m_bHaveLast lets the very first move through even at (-1, -1), the value m_ptLast starts with.
  // After that a repeated position returns early and saves the model-point lookup and the status
  // text.
  if (m_bHaveLast && pt == m_ptLast)
    return FALSE;
  m_ptLast = pt;
  m_bHaveLast = TRUE;
  m_surface.SetStatusPaneText(kStatusPaneMessage, FormatPointerPosition(m_wnd.GetModelPointAt(pt)));
  return TRUE;
}

CString CKsarView3DCore::FormatPointerPosition(const CVector& vModel)
{
  return FormatPlanPoint(vModel);
}

void CKsarView3DCore::OnMouseWheel()
{
  // Stays set until OnPainted reports a good render, which keeps the hover highlight off while the
  // zoomed picture is still to be drawn.
  m_bWheel = TRUE;
  m_wnd.m_osnap.Invisible();
}

void CKsarView3DCore::OnMButtonDown()
{
  m_bMiddle = TRUE;
  m_wnd.m_osnap.Invisible();
}

void CKsarView3DCore::OnHoverTimer(BOOL bCursorInView)
{
  if (m_bMiddle || m_bWheel || !m_bHover || !bCursorInView)
    return;
  m_wnd.OnRealTimeSelectionThread();
}

void CKsarView3DCore::OnKeyDown(UINT nVk)
{
  // The command does not use up the key: Esc still goes through PassKey afterwards.
  if (nVk == VK_ESCAPE && m_wnd.GetActionTypeCur() == 0 && m_wnd.m_settings.m_bRotateSelected)
    OnCommand(32849);
  PassKey(Orbent(), m_wnd, nVk);
}

void CKsarView3DCore::PassKey(COrbentStd* pOrbent, CCmdRenderWnd& wnd, UINT nVk)
{
  // The generator gets the key first and the test below reads the state it leaves. A key that ends
  // an action's input therefore reaches the window's navigation as well, while one that leaves the
  // action waiting does not.
  if (pOrbent)
    pOrbent->OnKeyDown(nVk);
  // The window's own keys (the end of a navigation drag) while no action takes the input.
  if (!pOrbent || !pOrbent->GetCmdInput().IsTakingInput())
    wnd.OnKeyDown(nVk);
}

// --- extra render windows ---------------------------------------------------------------------------

void CKsarView3DCore::SetCullingPlaneFromItem(const CVxLtEntityItem& item)
{
  // Both are filled by the call below and are used only when it returns TRUE.
  CVector point;
  CVector normal;
  if (!GetCullingPlaneOfItem(item, point, normal))
    return;
  m_wnd.SetCullingPlane(point, normal);
  m_wnd.InvalidateAllWnd();
}

void CKsarView3DCore::OpenRenderWnd(int nIndex, const CString& strTitle)
{
  // GetExtraRenderWnd indexes the array without a check of its own, so the range has to be tested
  // before it.
  if (nIndex < 0 || nIndex >= kExtraRenderWnds)
    return;
  CKsarRenderWnd& wnd = GetExtraRenderWnd(nIndex);
  // Open comes before the caption because the handle may not exist until then; the test below
  // covers a window that could not be created.
  wnd.Open(m_pExtraParent);
  if (wnd.GetSafeHwnd())
    wnd.SetWindowText(strTitle);
}

int CKsarView3DCore::FindFreeRenderWnd() const
{
  // A closed window is only hidden and keeps its handle, so it counts as taken. With windows 0 and
  // 1 opened before, the result is 2; once all four have a handle, window 0 is used again.
  for (int i = 0; i < kExtraRenderWnds; ++i)
    if (!m_extra[static_cast<std::size_t>(i)]->GetSafeHwnd())
      return i;
  return 0;
}

BOOL CKsarView3DCore::TakeExtraFirstSize()
{
  // Reads and clears the one flag the four windows share: the first caller gets TRUE and later
  // callers get FALSE, whichever window they belong to.
  const BOOL bFirst = m_bExtraFirstSize;
  m_bExtraFirstSize = FALSE;
  return bFirst;
}

void CKsarView3DCore::OnSize(int cx, int cy)
{
  // The size goes in before the standard view is chosen, so the view is set up for the new
  // dimensions. A width of 0 leaves the flag pending: after sizes 0 x 0 and 800 x 600 it is the
  // second call that sets the view.
  m_wnd.SetSize(cx, cy);
  if (m_bZoomOnFirstSize && cx > 0)
  {
    // The first view looks at the whole model from above at an angle, so the walls and supports
    // stand in sight instead of under the ground's plane.
    m_wnd.SetStandardView(kIsometricView);
    m_bZoomOnFirstSize = FALSE;
  }
}

// --- context menus ----------------------------------------------------------------------------------

UINT CKsarView3DCore::GetContextMenuId(BOOL bShift) const
{
  // Shift wins over a selection, so the snaps can be reached while entities are selected.
  if (bShift)
    return kView3DMenuOsnap;
  return m_wnd.IsSelectedEntity() ? kView3DMenuSelection : kView3DMenuView;
}

void CKsarView3DCore::BuildContextMenu(UINT nMenuId, CMenu& menu)
{
  menu.CreatePopupMenu();
  if (nMenuId == kView3DMenuOsnap)
    AppendCommandRows(menu, kOsnapMenu, *this);
  else if (nMenuId == kView3DMenuSelection)
    AppendCommandRows(menu, kSelectionMenu, *this);
  // The view rows follow the selection rows, and they also serve as the whole menu for an id that
  // is neither of the two named above.
  if (nMenuId != kView3DMenuOsnap)
    AppendCommandRows(menu, kViewMenu, *this);
}

void CKsarView3DCore::ShowContextMenu(CPoint ptScreen, BOOL bShift)
{
  // Without a tracker the menu could not be shown, so it is not built either.
  if (!trackMenu)
    return;
  CMenu menu;
  BuildContextMenu(GetContextMenuId(bShift), menu);
  if (const UINT nId = trackMenu(menu, ptScreen))
    OnCommand(nId);
}

// --- messages ---------------------------------------------------------------------------------------

LRESULT CKsarView3DCore::OnBusMessage(const CBusMessage& msg)
{
  try
  {
    if (msg.message == WM_KSAR_SELECTION_CHANGED)
      OnSelectionChanged();
    else if (msg.message == WM_KSAR_RUN_VIEW3D_COMMAND)
      OnCommand(static_cast<UINT>(msg.wParam));
  }
  catch (const std::exception&)
  {
    // A failing refresh leaves the view as it was; the next selection change tries again.
  }
  return 0;
}

void CKsarView3DCore::RefreshObjectInfo()
{
  // The pane is a temporary for this one call. What the grid shows is remembered outside it, by
  // key, so the later Apply from another temporary still finds the item.
  if (m_pInfoGrid)
    CRenderInfoPane(*m_pInfoGrid, Manage(), m_wnd).Refresh();
}

void CKsarView3DCore::OnRenderInfoChanged(UINT nCode, const CXTPPropertyGridItem* pItem)
{
  if (nCode == XTP_PGN_ITEMVALUE_CHANGED && pItem && m_pInfoGrid)
    CRenderInfoPane(*m_pInfoGrid, Manage(), m_wnd).Apply(*pItem);
}

void CKsarView3DCore::OnSelectionChanged()
{
  // The grid is refreshed before the page is told. An exception from the callback goes to the
  // catch in OnBusMessage, and the page message is then not sent for this change.
  if (rebuildObjectInfo)
    rebuildObjectInfo();
  CInputPageLink* pPage = m_doc.GetInputLink().GetCurrentDialog();
  // One of the three update states is enough; with no page open, or with none of them active, the
  // main window is left alone.
  if (pPage && (pPage->IsGroundInfoUpdate() || pPage->IsStandUpdate() || pPage->IsLinningBlockUpdate()))
    SendToMain(WM_KSAR_UPDATE_PAGE_GRID, 0);
}
