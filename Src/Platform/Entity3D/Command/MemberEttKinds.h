// The kind numbers of the entities the input pages make for model members and for the other objects
// they generate, from the program's one kind table (the command generator's own lines, polylines,
// surfaces and texts are in CmdEttKinds.h). No value is used twice; new kinds take 205 and up.
#pragma once

#include "VxEttKind.h"

// clang-format off
inline constexpr VxEttKind kEttKindExcavationWallFace = static_cast<VxEttKind>(131);
// IsGroundSurfaceKind tests for this kind, so such an entity counts as a ground surface with the
// opacity limit of 0.3. The column group cell, 133, sits between two ground kinds but is not one,
// so a test for the range 132 to 134 would be wrong.
inline constexpr VxEttKind kEttKindStratumCell        = static_cast<VxEttKind>(132);
inline constexpr VxEttKind kEttKindColumnGroupCell    = static_cast<VxEttKind>(133);
// Also a ground surface kind. The value 135 is not defined in this table, so the numbers cannot be
// walked as an unbroken sequence.
inline constexpr VxEttKind kEttKindGroundWaterCell    = static_cast<VxEttKind>(134);
inline constexpr VxEttKind kEttKindGeologicColumn     = static_cast<VxEttKind>(136);
inline constexpr VxEttKind kEttKindWallSegment        = static_cast<VxEttKind>(137);
inline constexpr VxEttKind kEttKindStrutMidPile       = static_cast<VxEttKind>(138);
inline constexpr VxEttKind kEttKindSidePile           = static_cast<VxEttKind>(139);
inline constexpr VxEttKind kEttKindWale               = static_cast<VxEttKind>(140);
inline constexpr VxEttKind kEttKindStrut              = static_cast<VxEttKind>(141);
inline constexpr VxEttKind kEttKindRaker              = static_cast<VxEttKind>(142);
inline constexpr VxEttKind kEttKindRakerBlock         = static_cast<VxEttKind>(143);
inline constexpr VxEttKind kEttKindEarthAnchor        = static_cast<VxEttKind>(144);
inline constexpr VxEttKind kEttKindRockBolt           = static_cast<VxEttKind>(145);
inline constexpr VxEttKind kEttKindSoilNail           = static_cast<VxEttKind>(146);
inline constexpr VxEttKind kEttKindTieCable           = static_cast<VxEttKind>(147);
inline constexpr VxEttKind kEttKindDeckPlate          = static_cast<VxEttKind>(148);
inline constexpr VxEttKind kEttKindBearingBeam        = static_cast<VxEttKind>(149);
// The three values lie apart: 150, 160 and 167. Code that handles all piece brackets has to
// compare with each of them, because a range from 150 to 167 would also take in main girders
// (153), obstacles (163) and others.
inline constexpr VxEttKind kEttKindPieceBracket1      = static_cast<VxEttKind>(150); // the three piece-bracket kinds
inline constexpr VxEttKind kEttKindStrutStiffHor      = static_cast<VxEttKind>(151);
inline constexpr VxEttKind kEttKindStrutStiffVer      = static_cast<VxEttKind>(152);
inline constexpr VxEttKind kEttKindMainGirder         = static_cast<VxEttKind>(153);
inline constexpr VxEttKind kEttKindDeckZone           = static_cast<VxEttKind>(154);
inline constexpr VxEttKind kEttKindGirderBracing      = static_cast<VxEttKind>(155);
// The bracing kinds are scattered too: 155 for girders, 157 for struts, 173 for mid piles and 178
// for side piles. A new case for one of them does not cover the rest.
inline constexpr VxEttKind kEttKindStrutBracing       = static_cast<VxEttKind>(157);
inline constexpr VxEttKind kEttKindDeckMidPile        = static_cast<VxEttKind>(159);
inline constexpr VxEttKind kEttKindPieceBracket2      = static_cast<VxEttKind>(160);
inline constexpr VxEttKind kEttKindMidPileStiffener   = static_cast<VxEttKind>(162);
inline constexpr VxEttKind kEttKindObstacle           = static_cast<VxEttKind>(163);
inline constexpr VxEttKind kEttKindEarthworkSection   = static_cast<VxEttKind>(164);
inline constexpr VxEttKind kEttKindOutputSection      = static_cast<VxEttKind>(165);
inline constexpr VxEttKind kEttKindGrouting           = static_cast<VxEttKind>(166);
inline constexpr VxEttKind kEttKindPieceBracket3      = static_cast<VxEttKind>(167);
inline constexpr VxEttKind kEttKindSupportLevel       = static_cast<VxEttKind>(168);
inline constexpr VxEttKind kEttKindRetainingWall      = static_cast<VxEttKind>(169);
inline constexpr VxEttKind kEttKindLevelGroup         = static_cast<VxEttKind>(170);
inline constexpr VxEttKind kEttKindMidPileBracing     = static_cast<VxEttKind>(173);
inline constexpr VxEttKind kEttKindRakerPile1         = static_cast<VxEttKind>(174);
inline constexpr VxEttKind kEttKindRakerPile2         = static_cast<VxEttKind>(175);
// Separate from the stratum cell, 132, although IsGroundSurfaceKind accepts both. Code that looks
// for strata by kind must decide which of the two it means.
inline constexpr VxEttKind kEttKindStratum            = static_cast<VxEttKind>(177);
inline constexpr VxEttKind kEttKindSidePileBracing    = static_cast<VxEttKind>(178);
// The values jump from 178 to 201 here, so an array indexed by kind would have a long unused
// stretch.
inline constexpr VxEttKind kEttKindUserDeck           = static_cast<VxEttKind>(201);
inline constexpr VxEttKind kEttKindInstrument         = static_cast<VxEttKind>(202);
// The highest value in this table. The next new kind is 205, not 204, by the numbering rule at the
// top.
inline constexpr VxEttKind kEttKindVibrationZone      = static_cast<VxEttKind>(203);
// clang-format on
