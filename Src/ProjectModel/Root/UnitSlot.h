// The 20 unit slots of the project root: the gravitational text of each slot and its SI text.
#pragma once

#include <cstdint>

// clang-format off
enum class UnitSlot : std::int32_t
{
  Kg = 0, Ton = 1, KgM = 2, KgCm = 3, TonM = 4, Kg_Cm2 = 5, Kg_Cm2Soil = 6, Kg_Cm3 = 7, Kg_M = 8,
  Kg_M2 = 9, Kg_M3 = 10, Ton_M = 11, Ton_M2 = 12, Ton_M3 = 13, Cm = 14, CmLength = 15, Cm2 = 16,
  Cm3 = 17, Cm4 = 18, Kg_MM2 = 19,
};
// clang-format on

inline constexpr int kUnitSlots = 20;

// The gravitational text of a slot, index = slot number.
// clang-format off
inline constexpr const char* kUnitSlotCgs[kUnitSlots] = {
  "kgf", "tonf", "kgf.m", "kgf.cm", "tonf.m", "kgf/cm²", "kgf/cm²", "kgf/cm³", "kgf/m", "kgf/m²",
  "kgf/m³", "tonf/m", "tonf/m²", "tonf/m³", "cm", "cm", "cm²", "cm³", "cm⁴", "kgf/mm²",
};
// clang-format on
