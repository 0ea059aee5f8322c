// The view tools: zoom modes driven by the pointer, the snap at the cursor, picking and the overlay.
#include "SkedraGLView.h"

#include <cmath>
#include <cstdlib>

namespace
{
// The pick and snap distances are screen pixels; dividing them by the mapping's scale turns them
// into drawing units, so the reach on screen stays the same at every zoom.
constexpr int kPickPixels = 2;
constexpr int kSnapPixels = 8;
constexpr int kDragPixels = 3;         // a press that moves further is a drag
constexpr double kDragZoomBase = 1.01; // window factor per pixel of a zoom drag
constexpr UINT kKeyEscape = 0x1B;

// The free mode is not listed, because SetZoomMode turns every unlisted number into it anyway.
bool IsKnownMode(int nMode)
{
  switch (nMode)
  {
  case kZoomModeWindow:
  case kZoomModeMove:
  case kZoomModeDynamic:
  case kZoomModeRealtime:
  case kZoomModeDistance:
  case kZoomModeObjectInfo:
    return true;
  default:
    return false;
  }
}

// The names are indexed by the kind's number less one, so their order has to follow the
// enumeration.
const char* KindName(ESkedraKind kind)
{
  // clang-format off
  static const char* const names[] = {"선", "폴리선", "호", "원", "타원", "솔리드", "해치", "점", "문자",
                                      "화살표", "블록", "치수", "지시선", "그림", "원문자", "절단선"};
  // clang-format on
  const auto i = static_cast<std::size_t>(kind) - 1;
  // A kind of 0 wraps round to a huge index and gets the general name, as does a kind past the
  // table's end.
  return i < sizeof(names) / sizeof(names[0]) ? names[i] : "객체";
}
} // namespace

CSkedraGLView::CSkedraGLView() = default;

// Starting or ending a mode drops a half-finished pick and a running drag, so no first point
// carries over into the next mode.
void CSkedraGLView::SetZoomMode(int nMode)
{
  m_nZoomMode = IsKnownMode(nMode) ? nMode : kZoomModeFree;
  m_bFirstPick = false;
  m_bDragging = false;
  RedrawAll();
}

void CSkedraGLView::SetOsnapMode(DWORD dwMode)
{
  // A new non-zero mode leaves the last snap in place until the next pointer move searches again.
  m_dwOsnap = dwMode;
  if (dwMode == 0)
    m_snap.reset();
}

void CSkedraGLView::SetDisplayFlag(BOOL bDark)
{
  m_bDark = bDark ? TRUE : FALSE;
  RedrawAll();
}

void CSkedraGLView::SetReal(double dScale)
{
  // Stores the scale without asking for a redraw, unlike the display flag.
  if (std::isfinite(dScale) && dScale > 0.0)
    m_dLineScale = dScale;
}

COLORREF CSkedraGLView::GetPaperColour() const
{
  return m_bDark ? RGB(33, 40, 48) : RGB(255, 255, 255);
}

CSkedraPick CSkedraGLView::PickAt(CPoint client) const
{
  const double scale = GetMapping().dScale;
  return GetSkedra()->Pick(GetModelPoint(client), kPickPixels / scale);
}

// The drawing's and the client's y axes may run opposite ways, so the corners are sorted after
// mapping. Rounding goes outwards to cover the whole box: corners (10.2, 50.7) and (30.1, 20.4)
// give (10, 20, 31, 51).
CRect CSkedraGLView::ClientBoxOf(const CDRect& box) const
{
  const CDPoint a = ModelToClient(CDPoint(box.left, box.top));
  const CDPoint b = ModelToClient(CDPoint(box.right, box.bottom));
  return CRect(
      static_cast<int>(std::floor(std::fmin(a.x, b.x))), static_cast<int>(std::floor(std::fmin(a.y, b.y))),
      static_cast<int>(std::ceil(std::fmax(a.x, b.x))), static_cast<int>(std::ceil(std::fmax(a.y, b.y))));
}

void CSkedraGLView::SetTextFrame(BOOL bOn, const CRect& rc, BOOL bPressed)
{
  m_bTextFrame = bOn ? TRUE : FALSE;
  m_rcTextFrame = rc;
  m_bTextPressed = bPressed ? TRUE : FALSE;
}

// A hook that wants the view's own reaction can call HandleMouse itself; calling UserMouse from it
// would run the hook again.
void CSkedraGLView::UserMouse(const CViewMouse& mouse)
{
  if (onMouse && onMouse(mouse))
    return;
  HandleMouse(mouse);
}

BOOL CSkedraGLView::UserKey(UINT nKey, UINT nFlags, BOOL bChar)
{
  if (onKey && onKey(nKey, nFlags, bChar))
    return TRUE;
  return HandleKey(nKey, nFlags, bChar);
}

// Tracks cursor, press and snap state, and passes presses and drags on to the running tool. The
// snap found by a move is what the following press uses.
void CSkedraGLView::HandleMouse(const CViewMouse& mouse)
{
  const CPoint pt = mouse.point;
  switch (mouse.eKind)
  {
  case EViewMouse::Move:
    m_ptCursor = pt;
    m_bCursorIn = true;
    // Stays set until the next press, so a pointer that returns to its start still counts as
    // dragged. A shift of 3 pixels on either axis is still a click, 4 is not.
    if (std::abs(pt.x - m_ptPress.x) > kDragPixels || std::abs(pt.y - m_ptPress.y) > kDragPixels)
      m_bPressMoved = true;
    if (m_dwOsnap)
    {
      // Perpendicular snaps are dropped from the last point picked with the left button; before
      // the first pick there are none.
      const CDPoint* pFrom = m_lastPick ? &*m_lastPick : nullptr;
      m_snap = FindObjectSnap(*GetSkedra(), GetModelPoint(pt), kSnapPixels / GetMapping().dScale, m_dwOsnap,
                              pFrom);
    }
    if (m_bDragging)
      ToolDrag(pt);
    break;
  case EViewMouse::Leave:
    m_bCursorIn = false;
    break;
  case EViewMouse::LeftDown:
  {
    m_ptPress = pt;
    m_bPressMoved = false;
    // A snap takes precedence over the raw pointer position, and the point used becomes the base
    // of the next perpendicular.
    const CDPoint model = m_snap ? m_snap->point : GetModelPoint(pt);
    m_lastPick = model;
    ToolPress(model, pt);
    break;
  }
  case EViewMouse::LeftUp:
    m_bClickNoDrag = m_bPressMoved ? FALSE : TRUE;
    m_bDragging = false;
    // A window dragged out in one go.
    if (m_nZoomMode == kZoomModeWindow && m_bFirstPick && m_bPressMoved)
      ToolPress(m_snap ? m_snap->point : GetModelPoint(pt), pt);
    break;
  case EViewMouse::RightDown:
    m_ptPress = pt;
    m_bPressMoved = false;
    // The right button cancels a running tool.
    if (!IsToolFree())
      SetZoomMode(kZoomModeFree);
    break;
  case EViewMouse::RightUp:
    m_bClickNoDrag = m_bPressMoved ? FALSE : TRUE;
    break;
  }
}

// One press of the running tool. The window and distance modes need two points, with m_bFirstPick
// telling which one this is; they return to the free mode after the second.
void CSkedraGLView::ToolPress(const CDPoint& model, CPoint client)
{
  switch (m_nZoomMode)
  {
  case kZoomModeWindow:
    if (!m_bFirstPick)
    {
      m_bFirstPick = true;
      m_firstModel = model;
      m_firstClient = client;
      return;
    }
    // Corners sharing an x or y would span an empty window, so the view stays as it is, though the
    // mode still ends.
    if (model.x != m_firstModel.x && model.y != m_firstModel.y)
      SetViewRect(CDRect(m_firstModel.x, m_firstModel.y, model.x, model.y));
    SetZoomMode(kZoomModeFree);
    return;
  case kZoomModeMove:
  case kZoomModeDynamic:
  case kZoomModeRealtime:
    // Arms the drag that later moves carry out. m_firstModel is the fixed point of the realtime
    // zoom; m_bFirstPick stays false, so no rubber band is drawn.
    m_bDragging = true;
    m_ptDragLast = client;
    m_firstModel = model;
    return;
  case kZoomModeDistance:
    if (!m_bFirstPick)
    {
      m_bFirstPick = true;
      m_firstModel = model;
      m_firstClient = client;
      return;
    }
    {
      // X and Y keep their signs: from (0,0) to (3,-4) the text shows 5.000, 3.000 and -4.000.
      const double dx = model.x - m_firstModel.x;
      const double dy = model.y - m_firstModel.y;
      CString text;
      text.Format("거리: %.3f  (X: %.3f, Y: %.3f)", std::hypot(dx, dy), dx, dy);
      Status(text);
    }
    SetZoomMode(kZoomModeFree);
    return;
  case kZoomModeObjectInfo:
    // Picks at the pointer itself, not at the snapped point, which may lie away from the object.
    DescribeObjectAt(client);
    SetZoomMode(kZoomModeFree);
    return;
  default:
    return;
  }
}

// Works on the step since the last move, so the last point has to be updated each time or steps
// would be applied twice.
void CSkedraGLView::ToolDrag(CPoint client)
{
  const int dx = client.x - m_ptDragLast.x;
  const int dy = client.y - m_ptDragLast.y;
  m_ptDragLast = client;
  switch (m_nZoomMode)
  {
  case kZoomModeMove:
    UserPan(dx, dy);
    break;
  case kZoomModeDynamic:
    // The factors multiply: 70 pixels in all give about 2, however many moves they are split into,
    // and the same way back undoes it.
    UserZoomAbout(GetViewRect().GetCenter(), std::pow(kDragZoomBase, dy));
    break;
  case kZoomModeRealtime:
    UserZoomAbout(m_firstModel, std::pow(kDragZoomBase, dy));
    break;
  default:
    break;
  }
}

void CSkedraGLView::DescribeObjectAt(CPoint client) const
{
  const CSkedraPick pick = PickAt(client);
  if (pick.nIndex < 0)
  {
    Status("선택된 객체가 없습니다.");
    return;
  }
  const CSkedraEntity& e = GetSkedra()->GetObj(pick.nIndex);
  CString text;
  // A variadic Format cannot convert a class argument, hence GetString for the layer name.
  text.Format("%s  도면층: %s  색상: %d", KindName(e.GetKind()), e.GetLayerName().GetString(), e.GetColour());
  Status(text);
}

// Without a receiver the text is dropped.
void CSkedraGLView::Status(const CString& strText) const
{
  if (onStatusMessage)
    onStatusMessage(strText);
}

BOOL CSkedraGLView::HandleKey(UINT nKey, UINT, BOOL bChar)
{
  // Only the key press counts, not the character event. With no tool running, Escape is reported
  // as unhandled so that others can use it.
  if (!bChar && nKey == kKeyEscape && !IsToolFree())
  {
    SetZoomMode(kZoomModeFree);
    return TRUE;
  }
  return FALSE;
}

CViewOverlay CSkedraGLView::GetOverlay() const
{
  CViewOverlay overlay;
  overlay.colour = m_bDark ? RGB(230, 230, 230) : RGB(0, 0, 0);
  overlay.bCrossHair = m_bCrossHair && m_bCursorIn ? TRUE : FALSE;
  overlay.cursor = m_ptCursor;
  overlay.nCrossSize = m_nCrossSize;
  // The snap outlives the pointer leaving the view, so its marker is also tied to the cursor being
  // inside.
  if (m_snap && m_bCursorIn)
  {
    const CDPoint s = ModelToClient(m_snap->point);
    overlay.bSnap = TRUE;
    overlay.snap = CPoint(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
  }
  if (m_bFirstPick)
  {
    // The first point is kept in drawing units and mapped afresh here, so it stays on its spot
    // when the view is panned or zoomed between the picks.
    const CDPoint f = ModelToClient(m_firstModel);
    overlay.rubberFrom = CPoint(static_cast<int>(std::lround(f.x)), static_cast<int>(std::lround(f.y)));
    overlay.bRubberRect = m_nZoomMode == kZoomModeWindow ? TRUE : FALSE;
    overlay.bRubberLine = m_nZoomMode == kZoomModeDistance ? TRUE : FALSE;
  }
  overlay.bTextFrame = m_bTextFrame;
  overlay.bTextPressed = m_bTextPressed;
  overlay.textFrame = m_rcTextFrame;
  return overlay;
}

CString CSkedraGLView::GetToolTipText(CPoint client) const
{
  if (!m_bToolTips)
    return CString();
  const CSkedraPick pick = PickAt(client);
  if (pick.nIndex < 0)
    return CString();
  // Only text entities have a tip; As gives null for other kinds, and the tip is then empty.
  const CSkText* pText = GetSkedra()->GetObj(pick.nIndex).As<CSkText>();
  return pText ? pText->strText : CString();
}
