// CKsarDBRetainingWall's CIP values: the composite section per metre and the rebar positions of a
// CIP pile.
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Units/AngleUnits.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <numbers>

// Computes the steel and concrete values of a CIP wall as one material, and places the bars of a
// single pile. m_nConvertType picks the target material, and the ratio, the modulus and the
// section value all branch on it, so results used together need the same setting and the same
// dModulus. The section value works in metres, while the bar positions work in millimetres about a
// given centre.
double CKsarDBRetainingWall::GetModularRatioCIP(double dModulus) const
{
  if (dModulus == 0.0 || m_dEc == 0.0)
    return 0;
  return m_nConvertType == 0 ? m_dEc / dModulus : dModulus / m_dEc;
}

double CKsarDBRetainingWall::GetModulusCIP(double dModulus) const
{
  return m_nConvertType == 0 ? dModulus : m_dEc;
}

double CKsarDBRetainingWall::GetAreaOrMomentCIP(LONG nKind, double dModulus) const
{
  const double d = m_dThick;
  const double s = m_dSpace;
  // The ratio is 0 when either modulus is missing, so the test below covers that case too.
  const double ratio = GetModularRatioCIP(dModulus);
  // The values per metre divide by the spacing and the diameter.
  if (s == 0.0 || d == 0.0 || ratio == 0.0)
    return 0;
  const double as = GetSidePileArea(0, 0) * kM2PerCm2;
  // The steel takes the place of concrete, so its area comes off the full circle.
  const double ac = std::numbers::pi * d * d / 4 - as;
  const double is = GetSidePileMoment(0, 0, 0) * kM4PerCm4;
  const double ig = std::numbers::pi * d * d * d * d / 64;
  const double steel = nKind == 0 ? as : is;
  const double concrete = nKind == 0 ? ac : ig;
  // Steel is spread over the pile spacing, concrete over the diameter. With areas 0.01 and 0.1 m2,
  // s 0.8, d 0.4 and ratio 0.1 this gives 0.0125 + 0.025 = 0.0375 m2/m; to concrete, with ratio
  // 10, it is 0.25 + 0.125 = 0.375.
  if (m_nConvertType == 0)
    return steel / s + ratio * concrete / d;
  return concrete / d + ratio * steel / s;
}

void CKsarDBRetainingWall::GetPosMainRebarRect(const CDRect& rect, LONG nCount, double dCover,
                                               CDPointArray& result) const
{
  result.RemoveAll();
  const double left = rect.left + dCover;
  const double right = rect.right - dCover;
  // y grows upwards, so the top edge moves inwards by subtracting the cover.
  const double top = rect.top - dCover;
  const double bottom = rect.bottom + dCover;
  result.Add(CDPoint(left, bottom));
  result.Add(CDPoint(right, bottom));
  result.Add(CDPoint(left, top));
  result.Add(CDPoint(right, top));
  if (nCount >= 6)
  {
    result.Add(CDPoint((left + right) / 2, bottom));
    result.Add(CDPoint((left + right) / 2, top));
  }
  // The number of points can differ from nCount: 7 and 10 both give six.
  if (nCount == 8)
  {
    result.Add(CDPoint(left, (top + bottom) / 2));
    result.Add(CDPoint(right, (top + bottom) / 2));
  }
}

void CKsarDBRetainingWall::GetPosMainRebarCircle(const CDPoint& centre, CDPointArray& result) const
{
  result.RemoveAll();
  const LONG count = m_pCIP->GetCountMainRebar();
  // Also keeps the division below from dividing by zero.
  if (count < 1)
    return;
  const double radius = m_dThick * kMmPerM / 2 - m_pCIP->m_dCover - 11.25;
  // The remainder is dropped: 7 bars get 51 degrees each, from 25.5 to 331.5, and the gap back to
  // the first bar is 54.
  const LONG step = 360 / count; // whole degrees
  for (LONG i = 0; i < count; ++i)
  {
    const double angle = ToRadian(step * 0.5 + step * i);
    result.Add(CDPoint(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)));
  }
}

CDRect CKsarDBRetainingWall::GetCIPTieRebarRectangle(const CDPoint& centre) const
{
  const double r = m_dThick * kMmPerM / 2 - m_pCIP->m_dCover;
  // Half the side of the square: r = 150 mm gives about 106 mm.
  const double c = r * std::cos(ToRadian(45.0));
  const double s = r * std::sin(ToRadian(45.0));
  return CDRect(centre.x - c, centre.y + s, centre.x + c, centre.y - s);
}
