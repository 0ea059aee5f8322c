// The icon strips of the navigation trees: pictures of 16 x 16 icons that the program draws into its
// resource folder at build time, on a mask colour that shows as transparent.
#pragma once

#include "Types.h"

class CImageList;

inline constexpr int kPaneIconSize = 16;
inline constexpr COLORREF kPaneIconMask = RGB(192, 192, 192);
// Input and detail trees: the menu roots' icons, then one icon per page item over the whole tree.
inline constexpr UINT kPaneTreeIconsBitmap = 1140;
inline constexpr int kPaneTreeRootIcons = 5;
inline constexpr int kPaneTreePageIcons = 80;
// Drawing list: site, category and sheet.
inline constexpr UINT kDrawingListIconsBitmap = 1166;
// Start pane: new project (0), open (1), home page (6), questions and answers (7), update (8);
// 2-5 are plain sheets.
inline constexpr UINT kStartPaneIconsBitmap = 1138;
inline constexpr int kStartPaneIcons = 9;

// Makes the list of a strip once (a missing picture gives icons without images) and returns it.
CImageList& LoadPaneIcons(CImageList& list, UINT nBitmap);
