// CKsarView3DCore: the toolkit-free logic of the 3-D view: the commands that start the command
// generator's actions, the view, zoom, selection, snap and input-page commands, the view's flags
// for the mouse, the hover timer, keys and the first sizing, the context menus as Dialog-layer
// menus and the messages of the view's bus target. The wx view grows around it: it owns the canvas,
// forwards the events and tracks the menus.
#pragma once

#include "Frame/CommandRouter.h"

#include "MessageBus.h"
#include "String.h"
#include "Types.h"
#include "Window/Geometry.h"

#include <array>
#include <functional>
#include <memory>

class CCmdManage;
class CCmdRenderWnd;
class CKsarDoc;
class CKsarRenderWnd;
class CWnd;
class CMenu;
class COrbentStd;
class CVxLtEntityItem;
class IFrameSurface;
class CXTPPropertyGrid;
class CXTPPropertyGridItem;

// The context menus of the view.
inline constexpr UINT kView3DMenuView = 145;      // the view commands
inline constexpr UINT kView3DMenuSelection = 146; // the selection and view commands
inline constexpr UINT kView3DMenuOsnap = 309;     // the one-shot snaps

class CKsarView3DCore : public ICommandView
{
public:
  // The document, the surface and the render window are not owned and outlive the core.
  CKsarView3DCore(CKsarDoc& doc, IFrameSurface& surface, CCmdRenderWnd& wnd);
  ~CKsarView3DCore() override;
  CKsarView3DCore(const CKsarView3DCore&) = delete;
  CKsarView3DCore& operator=(const CKsarView3DCore&) = delete;

  CKsarDoc& GetDocument() { return m_doc; }
  CCmdRenderWnd& GetRenderWnd() { return m_wnd; }
  // The view's bus target (messages 1134 and 1274); the command manager's window for its actions.
  HWND GetBusHandle() const { return m_target.GetSafeHwnd(); }

  // The initial update: the command manager's action window, the input manager's render window,
  // the render settings, the 2-D view, the object tree of a loaded project with the current layers,
  // the check of the smart data and the input tree's selection of the current page.
  void OnInitialUpdate();
  // The view took the focus: the input manager's render window and the command manager's action
  // window become this view's.
  void OnSetFocus();

  // --- ICommandView --------------------------------------------------------------------------------
  BOOL OnCommand(UINT nId) override;
  BOOL OnUpdateCommand(UINT nId, CCommandUpdate& update) override;

  // --- mouse, timer, keys, size -------------------------------------------------------------------
  // TRUE when the move is to be passed on (a move to the last position is not). The status line's
  // message pane shows the plan point under the pointer.
  BOOL OnMouseMove(CPoint pt);
  // The status line's text of a model point: its plan coordinates in metres.
  static CString FormatPointerPosition(const CVector& vModel);
  // Before the wheel's own handling: the wheel flag is set and the snap marker hidden.
  void OnMouseWheel();
  void OnMButtonDown();
  void OnMButtonUp() { m_bMiddle = FALSE; }
  // After a paint: a render that threw leaves the wheel flag set, a good one clears it.
  void OnPainted(BOOL bRendered) { m_bWheel = bRendered ? FALSE : TRUE; }
  // The hover timer (100 ms): the highlight under the cursor, unless the middle button or the wheel
  // is busy, while the cursor lies in the view.
  void OnHoverTimer(BOOL bCursorInView);
  // Esc with no navigation action and the selection-centred rotation on runs 32849 again; every key
  // then goes to the command generator, and to the window's own navigation while no action takes
  // input.
  void OnKeyDown(UINT nVk);
  // The window's new size; the first with a positive width zooms to all.
  void OnSize(int cx, int cy);
  BOOL IsZoomOnFirstSize() const { return m_bZoomOnFirstSize; }
  BOOL IsWheelBusy() const { return m_bWheel; }
  BOOL IsMiddleBusy() const { return m_bMiddle; }

  // --- context menus --------------------------------------------------------------------------------
  // 309 with Shift, 146 with a selected entity, else 145.
  UINT GetContextMenuId(BOOL bShift) const;
  // The menu of the id with the commands' enable and check states.
  void BuildContextMenu(UINT nMenuId, CMenu& menu);
  // Builds the menu for the state, has it tracked at the screen point and runs the chosen command.
  void ShowContextMenu(CPoint ptScreen, BOOL bShift);
  // Tracks a menu at a screen point and returns the chosen command (0: none); installed by the wx
  // view, replaced by tests.
  std::function<UINT(CMenu& menu, CPoint ptScreen)> trackMenu;

  // --- object information -------------------------------------------------------------------------
  // The frame's object-information grid (not owned; null: none).
  void SetObjectInfoGrid(CXTPPropertyGrid* pGrid) { m_pInfoGrid = pGrid; }
  // Rebuilds the object-information grid for the selection (RefreshObjectInfo; may throw, the
  // messages swallow it).
  std::function<void()> rebuildObjectInfo;
  // Fills the object-information grid for the selection.
  void RefreshObjectInfo();
  // The grid's notification: code 3 (value changed) applies the item to the selection.
  void OnRenderInfoChanged(UINT nCode, const CXTPPropertyGridItem* pItem);
  // --- extra render windows -----------------------------------------------------------------------
  static constexpr int kExtraRenderWnds = 4;
  CKsarRenderWnd& GetExtraRenderWnd(int nIndex) { return *m_extra[static_cast<std::size_t>(nIndex)]; }
  // The window the floating windows of the view (the extra render windows, the culling plane) are
  // created under (not owned; null: none).
  void SetExtraRenderWndParent(CWnd* pParent) { m_pExtraParent = pParent; }
  // Opens extra window nIndex (0-3; others are ignored) and gives it the caption.
  void OpenRenderWnd(int nIndex, const CString& strTitle);
  // The culling plane from an object-tree item (GetCullingPlaneOfItem); an item that gives no plane
  // leaves the view as it is.
  void SetCullingPlaneFromItem(const CVxLtEntityItem& item);
  // The first extra render window without a window yet; 0 when all are open.
  int FindFreeRenderWnd() const;
  // The zoom to all of the first extra window sized with a positive width: TRUE once for the four.
  BOOL TakeExtraFirstSize();
  // Hands a key typed in an extra render window to the frame's key routing (installed by the wx
  // view).
  std::function<void(UINT nVk)> routeFrameKey;
  // The window's bound range limited to the selected entities, then a zoom to all.
  static void ZoomToSelection(CCmdManage* pManage, CCmdRenderWnd& wnd);
  // A key for the command generator and, while no action takes input, the window's own navigation.
  static void PassKey(COrbentStd* pOrbent, CCmdRenderWnd& wnd, UINT nVk);

private:
  LRESULT OnBusMessage(const CBusMessage& msg);
  void OnSelectionChanged();
  CCmdManage* Manage() const;
  COrbentStd* Orbent() const;
  BOOL StartTableAction(UINT nId);
  BOOL OnViewCommand(UINT nId);
  BOOL OnSelectionCommand(UINT nId);
  BOOL OnSnapCommand(UINT nId);
  BOOL OnPageCommand(UINT nId);
  void SelectNextPrev(BOOL bNext);
  // 5580: the workflow page of the last selected member entity opens (as its menu command), the
  // entity staying selected and current; nothing when the last selected entity is no member's.
  void OpenPageOfLastSelected();
  void ConvertToValidPlanes();
  void ModifyColor();
  void PassTextToAction(const CString& strText);
  // 32792: the setup sheet over the command line's aliases; on OK they are stored and the command
  // line completes with them.
  void RunSetupSheet();
  void SendToMain(UINT nMessage, WPARAM wParam);

  CKsarDoc& m_doc;
  IFrameSurface& m_surface;
  CCmdRenderWnd& m_wnd;
  CBusTarget m_target;
  CPoint m_ptLast{-1, -1};
  BOOL m_bHaveLast = FALSE;
  BOOL m_bMiddle = FALSE;
  BOOL m_bWheel = FALSE;
  BOOL m_bHover = TRUE;
  BOOL m_bZoomOnFirstSize = TRUE;
  CXTPPropertyGrid* m_pInfoGrid = nullptr;
  std::array<std::unique_ptr<CKsarRenderWnd>, kExtraRenderWnds> m_extra;
  CWnd* m_pExtraParent = nullptr;
  BOOL m_bExtraFirstSize = TRUE;
};
