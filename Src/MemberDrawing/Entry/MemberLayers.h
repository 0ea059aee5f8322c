// The drawing environments (and so the layers) of the members: every figure draws a member on its
// own member's layer, in plans, sections and details alike, so a member kind switched off in CAD is
// gone from every sheet.
#pragma once

#include "Types.h"

namespace KsarDraw
{

// clang-format off
inline constexpr LONG kEnvSidePile    = 10; // "KS-10-SIDE-PILE"
inline constexpr LONG kEnvBracket     = 14; // "KS-14-BRACKET"
inline constexpr LONG kEnvWallHPile   = 16; // "KS-16-WALL-HPILE": the piles of an H-pile wall
inline constexpr LONG kEnvPlate       = 25; // "KS-25-PLATE": stiffener and end plates of a connection
inline constexpr LONG kEnvDeckPlate   = 26; // "KS-26-LINING-BOARD": the deck plates
inline constexpr LONG kEnvGirder      = 28; // "KS-28-GIRDER"
inline constexpr LONG kEnvGirderBracing = 29; // "KS-29-GIRDER-BRACING"
inline constexpr LONG kEnvBearingBeam = 30; // "KS-30-BEARING-BEAM"
inline constexpr LONG kEnvMiddlePile  = 31; // "KS-31-MIDDLE-PILE"
inline constexpr LONG kEnvUpperBracing = 33; // "KS-33-MEMBER-AUX": the struts' upper horizontal bracing
inline constexpr LONG kEnvWale        = 35; // "KS-35-WALE"
inline constexpr LONG kEnvStrut       = 37; // "KS-37-STRUT"
inline constexpr LONG kEnvAnchor      = 38; // "KS-38-ANCHOR": the anchor with its unit, strands and bore
inline constexpr LONG kEnvRockBolt    = 41; // "KS-41-ROCK-BOLT": the threaded bars and their nuts
inline constexpr LONG kEnvRaker       = 46; // "KS-46-RAKER"
inline constexpr LONG kEnvStiffenerH  = 47; // "KS-47-STIFFENER-H"
// clang-format on

} // namespace KsarDraw
