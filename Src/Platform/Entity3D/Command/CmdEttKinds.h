// The kind numbers of the command generator's own entities, from the program's one kind table.
#pragma once

#include "VxEttKind.h"

// clang-format off
inline constexpr VxEttKind kCmdEttKindLine             = static_cast<VxEttKind>(111);
inline constexpr VxEttKind kCmdEttKindPolyline         = static_cast<VxEttKind>(112);
inline constexpr VxEttKind kCmdEttKindNaturalGround    = static_cast<VxEttKind>(129);
inline constexpr VxEttKind kCmdEttKindExcavationGround = static_cast<VxEttKind>(130);
inline constexpr VxEttKind kCmdEttKindText             = static_cast<VxEttKind>(204);
// clang-format on
