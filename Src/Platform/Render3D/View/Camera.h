// CVxCamera: the camera of a render window: eye, target and up, orthographic or perspective
// projection, the viewport in pixels, and the mapping between model points (m) and client pixels
// that drawing and picking share. No display is needed.
#pragma once

#include "Types.h"

#include "Values/Cube.h"
#include "Values/Vector.h"

class CVxCamera
{
public:
  CVxCamera();

  // Projection: TRUE orthographic, FALSE perspective. Switching keeps the target and the visible
  // height at the target.
  void SetOrtho(BOOL bOrtho);
  BOOL IsOrtho() const { return m_bOrtho; }

  // The viewport in pixels (at least 1 x 1).
  void SetViewport(int cx, int cy);
  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }

  // Sets the frame. FALSE (nothing changed) for a non-finite value, an eye on the target or an up
  // direction that is zero or along the view direction. The up vector is kept orthogonal.
  BOOL SetEyes(const CVector& vEye, const CVector& vTarget, const CVector& vUp);
  const CVector& GetEye() const { return m_vEye; }
  const CVector& GetTarget() const { return m_vTarget; }
  const CVector& GetUp() const { return m_vUp; }
  // Unit view direction (eye to target) and unit right direction.
  CVector GetDirection() const;
  CVector GetRight() const;
  double GetDistance() const { return (m_vTarget - m_vEye).GetLength(); }

  // Half the visible height at the target (m) in both projections; the field of view (degrees,
  // vertical) of the perspective projection.
  double GetHalfHeight() const;
  // FALSE (unchanged) for a value that is not finite and positive.
  BOOL SetHalfHeight(double dHalf);
  double GetFov() const { return m_dFov; }
  BOOL SetFov(double dFovDeg);

  // Near and far distances from the eye along the view direction (m); the perspective near plane is
  // kept positive.
  void SetDepthRange(double dNear, double dFar);
  double GetNear() const { return m_dNear; }
  double GetFar() const { return m_dFar; }

  // Column-major 4 x 4 matrices as OpenGL takes them.
  void GetViewMatrix(double m[16]) const;
  void GetProjectionMatrix(double m[16]) const;

  // The client pixel (x right, y down, pixel centres at .5) of a model point and its depth along the
  // view direction; FALSE for a point on or behind the eye plane in perspective.
  BOOL Project(const CVector& p, double& sx, double& sy, double& depth) const;
  // The ray through a client pixel: origin and unit direction.
  void GetRay(double sx, double sy, CVector& vOrigin, CVector& vDir) const;
  // Model length of one pixel at a depth from the eye.
  double GetPixelSize(double depth) const;

  // Puts the box inside the viewport with margin (a fraction of the viewport) on every side, keeping
  // the view direction and up.
  void Fit(const CCube& box, double margin);
  // Multiplies the visible size by dScale (below 1 zooms in); about the pixel (sx, sy) the model
  // point under that pixel stays under it.
  void Zoom(double dScale);
  void ZoomAt(double sx, double sy, double dScale);
  // Moves the view by pixels (the model follows the pointer).
  void Pan(double dxPix, double dyPix);
  // Turns the eye about the vertical axis through vCentre by yaw, then about the right axis by pitch
  // (degrees).
  void Orbit(double dYawDeg, double dPitchDeg, const CVector& vCentre);
  // Turns the up direction about the view direction (degrees).
  void Roll(double dDeg);
  // Moves eye and target along the view direction (m).
  void Walk(double dDistance);
  // Moves eye and target sideways (m, along the right direction).
  void Strafe(double dDistance);

  BOOL operator==(const CVxCamera& o) const;

private:
  void SetFrameUnchecked(const CVector& vEye, const CVector& vTarget, const CVector& vUp);

  BOOL m_bOrtho = TRUE;
  int m_nWidth = 1;
  int m_nHeight = 1;
  CVector m_vEye;
  CVector m_vTarget;
  CVector m_vUp;
  double m_dHalfHeight = 10.0; // orthographic visible half height
  double m_dFov = 45.0;
  double m_dNear = 0.05;
  double m_dFar = 1000.0;
};

// Corner i (0-7: bit 0 x, bit 1 y, bit 2 z from the second corner) of a box.
inline CVector BoxCorner(const CCube& box, int i)
{
  return CVector((i & 1) ? box.m_v2.x : box.m_v1.x, (i & 2) ? box.m_v2.y : box.m_v1.y,
                 (i & 4) ? box.m_v2.z : box.m_v1.z);
}

// Rotates v about the unit axis by an angle (degrees).
CVector RotateAbout(const CVector& v, const CVector& axis, double dDeg);
