// Named places of the five further soil values a boring layer stores (CBoringData::m_dSoilValue), so
// every reader and writer of a layer's unit weight, cohesion and subgrade modulus uses the same slot.
#pragma once

#include "BoringData.h"

// clang-format off
enum class EBoringSoilValue : std::int32_t { GammaT = 0, Cohesion = 1, Ks = 2, Further = 3, Spare = 4 };
// clang-format on

inline double& BoringSoilValue(CBoringData& layer, EBoringSoilValue e)
{
  return layer.m_dSoilValue[static_cast<int>(e)];
}
inline double BoringSoilValue(const CBoringData& layer, EBoringSoilValue e)
{
  return layer.m_dSoilValue[static_cast<int>(e)];
}
