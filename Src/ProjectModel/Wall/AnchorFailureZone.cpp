// The failure-zone outline and the anchor lengths measured against it.
#include "Wall/AnchorFailureZone.h"

#include "Plane/LineMatch.h"
#include "Text/Rounding.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{

constexpr double kMinSafeLength = 1500.0; // mm
constexpr double kSafeShare = 0.15;       // of the wall height above the anchor

// Unit direction of a failure-zone piece through a layer of friction angle φ: 45° + φ/2 above the
// horizontal, toward the retained ground.
CDPoint FailureDir(const CFailureLayer& layer)
{
  const double a = ToRadian(45.0 + layer.dPhi / 2.0);
  return CDPoint(std::cos(a), std::sin(a));
}

// Where the piece from c along dir reaches the level y; FALSE when it runs level.
BOOL RiseTo(const CDPoint& c, const CDPoint& dir, double y, CDPoint& out)
{
  return GetXyMatchLineAndLine(c, dir, CDPoint(0.0, y), CDPoint(1.0, 0.0), &out);
}

} // namespace

CDPointArray GetFailureZoneOutline(const std::vector<CFailureLayer>& layers, double zTop, double zBot)
{
  CDPointArray outline;
  CDPoint c(0.0, zBot);
  outline.Add(c);
  for (std::size_t k = layers.size(); k-- > 0;)
  {
    const CFailureLayer& below = layers[k + 1 < layers.size() ? k + 1 : k];
    CDPoint x;
    if (!RiseTo(c, FailureDir(below), layers[k].dBottom, x))
      continue;
    if (x.y >= zBot)
    {
      outline.Add(x);
      c = x;
    }
    if (x.y >= zTop)
      return outline;
  }
  CDPoint x;
  if (!layers.empty() && RiseTo(c, FailureDir(layers.front()), zTop, x) && x.y >= zBot)
    outline.Add(x);
  return outline;
}

double GetAnchorFailureLength(const CDPointArray& outline, double yHead, double dAngle)
{
  const CDPoint o(0.0, yHead);
  const double a = ToRadian(360.0 - dAngle);
  const CDPoint dir(std::cos(a), std::sin(a));
  for (INT_PTR i = 0; i + 1 < outline.GetSize(); ++i)
  {
    CDPoint x;
    if (GetXyMatchSegAndLine(outline[i], outline[i + 1], o, dir, &x))
      return RoundHalfUp((x - o).GetLength(), 3) * kMmPerM;
  }
  return 0.0;
}

double GetAnchorSafeLength(double dHeightAbove)
{
  const double x = dHeightAbove * kMmPerM * kSafeShare;
  return x > kMinSafeLength ? x : kMinSafeLength;
}
