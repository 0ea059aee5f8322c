// CRenderInfoPane: the object-information grid of the 3-D selection: the category "렌더정보(n)"
// with the shade, skeleton, visibility, colour and transparency rows of the shown item and then the
// item's own rows, and the rules that apply an edited row to every selected entity. Built on the
// stack for each refresh and each change.
#pragma once

#include "Types.h"

class CCmdManage;
class CVxLtEntityItem;
class CVxRenderWnd;
class CXTPPropertyGrid;
class CXTPPropertyGridItem;

// The rows' ids.
inline constexpr UINT kRenderInfoShade = 1000;
inline constexpr UINT kRenderInfoVisible = 1001;
inline constexpr UINT kRenderInfoColor = 1002;
inline constexpr UINT kRenderInfoTransparency = 1003;
inline constexpr UINT kRenderInfoSkeleton = 1004;

class CRenderInfoPane
{
public:
  // The grid, the command manager (null: no document) and the render window are not owned.
  CRenderInfoPane(CXTPPropertyGrid& grid, CCmdManage* pManage, CVxRenderWnd& wnd);

  // Empties the grid; with a selection, the shown item becomes the command manager's current item
  // when it is selected, else the last selected entity, and its rows are added. Exceptions are
  // swallowed.
  void Refresh();
  // Applies the edited row to every selected entity, then redraws (and, for a row other than the
  // five above, first regenerates the shown item). FALSE when nothing is selected.
  BOOL Apply(const CXTPPropertyGridItem& item);

  // The item the grid shows, or null (an item deleted since is null).
  static CVxLtEntityItem* GetShownItem(const CCmdManage& manage);

private:
  void AddRows(CVxLtEntityItem& item);

  CXTPPropertyGrid& m_grid;
  CCmdManage* m_pManage;
  CVxRenderWnd& m_wnd;
};
