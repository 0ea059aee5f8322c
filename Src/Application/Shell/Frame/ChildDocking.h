// CChildDocking: moving a workspace child (a view's page) out of the tabs into a docking pane,
// floating it, and back; the tab row's position; the tab row's pop-up menus. The workspace and the
// docking manager are reached through IDockingSurface, so the rules run without a window.
#pragma once

#include "String.h"
#include "Types.h"

#include "Window/Geometry.h"

#include <map>
#include <random>
#include <utility>
#include <vector>

// The side of the workspace a docked child goes to.
enum class DockSide : int
{
  Left = 0,
  Right = 1,
  Top = 2,
  Bottom = 3,
};

inline constexpr UINT kCmdDockTable = 5491;
inline constexpr UINT kCmdFloating = 5492;
inline constexpr UINT kCmdCloseChild = 57602;
inline constexpr UINT kCmdToggleTabRow = 32787;
inline constexpr char kMsgSingleView[] = "뷰가 하나일 경우에는 작동하지 않습니다.";
inline constexpr int kDockPaneWidth = 200;
inline constexpr int kDockPaneHeight = 120;

class IDockingSurface
{
public:
  virtual ~IDockingSurface() = default;
  // Children are the frame's ids of the workspace's pages.
  virtual int GetTabCount() = 0;
  // The active child in the tabs, -1 for none.
  virtual int GetActiveChild() = 0;
  // The dynamic pane that holds the focus, 0 for none.
  virtual UINT GetFocusedDockPane() = 0;
  // The child's document title; FALSE when the child has no document.
  virtual BOOL GetChildDocumentTitle(int nChild, CString& strTitle) = 0;
  virtual BOOL IsChildView3D(int nChild) = 0;
  // Moves the child out of the tabs into a new pane of the size on the side, titled; a 3-D view
  // makes its render window anew inside the pane (its GL window is not re-parented).
  virtual void DockChild(int nChild, UINT nPaneId, DockSide side, CSize size, const CString& strTitle,
                         BOOL bHas3DView) = 0;
  // Floats the pane over the tab workspace's rectangle.
  virtual void FloatPaneOverTabs(UINT nPaneId) = 0;
  // Returns the pane's child to the tabs and closes the pane.
  virtual void UndockPane(UINT nPaneId) = 0;
  // The tab row at the bottom (TRUE) or the top.
  virtual BOOL IsTabRowAtBottom() = 0;
  virtual void SetTabRowAtBottom(BOOL bBottom) = 0;
  // The tab colour of a child in the tabs (TabColours.h); the workspace redraws after a change.
  virtual DWORD GetChildTabColour(int nChild) = 0;
  virtual void SetChildTabColour(int nChild, DWORD dwColour) = 0;
};

class CChildDocking
{
public:
  // The surface is not owned; nSeed seeds the side chooser (tests give a fixed one).
  explicit CChildDocking(IDockingSurface& surface, unsigned nSeed = std::random_device{}());

  // 5491 and 5492: the docked pane with the focus goes back to the tabs; otherwise the active child
  // is docked (5492 then floats it over the tabs). Docking the only tab shows the warning.
  void DockOrUndock(UINT nCommand);
  // 32787: the tab row moves between top and bottom.
  void ToggleTabRow();
  // At close: every dynamic pane goes back to the tabs, so the layout is saved without them.
  void UndockAll();
  // 300-308: the active child's tab takes the command's colour; nothing without an active child.
  void SetTabColour(UINT nCommand);
  // Whether the command is checked for the active child's colour; FALSE without an active child.
  BOOL IsTabColourChecked(UINT nCommand);

  // Pane id to child of the docked children.
  const std::map<UINT, int>& GetDynamicPanes() const { return m_panes; }

  // The pop-up of a right click on the tab row: on a tab the child's menu, elsewhere the toggle.
  static std::vector<std::pair<UINT, const char*>> GetTabRowMenu(BOOL bOnTab);

private:
  void Dock(int nChild, BOOL bFloat);

  IDockingSurface& m_surface;
  std::mt19937 m_random;
  UINT m_nDockedCounter = 0;
  std::map<UINT, int> m_panes;
};
