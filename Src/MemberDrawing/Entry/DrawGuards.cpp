// The guards of the drawing code.
#include "Entry/DrawGuards.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace KsarDraw
{

namespace
{

constexpr double kRelTol = 1e-9;

std::atomic<int> g_nClamped{0};

double TolOf(double magnitude)
{
  // The floor of 1.0 keeps the tolerance from vanishing near zero: 0.5 gives 1e-9, 5000 gives
  // 5e-6.
  return kRelTol * std::max(1.0, std::fabs(magnitude));
}

} // namespace

bool AllFinite(std::initializer_list<double> values)
{
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

int CountOf(double value, int cap)
{
  if (!std::isfinite(value) || value < 0.0 || cap <= 0)
    return 0;
  // The comparison is made in double, before the cast, because converting a value beyond the range
  // of int is undefined.
  if (value > static_cast<double>(cap))
  {
    ++g_nClamped;
    return cap;
  }
  // A quotient a rounding step below a whole number counts as that number.
  return static_cast<int>(std::min(FloorTol(value), static_cast<double>(cap)));
}

int GetCountClampCount()
{
  return g_nClamped.load();
}

bool IsUsableDivisor(double x)
{
  return std::isfinite(x) && std::fabs(x) >= 1e-9;
}

double FloorTol(double value)
{
  if (!std::isfinite(value))
    return value;
  // 2.9999999999 plus about 3e-9 passes 3 and gives 3, while 2.99 stays at 2.
  return std::floor(value + TolOf(value));
}

double CeilTol(double value)
{
  if (!std::isfinite(value))
    return value;
  return std::ceil(value - TolOf(value));
}

bool NearlyEqual(double a, double b)
{
  // Equal infinities must be caught here, since their difference is NaN and would fail the
  // comparison below.
  if (a == b)
    return true;
  return std::fabs(a - b) <= TolOf(std::max(std::fabs(a), std::fabs(b)));
}

} // namespace KsarDraw
