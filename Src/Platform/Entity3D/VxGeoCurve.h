// CVxGeoCurve, a straight segment between two points, and CVxGeoCurveArray, the owned segments that
// describe wall lines in plan for the division of terrain meshes.
#pragma once

#include "Arrays/OwnedPtrArray.h"
#include "Values/Vector.h"

class CVxGeoCurve
{
public:
  CVxGeoCurve() = default;
  CVxGeoCurve(const CVector& vStt, const CVector& vEnd) : m_vStt(vStt), m_vEnd(vEnd) {}
  virtual ~CVxGeoCurve() = default;
  CVxGeoCurve(const CVxGeoCurve&) = default;
  CVxGeoCurve& operator=(const CVxGeoCurve&) = default;

  const CVector& GetPointStt() const { return m_vStt; }
  const CVector& GetPointEnd() const { return m_vEnd; }
  void SetPoints(const CVector& vStt, const CVector& vEnd)
  {
    m_vStt = vStt;
    m_vEnd = vEnd;
  }

  CVector m_vStt;
  CVector m_vEnd;
};

// Archive form: the two points (48 bytes).
CArchive& operator<<(CArchive& ar, const CVxGeoCurve& c);
CArchive& operator>>(CArchive& ar, CVxGeoCurve& c);

// Stored form: int32 count, then each segment.
class CVxGeoCurveArray : public COwnedPtrArray<CVxGeoCurve, 48>
{
};
