// CMainFrame: the program's one top-level window: ribbon and menu bar, status bar, navigation bar,
// the docking panes around the tabbed workspace of the document's views, the keyboard routing and
// the handlers of the libraries' messages (through CMainFrameMessages).
#pragma once

#include "Frame/ChildDocking.h"
#include "Frame/CommandRouter.h"
#include "Frame/DockManager.h"
#include "Frame/FrameSurface.h"
#include "Frame/FrameViewLinks.h"

#include "Document/DocFrameHooks.h"

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/longlong.h>
#include <wx/weakref.h>

#include <map>
#include <memory>

class CChildFrame;
class CDrawTreeCtrl;
class CDrawingListPane;
class CInputTreePane;
class CPaneTreeCtrl;
class CStartPane;
class CStartPanel;
class CSupportDetailPane;
class CQuantityOutputDlg;
class CCmdLinePane;
class CCmdRenderWnd;
class CKsarApp;
class CKsarStatusBar;
class CKsarView;
class CKsarView3D;
class CKsarViewBase;
class CMainFrameMessages;
class CNavigationBar;
class CRibbonRealiser;
class CGrpTreeListCtrl;
class CPageScrollHost;
class CViewHostWnd;
class CVxLtEntityItem;
class CViewTabClientWnd;
class CRenderSettingPane;
class CXTPPropertyGrid;
class CZnTreeListCtrl;
class wxAuiNotebookEvent;
class wxMouseEvent;
class wxMenu;
class wxSplashScreen;
enum class KsarViewKind;

// Docking pane ids (also the AUI pane names).
inline constexpr int kPaneCommandLine = 104;
inline constexpr int kPaneInput = 103;
inline constexpr int kPaneNavigation = 102;
inline constexpr int kPaneObjectInfo = 105;
inline constexpr int kPaneObjectTree = 257;
inline constexpr int kPaneGroupTree = 258;

class CMainFrame : public wxFrame, public IFrameSurface, public ICommandRouteSurface, public IDockingSurface
{
public:
  explicit CMainFrame(CKsarApp& app);
  ~CMainFrame() override;

  // The creation steps after the window exists; FALSE when a step that must succeed failed.
  BOOL LoadFrame();
  // The splash picture for 4 s; nothing while one shows or without the picture.
  void ShowSplashScreen();
  // What a new document asks of the frame: the layer tree's window and the clearing of the trees.
  CDocFrameHooks MakeDocumentHooks();

  // Views register and unregister themselves.
  void SetView3D(CKsarView3D* pView) { m_pView3D = pView; }
  void SetView2D(CKsarView* pView) { m_pView2D = pView; }
  void OnViewDestroyed(CKsarViewBase* pView);
  CKsarView3D* GetView3D() const { return m_pView3D; }
  CKsarView* GetView2D() const { return m_pView2D; }
  void SetCurrentRenderWnd(CCmdRenderWnd* pWnd) { m_pCurrentRenderWnd = pWnd; }
  // The render-settings pane shows the settings of the 3-D view's render window again.
  void RebuildRenderSettings();
  CCmdRenderWnd* GetCurrentRenderWnd() const { return m_pCurrentRenderWnd; }

  // The workspace pages: the page showing a view of the kind (null for none), a new page with a new
  // view of the kind (brought to the front when bVisible), bringing a page to the front, and closing
  // every page (before the document goes).
  CChildFrame* FindViewPage(KsarViewKind kind) const;
  CChildFrame* AddViewPage(KsarViewKind kind, CKsarDoc& doc, BOOL bVisible);
  void ActivatePage(CChildFrame* pPage);
  void CloseAllViewPages();
  CViewTabClientWnd* GetTabClient() const { return m_pTabs; }

  void ShowView3D() override;
  void ShowView2D() override;
  // Whether the active page shows a view of exactly that kind.
  BOOL IsActiveViewOf(KsarViewKind kind) const;
  // The title "Norvik - " and the document's title.
  void UpdateTitle();
  // The recent files of the "파일" menu (the first 16 of the list).
  void RefreshRecentFiles();
  // 0 blue, 1 scenic, 2 black, 3 white; any other index is 0. Not stored.
  void ApplyColourTheme(int nIndex, BOOL bRedraw);
  int GetColourTheme() const { return m_nColourTheme; }
  // 107 with an active page (the templates are never "Dravo3D"), else 0.
  int GetActiveDocTemplate() const;
  CCmdLinePane* GetCmdLine() const { return m_pCmdLine; }
  // The object tree shows the layer items under the root.
  void RebuildObjectTree(CVxLtEntityItem* pRoot) override;

  // Writes the frame's state for the start-up test: maximised, the tab captions, the screen
  // rectangle of each view and the panes' states.
  void WriteStateFile(const wxString& strPath);
  // One step of the start-up test, as the user would take it: "<id>" a menu command, "n<id>" the
  // navigation item, "b<id>" a click on the button of the current input page, "o<name>" a click on
  // the check box of the object tree's first row of that name, "f<id>=<value>" a ribbon field entered
  // (an edit's text, a combo's item index), "d<pane>" a double click on the pane's caption,
  // "g<pane>:<dx>:<dy>" the pane's caption dragged by (dx, dy) pixels, "t<field>" the pointer
  // resting on the status bar's field (all with the pointer).
  void RunTestStep(const wxString& strStep);

  // IFrameSurface
  CKsarDoc* GetActiveChildDocument() override;
  BOOL Has2DView() override { return m_pView2D ? TRUE : FALSE; }
  void SetStatusPaneText(UINT nPaneId, const CString& strText) override;
  void SetMessageText(const CString& strText) override;
  void EnableUnitBox(BOOL bEnable) override;
  void SetUnitBoxSelection(int nIndex) override;
  void ShowAboutDialog(const CString& strExtra) override;
  void CentreProgressBox() override {}
  CCmdLineModel& GetCmdLineModel() override;
  void CmdLineChanged() override;
  int GetFrameClientWidth() override { return GetClientSize().x; }
  int GetFrameClientHeight() override { return GetClientSize().y; }
  CWnd* GetSheetParent() override { return nullptr; }
  CView2DLink* GetView2DLink() override { return m_pView2D ? &m_view2DLink : nullptr; }
  CView3DLink* GetView3DLink() override { return m_pView3D ? &m_view3DLink : nullptr; }
  void ActivatePane(UINT nPaneId) override;
  void SetPaneTitle(UINT nPaneId, const CString& strTitle) override;
  void SetPaneTrackSize(UINT nPaneId, CSize szMin, CSize szMax) override;
  void RecalcPaneLayout() override;
  CWnd* GetInputPaneHost() override;
  // Fills the group tree from the active document's command generator.
  void RefreshGroupTree();
  // A key typed in a floating window of the program, routed as a key of the frame.
  void RouteWindowKey(UINT nVk);
  // The object-information grid of the 3-D selection.
  CXTPPropertyGrid* GetObjectInfoGrid() const { return m_pObjectInfo.get(); }
  void AttachInputPage(CWnd* pPage) override;
  void SelectNavigationItemAt(int nPosition) override;
  void SelectNavigationItem(UINT nItemId) override;
  // The navigation item chosen as by a click on its button.
  void UserSelectNavigationItem(UINT nItemId);
  void SelectInputTreeItem(UINT nMenuId) override;
  void SelectDetailTreeItem(UINT nMenuId) override;
  void MarkTreePageOpened(UINT nMenuId, BOOL bSetup) override;
  void GiveInputTrees(CInputStdLink& input) override;
  void RefreshStartPane() override;
  void RunFrameCommand(UINT nId) override;
  void RefreshDrawingList() override;
  void SelectDrawingListPage(int nSequence) override;
  void SetPrinting(BOOL bPrinting) override { m_nPrinting = bPrinting ? 1 : 0; }
  // The input tree loses what pages hung under it; both trees draw their states again.
  void RefreshTreeStates() override;
  void RedrawNavigation() override;
  // The ribbon's drawing-page edit (50152) and site and category combos (50153, 50154) show them.
  void SetDrawingPageControls(const CDrawingPageControls& controls) override;
  void TrackPopupMenu(CMenu& menu, CPoint ptScreen, CWnd* pTarget) override;
  // The quantity pane comes with the quantity report; until then its tree is always empty, so the
  // take-off builds its objects each time the quantities come up.
  void ComputeAndClearQuantity() override;
  void ClearQuantityTree() override;
  void BuildQuantityIfEmpty() override;

  // ICommandRouteSurface (the 2-D view's logic is its command table; the basic 3-D view has none yet)
  ICommandView* GetActiveCommandView() override;
  ICommandView* GetView2DCommands() override;
  ICommandView* GetView3DCommands() override;
  BOOL IsPaneOpen(UINT nPaneId) override;
  void ShowPane(UINT nPaneId, BOOL bShow) override;
  BOOL IsActiveView3D() override;

  // IDockingSurface: children are the tab positions; docked pages live in AUI panes "dock<n>".
  int GetTabCount() override;
  int GetActiveChild() override;
  UINT GetFocusedDockPane() override;
  BOOL GetChildDocumentTitle(int nChild, CString& strTitle) override;
  BOOL IsChildView3D(int nChild) override;
  void DockChild(int nChild, UINT nPaneId, DockSide side, CSize size, const CString& strTitle,
                 BOOL bHas3DView) override;
  void FloatPaneOverTabs(UINT nPaneId) override;
  void UndockPane(UINT nPaneId) override;
  BOOL IsTabRowAtBottom() override;
  void SetTabRowAtBottom(BOOL bBottom) override;
  DWORD GetChildTabColour(int nChild) override;
  void SetChildTabColour(int nChild, DWORD dwColour) override;

private:
  // The tab row's right button: on a tab the child's menu, elsewhere the tab-row toggle.
  void OnTabRightDown(wxAuiNotebookEvent& event);
  // The right button on a docked pane's caption or border: the pane menu (154) at the point.
  void OnPaneRightDown(wxMouseEvent& event);
  void CreateDockingPanes();
  void CreateObjectPanes();
  void CreateDrawingList();
  void CreateRenderSettings();
  // The input tree, the detail input tree and the start pane in their navigation items.
  void CreateNavigationPanes();
  // The quantity pane's dialog in its navigation item.
  void CreateQuantityPane();
  std::unique_ptr<CPaneTreeCtrl> CreatePaneTree(UINT nItemId, UINT nTreeId, std::unique_ptr<CViewHostWnd>& pHost);
  wxWindow* MakePaneHost(CViewHostWnd& host);
  void LoadLayout();
  // The panes docked back at their places of a first start; the input pane keeps its shown state.
  void ResetLayout();
  void SaveLayout();
  void CreateMenuBar();
  void BindCommands();
  void OnClose(wxCloseEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void OnPageChanged();
  // The 2-D view's canvas shown while the view is in front, hidden behind the 3-D view (the input
  // pages then draw into the 3-D view).
  void SyncView2DShown();
  void RunCommand(int nId);
  void RunView3DCommand(UINT nId);

  CKsarApp& m_app;
  CDockManager m_mgr;
  CNavigationBar* m_pNavBar = nullptr;
  CKsarStatusBar* m_pStatusBar = nullptr;
  std::unique_ptr<CRibbonRealiser> m_pRibbon;
  CViewTabClientWnd* m_pTabs = nullptr;
  CCmdLinePane* m_pCmdLine = nullptr;
  wxWindow* m_pInputPane = nullptr;
  std::unique_ptr<CPageScrollHost> m_pInputHost;
  CFrameView2DLink m_view2DLink{*this};
  CFrameView3DLink m_view3DLink{*this};
  std::map<UINT, CChildFrame*> m_dockedPages;
  std::unique_ptr<CChildDocking> m_pDocking;
  std::unique_ptr<CViewHostWnd> m_pObjectInfoHost;
  std::unique_ptr<CViewHostWnd> m_pObjectTreeHost;
  std::unique_ptr<CViewHostWnd> m_pGroupTreeHost;
  std::unique_ptr<CViewHostWnd> m_pDrawingListHost;
  std::unique_ptr<CViewHostWnd> m_pRenderSettingHost;
  std::unique_ptr<CXTPPropertyGrid> m_pRenderSettingGrid;
  std::unique_ptr<CRenderSettingPane> m_pRenderSetting;
  std::unique_ptr<CDrawTreeCtrl> m_pDrawingTree;
  std::unique_ptr<CDrawingListPane> m_pDrawingList;
  std::unique_ptr<CViewHostWnd> m_pInputTreeHost;
  std::unique_ptr<CPaneTreeCtrl> m_pInputTree;
  std::unique_ptr<CInputTreePane> m_pInputTreePane;
  std::unique_ptr<CViewHostWnd> m_pDetailTreeHost;
  std::unique_ptr<CPaneTreeCtrl> m_pDetailTree;
  std::unique_ptr<CSupportDetailPane> m_pDetailPane;
  std::unique_ptr<CViewHostWnd> m_pQuantityHost;
  std::unique_ptr<CQuantityOutputDlg> m_pQuantityPane;
  std::unique_ptr<CStartPane> m_pStartPane;
  CStartPanel* m_pStartPanel = nullptr;
  std::unique_ptr<CXTPPropertyGrid> m_pObjectInfo;
  std::unique_ptr<CZnTreeListCtrl> m_pObjectTree;
  std::unique_ptr<CGrpTreeListCtrl> m_pGroupTree;
  wxMenu* m_pRecentMenu = nullptr;
  CKsarView3D* m_pView3D = nullptr;
  CKsarView* m_pView2D = nullptr;
  CCmdRenderWnd* m_pCurrentRenderWnd = nullptr;
  std::unique_ptr<CMainFrameMessages> m_pMessages;
  wxString m_strDefaultLayout; // the layout the panes are made with
  CCommandRouter m_router{*this};
  wxWeakRef<wxSplashScreen> m_pSplash;
  wxLongLong m_nLastRibbonUpdate = 0;
  int m_nColourTheme = 2;
  int m_nCurrentNavItem = 0;
  int m_nDrawingsCurrent = 0;
  int m_nPrinting = 0;
};
