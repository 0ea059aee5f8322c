// The header layouts of the section popups' tick grids: H sections, angles, channels, pipes and
// bolts. A null upper title is the unit-weight title the popup gives by unit system.
#pragma once

#include "MemberType/Popup/TickSelectGrid.h"

#include <span>

// bWeightW: "W" under the unit-weight title (empty otherwise).
std::span<const CTickColumn> HSectionLayout(BOOL bWeightW);
std::span<const CTickColumn> AngleLayout();
// The I sections: 16 columns, the unit weight in column 9.
std::span<const CTickColumn> ISectionLayout();
std::span<const CTickColumn> ChannelLayout();
std::span<const CTickColumn> PipeLayout();
std::span<const CTickColumn> BoltLayout(BOOL bSI);
// The unit-weight title of the H, angle and channel layouts.
CString UnitWeightTitle(BOOL bSI);
