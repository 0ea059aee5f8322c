// The area shape: comparison and stream.
#include "TwinVectorAreaShape.h"

#include "Archive.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Works out the kind, dimensions and area of one piece from its segments, and compares and streams
// such pieces. Calculate reads only the segment list, so it has to run after the segments are
// added and again after they change. A loaded shape has its stored kind, but area and dimensions
// stay 0 until Calculate runs.
constexpr LONG kAreaShapeVersion = 0;
} // namespace

void CTwinVectorAreaShape::Calculate()
{
  // Resetting first means both early returns, for an empty list and for non-finite extents, leave
  // kind -1 and zeros.
  m_nTypeShape = -1;
  m_dArea = 0.0;
  std::fill(std::begin(m_dDim), std::end(m_dDim), 0.0);
  if (m_tvArr.GetSize() == 0)
    return;
  constexpr double kInf = std::numeric_limits<double>::infinity();
  double xMin = kInf;
  double xMax = -kInf;
  for (INT_PTR i = 0; i < m_tvArr.GetSize(); ++i)
    for (const CVector* v : {&m_tvArr[i].m_v1, &m_tvArr[i].m_v2})
    {
      xMin = std::min(xMin, v->x);
      xMax = std::max(xMax, v->x);
    }
  // The lowest and highest point on each vertical side.
  double yLow[2] = {kInf, kInf};
  double yHigh[2] = {-kInf, -kInf};
  // Needs its own pass because the sides are known only once all x values are seen. The exact
  // match works since xMin and xMax are copies of list values; a point even slightly inside counts
  // for neither side.
  for (INT_PTR i = 0; i < m_tvArr.GetSize(); ++i)
    for (const CVector* v : {&m_tvArr[i].m_v1, &m_tvArr[i].m_v2})
      for (int side = 0; side < 2; ++side)
        if (v->x == (side == 0 ? xMin : xMax))
        {
          yLow[side] = std::min(yLow[side], v->y);
          yHigh[side] = std::max(yHigh[side], v->y);
        }
  const double w = xMax - xMin;
  const double hLeft = yHigh[0] - yLow[0];
  const double hRight = yHigh[1] - yLow[1];
  if (!std::isfinite(w) || !std::isfinite(hLeft) || !std::isfinite(hRight))
    return;
  // Equal heights alone are not enough: heights 2 and 2 with bottoms at 0 and 1 make a slanted
  // piece, which ends up as a trapezoid.
  if (hLeft == hRight && yLow[0] == yLow[1])
    m_nTypeShape = kRectangle;
  else if (hLeft == 0.0 || hRight == 0.0)
    m_nTypeShape = kTriangle;
  else
    m_nTypeShape = kTrapezoid;
  const double dims[kDimensions] = {w, hLeft, hRight, xMin, yLow[0], xMax, yLow[1], 0.0};
  std::copy(std::begin(dims), std::end(dims), std::begin(m_dDim));
  // One formula serves all kinds: width 4 with heights 2 and 3 gives 10, and with heights 0 and 3
  // gives 6.
  m_dArea = w * (hLeft + hRight) / 2.0;
}

bool CTwinVectorAreaShape::IsEqual(const CTwinVectorAreaShape& other) const
{
  if (m_nNum != other.m_nNum || m_nTypeShape != other.m_nTypeShape || m_dArea != other.m_dArea ||
      !m_tvArr.IsEqual(other.m_tvArr))
    return false;
  for (int i = 0; i < kDimensions; ++i)
    if (m_dDim[i] != other.m_dDim[i])
      return false;
  return true;
}

void CTwinVectorAreaShape::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << static_cast<int>(kAreaShapeVersion) << m_nNum << m_nTypeShape;
    m_tvArr.Serialize(ar);
    return;
  }
  int nVersion = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kAreaShapeVersion, "CTwinVectorAreaShape");
  CTwinVectorAreaShape loaded;
  ar >> loaded.m_nNum >> loaded.m_nTypeShape;
  loaded.m_tvArr.Serialize(ar);
  *this = loaded;
}
