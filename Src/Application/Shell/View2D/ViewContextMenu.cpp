// The 2-D view's context menu: its zoom, snap and measuring commands, with the snaps ticked as the
// canvas has them, tracked at the pointer through the dialog layer's menu.
#include "View2D/KsarViewCore.h"

#include "View2D/View2DIds.h"

#include "Frame/CommandMenu.h"

#include "Resources/Menu.h"

using namespace view2d;

namespace
{
// clang-format off
constexpr CCommandMenuRow kContextMenu[] = {
    {kZoomAll, "전체 보기\tA"}, {kZoomWindow, "창 확대\tW"}, {kZoomPrevious, "이전 보기\tP"},
    {kZoomIn, "확대\tI"}, {kZoomOut, "축소\tO"}, {kZoomMove, "이동\tM"}, {0, nullptr},
    {50038, "끝점"}, {50039, "중간점"}, {50041, "중심점"}, {50044, "수직점"}, {50046, "근접점"},
    {50040, "사분점"}, {50045, "교차점"}, {0, nullptr},
    {kDistance, "거리 재기"}, {kObjectInfo, "객체 정보\tT"},
};
// clang-format on
} // namespace

void CKsarViewCore::BuildContextMenu(CMenu& menu)
{
  menu.CreatePopupMenu();
  AppendCommandRows(menu, kContextMenu, *this);
}

void CKsarViewCore::ShowContextMenu(CPoint ptScreen)
{
  if (!trackMenu || !WantsContextMenu())
    return;
  CMenu menu;
  BuildContextMenu(menu);
  if (const UINT nId = trackMenu(menu, ptScreen))
    OnCommand(nId);
}
