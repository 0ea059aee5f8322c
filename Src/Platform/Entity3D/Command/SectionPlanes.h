// The section planes of the model: earthwork and output (design) sections, vertical planes across
// the pit that would hide the members behind them and reach far above and below the pit, so the
// views draw them translucent over the members' height only.
#pragma once

#include "Command/MemberEttKinds.h"

// The opacity at most that a section plane is drawn with.
inline constexpr double kSectionPlaneOpacity = 0.2;
// How far a section plane is drawn beyond the members' lowest and highest points (m).
inline constexpr double kSectionPlaneMargin = 1.0;

constexpr bool IsSectionPlaneKind(VxEttKind kind)
{
  return kind == kEttKindEarthworkSection || kind == kEttKindOutputSection;
}
