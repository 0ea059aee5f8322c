// The similarity transforms of a canvas (move, rotate, mirror about a vertical or horizontal line,
// uniform scale about the origin) and their effect on each entity kind.
#pragma once

#include "Model/Entity.h"

// x' = a x + b y + tx, y' = c x + d y + ty. Exactly one of: a rigid motion (bMirror false, dScale 1),
// a mirror (about a vertical line when bVertical, else a horizontal one) or a scale about the origin.
struct CSkXform
{
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;
  double dScale = 1.0;
  double dRotation = 0.0; // degrees
  bool bMirror = false;
  bool bVertical = false;

  static CSkXform Translate(double dx, double dy);
  // Counter-clockwise by the angle (radians) about (cx, cy).
  static CSkXform Rotate(double radians, double cx, double cy);
  // About the vertical line x = v (bVertical) or the horizontal line y = v.
  static CSkXform Mirror(double v, bool vertical);
  static CSkXform Scale(double factor);

  CDPoint Apply(const CDPoint& p) const { return CDPoint(a * p.x + b * p.y + tx, c * p.x + d * p.y + ty); }
  CDPoint ApplyVector(const CDPoint& v) const { return CDPoint(a * v.x + b * v.y, c * v.x + d * v.y); }
  // A text angle (degrees) and horizontal alignment after the transform: rotations add their angle;
  // a mirror negates the angle and, about a vertical line, swaps left and right alignment.
  void ApplyToText(double& angle, int& alignH) const;
};

// Applies the transform to the entity in place. Arcs stay normalised, ellipses keep their shape,
// inserts turn and take a negative x scale for a mirror, chains and leaders compose their placement
// (a scale multiplies their data, so a chain drawn at k x s with coordinates x k is the same record).
void TransformEntity(CSkedraEntity& entity, const CSkXform& xform);

// Normalises an arc: start into [0, 360), a negative sweep turned into its positive equivalent,
// |sweep| >= 360 a full circle.
void NormalizeArc(double& start, double& sweep);
// The ellipse sweep in (0, 360]: end - start, plus 360 while it is <= 0.
double GetEllipseSweep(const CSkEllipse& e);
