// The kinds of a retaining-wall catalogue record (CKsarDBRetainingWall::m_nWallKind) and of its side piles
// (m_nSectionKind, CKsarRetainingWall::GetSidePileBeamType).
#pragma once

#include "Types.h"

inline constexpr LONG kWallKindLagging = 0;   // "토류판"
inline constexpr LONG kWallKindEarthWall = 1; // "토류벽"
inline constexpr LONG kWallKindShotcrete = 2; // "숏크리트"
inline constexpr LONG kWallKindCIP = 3;       // "C.I.P"
inline constexpr LONG kWallKindSCW = 4;       // "S.C.W"
inline constexpr LONG kWallKindSlurry = 5;    // "Slurry_Wall"
inline constexpr LONG kWallKindSheetPile = 6; // "Sheet Pile"

inline constexpr LONG kSidePileH = 0;     // rolled ("H-")
inline constexpr LONG kSidePilePipe = 1;  // pipe ("O-")
inline constexpr LONG kSidePileSheet = 2; // sheet pile
