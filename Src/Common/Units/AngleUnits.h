// The degree and radian factors of the program and the conversion of an angle in degrees.
#pragma once

#include <numbers>

inline constexpr double kDegreesPerRadian = 57.29577951308232;
inline constexpr double kRadiansPerDegree = 0.017453292519943295;
// The factors are pi / 180 and 180 / pi as the compiler rounds them.
static_assert(kRadiansPerDegree == std::numbers::pi / 180.0 && kDegreesPerRadian == 180.0 / std::numbers::pi);

// An angle in degrees in radians: degrees x 0.017453292519943295.
constexpr double ToRadian(double degrees) { return degrees * kRadiansPerDegree; }

// The same conversions in the order (angle x pi) / 180 and (angle x 180) / pi. They can differ from
// the factors above in the last bit: the places drawn with this order keep it.
constexpr double ToRadianPiFirst(double degrees)
{
  return degrees * std::numbers::pi / 180.0;
}
constexpr double ToDegreePiLast(double radians)
{
  return radians * 180.0 / std::numbers::pi;
}
