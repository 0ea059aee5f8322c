// The main frame: creation, the docking panes, closing, the frame surface and the workspace pages.
#include "Frame/MainFrame.h"

#include "App/KsarApp.h"
#include "Frame/ChildFrame.h"
#include "Frame/CmdLinePane.h"
#include "Frame/ColourThemes.h"
#include "Frame/KsarStatusBar.h"
#include "Frame/MainFrameMessages.h"
#include "Frame/NavigationBar.h"
#include "Frame/PageScrollHost.h"
#include "Frame/ProgramInfo.h"
#include "Frame/RibbonRealiser.h"
#include "Frame/ViewHostWnd.h"
#include "Views/KsarView.h"
#include "Views/KsarView3D.h"
#include "View2D/KsarViewCore.h"
#include "View2D/View2DIds.h"
#include "View3D/KsarView3DCore.h"
#include "View3D/RenderSettingPane.h"
#include "Panes/DrawTreeCtrl.h"
#include "Panes/GrpTreeListCtrl.h"
#include "Panes/DrawingListPane.h"
#include "Panes/InputTreePane.h"
#include "Panes/PaneTreeCtrl.h"
#include "Panes/QuantityOutputDlg.h"
#include "Panes/StartPane.h"
#include "Panes/SupportDetailPane.h"

#include "Command/CmdInputRouter.h"
#include "Command/OrbentStd.h"
#include "Document/KsarDoc.h"
#include "EnvRegist.h"
#include "KsarMessages.h"
#include "PropertyGrid/PropertyGrid.h"
#include "Resources/Menu.h"
#include "ProgramFolders.h"
#include "SymbolLibrary.h"
#include "Tree/ZnTreeListCtrl.h"
#include "View/CmdRenderWnd.h"
#include "Startup/DesignerVersion.h"
#include "Startup/ShellSettings.h"
#include "CommandNames/CommandNameTable.h"
#include "WinApp.h"

#include <wx/aboutdlg.h>
#include <wx/aui/dockart.h>
#include <wx/choice.h>
#include <wx/dnd.h>
#include <wx/ribbon/bar.h>
#include <wx/splash.h>
#include <wx/time.h>
#include <wx/tooltip.h>

namespace
{

// The decimal id is the AUI pane name, so 103 becomes "103". Lookups with GetPane and the stored
// layouts depend on this form: a changed id or format no longer matches a layout saved earlier.
wxString PaneName(int nId)
{
  return wxString::Format("%d", nId);
}

// Opens dropped project files; other files are named in the status bar.
class CFrameDropTarget : public wxFileDropTarget
{
public:
  explicit CFrameDropTarget(CKsarApp& app) : m_app(app) {}

  // Takes the files one by one, so a refused file does not stop the ones after it. The drop is
  // reported as accepted even when nothing could be opened.
  bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override
  {
    for (const wxString& strFile : files)
    {
      const CString strPath(strFile.utf8_str().data());
      // Lower-casing the name first lets "A.NVK" open like "a.nvk". The path that is opened keeps
      // its own case.
      if (strFile.Lower().EndsWith(".nvk"))
        m_app.OpenDocumentFile(strPath);
      else if (CMainFrame* pFrame = m_app.GetMainFrame())
        pFrame->SetMessageText(CString("열 수 없는 파일입니다: ") + strPath);
    }
    return true;
  }

private:
  CKsarApp& m_app;
};

} // namespace

// Makes just the bare window. The bars, panes and message handlers stay null until LoadFrame,
// which is why many methods test their pointers.
CMainFrame::CMainFrame(CKsarApp& app)
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(kProgramDisplayName), wxDefaultPosition,
              wxSize(1280, 860), wxDEFAULT_FRAME_STYLE | wxCLIP_CHILDREN),
      m_app(app)
{
}

CMainFrame::~CMainFrame()
{
  // The views go while the frame they report to is still whole.
  CloseAllViewPages();
  // The pointer is null when LoadFrame returned early. The pane is a child window of the frame and
  // still exists here, because children go in the base class's destructor.
  if (m_pCmdLine)
    SaveAliases(m_pCmdLine->GetModel().GetAliases());
  // The message object holds a reference to this frame, so it goes before the members it can
  // reach.
  m_pMessages.reset();
  // AUI has to let go of the frame while the frame still exists; leaving this to the manager's own
  // destructor would be too late.
  m_mgr.UnInit();
}

// The order matters. The manager needs its window before panes are added, the ribbon and
// navigation bar must exist before the panes are built around them, and a stored layout can be
// applied only to panes that are already there.
BOOL CMainFrame::LoadFrame()
{
  m_mgr.SetManagedWindow(this);
  // The navigation bar first, then the status bar (it must exist), the ribbon and the menu bar.
  m_pNavBar = new CNavigationBar(this);
  m_pStatusBar = new CKsarStatusBar(this);
  SetStatusBar(m_pStatusBar);
  // Leaving here keeps the tabs, the command line and the messages null; the destructor copes with
  // that.
  if (!GetStatusBar())
    return FALSE;
  m_pRibbon = std::make_unique<CRibbonRealiser>(this);
  // The drawing-page edit and combos choose the sheet the 2-D view shows.
  m_pRibbon->SetFieldHandler(
      [this](UINT nId, const wxString& strText, int nSelection)
      {
        // The view is looked up when the field is used, not when the handler is set, so views may
        // come and go; without one the entry is ignored.
        if (m_pView2D)
          m_pView2D->GetCore().OnPageControl(nId, CString(strText.utf8_string().c_str()), nSelection);
      });
  CreateMenuBar();
  wxToolTip::SetDelay(900);

  if (CEnvRegist().LoadEnvInt(0) != 0)
    ShowSplashScreen();
  // The symbol blocks of the program folder; without the file the built-in blocks stay.
  const CString strSymbols = FindProgramFile("DXF\\Mivar_Symbol.dxf");
  if (!strSymbols.IsEmpty())
    CSymbolLibrary::InstallFromFile(strSymbols);

  // The table starts with the built-in names and LoadAliases then works on it. It is kept in a
  // local because the command-line pane that receives it is made further down.
  CAccelAliasTable aliases = MakeCommandNameTable();
  LoadAliases(aliases);

  // Index 2 is also the initial value of m_nColourTheme. The ribbon and navigation bar exist by
  // now and take their colours here; the panes added next are drawn with the art provider already
  // coloured.
  ApplyColourTheme(2, TRUE);
  CreateDockingPanes();
  m_pCmdLine->SetAliases(aliases);
  LoadLayout();

  // Made after the command line, since GetCmdLineModel dereferences that pane without a test.
  // Callbacks set up earlier check m_pMessages because they can run before this point.
  m_pMessages = std::make_unique<CMainFrameMessages>(*this);
  // This callback uses m_pMessages unchecked, so it may be installed only once the object exists.
  m_pNavBar->SetOnUserSelect([this](UINT nId, const CString& strCaption)
                             { m_pMessages->OnNavigationSelect(nId, strCaption); });
  BindCommands();
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
  Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
  Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);
  // The window takes ownership of the drop target and deletes it.
  SetDropTarget(new CFrameDropTarget(m_app));
  SetStatusPaneText(kStatusPaneVersion, CString("버전") + GetProgramVersion());
  return TRUE;
}

void CMainFrame::ShowSplashScreen()
{
  // The weak reference becomes null by itself when the splash window is destroyed, so the picture
  // can be shown again after it has gone.
  if (m_pSplash)
    return;
  const CString strSplash = FindProgramFile("Pic/Splash.png");
  wxBitmap bitmap;
  // A click or a key dismisses it (the toolkit's splash swallows them). It floats on the main window
  // only, not on top of every window: a prompt of the start-up (the autosave offer) opens above it.
  if (!strSplash.IsEmpty() && bitmap.LoadFile(wxString::FromUTF8(strSplash.GetString()), wxBITMAP_TYPE_PNG))
    m_pSplash = new wxSplashScreen(bitmap, wxSPLASH_CENTRE_ON_PARENT | wxSPLASH_TIMEOUT, 4000, this, wxID_ANY,
                                   wxDefaultPosition, wxDefaultSize,
                                   wxSIMPLE_BORDER | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT);
}

// The lambdas capture the frame and read its tree members when called. They must therefore not run
// before CreateObjectPanes or after the frame is gone.
CDocFrameHooks CMainFrame::MakeDocumentHooks()
{
  CDocFrameHooks hooks;
  hooks.fnGetLayerTreeWnd = [this] { return m_pObjectTree->GetSafeHwnd(); };
  hooks.fnClearTrees = [this]
  {
    m_pObjectTree->DeleteAllItems();
    m_pGroupTree->Clear();
  };
  return hooks;
}

// The group tree is refilled along with the object tree, so the two keep describing the same
// document.
void CMainFrame::RebuildObjectTree(CVxLtEntityItem* pRoot)
{
  m_pObjectTree->Generation(pRoot);
  RefreshGroupTree();
}

void CMainFrame::RefreshGroupTree()
{
  CKsarDoc* pDoc = GetActiveChildDocument();
  // Without an active document the tree is generated from null instead of being skipped, so the
  // call is made in either case.
  m_pGroupTree->Generation(pDoc ? pDoc->m_pOrbentStd : nullptr);
}

// The panel belongs to the frame as its wx parent, while the host object belongs to the caller.
// The size given here is just a start; the docking layout sets the real one.
wxWindow* CMainFrame::MakePaneHost(CViewHostWnd& host)
{
  auto* pPanel =
      new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(250, 350), wxTAB_TRAVERSAL | wxCLIP_CHILDREN);
  host.Attach(pPanel);
  return pPanel;
}

// Builds the windows first and hands them to the manager afterwards, because AddPane needs
// finished windows. The arrangement is saved at the end as the default that ResetLayout returns
// to, before any stored layout has changed it.
void CMainFrame::CreateDockingPanes()
{
  m_pTabs = new CViewTabClientWnd(this);
  m_pTabs->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED,
                [this](wxAuiNotebookEvent& event)
                {
                  // Skipping lets the notebook's own handling of the page change go on as well.
                  event.Skip();
                  OnPageChanged();
                });
  // The veto refuses a tab's close button. Pages are removed by the frame instead, so a document
  // keeps its pages until CloseAllViewPages.
  m_pTabs->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, [](wxAuiNotebookEvent& event) { event.Veto(); });
  m_pTabs->Bind(wxEVT_AUINOTEBOOK_TAB_RIGHT_DOWN, &CMainFrame::OnTabRightDown, this);
  // The frame's own surface under the docking manager: pane captions, borders and sashes.
  Bind(wxEVT_RIGHT_DOWN, &CMainFrame::OnPaneRightDown, this);
  // The input pane's close box closes its page too.
  Bind(wxEVT_AUI_PANE_CLOSE,
       [this](wxAuiManagerEvent& event)
       {
         // The event comes for any closed pane, so the pane's name is compared. Closing the input
         // pane while its page stayed alive would leave a page with no place to show.
         event.Skip();
         if (event.GetPane() && event.GetPane()->name == PaneName(kPaneInput) && m_pMessages)
           m_pMessages->GetPageHost().CloseShownPage();
       });
  m_pDocking = std::make_unique<CChildDocking>(*this);
  m_mgr.AddPane(m_pTabs, wxAuiPaneInfo().Name("workspace").CenterPane().PaneBorder(false));
  // In AUI a higher layer lies further out, so layer 10 puts the ribbon above the side columns of
  // layer 1 and the bottom panes of layer 0, across the whole width. The best size is also the
  // minimum, which keeps the row from being squeezed.
  wxRibbonBar* pRibbon = m_pRibbon->GetBar();
  m_mgr.AddPane(pRibbon, wxAuiPaneInfo()
                             .Name("ribbon")
                             .Top()
                             .Layer(10)
                             .CaptionVisible(false)
                             .PaneBorder(false)
                             .Dockable(false)
                             .Floatable(false)
                             .Movable(false)
                             .CloseButton(false)
                             .Resizable(false)
                             .BestSize(pRibbon->GetBestSize())
                             .MinSize(pRibbon->GetBestSize()));

  m_pCmdLine = new CCmdLinePane(this, [this](UINT nId) { RunView3DCommand(nId); });
  // Typed text goes to the command input of the active document's generator. With no document or
  // no generator the answer is FALSE.
  m_pCmdLine->SetTextTaker(
      [this](const CString& strText)
      {
        CKsarDoc* pDoc = GetActiveChildDocument();
        return pDoc && pDoc->m_pOrbentStd ? pDoc->m_pOrbentStd->GetCmdInput().OnCommandText(strText) : FALSE;
      });
  // A page keeps its own size in the pane: a pane lower or narrower than the page scrolls.
  m_pInputHost = std::make_unique<CPageScrollHost>();
  m_pInputPane = m_pInputHost->CreatePane(this);
  // These steps create the hosts whose containers are added as panes below, and fill the items of
  // the navigation bar.
  CreateObjectPanes();
  CreateDrawingList();
  CreateRenderSettings();
  CreateNavigationPanes();

  const auto caption = [](const char* psz) { return wxString::FromUTF8(psz); };
  // clang-format off
  m_mgr.AddPane(m_pCmdLine, wxAuiPaneInfo().Name(PaneName(kPaneCommandLine)).Caption(caption("명령줄")).Bottom()
                              .Layer(0).Row(0).BestSize(600, 70).MinSize(200, 70).CaptionVisible(false)
                              .CloseButton(false).Floatable(false));
  m_mgr.AddPane(m_pInputPane, wxAuiPaneInfo().Name(PaneName(kPaneInput)).Caption(caption("입력트리")).Bottom()
                                .Layer(0).Row(1).BestSize(600, 250));
  // Layer 1 lies outside layer 0, so the left and right columns keep their full height beside the
  // command line and the input pane, which share the space between them.
  wxAuiPaneInfo navigation = wxAuiPaneInfo().Name(PaneName(kPaneNavigation)).Caption(caption("시작")).Left()
                               .Layer(1).Row(0).Position(0).BestSize(250, 400).MinSize(180, 200);
  // AUI gives a pane without a proportion 100000, so 250000 against 100000 makes the 5 : 2 split
  // with the pane at position 1.
  navigation.dock_proportion = 250000; // the panes' trees need the room: 5 : 2 over the object information
  m_mgr.AddPane(m_pNavBar, navigation);
  m_mgr.AddPane(m_pObjectInfoHost->GetContainer(), wxAuiPaneInfo().Name(PaneName(kPaneObjectInfo))
                                                     .Caption(caption("객체정보")).Left().Layer(1).Row(0).Position(1)
                                                     .BestSize(250, 400));
  m_mgr.AddPane(m_pObjectTreeHost->GetContainer(), wxAuiPaneInfo().Name(PaneName(kPaneObjectTree))
                                                     .Caption(caption("객체트리")).Right().Layer(1).Row(0).Position(0)
                                                     .BestSize(227, 350));
  m_mgr.AddPane(m_pGroupTreeHost->GetContainer(), wxAuiPaneInfo().Name(PaneName(kPaneGroupTree))
                                                    .Caption(caption("그룹트리")).Right().Layer(1).Row(0).Position(1)
                                                    .BestSize(227, 350));
  // clang-format on
  m_strDefaultLayout = m_mgr.SavePerspective();
}

// Each pane is a host with one control that fills it. The header declares these hosts before their
// controls, so the controls are destroyed first, while their parent still exists; keep that order
// when adding members.
void CMainFrame::CreateObjectPanes()
{
  m_pObjectInfoHost = std::make_unique<CViewHostWnd>();
  m_pObjectTreeHost = std::make_unique<CViewHostWnd>();
  m_pGroupTreeHost = std::make_unique<CViewHostWnd>();
  MakePaneHost(*m_pObjectInfoHost);
  MakePaneHost(*m_pObjectTreeHost);
  MakePaneHost(*m_pGroupTreeHost);
  CRect client;
  // This one rectangle also serves the group tree below, because MakePaneHost gives the panels the
  // same size. It is a starting size, as SetFillChild makes the control follow its host.
  m_pObjectInfoHost->GetClientRect(client);

  m_pObjectInfo = std::make_unique<CXTPPropertyGrid>();
  m_pObjectInfo->Create(client, m_pObjectInfoHost.get(), 1105);
  m_pObjectInfoHost->SetFillChild(m_pObjectInfo.get());
  m_pObjectInfoHost->SetGridNotifyHandler(
      [this](UINT nCode, CXTPPropertyGridItem* pItem)
      {
        // The grid is created before m_pMessages, so a notice during start-up finds no receiver
        // and is dropped.
        if (m_pMessages)
          m_pMessages->OnPropertyGridNotify(nCode, pItem);
      });

  m_pObjectTree = std::make_unique<CZnTreeListCtrl>();
  m_pObjectTree->CreateLayerTree(m_pObjectTreeHost.get(), 1400);
  // The tree's notices go to its owner, the pane's host: the main window handles them.
  m_pObjectTreeHost->ForwardToMainWindow(WM_KSAR_LAYER_TREE_NOTIFY);
  m_pObjectTree->ShowWindow(SW_SHOW);
  m_pObjectTreeHost->SetFillChild(m_pObjectTree.get());

  m_pGroupTree = std::make_unique<CGrpTreeListCtrl>();
  m_pGroupTree->Create(WS_CHILD | WS_VISIBLE, client, m_pGroupTreeHost.get(), 1401);
  // The titles and widths are matched by index. Another column needs an entry in both arrays and a
  // higher bound in the loop.
  const char* const kColumns[] = {"Group Name", "Plane", "Dimention", "Count"};
  const int kWidths[] = {100, 50, 60, 45};
  for (int i = 0; i < 4; ++i)
    m_pGroupTree->InsertColumn(i, kColumns[i], LVCFMT_LEFT, kWidths[i]);
  m_pGroupTreeHost->SetFillChild(m_pGroupTree.get());
}

void CMainFrame::LoadLayout()
{
  using namespace ShellSettings;
  // A layout of another designer version is dropped before it is read.
  ApplyDesignerVersion(static_cast<CWinApp&>(m_app).GetProfileStore());
  const CString strLayout = GetShellSetting(DOCKING_LAYOUT_DEFAULT, "");
  // Passing false holds back the layout pass, so the corrections below are in place before the
  // panes are arranged and a wrongly shown pane does not flash up.
  if (!strLayout.IsEmpty())
    m_mgr.LoadPerspective(wxString::FromUTF8(strLayout.GetString()), false);
  // A stored layout hides the panes it does not name: the ribbon and the workspace always show,
  // so does the command line; the input pane starts closed in any case.
  m_mgr.GetPane("ribbon").Show();
  m_mgr.GetPane("workspace").Show();
  m_mgr.GetPane(PaneName(kPaneCommandLine)).Show().CaptionVisible(false).CloseButton(false);
  m_mgr.GetPane(PaneName(kPaneInput)).Hide();
  // Selecting the item also sets the navigation pane's caption, so it comes after the stored
  // perspective, which brings a caption of its own.
  SelectNavigationItem(static_cast<UINT>(GetShellSettingInt(SHORTCUT_BAR_ITEM, SHORTCUT_BAR_ITEM_DEFAULT)));
  m_mgr.Update();
}

// The default layout was saved while the input pane was still shown, so loading it would open that
// pane. Its shown state is read before the load and put back after it.
void CMainFrame::ResetLayout()
{
  // The string stays empty until CreateDockingPanes has finished; before that there is nothing to
  // return to.
  if (m_strDefaultLayout.empty())
    return;
  const bool bInputShown = m_mgr.GetPane(PaneName(kPaneInput)).IsShown();
  m_mgr.LoadPerspective(m_strDefaultLayout, false);
  m_mgr.GetPane(PaneName(kPaneInput)).Show(bInputShown);
  m_mgr.Update();
}

void CMainFrame::SaveLayout()
{
  using namespace ShellSettings;
  // A floating pane is stored docked: a window of its own could open behind the frame next time.
  wxAuiPaneInfoArray& panes = m_mgr.GetAllPanes();
  // Only the pane records change here and no Update follows, so nothing moves on screen. A
  // floating pane that may not be docked is stored floating.
  for (size_t i = 0; i < panes.GetCount(); ++i)
    if (panes.Item(i).IsFloating() && panes.Item(i).IsDockable())
      panes.Item(i).Dock();
  WriteShellSetting(DOCKING_LAYOUT_DEFAULT, m_mgr.SavePerspective().utf8_str().data());
  WriteShellSettingInt(SHORTCUT_BAR_ITEM, static_cast<int>(m_pNavBar->GetSelectedItem()));
  WriteShellSettingInt(COMMAND_BARS_VERSION, COMMAND_BARS_VERSION_CURRENT);
  WriteShellSettingInt(LAST_SHOW_STATUS, IsMaximized() ? 1 : 0);
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
  // The document is asked to close first in any case. A refusal counts only while the event can be
  // vetoed; a forced close goes on regardless.
  if (!m_app.CloseCurrentDocument() && event.CanVeto())
  {
    event.Veto();
    return;
  }
  // The pages close before the layout is saved. Pages docked in panes have then gone back to the
  // tabs, and the input pane is hidden, so the stored layout does not describe panes of a document
  // that is gone.
  CloseAllViewPages();
  SaveLayout();
  // Destroy puts off the deletion of a top-level window, so this handler can finish. The
  // destructor then runs CloseAllViewPages again and finds no pages left.
  Destroy();
}

// Has to be called while the view's render window still exists, because its address is compared
// with the current one.
void CMainFrame::OnViewDestroyed(CKsarViewBase* pView)
{
  if (m_pView3D == pView)
  {
    if (m_pCurrentRenderWnd == &m_pView3D->GetRenderWnd())
      m_pCurrentRenderWnd = nullptr;
    // Cleared before the rebuild, which reads this pointer: the settings pane is then rebuilt for
    // no render window rather than for the dying one.
    m_pView3D = nullptr;
    RebuildRenderSettings();
  }
  if (m_pView2D == pView)
    m_pView2D = nullptr;
}

// Walks the tabs from index 0 and returns the first match. Pages without a view are passed over.
CChildFrame* CMainFrame::FindViewPage(KsarViewKind kind) const
{
  for (size_t i = 0; i < m_pTabs->GetPageCount(); ++i)
    if (CChildFrame* pChild = m_pTabs->GetChild(i);
        pChild && pChild->GetActiveView() && pChild->GetActiveView()->GetKind() == kind)
      return pChild;
  return nullptr;
}

CChildFrame* CMainFrame::AddViewPage(KsarViewKind kind, CKsarDoc& doc, BOOL bVisible)
{
  auto* pChild = new CChildFrame(m_pTabs);
  CKsarViewBase* pView = nullptr;
  if (kind == KsarViewKind::View3D)
    pView = new CKsarView3D(pChild, doc, *this);
  else
    pView = new CKsarView(pChild, doc, *this);
  // The view is set before the page is added, because adding a page to the front can raise the
  // page-changed event, and OnPageChanged asks the child for its view.
  pChild->SetView(pView);
  m_pTabs->AddPage(pChild, kind == KsarViewKind::View3D ? "3D View" : "2D View", bVisible ? true : false);
  m_pTabs->UpdateContents();
  return pChild;
}

void CMainFrame::ActivatePage(CChildFrame* pPage)
{
  const int nIndex = m_pTabs->GetPageIndex(pPage);
  // A page that is not among the tabs is left alone, and the front page is not selected a second
  // time.
  if (nIndex != wxNOT_FOUND && m_pTabs->GetSelection() != nIndex)
    m_pTabs->SetSelection(static_cast<size_t>(nIndex));
}

// May be called repeatedly and before the panes exist. The order is the point: the input page lets
// go of the 2-D view, docked pages return to the tabs, and only then are the pages deleted.
void CMainFrame::CloseAllViewPages()
{
  if (!m_pTabs)
    return;
  // The input page draws into the 2-D view: it leaves the input pane before the views go.
  if (m_pInputHost)
    AttachInputPage(nullptr);
  if (CKsarDoc* pDoc = m_app.GetDocument())
    pDoc->GetInputLink().HideDialog();
  // The input pane showed the project's page: without it the pane would stay as an empty grey box
  // over the next project's views.
  if (wxAuiPaneInfo& input = m_mgr.GetPane(PaneName(kPaneInput)); input.IsOk() && input.IsShown())
  {
    input.Hide();
    m_mgr.Update();
  }
  // Docked pages go back to the tabs first, so they close with the others.
  if (m_pDocking)
    m_pDocking->UndockAll();
  // Deleting from the end keeps the indexes of the remaining pages valid. With three pages the
  // order is 2, 1, 0.
  while (m_pTabs->GetPageCount() > 0)
    m_pTabs->DeletePage(m_pTabs->GetPageCount() - 1);
  // Cleared here whether or not the views have already unregistered through OnViewDestroyed, so no
  // later call meets a stale pointer.
  m_pView3D = nullptr;
  m_pView2D = nullptr;
  m_pCurrentRenderWnd = nullptr;
}

void CMainFrame::SyncView2DShown()
{
  // The tab notebook's hiding sends the view no show event it can rely on: the view is in front
  // when it is the active tab, or shown on screen elsewhere (docked in a pane).
  if (m_pView2D)
    m_pView2D->GetCore().OnViewShown(IsActiveViewOf(KsarViewKind::View2D) || m_pView2D->IsShownOnScreen());
}

void CMainFrame::OnPageChanged()
{
  m_pTabs->UpdateContents();
  // The 2-D canvas is shown or hidden before the new front view is told that it is active.
  SyncView2DShown();
  if (CChildFrame* pChild = m_pTabs->GetActiveChild(); pChild && pChild->GetActiveView())
    pChild->GetActiveView()->OnActivateView();
}

// Opening goes through the application, which gets the active document. Without an active tab
// there is no such document and nothing happens.
void CMainFrame::ShowView3D()
{
  if (CKsarDoc* pDoc = GetActiveChildDocument())
    m_app.OpenViewFrame(KsarViewKind::View3D, *pDoc, TRUE);
}

void CMainFrame::ShowView2D()
{
  if (CKsarDoc* pDoc = GetActiveChildDocument())
    m_app.OpenViewFrame(KsarViewKind::View2D, *pDoc, TRUE);
}

BOOL CMainFrame::IsActiveViewOf(KsarViewKind kind) const
{
  const CChildFrame* pChild = m_pTabs ? m_pTabs->GetActiveChild() : nullptr;
  return pChild && pChild->GetActiveView() && pChild->GetActiveView()->GetKind() == kind ? TRUE : FALSE;
}

void CMainFrame::UpdateTitle()
{
  wxString strTitle = wxString::FromUTF8(kProgramDisplayName);
  if (const CKsarDoc* pDoc = m_app.GetDocument())
    strTitle += " - " + wxString::FromUTF8(pDoc->GetShownTitle().GetString());
  SetTitle(strTitle);
}

int CMainFrame::GetActiveDocTemplate() const
{
  return m_pTabs && m_pTabs->GetActiveChild() ? 107 : 0;
}

void CMainFrame::ApplyColourTheme(int nIndex, BOOL bRedraw)
{
  const CColourTheme& theme = ::GetColourTheme(nIndex);
  // The theme is fetched with the index as given, while the stored index is brought into 0 to 3:
  // both 4 and -1 are kept as 0.
  m_nColourTheme = nIndex >= 0 && nIndex < 4 ? nIndex : 0;
  // Unpacks 0xRRGGBB. For example, 0x336699 gives red 51, green 102 and blue 153.
  const auto colour = [](unsigned rgb)
  { return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); };
  if (m_pRibbon)
    m_pRibbon->SetColours(theme.nRibbonPrimary, theme.nRibbonSecondary, theme.nRibbonTertiary);
  if (wxAuiDockArt* pArt = m_mgr.GetArtProvider())
  {
    pArt->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, colour(theme.nDockBackground));
    pArt->SetColour(wxAUI_DOCKART_SASH_COLOUR, colour(theme.nDockBackground));
    pArt->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, colour(theme.nDockCaption));
    pArt->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR, colour(theme.nDockCaption));
    // A lightness of 100 leaves a colour as it is and 200 is white, so 120 lifts the caption a
    // fifth of the way to white and sets inactive panes apart from the active one.
    pArt->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, colour(theme.nDockCaption).ChangeLightness(120));
    pArt->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR,
                    colour(theme.nDockCaption).ChangeLightness(120));
    pArt->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, colour(theme.nDockCaptionText));
    pArt->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, colour(theme.nDockCaptionText));
  }
  if (m_pNavBar)
    m_pNavBar->SetThemeColour(colour(theme.nNavBackground));
  SetBackgroundColour(colour(theme.nDockBackground));
  if (bRedraw)
  {
    // A manager without a window cannot lay anything out, so the update is skipped until LoadFrame
    // has set it.
    if (m_mgr.GetManagedWindow())
      m_mgr.Update();
    Refresh();
  }
}

CKsarDoc* CMainFrame::GetActiveChildDocument()
{
  // An open document alone is not enough: without an active tab the answer is null, so callers
  // have to test it.
  return m_pTabs && m_pTabs->GetActiveChild() ? m_app.GetDocument() : nullptr;
}

void CMainFrame::SetStatusPaneText(UINT nPaneId, const CString& strText)
{
  const int nField = CKsarStatusBar::FieldOfPane(nPaneId);
  // An unknown id gives -1 and is ignored. The unit-system field is left out because the choice
  // box covers it; SetUnitBoxSelection changes that one.
  if (nField >= 0 && nPaneId != kStatusPaneUnitSystem)
    m_pStatusBar->SetStatusText(wxString::FromUTF8(strText.GetString()), nField);
}

void CMainFrame::SetMessageText(const CString& strText)
{
  m_pStatusBar->SetStatusText(wxString::FromUTF8(strText.GetString()), 0);
  // Paints at once, so a message set before a long piece of work is seen although no paint event
  // is handled meanwhile.
  m_pStatusBar->Update();
}

void CMainFrame::EnableUnitBox(BOOL bEnable)
{
  m_pStatusBar->GetUnitBox()->Enable(bEnable ? true : false);
}

void CMainFrame::SetUnitBoxSelection(int nIndex)
{
  // Setting the selection from code sends no choice event, so this does not run the handler of a
  // user's choice.
  m_pStatusBar->GetUnitBox()->SetSelection(nIndex);
}

void CMainFrame::ShowAboutDialog(const CString& strExtra)
{
  wxAboutDialogInfo info;
  info.SetName(wxString::FromUTF8(kProgramDisplayName));
  info.SetVersion(wxString::FromUTF8(GetProgramVersion()));
  if (!strExtra.IsEmpty())
    info.SetDescription(wxString::FromUTF8(strExtra.GetString()));
  wxAboutBox(info, this);
}

void CMainFrame::OnIdle(wxIdleEvent& event)
{
  event.Skip();
  // The ribbon asks every control's state; a few times a second is enough for the eye.
  const wxLongLong now = wxGetLocalTimeMillis();
  // The last time starts at 0, so the first idle event updates at once; after that, events less
  // than 200 ms apart are passed over.
  if (m_pRibbon && now - m_nLastRibbonUpdate >= 200)
  {
    m_nLastRibbonUpdate = now;
    m_pRibbon->UpdateStates();
    SyncView2DShown();
  }
}

CCmdLineModel& CMainFrame::GetCmdLineModel()
{
  return m_pCmdLine->GetModel(); // made before the message handlers are registered
}

void CMainFrame::CmdLineChanged()
{
  m_pCmdLine->SyncFromModel();
}

BOOL CMainFrame::IsPaneOpen(UINT nPaneId)
{
  // For an unknown name GetPane returns a shared empty record, not null. IsOk tells the two apart,
  // and the methods below test it before they write, so that record is not changed.
  const wxAuiPaneInfo& pane = m_mgr.GetPane(PaneName(static_cast<int>(nPaneId)));
  return pane.IsOk() && pane.IsShown() ? TRUE : FALSE;
}

void CMainFrame::ShowPane(UINT nPaneId, BOOL bShow)
{
  wxAuiPaneInfo& pane = m_mgr.GetPane(PaneName(static_cast<int>(nPaneId)));
  if (!pane.IsOk())
    return;
  pane.Show(bShow ? true : false);
  m_mgr.Update();
}

void CMainFrame::ActivatePane(UINT nPaneId)
{
  // Moves the focus only; a hidden pane is not opened by this.
  wxAuiPaneInfo& pane = m_mgr.GetPane(PaneName(static_cast<int>(nPaneId)));
  if (pane.IsOk() && pane.window)
    pane.window->SetFocus();
}

void CMainFrame::SetPaneTitle(UINT nPaneId, const CString& strTitle)
{
  wxAuiPaneInfo& pane = m_mgr.GetPane(PaneName(static_cast<int>(nPaneId)));
  if (!pane.IsOk())
    return;
  pane.Caption(wxString::FromUTF8(strTitle.GetString()));
  m_mgr.Update();
}

// Sets the limits without laying out the panes; RecalcPaneLayout makes them take effect. A minimum
// of 400 by 300 also becomes the best size, while one of 400 by 32 leaves the best size alone.
void CMainFrame::SetPaneTrackSize(UINT nPaneId, CSize szMin, CSize szMax)
{
  wxAuiPaneInfo& pane = m_mgr.GetPane(PaneName(static_cast<int>(nPaneId)));
  if (!pane.IsOk())
    return;
  pane.MinSize(szMin.cx, szMin.cy).MaxSize(szMax.cx, szMax.cy);
  // The forced size is also the size the layout gives the pane now.
  if (szMin.cx > 0 && szMin.cy > 32)
    pane.BestSize(szMin.cx, szMin.cy);
}

void CMainFrame::RecalcPaneLayout()
{
  m_mgr.Update();
}

CWnd* CMainFrame::GetInputPaneHost()
{
  return m_pInputHost.get();
}

// Null takes the present page out of the pane, as CloseAllViewPages does. The host must already
// exist, so callers that can run early test it first.
void CMainFrame::AttachInputPage(CWnd* pPage)
{
  m_pInputHost->SetFillChild(pPage);
  // A page's template makes it hidden: the pane shows it once it fills the pane.
  if (pPage && pPage->GetSafeHwnd())
    pPage->ShowWindow(SW_SHOW);
}

void CMainFrame::CreateDrawingList()
{
  wxWindow* pItemWindow = m_pNavBar->GetItemWindow(kNavItemDrawings);
  // Without a window for the item, the drawing list and its tree stay null. RefreshDrawingList and
  // SelectDrawingListPage test for that.
  if (!pItemWindow)
    return;
  m_pDrawingListHost = std::make_unique<CViewHostWnd>();
  m_pDrawingListHost->Attach(pItemWindow);
  CRect client;
  m_pDrawingListHost->GetClientRect(client);
  m_pDrawingTree = std::make_unique<CDrawTreeCtrl>();
  m_pDrawingTree->Create(WS_CHILD | WS_VISIBLE | TVS_SHOWSELALWAYS | TVS_LINESATROOT | TVS_HASBUTTONS, client,
                         m_pDrawingListHost.get(), 5468);
  m_pDrawingTree->SetBkColor(RGB(253, 250, 255));
  m_pDrawingListHost->SetFillChild(m_pDrawingTree.get());
  m_pDrawingList = std::make_unique<CDrawingListPane>(*m_pDrawingTree);
  // The document and the printing flag are read at the moment of the selection, so the callback
  // survives a change of document.
  m_pDrawingTree->onSelChanged = [this]
  { m_pDrawingList->OnSelectionChanged(GetActiveChildDocument(), m_nPrinting); };
}

void CMainFrame::CreateRenderSettings()
{
  wxWindow* pItemWindow = m_pNavBar->GetItemWindow(kNavItemRender);
  if (!pItemWindow)
    return;
  m_pRenderSettingHost = std::make_unique<CViewHostWnd>();
  m_pRenderSettingHost->Attach(pItemWindow);
  CRect client;
  m_pRenderSettingHost->GetClientRect(client);
  m_pRenderSettingGrid = std::make_unique<CXTPPropertyGrid>();
  m_pRenderSettingGrid->Create(client, m_pRenderSettingHost.get(), 1277);
  m_pRenderSettingHost->SetFillChild(m_pRenderSettingGrid.get());
  m_pRenderSetting = std::make_unique<CRenderSettingPane>();
  m_pRenderSettingHost->SetGridNotifyHandler(
      [this](UINT nCode, CXTPPropertyGridItem* pItem)
      {
        constexpr UINT kValueChanged = 3;
        if (nCode != kValueChanged || !pItem || !m_pView3D)
          return;
        // A rebuild waits until the grid's own notification has returned.
        if (m_pRenderSetting->Apply(*pItem, &m_pView3D->GetRenderWnd()))
          CallAfter([this] { RebuildRenderSettings(); });
      });
}

void CMainFrame::RebuildRenderSettings()
{
  // m_pRenderSetting is made after its grid, so this one test covers both pointers.
  if (m_pRenderSetting)
    m_pRenderSetting->Rebuild(*m_pRenderSettingGrid, m_pView3D ? &m_pView3D->GetRenderWnd() : nullptr);
}

void CMainFrame::RefreshDrawingList()
{
  if (m_pDrawingList)
    m_pDrawingList->Fill(GetActiveChildDocument());
}

void CMainFrame::SelectDrawingListPage(int nSequence)
{
  CKsarDoc* pDoc = GetActiveChildDocument();
  // The list selects by page, so the sequence number is first translated by the document's drawing
  // set.
  if (m_pDrawingList && pDoc)
    m_pDrawingList->SelectPage(pDoc->GetDrawingSetLink().GetOrgPage(nSequence));
}

void CMainFrame::SelectNavigationItemAt(int nPosition)
{
  const std::vector<UINT>& ids = CNavigationBar::GetItemIds();
  // The sign is tested before the cast, since -1 as an unsigned size would be a huge number. With
  // five ids the positions 0 to 4 are accepted.
  if (nPosition < 0 || static_cast<std::size_t>(nPosition) >= ids.size())
    return;
  SelectNavigationItem(ids[static_cast<std::size_t>(nPosition)]);
}

void CMainFrame::UserSelectNavigationItem(UINT nItemId)
{
  m_pNavBar->UserSelect(nItemId);
}

void CMainFrame::SelectNavigationItem(UINT nItemId)
{
  // The pane's title follows the shown item, as after a click on it.
  if (m_pNavBar->SelectItem(nItemId))
    SetPaneTitle(kNavigationPaneId, CNavigationBar::GetItemCaption(nItemId));
}

void CMainFrame::RedrawNavigation()
{
  m_pNavBar->Refresh();
  m_pNavBar->Update();
}

void CMainFrame::SetDrawingPageControls(const CDrawingPageControls& controls)
{
  const auto texts = [](const std::vector<CString>& items)
  {
    std::vector<wxString> out;
    for (const CString& item : items)
      out.push_back(wxString::FromUTF8(item.GetString()));
    return out;
  };
  if (!m_pRibbon)
    return;
  m_pRibbon->SetFieldText(view2d::kOutputPageEdit, wxString::FromUTF8(controls.strSubPage.GetString()));
  m_pRibbon->SetFieldChoices(view2d::kOutputSiteCombo, texts(controls.sites), controls.nSite);
  m_pRibbon->SetFieldChoices(view2d::kOutputCategoryCombo, texts(controls.categories), controls.nCategory);
}

void CMainFrame::TrackPopupMenu(CMenu& menu, CPoint ptScreen, CWnd* pTarget)
{
  // Without a target the input pane's host becomes the menu's owner and receives its commands.
  menu.TrackPopupMenu(0, ptScreen.x, ptScreen.y, pTarget ? pTarget : m_pInputHost.get());
}

// Follows the front tab: a view that exists behind another one is not returned. The two getters
// below return their view wherever it is, so a command for a given kind still reaches it.
ICommandView* CMainFrame::GetActiveCommandView()
{
  if (m_pView2D && IsActiveViewOf(KsarViewKind::View2D))
    return &m_pView2D->GetCore();
  if (m_pView3D && IsActiveViewOf(KsarViewKind::View3D))
    return &m_pView3D->GetCore();
  return nullptr;
}

ICommandView* CMainFrame::GetView3DCommands()
{
  return m_pView3D ? &m_pView3D->GetCore() : nullptr;
}

ICommandView* CMainFrame::GetView2DCommands()
{
  return m_pView2D ? &m_pView2D->GetCore() : nullptr;
}

BOOL CMainFrame::IsActiveView3D()
{
  return IsActiveViewOf(KsarViewKind::View3D);
}
