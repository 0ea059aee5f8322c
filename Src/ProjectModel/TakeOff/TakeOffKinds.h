// The kind codes of the steel take-off records (the record's m_nClassBig) and the section-type code
// that marks a high-strength steel pipe.
#pragma once

#include "Types.h"

#include <cstdint>

enum class TakeOffKind : std::int32_t
{
  SidePile = 0,
  SheetPile = 1,
  Wale = 2,
  Raker = 3,
  RakerBaseWale = 4,
  RakerBasePile = 5,
  Strut = 6,
  MiddlePile = 7,
  HStiffner = 8,
  VStiffner = 9,
  HBracing = 10,
  VBracing = 11,
  Channel = 12,
  Plate = 13,
  Bolt = 14,
  UBolt = 15,
  DeckPlate = 16,
  MainGirder = 17,
  BearingBeam = 18,
  MainGirderAngle = 19,
  StrutBracket = 20,
  DeckMiddlePile = 21,
  GirderBracing = 22,
};

// The record's section type of a high-strength steel pipe strut (rolled sections keep their own
// type code 0-6; deck plates take 7).
inline constexpr LONG kTakeOffSectionHighPipe = 10;
inline constexpr LONG kTakeOffSectionDeckPlate = 7;

inline constexpr LONG KindCode(TakeOffKind k)
{
  return static_cast<LONG>(k);
}
