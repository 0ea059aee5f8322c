// The render window's view commands: projection, eyes, standard views, zooms and fits, walking,
// the display state and the view sets of saved scenes.
#include "View/CmdRenderWnd.h"

#include "VxEntityObj.h"
#include "VxEttManage.h"
#include "VxRenderData.h"
#include "Units/AngleUnits.h"

#include <cmath>

namespace
{
// Share of the viewport left free on every side when fitting.
constexpr double kFitMargin = 0.05;
// With ten views stored, the next one pushes out the oldest.
constexpr size_t kHistorySize = 10;

// The direction need not have unit length, as the isometric entry shows; SetStandardView
// normalises it.
struct StandardView
{
  CVector dir; // the view direction
  CVector up;
};

// clang-format off
const StandardView kStandardViews[7] = {
  {CVector(0, 0, -1), CVector(0, 1, 0)},  // XY forward: looking down
  {CVector(0, 0, 1),  CVector(0, 1, 0)},  // XY reverse: looking up
  {CVector(-1, 0, 0), CVector(0, 0, 1)},  // YZ forward
  {CVector(1, 0, 0),  CVector(0, 0, 1)},  // YZ reverse
  {CVector(0, 1, 0),  CVector(0, 0, 1)},  // ZX forward
  {CVector(0, -1, 0), CVector(0, 0, 1)},  // ZX reverse
  {CVector(-1, 1, -1), CVector(0, 0, 1)}, // isometric, from (+1, -1, +1)
};
// clang-format on

// An up direction for a view direction: +z, or +y when looking along z.
CVector UpFor(const CVector& dir)
{
  const CVector d = dir.Normalized();
  // 0.999 is the cosine of about 2.6 degrees. Closer to the z axis than that, +z would be almost
  // parallel to the view and give no usable up direction.
  return std::fabs(d.z) > 0.999 ? CVector(0, 1, 0) : CVector(0, 0, 1);
}

BOOL IsFiniteNumber(double d)
{
  return std::isfinite(d) ? TRUE : FALSE;
}

// The selected entities of the manager, in the order of selection.
std::vector<const CVxEntityObj*> SelectedEntities(const CVxEttManage& manage)
{
  std::vector<const CVxEntityObj*> list;
  const CMapStringToPtr& sel = manage.m_mapSelected;
  for (const CMapStringToPtr::CPair* p = sel.PGetFirstAssoc(); p; p = sel.PGetNextAssoc(p))
    list.push_back(static_cast<const CVxEntityObj*>(p->value));
  return list;
}
} // namespace

// Must run before the camera changes, since it stores the camera as it stands. The eye kept here
// is what GetPerspectViewSet later returns as vLast.
void CCmdRenderWnd::PushHistory()
{
  m_history.push_back(m_camera);
  if (m_history.size() > kHistorySize)
    m_history.pop_front();
  m_vPrevEye = m_camera.GetEye();
}

// Takes the entry off the history, so repeated calls go further back and there is no way forward
// again.
BOOL CCmdRenderWnd::ZoomPrevious()
{
  if (m_history.empty())
    return FALSE;
  const int cx = m_camera.GetWidth();
  const int cy = m_camera.GetHeight();
  m_camera = m_history.back();
  m_history.pop_back();
  // The stored camera carries the viewport of its own time; the window may have been resized
  // since, so the present size is put back.
  m_camera.SetViewport(cx, cy);
  InvalidateWnd();
  return TRUE;
}

// Makes no history entry; callers push one before they touch the camera, so that turning and
// fitting count as one step.
void CCmdRenderWnd::FitBox(const CCube& box)
{
  m_camera.Fit(box, kFitMargin);
  InvalidateWnd();
}

// Type 1 is orthographic and any other value perspective. Asking for the present projection does
// nothing and adds no history entry.
void CCmdRenderWnd::SetViewType(int nType)
{
  const BOOL bOrtho = nType == 1 ? TRUE : FALSE;
  if (bOrtho == m_camera.IsOrtho())
    return;
  PushHistory();
  m_camera.SetOrtho(bOrtho);
  InvalidateWnd();
}

void CCmdRenderWnd::SetEyes(const CVector& vEye, const CVector& vTarget, const CVector& vUp)
{
  // The eyes are tried on a copy. If the camera refuses them, neither view nor history has
  // changed.
  CVxCamera next = m_camera;
  if (!next.SetEyes(vEye, vTarget, vUp))
    return;
  PushHistory();
  m_camera = next;
  m_nStandardView = -1;
  InvalidateWnd();
}

void CCmdRenderWnd::SetEyesDirect(const CVector& vEye, const CVector& vDir)
{
  const double length = vDir.GetLength();
  // Written as a negated comparison so that a NaN length is refused along with zero.
  if (!(length > 0.0) || !IsFiniteVector(vDir) || !IsFiniteVector(vEye))
    return;
  const double dist = std::max(m_camera.GetDistance(), 1.0);
  CVector up = m_camera.GetUp();
  // The cross product of a unit direction with the up vector shrinks to zero as they become
  // parallel. Such an up cannot orient the view, so one is chosen from the direction.
  if ((vDir / length).Cross(up).GetLength() < 1e-6)
    up = UpFor(vDir);
  SetEyes(vEye, vEye + vDir / length * dist, up);
}

void CCmdRenderWnd::SetEyeByNormal(const CVector& vNormal)
{
  const double length = vNormal.GetLength();
  if (!(length > 0.0) || !IsFiniteVector(vNormal))
    return;
  // The view looks against the normal, from the side it points to. Normal (0, 0, 1) gives
  // direction (0, 0, -1), a look from above with +y up.
  const CVector dir = -vNormal / length;
  const CVector target = m_camera.GetTarget();
  CVxCamera next = m_camera;
  if (!next.SetEyes(target - dir * std::max(m_camera.GetDistance(), 1.0), target, UpFor(dir)))
    return;
  PushHistory();
  m_camera = next;
  m_nStandardView = -1;
  FitBox(GetBoundRange());
}

// Eye and target move by the same shift, which keeps the view direction and the distance.
void CCmdRenderWnd::SetEyesCenter(const CVector& vCentre)
{
  if (!IsFiniteVector(vCentre))
    return;
  const CVector shift = vCentre - m_camera.GetTarget();
  SetEyes(m_camera.GetEye() + shift, vCentre, m_camera.GetUp());
}

void CCmdRenderWnd::SetStandardView(int nView)
{
  if (nView < 0 || nView > 6)
    return;
  const StandardView& v = kStandardViews[nView];
  const CVector target = m_camera.GetTarget();
  CVxCamera next = m_camera;
  // The eye goes back from the target against the view direction, at least 1 away. For view 0 at
  // distance 50 it stands 50 above the target.
  if (!next.SetEyes(target - v.dir.Normalized() * std::max(m_camera.GetDistance(), 1.0), target, v.up))
    return;
  PushHistory();
  m_camera = next;
  m_nStandardView = nView;
  FitBox(GetBoundRange());
}

void CCmdRenderWnd::ZoomAll(int)
{
  PushHistory();
  // Straighten: keep the direction, up as near +z as the direction allows.
  const CVector dir = m_camera.GetDirection();
  // Eye and target stay, so only the roll about the view direction is taken out.
  // ZoomAllWithoutRotate leaves the roll alone.
  m_camera.SetEyes(m_camera.GetEye(), m_camera.GetTarget(), UpFor(dir));
  FitBox(GetBoundRange());
}

void CCmdRenderWnd::ZoomAllWithoutRotate()
{
  PushHistory();
  FitBox(GetBoundRange());
}

void CCmdRenderWnd::ZoomIn(double dFactor)
{
  // At -1 the factor below would divide by zero. Values between -1 and 0 are allowed and zoom the
  // other way.
  if (!(dFactor > -1.0) || !IsFiniteNumber(dFactor))
    return;
  PushHistory();
  // The reciprocal makes ZoomOut undo ZoomIn for the same factor: 0.2 gives 1 / 1.2 here and 1.2
  // there.
  m_camera.Zoom(1.0 / (1.0 + dFactor));
  InvalidateWnd();
}

void CCmdRenderWnd::ZoomOut(double dFactor)
{
  if (!(dFactor > -1.0) || !IsFiniteNumber(dFactor))
    return;
  PushHistory();
  m_camera.Zoom(1.0 + dFactor);
  InvalidateWnd();
}

void CCmdRenderWnd::FitArea(LONG nCode)
{
  m_nLastFitCode = nCode;
  PushHistory();
  FitBox(GetBoundRange(TRUE));
}

void CCmdRenderWnd::FitAreaOnlySelected()
{
  if (!m_pManage)
    return;
  CVector lo, hi;
  // Pushed before the extent is known, so the fit to the selection and the fallback each add
  // exactly one entry.
  PushHistory();
  if (!CVxEttManage::GetEntitiesExtent(SelectedEntities(*m_pManage), lo, hi))
  {
    FitBox(GetBoundRange(TRUE));
    return;
  }
  // A small selection still gets a view of some size.
  const CVector c = (lo + hi) * 0.5;
  // Half sizes of at least 0.5 keep the box from collapsing: a single point at (2, 3, 0) is fitted
  // as the box from (1.5, 2.5, -0.5) to (2.5, 3.5, 0.5).
  const CVector half(std::max(0.5 * (hi.x - lo.x), 0.5), std::max(0.5 * (hi.y - lo.y), 0.5),
                     std::max(0.5 * (hi.z - lo.z), 0.5));
  FitBox(CCube(c - half, c + half));
}

// Mode 1 turns about the middle of the selection. Without a selection or an extent, and in other
// modes, it falls back to the general centre.
CVector CCmdRenderWnd::GetRotationCentre() const
{
  if (m_nRotateCentreMode == 1 && m_pManage && m_pManage->m_mapSelected.GetCount() > 0)
  {
    CVector lo, hi;
    if (CVxEttManage::GetEntitiesExtent(SelectedEntities(*m_pManage), lo, hi))
      return (lo + hi) * 0.5;
  }
  return GetcbCenterVector();
}

void CCmdRenderWnd::ViewForward()
{
  if (m_camera.IsOrtho())
  {
    ZoomIn(0.2);
    return;
  }
  PushHistory();
  // The step grows with the distance to the target: a setting of 0.001 at distance 50 walks 50 *
  // 0.001 * 100 = 5.
  m_camera.Walk(m_camera.GetDistance() * m_settings.m_dPerspMove * 100.0);
  InvalidateWnd();
}

void CCmdRenderWnd::ViewBackward()
{
  if (m_camera.IsOrtho())
  {
    ZoomOut(0.2);
    return;
  }
  PushHistory();
  m_camera.Walk(-m_camera.GetDistance() * m_settings.m_dPerspMove * 100.0);
  InvalidateWnd();
}

void CCmdRenderWnd::ViewLeft()
{
  PushHistory();
  // A tenth of the half height is a twentieth of the visible height, so the step looks alike at
  // every zoom.
  m_camera.Strafe(-0.1 * m_camera.GetHalfHeight());
  InvalidateWnd();
}

void CCmdRenderWnd::ViewRight()
{
  PushHistory();
  m_camera.Strafe(0.1 * m_camera.GetHalfHeight());
  InvalidateWnd();
}

// Switching on twice does not overwrite the saved camera, and switching off when not on does
// nothing. While the state is on, BeginDrag turns an orbit into a pan.
void CCmdRenderWnd::SetDisplayState(BOOL bOn, const CVector& vDir)
{
  if (bOn && !m_bDisplayState)
  {
    const double length = vDir.GetLength();
    if (!(length > 0.0) || !IsFiniteVector(vDir))
      return;
    m_displaySaved = m_camera;
    const CVector dir = -vDir / length;
    const CVector target = m_camera.GetTarget();
    PushHistory();
    m_camera.SetEyes(target - dir * std::max(m_camera.GetDistance(), 1.0), target, UpFor(dir));
    m_bDisplayState = TRUE;
    InvalidateWnd();
  }
  else if (!bOn && m_bDisplayState)
  {
    const int cx = m_camera.GetWidth();
    const int cy = m_camera.GetHeight();
    PushHistory();
    m_camera = m_displaySaved;
    m_camera.SetViewport(cx, cy);
    m_bDisplayState = FALSE;
    InvalidateWnd();
  }
}

void CCmdRenderWnd::GetOrthoViewSet(CVxOrthoViewSet& view) const
{
  const CVector f = m_camera.GetDirection();
  const CVector s = m_camera.GetRight();
  const CVector& u = m_camera.GetUp();
  const CVector& t = m_camera.GetTarget();
  const double hh = m_camera.GetHalfHeight();
  // The width follows from the viewport's proportions: half height 10 in a 200 x 100 viewport
  // gives half width 20.
  const double hw = hh * m_camera.GetWidth() / m_camera.GetHeight();
  const double tx = t.Dot(s);
  const double ty = t.Dot(u);
  view.cube = GetBoundRange();
  // The rectangle lies in the view plane, measured along the right and up vectors from the model
  // origin. Up is positive, so top is the larger value.
  view.rect = CDRect(tx - hw, ty + hh, tx + hw, ty - hh);
  // Roll: the up direction's turn from the vertical plane through the view direction.
  const CVector upRef = (f.Cross(UpFor(f))).Cross(f).Normalized();
  view.d[0] = hh;
  // Yaw and pitch of the view direction in degrees: looking along +y gives 90 and 0.
  view.d[1] = std::atan2(f.y, f.x) * kDegreesPerRadian;
  // Rounding can push f.z slightly past 1, for which asin would return NaN; hence the clamp.
  view.d[2] = std::asin(std::clamp(f.z, -1.0, 1.0)) * kDegreesPerRadian;
  view.d[3] = std::atan2(upRef.Cross(u).Dot(f), upRef.Dot(u)) * kDegreesPerRadian;
  view.d[4] = 0.0;
  view.vector = t;
  view.nValue = m_nStandardView;
  view.vLast = u;
}

// The roll is restored from vLast, not from d[3], and the rectangle and cube are not read. All of
// d must still be finite, or the whole set is refused.
void CCmdRenderWnd::SetOrthoViewSet(const CVxOrthoViewSet& view)
{
  for (double d : view.d)
    if (!IsFiniteNumber(d))
      return;
  if (!IsFiniteVector(view.vector) || !IsFiniteVector(view.vLast) || !(view.d[0] > 0.0))
    return;
  const double yaw = view.d[1] / kDegreesPerRadian;
  const double pitch = view.d[2] / kDegreesPerRadian;
  // The reverse of the angles in GetOrthoViewSet: yaw 90 and pitch 0 give (0, 1, 0) again.
  const CVector f(std::cos(pitch) * std::cos(yaw), std::cos(pitch) * std::sin(yaw), std::sin(pitch));
  CVxCamera next = m_camera;
  next.SetOrtho(TRUE);
  // The saved set holds no eye distance. The diagonal of the bounds stands in for it, while the
  // scale comes from the half height.
  const double dist = std::max((GetBoundRange().m_v2 - GetBoundRange().m_v1).GetLength(), 1.0);
  if (!next.SetEyes(view.vector - f * dist, view.vector, view.vLast) || !next.SetHalfHeight(view.d[0]))
    return;
  PushHistory();
  m_camera = next;
  // A number outside the standard views counts as a free view.
  m_nStandardView = view.nValue >= 0 && view.nValue <= 6 ? view.nValue : -1;
  InvalidateWnd();
}

void CCmdRenderWnd::GetPerspectViewSet(CVxPerspectViewSet& view) const
{
  view.cube = GetBoundRange();
  view.v1 = m_camera.GetEye();
  view.v2 = m_camera.GetTarget();
  view.dValue = m_camera.GetFov();
  view.vector = m_camera.GetUp();
  view.nValue = -1;
  view.vLast = m_vPrevEye;
}

void CCmdRenderWnd::SetPerspectViewSet(const CVxPerspectViewSet& view)
{
  CVxCamera next = m_camera;
  next.SetOrtho(FALSE);
  // All the values are tried on the copy, and the first one refused leaves the window's camera and
  // history untouched.
  if (!IsFiniteNumber(view.dValue) || !next.SetFov(view.dValue) || !next.SetEyes(view.v1, view.v2, view.vector))
    return;
  PushHistory();
  m_camera = next;
  m_nStandardView = -1;
  InvalidateWnd();
}
