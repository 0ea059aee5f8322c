// The render window's mouse and keys: selection by click and window, the navigation gestures and
// actions, the wheel, and the command input's picks.
#include "View/CmdRenderWnd.h"

#include "KsarMessages.h"
#include "LtNotify.h"
#include "VxCmdInput.h"
#include "VxEntityObj.h"
#include "VxEttManage.h"
#include "Window/Messages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace
{
// A left press that moves less than this (pixels) is a click.
constexpr int kClickSlop = 3;
// Pixels of vertical drag that double or halve the view in the real-time zoom.
constexpr double kLiveZoomPixels = 200.0;
// Windows reports 120 for one detent of the wheel; finer wheels send smaller deltas, which become
// fractions of a notch.
constexpr int kWheelNotch = 120;
// Zoom of one wheel notch in the orthographic view.
constexpr double kOrthoWheelFactor = 0.2;
} // namespace

// Only the drags that move the camera while the mouse moves count. The two rectangle drags do not:
// ZoomWindow changes the camera on release, Select not at all.
BOOL CCmdRenderWnd::IsNavigating() const
{
  return m_drag == Drag::Pan || m_drag == Drag::Orbit || m_drag == Drag::Roll || m_drag == Drag::ZoomLive;
}

// Empty unless a rectangle is being dragged. The corners are sorted, so a drag up or to the left
// still gives a rectangle with positive width and height.
CRect CCmdRenderWnd::GetDragRect() const
{
  if (m_drag != Drag::Select && m_drag != Drag::ZoomWindow)
    return CRect();
  return CRect(std::min(m_ptDragStart.x, m_ptDragLast.x), std::min(m_ptDragStart.y, m_ptDragLast.y),
               std::max(m_ptDragStart.x, m_ptDragLast.x), std::max(m_ptDragStart.y, m_ptDragLast.y));
}

// An unknown kind leaves the running action as it is; EndAction is what clears it. Only nOnce
// equal to 1 makes the action end after one drag.
void CCmdRenderWnd::SetAction(int nKind, int nMode, int nOnce)
{
  if (nKind != kVxActionZoom && nKind != kVxActionMove && nKind != kVxActionRotate && nKind != kVxActionRoll)
    return;
  m_nActionKind = nKind;
  m_nActionMode = nMode;
  m_bActionOnce = nOnce == 1 ? TRUE : FALSE;
}

void CCmdRenderWnd::EndAction()
{
  m_nActionKind = 0;
  m_nActionMode = 0;
  m_bActionOnce = FALSE;
}

// The history entry is made once, before the first movement, so ZoomPrevious takes back a whole
// drag and not a single mouse step. A selection needs no entry, and a zoom window gets its own in
// EndDrag, when its rectangle is large enough to be used.
void CCmdRenderWnd::BeginDrag(Drag drag, CPoint pt, int nButton)
{
  if (drag == Drag::Orbit && m_bDisplayState)
    drag = Drag::Pan; // the display state locks rotation
  if (drag != Drag::Select && drag != Drag::ZoomWindow)
    PushHistory();
  m_drag = drag;
  m_ptDragStart = m_ptDragLast = pt;
  m_nDragButton = nButton;
}

// Finishes the left-button view drags. Pan, orbit, roll and live zoom have already moved the
// camera in OnMouseMove, so only the zoom window still has work to do here.
void CCmdRenderWnd::EndDrag(CPoint pt)
{
  const Drag drag = m_drag;
  m_drag = Drag::None;
  if (drag == Drag::ZoomWindow)
  {
    const CRect rc(std::min(m_ptDragStart.x, pt.x), std::min(m_ptDragStart.y, pt.y),
                   std::max(m_ptDragStart.x, pt.x), std::max(m_ptDragStart.y, pt.y));
    // Both sides must exceed 3 pixels; a thinner rectangle changes neither camera nor history.
    if (rc.Width() > kClickSlop && rc.Height() > kClickSlop)
    {
      PushHistory();
      // The rectangle's centre comes to the middle, its larger side fills the view.
      const double scale = std::max(static_cast<double>(rc.Width()) / GetWidth(),
                                    static_cast<double>(rc.Height()) / GetHeight());
      const CPoint c = rc.CenterPoint();
      // The pan comes before the zoom because its offset is in pixels of the present scale.
      // Example: in a 1000 x 800 view a 250 x 100 rectangle gives max(0.25, 0.125) = 0.25, so its
      // width fills the view.
      m_camera.Pan(GetWidth() * 0.5 - c.x, GetHeight() * 0.5 - c.y);
      m_camera.Zoom(scale);
    }
  }
  // A one-time action ends here even if the zoom rectangle was too small to be used.
  if (drag != Drag::Select && m_bActionOnce)
    EndAction();
  InvalidateWnd();
}

// Gives the model point under a pixel and, on request, the entity there; *ppEtt becomes null when
// nothing is hit.
CVector CCmdRenderWnd::PointUnder(CPoint pt, CVxEntityObj** ppEtt)
{
  const CVxPickHit hit = Pick(pt);
  if (ppEtt)
    *ppEtt = hit.pEtt;
  if (hit.pEtt)
    return hit.vPoint;
  // Nothing hit: the point on the plane through the target across the view.
  CVector o, d;
  // The half pixel aims the ray through the pixel's centre, not its corner.
  m_camera.GetRay(pt.x + 0.5, pt.y + 0.5, o, d);
  const CVector f = m_camera.GetDirection();
  const double den = d.Dot(f);
  // A ray parallel to the plane has no crossing; t = 0 then returns the ray's origin instead of
  // dividing by zero.
  const double t = den != 0.0 ? (m_camera.GetTarget() - o).Dot(f) / den : 0.0;
  return o + d * t;
}

// A command that takes input has priority over view actions and selection: the press goes to it
// and no drag starts. It receives the point first, then the entity if one was hit.
void CCmdRenderWnd::OnLButtonDown(UINT nFlags, CPoint pt)
{
  if (m_pCmdInput && m_pCmdInput->IsTakingInput())
  {
    CVxEntityObj* pEtt = nullptr;
    const CVector p = PointUnder(pt, &pEtt);
    m_pCmdInput->OnPickPoint(p, nFlags);
    if (pEtt)
      m_pCmdInput->OnPickEntity(pEtt, nFlags);
    return;
  }
  switch (m_nActionKind)
  {
  case kVxActionZoom:
    // Mode 2 zooms while dragging; every other mode draws a zoom rectangle.
    BeginDrag(m_nActionMode == 2 ? Drag::ZoomLive : Drag::ZoomWindow, pt, MK_LBUTTON);
    return;
  case kVxActionMove:
    BeginDrag(Drag::Pan, pt, MK_LBUTTON);
    return;
  case kVxActionRotate:
    BeginDrag(Drag::Orbit, pt, MK_LBUTTON);
    return;
  case kVxActionRoll:
    BeginDrag(Drag::Roll, pt, MK_LBUTTON);
    return;
  default:
    BeginDrag(Drag::Select, pt, MK_LBUTTON);
  }
}

void CCmdRenderWnd::OnLButtonUp(UINT nFlags, CPoint pt)
{
  // The release must belong to the button that began the drag, so letting go of the left button
  // does not end a drag of the middle one.
  if (m_drag == Drag::None || m_nDragButton != MK_LBUTTON)
    return;
  if (m_drag != Drag::Select)
  {
    EndDrag(pt);
    return;
  }
  m_drag = Drag::None;
  // A click picks at the press point, not at the release. From (100, 100), a release at (103, 98)
  // is still a click, while (104, 100) makes a window.
  if (std::abs(pt.x - m_ptDragStart.x) <= kClickSlop && std::abs(pt.y - m_ptDragStart.y) <= kClickSlop)
    SelectByClick(nFlags, m_ptDragStart);
  else
  {
    // Dragged to the right: entities wholly inside; to the left: entities touched.
    const CRect rc(std::min(m_ptDragStart.x, pt.x), std::min(m_ptDragStart.y, pt.y),
                   std::max(m_ptDragStart.x, pt.x), std::max(m_ptDragStart.y, pt.y));
    SelectByWindow(nFlags, rc, pt.x < m_ptDragStart.x);
  }
  InvalidateWnd();
}

void CCmdRenderWnd::OnLButtonDblClk(UINT, CPoint) {}

void CCmdRenderWnd::OnRButtonDown(UINT, CPoint) {}

void CCmdRenderWnd::OnRButtonUp(UINT nFlags, CPoint pt)
{
  // The right button ends a running view action; otherwise the owner shows its menu.
  if (m_nActionKind && m_drag == Drag::None)
    EndAction();
  else if (onContextMenu && m_drag == Drag::None)
    onContextMenu(nFlags, pt);
}

// A press during another drag is ignored, so that drag keeps its start point and button. Shift and
// Ctrl together match no gesture, and if pan and rotate are both set to the plain wheel drag, pan
// wins because it is tested first.
void CCmdRenderWnd::OnMButtonDown(UINT nFlags, CPoint pt)
{
  if (m_drag != Drag::None)
    return;
  const BOOL bShift = (nFlags & MK_SHIFT) != 0;
  const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
  const CString& pan = m_settings.m_strPanGesture;
  const CString& rotate = m_settings.m_strRotateGesture;
  if (bShift && !bCtrl && pan == kGestureShiftWheelDrag)
    BeginDrag(Drag::Pan, pt, MK_MBUTTON);
  else if (bCtrl && !bShift && rotate == kGestureCtrlWheelDrag)
    BeginDrag(Drag::Orbit, pt, MK_MBUTTON);
  else if (!bShift && !bCtrl && pan == kGestureWheelDrag)
    BeginDrag(Drag::Pan, pt, MK_MBUTTON);
  else if (!bShift && !bCtrl && rotate == kGestureWheelDrag)
    BeginDrag(Drag::Orbit, pt, MK_MBUTTON);
}

// The camera already stands where the drag left it. EndDrag is not called, so a middle-button drag
// does not use up a one-time action of the left button.
void CCmdRenderWnd::OnMButtonUp(UINT, CPoint pt)
{
  if (m_drag != Drag::None && m_nDragButton == MK_MBUTTON)
  {
    m_drag = Drag::None;
    InvalidateWnd();
  }
  m_ptDragLast = pt;
}

void CCmdRenderWnd::OnMButtonDblClk(UINT, CPoint)
{
  if (m_settings.m_bWheelDblClk)
    ZoomAll(1);
}

void CCmdRenderWnd::OnMouseMove(UINT, CPoint pt)
{
  m_ptLastMouse = pt;
  m_bHaveMouse = TRUE;
  if (m_drag == Drag::None)
  {
    if (m_pCmdInput && m_pCmdInput->IsTakingInput())
      m_pCmdInput->OnMouseMovePoint(PointUnder(pt, nullptr));
    return;
  }
  // Movement is measured from the previous mouse position, so each message applies just its own
  // step.
  const double dx = pt.x - m_ptDragLast.x;
  const double dy = pt.y - m_ptDragLast.y;
  m_ptDragLast = pt;
  switch (m_drag)
  {
  case Drag::Pan:
    m_camera.Pan(dx, dy);
    break;
  case Drag::Orbit:
    m_camera.Orbit(-dx * m_settings.m_dPerspRotate, -dy * m_settings.m_dPerspRotate, GetRotationCentre());
    // After a free turn the view no longer matches a standard one; -1 records that.
    m_nStandardView = -1;
    break;
  case Drag::Roll:
    m_camera.Roll(dx * m_settings.m_dPerspRotate);
    m_nStandardView = -1;
    break;
  // The steps multiply, so only the total distance counts: 100 pixels up gives 2^(-100/200), about
  // 0.71, whether in one move or in many.
  case Drag::ZoomLive:
    // Up zooms in: 200 pixels double the scale.
    m_camera.Zoom(std::pow(2.0, dy / kLiveZoomPixels));
    break;
  default:
    break;
  }
  InvalidateWnd();
}

// pt goes to the camera as view pixels, whereas WM_MOUSEWHEEL itself carries screen coordinates,
// so the caller has to convert them.
BOOL CCmdRenderWnd::OnMouseWheel(UINT, short zDelta, CPoint pt)
{
  if (zDelta == 0)
    return FALSE;
  const double notches = static_cast<double>(zDelta) / kWheelNotch;
  const double factor = m_camera.IsOrtho() ? kOrthoWheelFactor : m_settings.m_dPerspWheel;
  PushHistory();
  // The exponent makes a notch back undo a notch forward: in the orthographic view +120 gives 1 /
  // 1.2 and -120 gives 1.2. A fractional notch gives the matching root.
  m_camera.ZoomAt(pt.x + 0.5, pt.y + 0.5, std::pow(1.0 + factor, -notches));
  InvalidateWnd();
  return TRUE;
}

// Escape drops the drag and the view action but does not move the camera back; ZoomPrevious can,
// through the entry made when the drag began. A running command gets OnCancel for Escape and OnKey
// for other keys.
void CCmdRenderWnd::OnKeyDown(UINT nVk)
{
  const BOOL bInput = m_pCmdInput && m_pCmdInput->IsTakingInput();
  if (nVk == VK_ESCAPE)
  {
    m_drag = Drag::None;
    EndAction();
    if (bInput)
      m_pCmdInput->OnCancel();
    InvalidateWnd();
    return;
  }
  if (bInput)
    m_pCmdInput->OnKey(nVk);
}

// A click on nothing passes an empty list, which without Shift or Ctrl clears the selection.
void CCmdRenderWnd::SelectByClick(UINT nFlags, CPoint pt)
{
  const CVxPickHit hit = Pick(pt);
  std::vector<CVxEntityObj*> hits;
  if (hit.pEtt)
    hits.push_back(hit.pEtt);
  ApplySelection(nFlags, hits);
}

void CCmdRenderWnd::SelectByWindow(UINT nFlags, const CRect& rc, BOOL bCrossing)
{
  ApplySelection(nFlags, PickWindow(rc, bCrossing));
}

// Without keys the hits replace the selection, Shift adds them and Ctrl toggles each one. With
// both keys held, Ctrl decides.
void CCmdRenderWnd::ApplySelection(UINT nFlags, const std::vector<CVxEntityObj*>& hits)
{
  if (!m_pManage)
    return;
  const BOOL bAdd = (nFlags & MK_SHIFT) != 0;
  const BOOL bToggle = (nFlags & MK_CONTROL) != 0;
  BOOL bChanged = FALSE;
  if (!bAdd && !bToggle)
  {
    // A plain pick replaces the selection.
    const std::set<CVxEntityObj*> keep(hits.begin(), hits.end());
    // The entities to drop are gathered first, so the walk over m_mapSelected is over before
    // SetSelection is called.
    std::vector<CVxEntityObj*> drop;
    const CMapStringToPtr& sel = m_pManage->m_mapSelected;
    for (const CMapStringToPtr::CPair* p = sel.PGetFirstAssoc(); p; p = sel.PGetNextAssoc(p))
      if (!keep.count(static_cast<CVxEntityObj*>(p->value)))
        drop.push_back(static_cast<CVxEntityObj*>(p->value));
    for (CVxEntityObj* pEtt : drop)
      pEtt->SetSelection(FALSE);
    bChanged = !drop.empty();
  }
  for (CVxEntityObj* pEtt : hits)
  {
    const BOOL bSelect = bToggle ? !pEtt->IsSelected() : TRUE;
    // Entities already in the wanted state are skipped, so picking the same selection again sends
    // no notification.
    if (pEtt->IsSelected() == bSelect)
      continue;
    pEtt->SetSelection(bSelect);
    bChanged = TRUE;
  }
  if (bChanged)
    NotifySelectionChanged();
}

// Tells the main window which object was selected last, null without a manager, and redraws. The
// redraw happens even when there is no main window.
void CCmdRenderWnd::NotifySelectionChanged()
{
  CLtNotifyRecord record;
  record.dwWord1 = reinterpret_cast<DWORD_PTR>(m_pManage ? m_pManage->GetLastSelectedObj() : nullptr);
  if (HWND hMain = GetMainWindow())
    SendMessage(hMain, WM_KSAR_LAYER_TREE_NOTIFY, kVxSelectionChangedCode, 0, record);
  InvalidateAllWnd();
}

// Clears the selection without NotifySelectionChanged, so the main window gets no message from
// here. Both parameters are ignored.
void CCmdRenderWnd::ResetSelection(int, int)
{
  if (!m_pManage)
    return;
  std::vector<CVxEntityObj*> drop;
  const CMapStringToPtr& sel = m_pManage->m_mapSelected;
  for (const CMapStringToPtr::CPair* p = sel.PGetFirstAssoc(); p; p = sel.PGetNextAssoc(p))
    drop.push_back(static_cast<CVxEntityObj*>(p->value));
  for (CVxEntityObj* pEtt : drop)
    pEtt->SetSelection(FALSE);
  InvalidateAllWnd();
}
