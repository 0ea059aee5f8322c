// The camera maths: frame, projections, the pixel mapping and the view operations.
#include "Camera.h"

#include "VxRenderData.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
// Relative size below which two directions count as parallel.
constexpr double kParallelTol = 1e-9;
// The nearest a perspective near plane comes, as a share of the far distance (depth precision).
constexpr double kNearShare = 1e-4;

bool IsFinite(double d)
{
  return std::isfinite(d);
}
} // namespace

// Rodrigues' formula. The axis must have unit length, or the result is scaled as well as turned.
// Example: (1,0,0) about z by 90 degrees has cosine 0 and sine 1, so the cross term alone gives
// (0,1,0).
CVector RotateAbout(const CVector& v, const CVector& axis, double dDeg)
{
  const double a = dDeg * kRadiansPerDegree;
  const double c = std::cos(a);
  const double s = std::sin(a);
  return v * c + axis.Cross(v) * s + axis * (axis.Dot(v) * (1.0 - c));
}

CVxCamera::CVxCamera()
{
  SetFrameUnchecked(CVector(0, 0, 100), CVector(0, 0, 0), CVector(0, 1, 0));
}

// Nothing is checked here: the eye must be off the target and vUp not along the view. The two
// cross products drop the part of vUp that lies along the view, which leaves m_vUp orthogonal to
// it.
void CVxCamera::SetFrameUnchecked(const CVector& vEye, const CVector& vTarget, const CVector& vUp)
{
  m_vEye = vEye;
  m_vTarget = vTarget;
  const CVector f = (vTarget - vEye).Normalized();
  const CVector s = f.Cross(vUp).Normalized();
  m_vUp = s.Cross(f).Normalized();
}

void CVxCamera::SetOrtho(BOOL bOrtho)
{
  // Compares truth values, so any non-zero argument counts as TRUE. The flag itself is stored only
  // as TRUE or FALSE, which operator== relies on.
  if ((bOrtho != FALSE) == (m_bOrtho != FALSE))
    return;
  // Read before the flag flips, since both height methods branch on it. Going to perspective at 45
  // degrees with a half height of 10, SetHalfHeight puts the eye 10 / tan(22.5) = 24.14 from the
  // target.
  const double dHalf = GetHalfHeight();
  m_bOrtho = bOrtho ? TRUE : FALSE;
  SetHalfHeight(dHalf);
}

void CVxCamera::SetViewport(int cx, int cy)
{
  // Both sizes are divisors in the pixel mapping, so an empty window must not leave a zero here.
  m_nWidth = std::max(cx, 1);
  m_nHeight = std::max(cy, 1);
}

BOOL CVxCamera::SetEyes(const CVector& vEye, const CVector& vTarget, const CVector& vUp)
{
  if (!IsFiniteVector(vEye) || !IsFiniteVector(vTarget) || !IsFiniteVector(vUp))
    return FALSE;
  const CVector d = vTarget - vEye;
  const double length = d.GetLength();
  const double upLength = vUp.GetLength();
  // The negated comparisons also refuse NaN. The finite tests catch a length that overflows
  // although each component is finite.
  if (!(length > 0.0) || !IsFinite(length) || !(upLength > 0.0) || !IsFinite(upLength))
    return FALSE;
  // The cross product of two unit vectors has the sine of their angle as its length, so the test
  // does not depend on model size and catches opposite directions too.
  if ((d / length).Cross(vUp / upLength).GetLength() < kParallelTol)
    return FALSE;
  SetFrameUnchecked(vEye, vTarget, vUp);
  return TRUE;
}

CVector CVxCamera::GetDirection() const
{
  return (m_vTarget - m_vEye).Normalized();
}

CVector CVxCamera::GetRight() const
{
  return GetDirection().Cross(m_vUp).Normalized();
}

double CVxCamera::GetHalfHeight() const
{
  if (m_bOrtho)
    return m_dHalfHeight;
  return GetDistance() * std::tan(0.5 * m_dFov * kRadiansPerDegree);
}

BOOL CVxCamera::SetHalfHeight(double dHalf)
{
  if (!(dHalf > 0.0) || !IsFinite(dHalf))
    return FALSE;
  if (m_bOrtho)
  {
    m_dHalfHeight = dHalf;
    return TRUE;
  }
  // In perspective the visible height is not stored but follows from the distance, so the eye
  // moves along the view while target and field of view stay.
  const double d = dHalf / std::tan(0.5 * m_dFov * kRadiansPerDegree);
  m_vEye = m_vTarget - GetDirection() * d;
  return TRUE;
}

BOOL CVxCamera::SetFov(double dFovDeg)
{
  // The negated range test also refuses NaN. The eye stays where it is, so the visible height in
  // perspective changes with the angle.
  if (!(dFovDeg > 1.0 && dFovDeg < 170.0))
    return FALSE;
  m_dFov = dFovDeg;
  return TRUE;
}

void CVxCamera::SetDepthRange(double dNear, double dFar)
{
  if (!IsFinite(dNear) || !IsFinite(dFar))
    return;
  // An orthographic near plane may lie behind the eye, a perspective one may not. With dFar = 2000
  // the near plane is at least 0.2.
  if (!m_bOrtho)
    dNear = std::max(dNear, kNearShare * std::max(dFar, 1.0));
  // Keeps the divisor f - n of the projection matrix positive. A perspective range wholly behind
  // the eye, say -10 to -5, becomes 0.0001 to 1.0001.
  if (!(dFar > dNear))
    dFar = dNear + 1.0;
  m_dNear = dNear;
  m_dFar = dFar;
}

void CVxCamera::GetViewMatrix(double m[16]) const
{
  // The view direction enters negated because OpenGL looks along -z in eye space; the last four
  // values bring the eye to the origin.
  const CVector f = GetDirection();
  const CVector s = GetRight();
  const CVector u = m_vUp;
  // clang-format off
  const double v[16] = {s.x, u.x, -f.x, 0,
                        s.y, u.y, -f.y, 0,
                        s.z, u.z, -f.z, 0,
                        -s.Dot(m_vEye), -u.Dot(m_vEye), f.Dot(m_vEye), 1};
  // clang-format on
  std::copy(v, v + 16, m);
}

void CVxCamera::GetProjectionMatrix(double m[16]) const
{
  std::fill(m, m + 16, 0.0);
  const double aspect = static_cast<double>(m_nWidth) / m_nHeight;
  const double n = m_dNear;
  const double f = m_dFar;
  if (m_bOrtho)
  {
    const double hh = m_dHalfHeight;
    const double hw = hh * aspect;
    m[0] = 1.0 / hw;
    m[5] = 1.0 / hh;
    m[10] = -2.0 / (f - n);
    m[14] = -(f + n) / (f - n);
    m[15] = 1.0;
    return;
  }
  const double t = 1.0 / std::tan(0.5 * m_dFov * kRadiansPerDegree);
  m[0] = t / aspect;
  m[5] = t;
  m[10] = -(f + n) / (f - n);
  // Puts the depth before the eye into w for the perspective divide; together with m[10] and m[14]
  // the near plane lands on -1 and the far plane on +1.
  m[11] = -1.0;
  m[14] = -2.0 * f * n / (f - n);
}

BOOL CVxCamera::Project(const CVector& p, double& sx, double& sy, double& depth) const
{
  const CVector v = p - m_vEye;
  const double x = v.Dot(GetRight());
  const double y = v.Dot(m_vUp);
  depth = v.Dot(GetDirection());
  const double aspect = static_cast<double>(m_nWidth) / m_nHeight;
  double nx = 0.0;
  double ny = 0.0;
  if (m_bOrtho)
  {
    nx = x / (m_dHalfHeight * aspect);
    ny = y / m_dHalfHeight;
  }
  else
  {
    // The division below needs a positive depth. On FALSE the depth has been written, but sx and
    // sy have not.
    if (!(depth > 0.0))
      return FALSE;
    const double t = std::tan(0.5 * m_dFov * kRadiansPerDegree);
    nx = x / (depth * t * aspect);
    ny = y / (depth * t);
  }
  sx = 0.5 * (nx + 1.0) * m_nWidth;
  // The sign of ny flips because pixels count downwards: in a window 600 high, ny = 1 gives 0 and
  // ny = 0 gives 300.
  sy = 0.5 * (1.0 - ny) * m_nHeight;
  return TRUE;
}

// Inverts Project. The orthographic origin slides across the eye plane and all rays share one
// direction; in perspective all start at the eye.
void CVxCamera::GetRay(double sx, double sy, CVector& vOrigin, CVector& vDir) const
{
  const double nx = 2.0 * sx / m_nWidth - 1.0;
  const double ny = 1.0 - 2.0 * sy / m_nHeight;
  const double aspect = static_cast<double>(m_nWidth) / m_nHeight;
  const CVector f = GetDirection();
  const CVector s = GetRight();
  if (m_bOrtho)
  {
    vOrigin = m_vEye + s * (nx * m_dHalfHeight * aspect) + m_vUp * (ny * m_dHalfHeight);
    vDir = f;
    return;
  }
  const double t = std::tan(0.5 * m_dFov * kRadiansPerDegree);
  vOrigin = m_vEye;
  vDir = (f + s * (nx * t * aspect) + m_vUp * (ny * t)).Normalized();
}

double CVxCamera::GetPixelSize(double depth) const
{
  if (m_bOrtho)
    return 2.0 * m_dHalfHeight / m_nHeight;
  return 2.0 * std::max(depth, 0.0) * std::tan(0.5 * m_dFov * kRadiansPerDegree) / m_nHeight;
}

void CVxCamera::Fit(const CCube& box, double margin)
{
  if (!IsFiniteVector(box.m_v1) || !IsFiniteVector(box.m_v2))
    return;
  // The margin is taken on both sides, so 0.45 still leaves a tenth of the viewport, while 0.5
  // would make the divisor 1 - 2 * margin zero.
  margin = std::clamp(margin, 0.0, 0.45);
  const CVector f = GetDirection();
  const CVector s = GetRight();
  const CVector& u = m_vUp;
  const double aspect = static_cast<double>(m_nWidth) / m_nHeight;
  const CVector centre = (box.m_v1 + box.m_v2) * 0.5;
  const double radius = std::max(0.5 * (box.m_v2 - box.m_v1).GetLength(), 1e-6);
  if (m_bOrtho)
  {
    // The corners' extent across the view, centred.
    double loX = 0, hiX = 0, loY = 0, hiY = 0;
    for (int i = 0; i < 8; ++i)
    {
      const CVector v = BoxCorner(box, i) - centre;
      const double x = v.Dot(s);
      const double y = v.Dot(u);
      loX = i ? std::min(loX, x) : x;
      hiX = i ? std::max(hiX, x) : x;
      loY = i ? std::min(loY, y) : y;
      hiY = i ? std::max(hiY, y) : y;
    }
    const CVector target = centre + s * (0.5 * (loX + hiX)) + u * (0.5 * (loY + hiY));
    // The width is divided by the aspect to compare it as a height. A view extent of 20 x 8 at
    // aspect 2 gives max(5, 4) = 5, and a margin of 0.1 widens that to 6.25.
    const double half = std::max(0.5 * (hiX - loX) / aspect, 0.5 * (hiY - loY));
    m_vTarget = target;
    m_vEye = target - f * (2.0 * radius);
    m_dHalfHeight = std::max(half, 1e-6) / (1.0 - 2.0 * margin);
    return;
  }
  // The bounding sphere inside the narrower half angle, less the margin.
  const double t = std::tan(0.5 * m_dFov * kRadiansPerDegree) * std::min(aspect, 1.0) * (1.0 - 2.0 * margin);
  // The sine, not the tangent, because the edge of the view must touch the sphere. At 90 degrees,
  // square and without margin, t is 1 and the distance 1.414 radii.
  const double d = radius / std::sin(std::atan(t));
  m_vTarget = centre;
  m_vEye = centre - f * d;
}

void CVxCamera::Zoom(double dScale)
{
  if (!(dScale > 0.0) || !IsFinite(dScale))
    return;
  if (m_bOrtho)
  {
    m_dHalfHeight *= dScale;
    return;
  }
  m_vEye = m_vTarget - GetDirection() * (GetDistance() * dScale);
}

void CVxCamera::ZoomAt(double sx, double sy, double dScale)
{
  if (!(dScale > 0.0) || !IsFinite(dScale))
    return;
  CVector o, r;
  GetRay(sx, sy, o, r);
  const CVector f = GetDirection();
  if (m_bOrtho)
  {
    // The pointer's offset from the centre shrinks with the view.
    const CVector offset = (o - m_vEye) * (1.0 - dScale);
    // With the pointer 4 m right of the centre and dScale 0.5, the view moves 2 m; the point is
    // then 2 m off the centre of a view half as wide, hence under the same pixel.
    m_vEye += offset;
    m_vTarget += offset;
    m_dHalfHeight *= dScale;
    return;
  }
  // Along the pointer's ray: every point of the ray stays under the pointer.
  const double d = GetDistance();
  // Sized so that the depth to the target's plane falls from d to d * dScale. On the central ray
  // with d = 10 and dScale = 0.5 the eye advances 5, and the target stays put.
  const double a = (1.0 - dScale) * d / std::max(r.Dot(f), 1e-6);
  m_vEye += r * a;
  m_vTarget = m_vEye + f * (d * dScale);
}

void CVxCamera::Pan(double dxPix, double dyPix)
{
  // The scale is taken at the target's depth, so in perspective points there follow the pointer
  // exactly, while nearer and farther ones move faster or slower.
  const double k = GetPixelSize(GetDistance());
  const CVector offset = GetRight() * (-dxPix * k) + m_vUp * (dyPix * k);
  if (!IsFiniteVector(offset))
    return;
  m_vEye += offset;
  m_vTarget += offset;
}

void CVxCamera::Orbit(double dYawDeg, double dPitchDeg, const CVector& vCentre)
{
  if (!IsFinite(dYawDeg) || !IsFinite(dPitchDeg) || !IsFiniteVector(vCentre))
    return;
  const CVector z(0, 0, 1);
  CVector eye = vCentre + RotateAbout(m_vEye - vCentre, z, dYawDeg);
  CVector target = vCentre + RotateAbout(m_vTarget - vCentre, z, dYawDeg);
  CVector up = RotateAbout(m_vUp, z, dYawDeg);
  // The right axis is taken after the yaw; pitching about the earlier one would tilt the horizon.
  const CVector right = (target - eye).Normalized().Cross(up).Normalized();
  eye = vCentre + RotateAbout(eye - vCentre, right, dPitchDeg);
  target = vCentre + RotateAbout(target - vCentre, right, dPitchDeg);
  up = RotateAbout(up, right, dPitchDeg);
  // SetEyes makes the up vector orthogonal again, so rounding from many small turns does not build
  // up.
  SetEyes(eye, target, up);
}

void CVxCamera::Roll(double dDeg)
{
  if (IsFinite(dDeg))
    SetEyes(m_vEye, m_vTarget, RotateAbout(m_vUp, GetDirection(), dDeg));
}

void CVxCamera::Walk(double dDistance)
{
  if (!IsFinite(dDistance))
    return;
  // Eye and target move together, so the distance and with it the visible height stay the same; an
  // orthographic picture keeps its scale.
  const CVector offset = GetDirection() * dDistance;
  m_vEye += offset;
  m_vTarget += offset;
}

void CVxCamera::Strafe(double dDistance)
{
  if (!IsFinite(dDistance))
    return;
  const CVector offset = GetRight() * dDistance;
  m_vEye += offset;
  m_vTarget += offset;
}

BOOL CVxCamera::operator==(const CVxCamera& o) const
{
  // The comparison is exact. Viewport and depth range are left out, so cameras that differ only in
  // these count as equal.
  auto same = [](const CVector& a, const CVector& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  return m_bOrtho == o.m_bOrtho && same(m_vEye, o.m_vEye) && same(m_vTarget, o.m_vTarget) && same(m_vUp, o.m_vUp) &&
         m_dHalfHeight == o.m_dHalfHeight && m_dFov == o.m_dFov;
}
