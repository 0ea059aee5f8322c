// IFrameSurface: the main frame's toolkit parts as the frame's message handlers reach them, in
// plain types. The wx frame implements it; tests use a recording one.
#pragma once

#include "String.h"
#include "Types.h"

#include "Window/Geometry.h"

#include <vector>

class CCmdLineModel;
class CInputStdLink;
class CKsarDoc;
class CMenu;
class CView2DLink;
class CView3DLink;
class CVxLtEntityItem;
class CWnd;

// Status bar panes by their ids.
inline constexpr UINT kStatusPaneMessage = 0;
inline constexpr UINT kStatusPaneVersion = 32767;
inline constexpr UINT kStatusPaneProject = 32768;
inline constexpr UINT kStatusPaneDesigner = 32769;
inline constexpr UINT kStatusPaneDirection = 32770;
inline constexpr UINT kStatusPaneUnitSystem = 32771;

// The docking panes the handlers reach: the navigation bar's pane, the input-page pane and the
// object tree.
inline constexpr UINT kNavigationPaneId = 102;
inline constexpr UINT kInputPaneId = 103;
inline constexpr UINT kObjectTreePaneId = 257;

// Navigation bar items and their positions.
inline constexpr UINT kNavItemStart = 50067;
inline constexpr UINT kNavItemDrawings = 50065;
inline constexpr UINT kNavItemInputTree = 50066;
inline constexpr UINT kNavItemDetail = 50072;
inline constexpr UINT kNavItemQuantity = 50322;
inline constexpr UINT kNavItemRender = 50321;
inline constexpr int kNavPosDetail = 1;
inline constexpr int kNavPosInputTree = 2;

// The drawing-page controls of the ribbon group "도면 그리기": the sub-page number's text, the
// sites and the categories with their selections.
struct CDrawingPageControls
{
  CString strSubPage;
  std::vector<CString> sites;
  int nSite = 0;
  std::vector<CString> categories;
  int nCategory = 0;
};

class IFrameSurface
{
public:
  virtual ~IFrameSurface() = default;

  // The document of the active page, or null.
  virtual CKsarDoc* GetActiveChildDocument() = 0;
  // Whether the frame has a 2-D view.
  virtual BOOL Has2DView() = 0;
  // A status bar pane's text (ids above).
  virtual void SetStatusPaneText(UINT nPaneId, const CString& strText) = 0;
  // The message pane's text, repainted at once.
  virtual void SetMessageText(const CString& strText) = 0;
  // The unit-system box: enabled state and selection (0 CGS, 1 SI).
  virtual void EnableUnitBox(BOOL bEnable) = 0;
  virtual void SetUnitBoxSelection(int nIndex) = 0;
  // The program information dialog with its extra text (empty: none).
  virtual void ShowAboutDialog(const CString& strExtra) = 0;
  // Centres the progress box over the frame.
  virtual void CentreProgressBox() = 0;
  // The command line's model; CmdLineChanged shows its new log lines and its prompt.
  virtual CCmdLineModel& GetCmdLineModel() = 0;
  virtual void CmdLineChanged() = 0;

  // The frame's client width in pixels; the window the frame's modal sheets belong to (null: none).
  virtual int GetFrameClientWidth() = 0;
  // The frame's client height in pixels (0: not known).
  virtual int GetFrameClientHeight() = 0;
  virtual CWnd* GetSheetParent() = 0;
  // Brings the 2-D or the 3-D view to the front.
  virtual void ShowView2D() = 0;
  virtual void ShowView3D() = 0;
  // The frame's views as the handlers call them; null while the view does not exist.
  virtual CView2DLink* GetView2DLink() = 0;
  virtual CView3DLink* GetView3DLink() = 0;

  // Docking panes by id: open state, showing (bShow FALSE closes), showing and activating, title.
  virtual BOOL IsPaneOpen(UINT nPaneId) = 0;
  virtual void ShowPane(UINT nPaneId, BOOL bShow) = 0;
  virtual void ActivatePane(UINT nPaneId) = 0;
  virtual void SetPaneTitle(UINT nPaneId, const CString& strTitle) = 0;
  // The pane's minimum and maximum track size; then the frame's layout is recalculated.
  virtual void SetPaneTrackSize(UINT nPaneId, CSize szMin, CSize szMax) = 0;
  virtual void RecalcPaneLayout() = 0;
  // The input pane's host window, the parent of the input pages' windows (a Dialog-layer window
  // the Gui realises inside pane 103).
  virtual CWnd* GetInputPaneHost() = 0;
  // Pane 103 takes the page's window (null: lets go of its window).
  virtual void AttachInputPage(CWnd* pPage) = 0;

  // Navigation: the bar's item at a position or by id, the trees' selections and refreshes, and
  // the immediate redraw of the bar, its panes and the active view.
  virtual void SelectNavigationItemAt(int nPosition) = 0;
  virtual void SelectNavigationItem(UINT nItemId) = 0;
  virtual void SelectInputTreeItem(UINT nMenuId) = 0;
  virtual void SelectDetailTreeItem(UINT nMenuId) = 0;
  // The tree of an opened page (the detail tree for a setup page) draws it enabled and selected.
  virtual void MarkTreePageOpened(UINT nMenuId, BOOL bSetup) = 0;
  // The input manager gets the input and detail trees and their page names and menu ids.
  virtual void GiveInputTrees(CInputStdLink& input) = 0;
  // The start pane lists the recent files again.
  virtual void RefreshStartPane() = 0;
  // Runs the id as the menu command of that id (WM_COMMAND to the main window).
  virtual void RunFrameCommand(UINT nId) = 0;
  virtual void RefreshDrawingList() = 0;
  // The drawing list selects the sheet of the sequence number (nothing while it has none).
  virtual void SelectDrawingListPage(int nSequence) = 0;
  virtual void RefreshTreeStates() = 0;
  virtual void RedrawNavigation() = 0;

  // The frame prints or previews (the drawing list ignores clicks meanwhile).
  virtual void SetPrinting(BOOL bPrinting) = 0;
  // The ribbon's drawing-page controls.
  virtual void SetDrawingPageControls(const CDrawingPageControls& controls) = 0;
  // Tracks the pop-up menu at the screen point; the chosen command goes to the target window.
  virtual void TrackPopupMenu(CMenu& menu, CPoint ptScreen, CWnd* pTarget) = 0;
  // The object tree rebuilds from the root layer item.
  virtual void RebuildObjectTree(CVxLtEntityItem* pRoot) = 0;
  // The quantity pane aggregates again and clears its marks; empties its tree; when its tree is
  // empty, the take-off builds its objects and the quantity dialog refreshes.
  virtual void ComputeAndClearQuantity() = 0;
  virtual void ClearQuantityTree() = 0;
  virtual void BuildQuantityIfEmpty() = 0;
};
