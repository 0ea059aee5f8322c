// The alignment check: sharp bends without a curve and radii below 50 m.
#include "ProjectSetup/AlignmentCheck.h"

#include "LineInfo.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{
// The tolerance applies to the x and y parts of unit vectors, so it acts as an angle of about 1e-5
// radian whatever the length of the legs.
constexpr double kDirectionTolerance = 1e-5;
constexpr double kMinRadiusM = 50.0;

// The unit vector of (a − b); a zero-length vector unchanged.
CDPoint Direction(const CDPoint& a, const CDPoint& b)
{
  const double dx = a.x - b.x, dy = a.y - b.y;
  const double len = std::hypot(dx, dy);
  // The length test avoids a division by zero when two points coincide.
  return len > 0.0 ? CDPoint(dx / len, dy / len) : CDPoint(dx, dy);
}
} // namespace

int FindUnsupportedIp(const CLineInfo& line)
{
  const int nIps = line.GetIpsu();
  for (int i = 0; i < nIps; ++i)
  {
    const CLineSplit& ip = *line.GetLineSplitByIp(i);
    // A radius of exactly 0 means no curve, and then the bend decides. Any other radius goes to
    // the limit test in metres: 40 000 mm gives 40 m and is refused, 50 m itself passes.
    if (ip.m_dR == 0.0)
    {
      // The first point has the line's start as its neighbour and the last has the line's end, so
      // a line with a single point is compared against both ends.
      const CDPoint& before = i == 0 ? line.GetPointStt() : line.GetLineSplitByIp(i - 1)->m_xyIp;
      const CDPoint& after = i + 1 == nIps ? line.GetPointEnd() : line.GetLineSplitByIp(i + 1)->m_xyIp;
      // Both vectors point backwards along the line, so a straight run gives equal ones: (0,0),
      // (10,0), (20,0) yields (-1,0) twice.
      const CDPoint back = Direction(before, ip.m_xyIp);
      const CDPoint ahead = Direction(ip.m_xyIp, after);
      if (std::fabs(back.x - ahead.x) > kDirectionTolerance ||
          std::fabs(back.y - ahead.y) > kDirectionTolerance)
        return i;
    }
    else if (ip.m_dR * kMPerMm < kMinRadiusM)
      return i;
  }
  return -1;
}
