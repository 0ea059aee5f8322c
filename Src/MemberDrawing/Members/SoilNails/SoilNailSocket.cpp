// CKsarDrawDBData::DrawSoilNailSocket: the fixing socket that joins two pieces of a soil nail bar, a
// symmetric outline 150 long: end plate, body, four rings with three ribs between them, body, end
// plate. A part has no line of its own where it meets a wider one.
#include "Members/KsarDrawDBData.h"

#include "Members/Anchors/AnchorFrame.h"

#include "Entry/DrawFrame.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// The socket's lengths and half widths (mm).
constexpr double kPlate = 7.0, kPlateHalf = 45.0;
constexpr double kBody = 22.5, kBodyHalf = 31.0;
constexpr double kRing = 19.0, kRingHalf = 20.0;
constexpr double kRib = 5.0, kRibHalf = 29.0;
constexpr int kRings = 4;

} // namespace

void CKsarDrawDBData::DrawSoilNailSocket(CSkedra* pDom, CDPoint S, CDPoint V)
{
  // No environment of its own: the child draws in the one the caller selected.
  CSkedra C = MakeChild(m_pDBDrawStd, pDom);
  if (!std::isfinite(S.x) || !std::isfinite(S.y) || !std::isfinite(V.x) || !std::isfinite(V.y))
    return;
  const CSideFrame f{S, V, V.GetRotateCCW90(), 1.0};
  const auto line = [&](double a1, double b1, double a2, double b2)
  { C.LineTo(f.Point(a1, b1), f.Point(a2, b2), -1); };
  // Lines along the axis at ±half, the upper one first.
  const auto sides = [&](double a1, double a2, double half)
  {
    line(a1, half, a2, half);
    line(a1, -half, a2, -half);
  };
  const auto across = [&](double a, double half) { line(a, half, a, -half); };

  across(0.0, kPlateHalf);
  sides(0.0, kPlate, kPlateHalf);
  across(kPlate, kPlateHalf);

  double x = kPlate;
  sides(x, x + kBody, kBodyHalf);
  x += kBody;
  across(x, kBodyHalf);

  for (int i = 0; i < kRings; ++i)
  {
    sides(x, x + kRing, kRingHalf);
    across(x + kRing, kRingHalf);
    x += kRing;
    if (i + 1 < kRings)
    {
      across(x, kRibHalf);
      sides(x, x + kRib, kRibHalf);
      across(x + kRib, kRibHalf);
      x += kRib;
    }
  }

  sides(x, x + kBody, kBodyHalf);
  across(x, kBodyHalf);
  x += kBody;
  sides(x, x + kPlate, kPlateHalf);
  across(x, kPlateHalf);
  across(x + kPlate, kPlateHalf);
  Merge(pDom, C);
}
