// CVxPiecePoint: a point object of the 3-D pieces (the IP points of a site's outline), owned by the
// lists that hold it and deleted through its virtual destructor.
#pragma once

#include "Object.h"

#include "Values/Vector.h"

class CVxPiecePoint : public CObject
{
public:
  CVxPiecePoint() = default;
  explicit CVxPiecePoint(const CVector& v) : m_vPoint(v) {}
  ~CVxPiecePoint() override = default;
  CVxPiecePoint(const CVxPiecePoint&) = default;
  CVxPiecePoint& operator=(const CVxPiecePoint&) = default;

  const CVector& GetPoint() const { return m_vPoint; }
  void SetPoint(const CVector& v) { m_vPoint = v; }

  // 0  the point
  void Serialize(CArchive& ar) override;

  CVector m_vPoint;
};
