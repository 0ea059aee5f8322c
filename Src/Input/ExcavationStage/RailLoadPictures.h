// The railway surcharge sheets of the excavation-stage page's load tab: their bitmap ids and size
// in pixels, shared by the popups that show them and the build-time tool that draws them.
#pragma once

inline constexpr unsigned kRailRoadbedBitmap = 14044;  // railway bridge design code, roadbed part
inline constexpr unsigned kRailHandbookBitmap = 14042; // railway design handbook
inline constexpr int kRailSheetWidth = 526;
inline constexpr int kRailSheetHeight = 734;
