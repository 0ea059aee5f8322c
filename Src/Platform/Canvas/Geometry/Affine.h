// General affine maps of the plane (block inserts with unequal scales, nested inserts) and their
// effect on primitive entities: arcs become elliptical arcs where the map is not a similarity.
#pragma once

#include "Model/Entity.h"

// x' = a x + b y + tx, y' = c x + d y + ty.
struct CSkAffine
{
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

  CDPoint Apply(const CDPoint& p) const { return CDPoint(a * p.x + b * p.y + tx, c * p.x + d * p.y + ty); }
  CDPoint ApplyVector(const CDPoint& v) const { return CDPoint(a * v.x + b * v.y, c * v.x + d * v.y); }
  double Det() const { return a * d - b * c; }
  // This map after the other one: this(other(p)).
  CSkAffine After(const CSkAffine& other) const;
  // True when the map keeps angles (a uniform scale with a rotation, possibly a reflection).
  bool IsSimilarity() const;
  // The map of a block insert: insertion point, scales, angle (degrees) and the block base point.
  static CSkAffine ForInsert(const CSkInsert& insert, const CDPoint& base);
};

// The ellipse E(t) = c + U cos t + V sin t for the conjugate semi-diameters U and V (any angle
// between them) as a canonical ellipse record whose parameter range covers [t0, t1] (degrees) of E.
CSkEllipse MakeEllipseFromConjugate(const CDPoint& c, const CDPoint& u, const CDPoint& v, double t0,
                                    double t1);

// Applies the map to a primitive (not a semantic entity and not an insert).
void TransformPrimitiveAffine(CSkedraEntity& entity, const CSkAffine& map);
