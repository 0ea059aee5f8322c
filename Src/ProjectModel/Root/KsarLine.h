// CKsarLine: a straight line between two 3-D points, a short-lived geometry value (never stored):
// its lengths, directions and plan angle, the point above a plan point, points at a distance and
// crossings with another line. Coordinates in the caller's unit (metres in the model).
#pragma once

#include "Object.h"
#include "Types.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

class CArchive;

class CKsarLine : public CObject
{
public:
  CKsarLine() = default;
  CKsarLine(const CVector& vStt, const CVector& vEnd) : m_vStt(vStt), m_vEnd(vEnd) {}
  CKsarLine(const CKsarLine&) = default;
  CKsarLine& operator=(const CKsarLine&) = default;
  ~CKsarLine() override = default;

  // Never stored: nothing is written or read.
  void Serialize(CArchive& ar) override;

  // Both points to (0, 0, 0).
  void Init();
  // TRUE when the six coordinates are exactly equal.
  BOOL operator==(const CKsarLine& other) const;

  // Length in space (bSpace non-zero) or in plan.
  double GetLength(int bSpace) const;
  // Unit vector from the start to the end (bReverse 0) or back; zero for a degenerate line.
  CVector GetAngleFmVector(int bReverse) const;
  // The same in plan; (0, 0) for a line of zero plan length.
  CDPoint GetAngleFmPoint(int bReverse) const;
  // Plan angle of that direction, degrees in [0, 360), counter-clockwise from +x; 0 for a vertical
  // or degenerate line.
  double GetAngleFmDouble(int bReverse) const;
  // The point of the line over the plan point: its elevation interpolated (or extrapolated) along
  // the line in the vertical plane of the line's larger plan span; only that coordinate of p
  // counts. (0, 0, 0) when the line gives no elevation there.
  CVector GetVector(const CDPoint& p) const;
  // The point at dDist along the line from the start towards the end (bFromStart non-zero) or from
  // the end back: in space (bPlan 0) or in plan (bPlan non-zero; the elevation follows the line).
  // (0, 0, 0) for a plan distance on a line of zero plan length.
  CVector GetDistPoint(int bFromStart, double dDist, int bPlan) const;
  // −1 for an equal line or lines that do not meet in plan; else the counter-clockwise plan angle,
  // degrees in [0, 360), from this line's direction to the other's, both taken start to end.
  double GetAngle(const CKsarLine& other) const;
  // Crossing with the other line: in plan (bSpace 0; segments within 0.001), or in space (the plan
  // crossing, at this line's elevation, must lie on the other line too, within 1e-5). Lines equal
  // in plan (within 1e-5; in space: exactly) give (−1, −1, −1) and TRUE.
  BOOL IsCross(const CKsarLine& other, CVector& vCross, int bSpace) const;

  CVector m_vStt;
  CVector m_vEnd;

private:
  static BOOL IsCross_CDPoint(const CVector& a1, const CVector& a2, const CVector& b1, const CVector& b2,
                              CVector& vCross);
  static BOOL IsCross_CVector(const CVector& a1, const CVector& a2, const CVector& b1, const CVector& b2,
                              CVector& vCross);
};
