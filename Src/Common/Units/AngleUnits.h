// The degree and radian factors of the program and the conversion of an angle in degrees.
#pragma once

inline constexpr double kDegreesPerRadian = 57.29577951308232;
inline constexpr double kRadiansPerDegree = 0.017453292519943295;

// An angle in degrees in radians: degrees x 0.017453292519943295.
constexpr double ToRadian(double degrees) { return degrees * kRadiansPerDegree; }
