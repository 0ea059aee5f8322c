// The wall-friction ratios of the named choices of the excavation-stage page.
#include "Site/KsarObj.h"

#include <iterator>

double CKsarObj::GetWallFrictionRatioOfChoice(LONG nChoice)
{
  static constexpr double kRatios[] = {0.0, 33.0, 66.0, 100.0};
  return nChoice >= 0 && nChoice < static_cast<LONG>(std::size(kRatios)) ? kRatios[nChoice] : -1.0;
}
