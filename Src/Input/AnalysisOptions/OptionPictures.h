// What the pictures of the analysis-option popups show and their bitmap ids: the allowable stresses
// of the four timber groups (kgf/cm²), for every design code and for the code of railway bridges
// carrying the railway load directly (13/15 of the others); the reference chart's limits.
#pragma once

#include <array>

struct CTimberStressRow
{
  const char* pszKind;   // the timber of the group
  double dBending;       // codes 0-2
  double dShear;         // codes 0-2
  double dBendingDirect; // code 3
  double dShearDirect;   // code 3
};

// clang-format off
inline constexpr std::array<CTimberStressRow, 4> kTimberStressRows = {{
  {"침엽수: 소나무,해송,낙엽송,노송나무,솔송나무,미송", 135.0, 10.5, 117.0, 9.1},
  {"침엽수: 삼나무,가문비나무,미삼나무,전나무",         105.0,  7.5,  91.0, 6.5},
  {"활엽수: 참나무",                                     195.0, 21.0, 169.0, 18.2},
  {"활엽수: 밤나무,느티나무,졸참나무,너도밤나무",       150.0, 15.0, 130.0, 13.0},
}};
// clang-format on

// The design code whose timber values are the direct-load ones.
inline constexpr int kTimberDirectLoadCode = 3;

// The table pictures: bitmap id by unit system and design-code column.
inline constexpr unsigned kTimberBitmapGravity = 13157;
inline constexpr unsigned kTimberBitmapGravityDirect = 13158;
inline constexpr unsigned kTimberBitmapSI = 13155;
inline constexpr unsigned kTimberBitmapSIDirect = 13156;
// The reference chart of settlement and angular distortion.
inline constexpr unsigned kAngularDistortionBitmap = 14043;

// The limits of angular distortion of the reference chart, from the strictest.
struct CAngularDistortionLimit
{
  int nDenominator; // the limit is 1 / nDenominator
  const char* pszMeaning;
};
// clang-format off
inline constexpr std::array<CAngularDistortionLimit, 6> kAngularDistortionLimits = {{
  {750, "침하에 민감한 기계기초의 한계"},
  {600, "사재를 가진 골조의 한계"},
  {500, "균열을 허용하지 않는 건물의 안전한계"},
  {300, "판넬 벽체에 첫 균열이 발생하는 한계"},
  {250, "높은 강성 건물의 기울어짐이 보이는 한계"},
  {150, "일반 건물의 구조적 손상이 예상되는 한계"},
}};
// clang-format on
