// CRenderSettingPane: the rows of the render-settings pane over the render window's settings: the
// category "Setting Lights" with the lights, materials, navigation factors, light positions,
// background, scene aids, snap marker, hover and gestures, and the rules that apply an edited row.
#pragma once

#include "Types.h"

class CCmdRenderWnd;
class CXTPPropertyGrid;
class CXTPPropertyGridItem;

class CRenderSettingPane
{
public:
  // Empties the grid and fills it from the window's settings (nothing without a window).
  void Rebuild(CXTPPropertyGrid& grid, CCmdRenderWnd* pWnd);
  // Applies the edited item to the window (the entry clamped to its row's range first) and redraws
  // it; TRUE when the grid is to be rebuilt (a gesture change moved the other gesture).
  BOOL Apply(const CXTPPropertyGridItem& item, CCmdRenderWnd* pWnd);
  // The grid's notification: code 3 (value changed) applies the item, rebuilding when asked.
  void OnGridNotify(UINT nCode, const CXTPPropertyGridItem& item, CXTPPropertyGrid& grid,
                    CCmdRenderWnd* pWnd);
};
