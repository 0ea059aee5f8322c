// ECatalogueList: the identifiers of the catalogue's type lists that the type pages add to, delete
// from or reset. The reference guard and the pages name a list by it. Not stored; a value is never
// reused.
#pragma once

#include <cstdint>

// clang-format off
enum class ECatalogueList : std::int32_t
{
  Strut              = 1,
  Hwata              = 2,  // wedge (corner-brace) brackets
  Raker              = 3,
  RakerPile          = 4,  // raker bases
  TieRod             = 5,
  Anchor             = 6,
  RockBolt           = 7,
  SoilNail           = 8,
  SoilWall           = 9,
  SoilWallMix        = 10,
  Grouting           = 11,
  Welding            = 12,
  Bolting            = 13,
  Bogeoli            = 14,
  UBolt              = 15,
  StrutStiffHor      = 16,
  StrutStiffVer      = 17,
  StrutBracing       = 18,
  TMidPile           = 19,
  SidePileBracing    = 20,
  Bokgong            = 21,
  Juhyeung           = 22,
  BokBracing         = 23,
  Bearing            = 24,
  PieceBracket       = 25,
  LMidPile           = 26,
  MidPileStiffner    = 27,
  MidPileBracing     = 28,
  Plate              = 29, // the general plate list
  PlateTie           = 30,
  PlateRockBolt      = 31,
  PlateRaker         = 32,
  PlateSoilNail      = 33,
};
// clang-format on
