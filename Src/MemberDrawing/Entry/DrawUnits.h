// The unit conversions, the direction angle and the named tolerances of the drawings: model points in
// metres become drawing points in millimetres, angles are degrees unless a call takes radians.
#pragma once

#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

namespace KsarDraw
{

// Two points equal within this (mm) are one point: end-on members, coincident ends.
inline constexpr double kPointTol = 0.001;
// Small lengths and factors treated as zero.
inline constexpr double kSmallTol = 1e-5;
// Products and determinants treated as zero.
inline constexpr double kTinyTol = 1e-10;
// Coarse drawing comparisons (mm): positions read back from the model.
inline constexpr double kCoarseTol = 0.1;

} // namespace KsarDraw

// A model vector in metres as a drawing vector in millimetres (each coordinate × 1000).
inline CVector GetVectorInMm(const CVector& v)
{
  return CVector(v.x * kMmPerM, v.y * kMmPerM, v.z * kMmPerM);
}

// The plan point (x, y) of a model vector in metres, in millimetres.
inline CDPoint GetPointInMm(const CVector& v)
{
  return CDPoint(v.x * kMmPerM, v.y * kMmPerM);
}

// The direction angle of the planar vector (x, y) in degrees, in [0, 360): 0 for the zero vector,
// acos(x / length) above the x axis and 360 minus it below.
inline double GetDirAngleDeg(double x, double y)
{
  return CDPoint(x, y).GetAngleInDegrees();
}
