// Translation, rotation and frame-to-frame moves of 3-D point sets.
#include "Space/Frames.h"

namespace
{

// The rigid move from one frame into another, worked out once from copies of the frame vectors (they
// may be points of the array being moved) and then applied point by point.
class CFrameMove
{
public:
  CFrameMove(const CVector& O1, const CVector& O2, const CVector& N1, const CVector& N2, const CVector& X1,
             const CVector& X2)
      : m_vShift(O2 - O1), m_vOrigin(O2), m_vNormal(N2.Normalized())
  {
    // First turn: N1 onto N2 about their common perpendicular.
    m_vAxis = N1.Cross(N2).Normalized();
    m_csNormal = N1.AngleCosSinTo(N2);
    if (m_vAxis.IsZero() && N1.Dot(N2) < 0.0)
    {
      // Opposite normals have no common perpendicular: half a turn about N1 × X1 instead. The test is
      // on the dot product, as the cosine of exactly opposite normals may round to just above −1.
      m_vAxis = N1.Cross(X1).Normalized();
      m_csNormal = CDPoint(-1.0, 0.0);
    }
    CVector R = X1;
    if (!m_vAxis.IsZero())
      R = X1.GetRotateByAxis(CVector(), m_vAxis, m_csNormal);
    // Second turn: the turned reference direction onto X2, as seen along N2.
    m_csReference = N2.Cross(R).AngleCosSinTo(N2.Cross(X2));
    if (R.Cross(X2).Dot(N2) < 0.0)
      m_csReference.y = -m_csReference.y;
  }

  CVector Apply(const CVector& P) const
  {
    CVector moved = P + m_vShift;
    if (!m_vAxis.IsZero())
      moved = moved.GetRotateByAxis(m_vOrigin, m_vAxis, m_csNormal);
    if (m_csReference.x != 0.0 || m_csReference.y != 0.0)
      moved = moved.GetRotateByAxis(m_vOrigin, m_vNormal, m_csReference);
    return moved;
  }

private:
  CVector m_vShift;
  CVector m_vOrigin;
  CVector m_vNormal;
  CVector m_vAxis;
  CDPoint m_csNormal;
  CDPoint m_csReference;
};

} // namespace

void MoveXyzArray(CVectorArray& arr, const CVector& v)
{
  arr.Translate(CVector(v)); // a copy, as v may be a point of arr
}

void RotateXyzArray(CVectorArray& arr, const CVector& P, const CVector& K, const CDPoint& cs)
{
  arr.RotateByAxis(CVector(P), CVector(K), cs); // copies, as P and K may be points of arr
}

void MoveXyzArrayToFrame(CVectorArray& arr, const CVector& O1, const CVector& O2, const CVector& N1,
                         const CVector& N2, const CVector& X1, const CVector& X2)
{
  const CFrameMove move(O1, O2, N1, N2, X1, X2);
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    arr[i] = move.Apply(arr[i]);
}

void MoveXyzPointToFrame(CVector& P, const CVector& O1, const CVector& O2, const CVector& N1,
                         const CVector& N2, const CVector& X1, const CVector& X2)
{
  const CFrameMove move(O1, O2, N1, N2, X1, X2);
  P = move.Apply(P);
}

void MoveXyzArrayInPlan(CVectorArray& arr, const CVector& O1, const CVector& O2, const CDPoint& dir)
{
  MoveXyzArrayToFrame(arr, O1, O2, CVector(0.0, 0.0, 1.0), CVector(0.0, 0.0, 1.0), CVector(1.0, 0.0, 0.0),
                      CVector(dir.x, dir.y, 0.0));
}

void MoveXyzArrayElevationToPlan(CVectorArray& arr, const CVector& O1, const CVector& O2, const CDPoint& dir)
{
  MoveXyzArrayToFrame(arr, O1, O2, CVector(0.0, 1.0, 0.0), CVector(0.0, 0.0, 1.0), CVector(1.0, 0.0, 0.0),
                      CVector(dir.x, dir.y, 0.0));
}
