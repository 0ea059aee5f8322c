// CVectorArray: growable array of owned 3-D points; the point rows, polylines and polygons that pass
// between the libraries and are stored in project files.
#pragma once

#include "Arrays/OwnedPtrArray.h"
#include "Values/Vector.h"

// Stored form: int32 count, then x, y, z (doubles) of each point.
class CVectorArray : public COwnedPtrArray<CVector, 24>
{
public:
  CVectorArray() = default;
  CVectorArray(const CVectorArray& src) = default;
  CVectorArray& operator=(const CVectorArray& src) = default;
  CVectorArray(CVectorArray&& src) noexcept = default;
  CVectorArray& operator=(CVectorArray&& src) noexcept = default;
  ~CVectorArray() override = default;

  // A copy of the stored point (ElementAt and operator[] give the stored point itself).
  CVector GetAt(INT_PTR index) const { return ElementAt(index); }

  // Stable exchange sort by y (nAxis 1), z (nAxis 2) or x (any other value); smallest first when
  // bAscending is TRUE, greatest first otherwise. Equal keys keep their order.
  void Sort(int nAxis, BOOL bAscending);

  // The polygon and strip routines of this array are declared below and defined with the polygon
  // algorithms (Polygon/). A polygon is the points in order, closed from the last back to the first and
  // lying in one plane; a strip is a band of triangles (Pi, Pi+1, Pi+2), its even points along one side
  // and its odd points along the other. A normal argument of exactly zero means "take the polygon's
  // own normal" (GetPolygonNormal(0)); a given normal must be a unit vector oriented as that one.

  // Unit normal, oriented so that the polygon runs counter-clockwise seen from its tip (turned by the
  // sign of the summed turning angle). Its direction is that of the vector area, so straight corners
  // anywhere (slightly bent by rounding on a tilted outline) do no harm; an outline that encloses no
  // area (a figure-eight) takes the corner at nStart, else the first turning corner from vertex 1 on.
  // The zero vector for fewer than 3 points or when no corner turns beyond rounding (points on a line).
  CVector GetPolygonNormal(int nStart = 0) const;
  // Reverses the order of the points in place.
  void Reverse();
  // Reorders the points from strip order into the outline order P0, P2, P4, …, P5, P3, P1, in place.
  void SetStripToPolygon();
  // Deletes, in place, every point whose two edges are parallel (repeated points and reversals too);
  // stops when fewer than 3 points remain.
  void RemoveCollinearPoints();
  // Every point rotated about the axis through axisPoint along the unit axisDir by the angle given as
  // (cos, sin) (CVector::GetRotateByAxis); returns this array.
  CVectorArray& RotateByAxis(const CVector& axisPoint, const CVector& axisDir, const CDPoint& cosSin);
  // Adds offset to every point; returns this array.
  CVectorArray& Translate(const CVector& offset);
  // Appends copies of the other array's points (the array itself may be passed); returns this array.
  CVectorArray& operator+=(const CVectorArray& other);

  // Area of the polygon in its own plane: half the length of its vector area, so straight corners
  // anywhere do no harm. Signed: positive when the polygon turns the same way as its first corner that
  // turns beyond rounding, from P1 on (normally the corner P0, P1, P2), negative otherwise; |area| with
  // bAbsolute. 0 for fewer than 3 points or when no corner turns (points on a line).
  double GetPolygonArea(BOOL bAbsolute) const;
  // Summed area and its centroid: bPolygon TRUE takes the fan triangles (P0, Pi+1, Pi+2) signed against
  // the polygon normal (the polygon area); FALSE the strip triangles (Pj, Pj+1, Pj+2), all positive.
  // The centroid is written only when the total is not zero; 0 for fewer than 3 points.
  double GetAreaCentroid(CVector& centroid, BOOL bPolygon) const;

  // TRUE when the point, projected onto the polygon's plane (written to projected for 3 points or
  // more), lies inside. Not strict: a projection within dTolerance of an edge counts as inside. Strict:
  // a projection on an edge or a vertex (angle within dTolerance radians) is outside. Winding test
  // otherwise (summed angle above π). FALSE for fewer than 3 points.
  BOOL IsInPolygon(const CVector& point, CVector& projected, CVector normal, BOOL bStrict,
                   double dTolerance) const;
  // TRUE when the segment a–b passes from one side of the polygon's plane strictly to the other and
  // its crossing lies inside the polygon (IsInPolygon with bStrict and dTolerance).
  BOOL IsCrossSegment(const CVector& a, const CVector& b, CVector normal, BOOL bStrict,
                      double dTolerance) const;
  // Crossing of the line (or, with bSegment, the segment) a–b with the polygon's plane, written to
  // cross; TRUE when it lies inside the polygon. FALSE when the line is parallel to the plane or the
  // segment does not pass strictly through it.
  BOOL GetCrossPtByPlane(CVector& cross, const CVector& a, const CVector& b, BOOL bSegment, CVector normal,
                         BOOL bStrict, double dTolerance) const;
  // As GetCrossPtByPlane, with the edges tried first: a line (or segment) passing within dTolerance of
  // an edge gives that edge's point. FALSE when a–b is parallel to the plane (|(a − b)·N| below
  // min(dTolerance, 0.1)) or, with bSegment, both ends lie on one side.
  BOOL GetCrossPtWithLine(CVector& cross, const CVector& a, const CVector& b, BOOL bSegment, CVector normal,
                          BOOL bStrict, double dTolerance) const;

  // Shortest distance between the segment a–b and the polygon area; 0 when it pierces or touches it
  // and for fewer than 3 points.
  double GetDistToSegment(const CVector& a, const CVector& b, CVector normal) const;
  // Shortest distance from the point to the polygon area; 0 for fewer than 3 points.
  double GetDistToPoint(const CVector& point, CVector normal) const;
  // Shortest distance from the point to the strip's triangles; 0 for fewer than 3 points.
  double GetDistStripToPoint(const CVector& point) const;
  // Shortest distance from the edges of other (a polygon, or a strip when bOtherIsPolygon is FALSE) to
  // this polygon; 0 at the first edge that touches it; −1.0 when nothing was measured.
  double GetDistToOutline(const CVectorArray& other, BOOL bOtherIsPolygon) const;
  // The same measured against every triangle of this array taken as a strip.
  double GetDistStripToOutline(const CVectorArray& other, BOOL bOtherIsPolygon) const;
  // Shortest distance between the two surfaces (each a polygon or a strip), measured both ways; 0 when
  // either has fewer than 3 points.
  double GetDistToSurface(const CVectorArray& other, BOOL bThisIsPolygon, BOOL bOtherIsPolygon) const;
  // Neighbour of nIndex along the strip's outline loop P0, P2, …, (last even), (last odd), …, P3, P1:
  // forwards, or the other way with bBackwards. An index outside the array is returned unchanged.
  int GetStripNextIndex(int nIndex, BOOL bBackwards) const;

  // TRUE when every corner turns the same way as the first non-straight one (straight corners pass);
  // FALSE for 2 points or fewer.
  BOOL IsConvex() const;
  // Mean of all points; the zero vector for an empty array.
  CVector GetCenter() const;
};
