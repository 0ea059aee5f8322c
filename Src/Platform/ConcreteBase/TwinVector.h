// CTwinVector and CTwinVectorArray: a named segment between two 3-D points and an ordered list of
// them (a polyline or a closed outline of segments), with their own versioned streams.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/OwnedPtrArray.h"
#include "Arrays/VectorArray.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

class CArchive;

// A segment from m_v1 to m_v2; the order of the two points is kept everywhere.
class CTwinVector
{
public:
  CTwinVector() = default;
  CTwinVector(const CVector& v1, const CVector& v2) : m_v1(v1), m_v2(v2) {}
  CTwinVector(const CVector& v1, const CVector& v2, const CString& strInfo) : m_v1(v1), m_v2(v2), m_sInfo(strInfo) {}
  CTwinVector(const CTwinVector&) = default;
  CTwinVector& operator=(const CTwinVector&) = default;
  virtual ~CTwinVector() = default;

  // Length of the segment: in plan (x and y only) when bPlan is non-zero, in space otherwise.
  double GetLength(BOOL bPlan = FALSE) const;
  // The distance between the two points in space.
  double GetDist() const { return GetLength(FALSE); }
  // TRUE when both points and the name are equal (exact comparison).
  bool operator==(const CTwinVector& other) const;

  // 0  first point, second point (x, y, z each), name
  void Serialize(CArchive& ar);

  CVector m_v1;    // first point
  CVector m_v2;    // second point
  CString m_sInfo; // name of the segment (may be empty)
};

CArchive& operator<<(CArchive& ar, const CTwinVector& tv);
CArchive& operator>>(CArchive& ar, CTwinVector& tv);

// An owning, ordered list of segments; copies are deep. A stored segment takes at least 49 bytes
// (six doubles and an empty name).
class CTwinVectorArray : public COwnedPtrArray<CTwinVector, 48 + 1>
{
public:
  CTwinVectorArray() = default;
  CTwinVectorArray(const CTwinVectorArray&) = default;
  CTwinVectorArray& operator=(const CTwinVectorArray&) = default;
  CTwinVectorArray(CTwinVectorArray&&) noexcept = default;
  CTwinVectorArray& operator=(CTwinVectorArray&&) noexcept = default;
  ~CTwinVectorArray() override = default;

  // A copy of the segment at index (ElementAt and operator[] give the stored segment).
  CTwinVector GetAt(INT_PTR index) const { return ElementAt(index); }
  // First and last segment; the list must not be empty.
  CTwinVector GetFirst() const { return ElementAt(0); }
  CTwinVector GetLast() const { return ElementAt(GetUpperBound()); }
  // Appends copies of every segment of src (the list itself may be passed).
  void AddFromTvArray(const CTwinVectorArray& src);
  // The points of the polyline in order: the first point of each segment, then the second point of
  // the last one. Empties out first; an empty list gives no points.
  void GetToVectorArray(CVectorArray& out) const;
  // Sum of the segments' lengths (in plan with bPlan).
  double GetLength(BOOL bPlan = FALSE) const;
  // TRUE when both lists hold equal segments in the same order.
  bool IsEqual(const CTwinVectorArray& other) const;
  // Extreme points and centre of all segment points, as CRebarPlacing's statics of the same names.
  CDPoint GetXyLeft() const;
  CDPoint GetXyRight() const;
  CDPoint GetXyTop() const;
  CDPoint GetXyBottom() const;
  CDPoint GetXyCenter() const;
  // The width the points span in x: largest x less smallest x (0 for an empty list).
  double GetHorLength() const;

  // 0  count, then each segment (first point, second point, name)
  // Loading reads every segment first and replaces the contents only when the whole record was read.
  void Serialize(CArchive& ar) override;
};
