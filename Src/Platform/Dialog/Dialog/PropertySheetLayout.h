// The layout of a property sheet in model pixels: the tab strip at the top left, the page area as
// large as the largest page, and the row of standard buttons at the bottom right, so the extra
// controls a sheet adds at the client bottom B (B − 27 to B − 3) sit in that row.
#pragma once

#include "Window/Geometry.h"

#include <vector>

struct CPropertySheetButton
{
  UINT nID = 0;
  CRect rect;
};

struct CPropertySheetLayout
{
  CRect rcTab;    // the tab strip, as wide as the page area
  CRect rcPage;   // where every page window is placed
  std::vector<CPropertySheetButton> buttons; // in the order given, right-aligned
  CSize sizeClient;
};

// clang-format off
inline constexpr int kSheetMargin = 7;     // sheet edge to tab strip, page area to buttons, buttons to bottom
inline constexpr int kSheetTabHeight = 24;
inline constexpr int kSheetButtonWidth = 75;
inline constexpr int kSheetButtonHeight = 23;
inline constexpr int kSheetButtonGap = 6;
// clang-format on

// The layout for pages whose largest width and height (pixels) are given, with the buttons of
// buttonIds from left to right (OK, Cancel, Apply, Help, the absent ones left out).
CPropertySheetLayout ComputePropertySheetLayout(CSize largestPage, const std::vector<UINT>& buttonIds);
