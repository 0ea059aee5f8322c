// The extra render windows: creation on first use, the hover timer, keys, the mouse rules and the
// context menu's commands on the window's own render window.
#include "View3D/KsarRenderWnd.h"

#include "View3D/KsarView3DCore.h"

#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Document/KsarDoc.h"
#include "Resources/DialogTemplate.h"
#include "Resources/Menu.h"
#include "Resources/ResourceTable.h"
#include "Window/MessageMap.h"
#include "Window/Messages.h"
#include "VxLtEntityItem.h"
#include "Window/Styles.h"

namespace
{

// Runs a render window inside a resizable dialog and passes keys, mouse events and menu choices on
// to it. OnCreate ties the render window to the document's command objects and starts the hover
// timer, OnInitDialog makes the child control, and OnDestroy undoes the ties. The control sets
// m_bBusy during wheel and middle-button work, which silences the hover timer. Menu choices,
// command messages and the Escape shortcut all end in OnMenuCommand.
struct CMenuRow
{
  UINT nId;
  const char* pszText;
};

// clang-format off
constexpr CMenuRow kContextRows[] = {
    {5526, "&Interrupt"}, {5527, "Zoom All"}, {5528, "Zoom Window"}, {5529, "Zoom In"}, {5530, "Zoom Out"},
    {5531, "Zoom RealTime"}, {5532, "Zoom Previous"}, {5533, "Zoom Selections"}, {5534, "Move"},
    {5535, "Rotate"}, {5536, "Fit Area"}, {5537, "Fit Selected Objects"},
    {5538, "&Ensure Visible Selected Object"},
};
// The one-shot snaps of the "Osnap" popup and their modes.
struct COsnapRow
{
  UINT nId;
  const char* pszText;
  DWORD dwMode;
};
// The ids jump from 5544 to 5551, so a mode is found by searching the rows, not by an offset from
// the first id.
constexpr COsnapRow kOsnapRows[] = {
    {5539, "끝점(&E)", 0x1},    {5540, "중간점(&M)", 0x2},  {5541, "교차점(&I)", 0x40},
    {5542, "중심점(&C)", 0x4},  {5543, "수직점(&P)", 0x8},  {5544, "근처점(&R)", 0x10},
    {5551, "선과면(&G)", 0x800}, {5552, "면교차(&F)", 0x4000}, {5553, "코어점(&S)", 0x10000},
};
// clang-format on

constexpr double kZoomStep = 0.2;
constexpr UINT kCtrlId = 1000;

// An id already in the table is left alone, so a window made again with the same index reuses its
// template.
void RegisterTemplate(UINT nIDD)
{
  if (CResourceTable::Get().FindDialogTemplate(nIDD))
    return;
  CDialogTemplate t;
  t.nIDD = nIDD;
  t.size = CSize(290, 253);
  t.strFontFace = "System";
  t.nFontPoints = 10;
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  CResourceTable::Get().RegisterDialogTemplate(t);
}

} // namespace

const CMessageMap* CKsarRenderWnd::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CKsarRenderWnd>(CDialog::GetThisMessageMap())
                                     .OnCreate(&CKsarRenderWnd::OnCreate)
                                     .OnDestroy(&CKsarRenderWnd::OnDestroy)
                                     .OnSize(&CKsarRenderWnd::OnSize)
                                     .OnTimer(&CKsarRenderWnd::OnTimer)
                                     .OnKeyDown(&CKsarRenderWnd::OnKeyDown)
                                     .OnCommandRange(5526, 5553, &CKsarRenderWnd::OnMenuCommand)
                                     .Build();
  return &map;
}

// The index is added to the base id, which gives each index a template of its own. Both callbacks
// capture this, so they must not be called after the object is gone. The menu is tracked with
// TPM_RETURNCMD: the chosen id comes back as the result, 0 for none, and no command message is
// sent.
CKsarRenderWnd::CKsarRenderWnd(CKsarView3DCore& owner, int nIndex)
    : CDialog(kKsarRenderWndTemplate + static_cast<UINT>(nIndex)), m_owner(owner), m_nIndex(nIndex)
{
  RegisterTemplate(m_nIDTemplate);
  trackMenu = [this](CMenu& menu, CPoint pt) -> UINT
  { return static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD, pt.x, pt.y, this)); };
  GetRenderWnd().onContextMenu = [this](UINT nFlags, CPoint pt) { ShowContextMenu(nFlags, pt); };
}

CKsarRenderWnd::~CKsarRenderWnd()
{
  if (GetSafeHwnd())
    DestroyWindow();
}

void CKsarRenderWnd::Open(CWnd* pParent)
{
  const BOOL bFirst = GetSafeHwnd() ? FALSE : TRUE;
  if (bFirst && !Create(m_nIDTemplate, pParent))
    return;
  ShowWindow(SW_SHOW);
  // Only the first showing fits the model. Closing merely hides the window, so later ones keep the
  // view the user left.
  if (bFirst)
    GetRenderWnd().OnWndCommand(kVxCmdFitAll);
}

int CKsarRenderWnd::OnCreate(LPCREATESTRUCT)
{
  CCmdRenderWnd& wnd = GetRenderWnd();
  COrbentStd* pOrbent = m_owner.GetDocument().m_pOrbentStd;
  // The document may have no command object; the render window then gets null for both.
  wnd.SetVxManage(pOrbent ? pOrbent->GetCmdManage() : nullptr);
  wnd.SetCmdInput(pOrbent ? &pOrbent->GetCmdInput() : nullptr);
  wnd.SetWndNumber(GetNumber());
  wnd.CompileMapping(-1);
  wnd.m_settings.m_clrTop = RGB(0, 0, 0);
  wnd.m_settings.m_bSphere = FALSE;
  wnd.m_settings.m_bReferenceLine = FALSE;
  SetTimer(kKsarRenderWndHoverTimer, kKsarRenderWndHoverMs);
  wnd.CompileMapping(-1);
  return 0;
}

BOOL CKsarRenderWnd::OnInitDialog()
{
  CDialog::OnInitDialog();
  CRect rc;
  GetClientRect(&rc);
  m_ctrl.Create(WS_CHILD | WS_VISIBLE, rc, this, kCtrlId);
  return TRUE;
}

// Stops the timer and takes back the input pointer and the surface, so that the render window does
// not hold on to them once the window is destroyed.
void CKsarRenderWnd::OnDestroy()
{
  KillTimer(kKsarRenderWndHoverTimer);
  GetRenderWnd().SetCmdInput(nullptr);
  GetRenderWnd().DetachSurface();
}

void CKsarRenderWnd::OnCancel()
{
  ShowWindow(SW_HIDE);
}

void CKsarRenderWnd::OnSize(UINT, int cx, int cy)
{
  // A size message can arrive before OnInitDialog has made the control.
  if (m_ctrl.GetSafeHwnd())
    m_ctrl.MoveWindow(0, 0, cx, cy);
  GetRenderWnd().SetSize(cx, cy);
  // The width is tested first, so a size of zero, as when minimized, does not use up the owner's
  // first-size mark.
  if (cx > 0 && m_owner.TakeExtraFirstSize())
    GetRenderWnd().ZoomAll(1);
}

void CKsarRenderWnd::OnTimer(UINT_PTR nIDEvent)
{
  // Hover selection waits while a wheel or middle-button action runs, and is pointless in a hidden
  // window, whose timer keeps ticking.
  if (nIDEvent == kKsarRenderWndHoverTimer && !m_bBusy && m_bHover && IsWindowVisible())
    GetRenderWnd().OnRealTimeSelectionThread();
}

// Queued key and character messages go to the frame and stop here, so typing in this window acts
// like typing in the frame. Messages sent directly, such as the Escape of command 5526, skip this
// step and reach OnKeyDown.
BOOL CKsarRenderWnd::PreTranslateMessage(MSG* pMsg)
{
  if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_CHAR)
    return CDialog::PreTranslateMessage(pMsg);
  if (m_owner.routeFrameKey)
    m_owner.routeFrameKey(static_cast<UINT>(pMsg->wParam));
  return TRUE;
}

void CKsarRenderWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
  CCmdRenderWnd& wnd = GetRenderWnd();
  // Command 5533 is a toggle, so it is run only while the selection zoom is on and no action is
  // active; Escape then switches it off. The key is still passed on afterwards.
  if (nChar == VK_ESCAPE && wnd.GetActionTypeCur() == 0 && wnd.m_settings.m_bRotateSelected)
    OnMenuCommand(5533);
  CKsarView3DCore::PassKey(m_owner.GetDocument().m_pOrbentStd, wnd, nChar);
}

void CKsarRenderWnd::BuildContextMenu(BOOL bShift, CMenu& menu) const
{
  menu.CreatePopupMenu();
  if (bShift)
  {
    for (const COsnapRow& row : kOsnapRows)
      menu.AppendMenu(MF_STRING, row.nId, row.pszText);
    return;
  }
  const CCmdManage* pManage =
      m_owner.GetDocument().m_pOrbentStd ? m_owner.GetDocument().m_pOrbentStd->GetCmdManage() : nullptr;
  const BOOL bSelected = pManage && pManage->m_mapSelected.GetCount() > 0;
  for (const CMenuRow& row : kContextRows)
  {
    menu.AppendMenu(MF_STRING, row.nId, row.pszText);
    // The two commands that work on the selection are greyed when it is empty or there is no
    // command manager.
    if ((row.nId == 5537 || row.nId == 5538) && !bSelected)
      menu.EnableMenuItem(row.nId, MF_GRAYED);
  }
}

void CKsarRenderWnd::ShowContextMenu(UINT nFlags, CPoint ptClient)
{
  if (!trackMenu)
    return;
  CMenu menu;
  // Shift counts if it was down in the mouse message or is down now; a negative key state means
  // pressed.
  BuildContextMenu((nFlags & MK_SHIFT) != 0 || GetKeyState(VK_SHIFT) < 0, menu);
  CPoint pt = ptClient;
  // The point is relative to the child control, while the menu needs screen coordinates.
  if (m_ctrl.GetSafeHwnd())
    m_ctrl.ClientToScreen(&pt);
  if (const UINT nId = trackMenu(menu, pt))
    OnMenuCommand(nId);
}

void CKsarRenderWnd::OnMenuCommand(UINT nId)
{
  CCmdRenderWnd& wnd = GetRenderWnd();
  COrbentStd* pOrbent = m_owner.GetDocument().m_pOrbentStd;
  CCmdManage* pManage = pOrbent ? pOrbent->GetCmdManage() : nullptr;
  // Snap ids are settled before the switch: 5541 stores mode 0x40 in the manager. Ids of the
  // mapped range without a row, such as 5545, fall through to the default and do nothing.
  for (const COsnapRow& row : kOsnapRows)
    if (row.nId == nId)
    {
      if (pManage)
        pManage->m_dwSnapOnce = row.dwMode;
      return;
    }
  switch (nId)
  {
  case 5526:
    SendMessage(WM_KEYDOWN, VK_ESCAPE);
    break;
  case 5527:
    wnd.ZoomAll(pManage ? pManage->m_bZoomAll : 1);
    break;
  case 5528:
    wnd.SetAction(kVxActionZoom, -1, 1);
    break;
  case 5529:
    wnd.ZoomIn(kZoomStep);
    break;
  case 5530:
    wnd.ZoomOut(kZoomStep);
    break;
  case 5531:
    wnd.SetAction(kVxActionZoom, 2, 1);
    break;
  case 5532:
    wnd.ZoomPrevious();
    break;
  case 5533:
    // The flag is flipped first, because the call below is given the new state.
    wnd.m_settings.m_bRotateSelected = wnd.m_settings.m_bRotateSelected ? FALSE : TRUE;
    wnd.ZooInOfSelection(wnd.m_settings.m_bRotateSelected);
    break;
  case 5534:
    wnd.SetAction(kVxActionMove, -1, 1);
    break;
  case 5535:
    wnd.SetAction(kVxActionRotate, -1, 1);
    break;
  case 5536:
    wnd.OnWndCommand(kVxCmdFitAll);
    break;
  case 5537:
    CKsarView3DCore::ZoomToSelection(pManage, wnd);
    break;
  case 5538:
    if (pManage && pManage->m_mapSelected.GetCount() > 0 && pManage->GetCurItem())
      pManage->GetCurItem()->EnsureVisible();
    break;
  default:
    break;
  }
}

LRESULT CKsarRenderWnd::CCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message)
  {
  case WM_MOUSEMOVE:
  {
    const CPoint pt = PointOfLParam(lParam);
    // Windows can send a move message although the pointer stayed put; dropping the repeat saves
    // needless picking and drawing.
    if (pt == m_ptLast)
      return 0;
    m_ptLast = pt;
    break;
  }
  case WM_MOUSEWHEEL:
  {
    // The mark covers the base call, so a timer message handled during the zoom starts no hover
    // selection. The snap marker is hidden afterwards.
    m_owner.m_bBusy = TRUE;
    const LRESULT result = CVxRenderCtrl::WindowProc(message, wParam, lParam);
    m_owner.m_bBusy = FALSE;
    GetRenderWnd().m_osnap.Invisible();
    return result;
  }
  case WM_MBUTTONDOWN:
    // The mark stays set for the whole drag and is cleared on release, once the base class has
    // dealt with the button.
    m_owner.m_bBusy = TRUE;
    GetRenderWnd().m_osnap.Invisible();
    break;
  case WM_MBUTTONUP:
  {
    const LRESULT result = CVxRenderCtrl::WindowProc(message, wParam, lParam);
    m_owner.m_bBusy = FALSE;
    return result;
  }
  // Swallowed, so the base class does not see a middle double-click.
  case WM_MBUTTONDBLCLK:
    return 0;
  default:
    break;
  }
  return CVxRenderCtrl::WindowProc(message, wParam, lParam);
}
