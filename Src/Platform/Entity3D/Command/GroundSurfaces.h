// The ground and stratum surfaces of the model: planes over the whole site that would hide the
// walls and supports under and behind them, so the views draw them translucent.
#pragma once

#include "Command/CmdEttKinds.h"
#include "Command/MemberEttKinds.h"

// The opacity at most that a ground or stratum surface is drawn with.
inline constexpr double kGroundSurfaceOpacity = 0.3;

// Natural and excavation ground, stratum and ground-water cells and strata.
constexpr bool IsGroundSurfaceKind(VxEttKind kind)
{
  return kind == kCmdEttKindNaturalGround || kind == kCmdEttKindExcavationGround ||
         kind == kEttKindStratumCell || kind == kEttKindGroundWaterCell || kind == kEttKindStratum;
}
