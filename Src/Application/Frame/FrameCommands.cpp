// The main frame's menu bar, its command bindings, its keyboard routing and the state file of the
// start-up test.
#include "Frame/MainFrame.h"

#include "App/KsarApp.h"
#include "Frame/AccelTable.h"
#include "Frame/ChildFrame.h"
#include "Frame/CommandIds.h"
#include "Frame/CustomizeSheet.h"
#include "Frame/FrameCommandBinding.h"
#include "Frame/MainFrameMessages.h"
#include "Frame/CmdLinePane.h"
#include "Frame/FrameKeyRouting.h"
#include "Frame/InputPaneSteps.h"
#include "Frame/PageScrollHost.h"
#include "Frame/KsarStatusBar.h"
#include "Frame/NavigationBar.h"
#include "Frame/PanePointerSteps.h"
#include "Frame/RibbonRealiser.h"
#include "Frame/RibbonTable.h"
#include "Frame/SupportDetailFile.h"
#include "Frame/TabColours.h"
#include "Frame/ViewHostWnd.h"
#include "Frame/WxKeys.h"
#include "Panes/PaneTreeCtrl.h"
#include "Panes/QuantityOutputDlg.h"
#include "Views/KsarView.h"
#include "Views/KsarView3D.h"
#include "View2D/View2DIds.h"

#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "FrontEnd/PeerRegistry.h"
#include "Host/PromptParent.h"
#include "Command/OrbentStd.h"
#include "Document/KsarDoc.h"
#include "EntryLinks/InputStdLink.h"
#include "Script/DialogDriver.h"
#include "Tree/ZnTreeListCtrl.h"
#include "View/CmdRenderWnd.h"
#include "Window/Messages.h"

#include <wx/aui/framemanager.h>
#include <wx/dialog.h>
#include <wx/ffile.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/page.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

namespace
{

constexpr UINT kFirstRecentId = 57616;
constexpr int kRecentMenuIds = 16; // 57616-57631; the ids after them are the edit commands
// The customise sheet on its commands page and on its options page.
constexpr int kCmdCustomize = 35001;
constexpr int kCmdCustomizeOptions = 9607;
// "창 배치 초기화": the panes back at their places of a first start.
constexpr int kCmdResetLayout = 35002;

// The captions are UTF-8 literals. Converting them explicitly keeps the Korean text independent of
// the current locale, which a plain char pointer to wxString conversion would use.
wxString Utf8(const char* psz)
{
  return wxString::FromUTF8(psz);
}

// A window counts as inside itself, and a null pWindow gives false, so callers can pass the result
// of FindFocus unchecked.
bool IsInside(const wxWindow* pWindow, const wxWindow* pAncestor)
{
  for (; pWindow; pWindow = pWindow->GetParent())
    if (pWindow == pAncestor)
      return true;
  return false;
}

// The screen point at the middle of control nId of the dialog in front (the innermost modal run,
// else the last modeless dialog shown); wxDefaultPosition when it is not on screen.
wxPoint FrontDialogControlPoint(UINT nId)
{
  // The loop does not stop at a match, so among several shown dialogs with a peer the last one in
  // the toolkit's list wins.
  const CWxPeer* pFront = CWxPeer::FromWidget(GetPromptParent());
  if (!pFront)
    for (const wxWindow* pWindow : wxTopLevelWindows)
      if (dynamic_cast<const wxDialog*>(pWindow) && pWindow->IsShown())
        if (const CWxPeer* pPeer = CWxPeer::FromWidget(pWindow))
          pFront = pPeer;
  const CWnd* pControl = pFront ? pFront->GetWnd().GetDlgItem(static_cast<int>(nId)) : nullptr;
  const wxWindow* pWidget = pControl ? GetRealisedWindow(pControl) : nullptr;
  // A control can exist without a widget or sit on a hidden page. Both cases give
  // wxDefaultPosition, which the callers take as "do not click".
  if (!pWidget || !pWidget->IsShownOnScreen())
    return wxDefaultPosition;
  const wxRect rect = pWidget->GetScreenRect();
  return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
}

} // namespace

// Ids go in through WxIdOfCommand and are decoded again by the handlers in BindCommands: 57600
// becomes -(57600 - 32768) - 2000 = -26832. The ribbon must exist before this is called, since its
// context menu is bound at the end.
void CMainFrame::CreateMenuBar()
{
  auto* pFile = new wxMenu;
  pFile->Append(WxIdOfCommand(57600), Utf8("새로 만들기(&N)\tCtrl+N"));
  pFile->Append(WxIdOfCommand(57601), Utf8("열기(&O)...\tCtrl+O"));
  pFile->Append(WxIdOfCommand(57603), Utf8("저장(&S)\tCtrl+S"));
  pFile->Append(WxIdOfCommand(57604), Utf8("다른 이름으로 저장(&A)..."));
  pFile->AppendSeparator();
  pFile->Append(WxIdOfCommand(57607), Utf8("인쇄(&P)...\tCtrl+P"),
                Utf8("도면을 프린터나 PDF 파일로 인쇄합니다."));
  pFile->Append(WxIdOfCommand(57609), Utf8("인쇄 미리보기(&V)"), Utf8("인쇄될 도면을 미리 봅니다."));
  pFile->Append(WxIdOfCommand(57606), Utf8("인쇄 설정(&R)..."), Utf8("용지와 방향을 설정합니다."));
  pFile->AppendSeparator();
  pFile->Append(WxIdOfCommand(kCmdReadSupportDetail), Utf8("지보공 세부설정파일 열기"),
                Utf8("지보공 세부설정 파일을 Open 합니다."));
  pFile->Append(WxIdOfCommand(kCmdWriteSupportDetail), Utf8("지보공 세부설정파일 저장"),
                Utf8("지보공 세부설정 파일을 저장 합니다."));
  pFile->AppendSeparator();
  auto* pImport = new wxMenu;
  pImport->Append(WxIdOfCommand(50325), "HVX file");
  pFile->AppendSubMenu(pImport, Utf8("가져오기(&I)"));
  auto* pExport = new wxMenu;
  pExport->Append(WxIdOfCommand(50007), "AutoCAD DXF file");
  pExport->Append(WxIdOfCommand(50326), "AutoCAD DXF binary file");
  pExport->Append(WxIdOfCommand(50323), "AutoCAD DWG file");
  pExport->Append(WxIdOfCommand(50348), "AutoCAD DWG file - Selected");
  pFile->AppendSubMenu(pExport, Utf8("내보내기(&E)"));
  // The submenu belongs to the File menu once appended. The member pointer is kept only so that
  // RefreshRecentFiles can refill it.
  m_pRecentMenu = new wxMenu;
  pFile->AppendSubMenu(m_pRecentMenu, Utf8("최근 문서"));
  pFile->AppendSeparator();
  pFile->Append(WxIdOfCommand(50001), Utf8("Norvik 옵션(&P)"),
                Utf8("Norvik에서 사용되는 옵션을 설정합니다."));
  pFile->Append(WxIdOfCommand(57665), Utf8("Norvik 끝내기(&X)"), Utf8("프로그램을 종료 합니다."));

  auto* pTheme = new wxMenu;
  // Adjacent radio items form one group, which the separator below ends. The mark follows
  // m_nColourTheme through the update handler in BindCommands, so a theme changed elsewhere shows
  // here too.
  pTheme->AppendRadioItem(WxIdOfCommand(50074), Utf8("블루(&B)"), Utf8("프로그램 테마를 변경 합니다."));
  pTheme->AppendRadioItem(WxIdOfCommand(50075), Utf8("시닉(&S)"), Utf8("프로그램 테마를 변경 합니다."));
  pTheme->AppendRadioItem(WxIdOfCommand(50076), Utf8("블랙(&L)"), Utf8("프로그램 테마를 변경 합니다."));
  pTheme->AppendSeparator();
  pTheme->Append(WxIdOfCommand(kCmdResetLayout), Utf8("창 배치 초기화(&W)"),
                 Utf8("떨어져 나온 창을 모두 제자리에 붙이고 처음 배치로 되돌립니다."));
  auto* pHelp = new wxMenu;
  pHelp->Append(WxIdOfCommand(57664), Utf8("프로그램 정보(&A)..."));

  auto* pBar = new wxMenuBar;
  pBar->Append(pFile, Utf8("파일(&F)"));
  pBar->Append(pTheme, Utf8("테마(&T)"));
  pBar->Append(pHelp, Utf8("도움말(&H)"));
  SetMenuBar(pBar);
  // This must follow the creation of m_pRecentMenu, otherwise the submenu would stay empty until
  // the next refresh.
  RefreshRecentFiles();
  // The ribbon's context menu opens the customise sheet.
  m_pRibbon->GetBar()->Bind(wxEVT_CONTEXT_MENU,
                            [this](wxContextMenuEvent&)
                            {
                              // The menu can live on the stack because PopupMenu returns only
                              // after it is dismissed. The chosen item's event goes to the frame
                              // and takes the same path as a menu bar command.
                              wxMenu menu;
                              menu.Append(WxIdOfCommand(kCmdCustomize), Utf8("리본 사용자 지정(&C)..."));
                              menu.Append(WxIdOfCommand(kCmdCustomizeOptions), Utf8("리본 옵션(&O)..."));
                              PopupMenu(&menu);
                            });
}

void CMainFrame::RefreshRecentFiles()
{
  // The start pane is refreshed before the menu test, so it is updated even while there is no menu
  // bar yet.
  RefreshStartPane();
  if (!m_pRecentMenu)
    return;
  // Items move up as the first is removed, so position 0 is taken until the menu is empty. Destroy
  // also deletes the item, which Remove would not.
  while (m_pRecentMenu->GetMenuItemCount() > 0)
    m_pRecentMenu->Destroy(m_pRecentMenu->FindItemByPosition(0));
  const std::vector<CString> files = m_app.GetRecentFileList();
  // The limit keeps the ids inside 57616 to 57631; a seventeenth file would get 57632, an edit
  // command. The mnemonic is the last digit of the position, so the tenth file gets "&0" and the
  // eleventh "&1" again.
  for (size_t i = 0; i < files.size() && i < static_cast<size_t>(kRecentMenuIds); ++i)
    m_pRecentMenu->Append(
        WxIdOfCommand(kFirstRecentId + static_cast<UINT>(i)),
        wxString::Format("&%zu %s", (i + 1) % 10, wxString::FromUTF8(files[i].GetString())));
}

namespace
{

// The router's enable state, and its check state on the ribbon's toggle buttons (the only
// checkable elements that carry routed ids).
void ApplyRouterUpdate(wxUpdateUIEvent& event, const CCommandUpdate& update)
{
  event.Enable(update.bEnable ? true : false);
  // The event carries the toolkit id, while the ribbon table is keyed by the program's command, so
  // the id is decoded first.
  const CRibbonControl* pControl = FindRibbonControl(CommandOfWxId(event.GetId()));
  // A negative nCheck means the route reports no check state. The kind test keeps Check away from
  // elements that cannot show one.
  if (update.nCheck >= 0 && pControl && pControl->kind == RibbonControlKind::Toggle)
    event.Check(update.nCheck != 0);
}

} // namespace

void CMainFrame::BindCommands()
{
  // The hooks give the command families access to the application and the navigation bar without
  // their knowing the frame. They capture this, so they are valid only while the frame lives.
  CFrameCommandHooks hooks;
  hooks.fnNewDocument = [this] { m_app.OnAppCommand(57600); };
  hooks.fnSelectedNavigationItem = [this] { return m_pNavBar->GetSelectedItem(); };
  hooks.fnSelectNavigationItem = [this](UINT nId) { m_pNavBar->UserSelect(nId); };
  BindFrameCommands(m_router, *this, m_pMessages->GetPageHost(), std::move(hooks));
  // The workspace's docking and its tab row.
  m_router.Bind(CommandFamily::Workspace,
                [this](UINT nId)
                {
                  // DockOrUndock is the fallback for the Workspace family: a new command of that
                  // family needs its own test above it, or it is treated as a docking command.
                  if (nId == kCmdToggleTabRow)
                    m_pDocking->ToggleTabRow();
                  else if (nId >= kFirstTabColourCommand && nId <= kNoTabColourCommand)
                    m_pDocking->SetTabColour(nId);
                  else
                    m_pDocking->DockOrUndock(nId);
                },
                {});
  // The router takes a command first; what it has no route for goes to the application and the
  // frame's own handlers.
  Bind(wxEVT_MENU,
       [this](wxCommandEvent& event)
       {
         // Decoding turns -26832 back into 57600. Ids below 32767 pass unchanged, so both kinds of
         // command meet here and are routed by the program's own numbers.
         const UINT nId = CommandOfWxId(event.GetId());
         if (!m_router.Route(nId))
           RunCommand(static_cast<int>(nId));
       });
  // Commands with a handler here show enabled; every other id of the ribbon shows disabled until
  // a handler takes it.
  Bind(wxEVT_UPDATE_UI,
       [this](wxUpdateUIEvent& event)
       {
         // The tests run from specific to general: commands handled by the application or frame,
         // then the themes, then the families the router knows. Skipping the rest leaves them to
         // other update handlers, such as those of standard controls.
         const int nId = static_cast<int>(CommandOfWxId(event.GetId()));
         if (CKsarApp::IsAppCommand(nId) || nId == kCmdCustomize || nId == kCmdCustomizeOptions ||
             nId == kCmdResetLayout)
           event.Enable(true);
         else if (nId >= 50074 && nId <= 50076)
           event.Check(nId - 50074 == m_nColourTheme);
         else if (CommandFamilyOf(static_cast<UINT>(nId)) != CommandFamily::None)
           ApplyRouterUpdate(event, m_router.Update(static_cast<UINT>(nId)));
         else
           event.Skip();
       });
}

// ProcessEvent runs the command before this returns, through the same router and fallback as a
// menu choice. Code that starts a command itself thus gets the same result as the user.
void CMainFrame::RunFrameCommand(UINT nId)
{
  wxCommandEvent command(wxEVT_MENU, WxIdOfCommand(nId));
  command.SetEventObject(this);
  GetEventHandler()->ProcessEvent(command);
}

// Reached only for commands the router did not take. The application is asked first and the
// frame's own commands follow; an id that neither knows is ignored. The customise sheet opens on
// page 0 for kCmdCustomize and on page 2 for the options command.
void CMainFrame::RunCommand(int nId)
{
  if (m_app.OnAppCommand(nId))
    return;
  if (nId >= 50074 && nId <= 50076)
    ApplyColourTheme(nId - 50074, TRUE);
  else if (nId == kCmdCustomize || nId == kCmdCustomizeOptions)
    ShowCustomizeSheet(nId == kCmdCustomize ? 0 : 2, m_nColourTheme);
  else if (nId == kCmdResetLayout)
    ResetLayout();
}

void CMainFrame::RunView3DCommand(UINT nId)
{
  // A command typed on the command line runs on the 3-D view's command table, which is shown first
  // so that its picks and prompts are where the user looks.
  ICommandView* pView = GetView3DCommands();
  if (!pView)
    return;
  // The view is brought forward only when it is not active already, so repeated commands do not
  // switch views needlessly.
  if (!IsActiveView3D())
    ShowView3D();
  pView->OnCommand(nId);
}

void CMainFrame::RouteWindowKey(UINT nVk)
{
  // A virtual key without a toolkit counterpart gives 0 and is dropped, since OnCharHook could not
  // map it back.
  const int nWxKey = WxKeyFromVk(nVk);
  if (!nWxKey)
    return;
  // The event is built by hand and given straight to OnCharHook, so the key is routed by the same
  // rules as one that arrives through the toolkit.
  wxKeyEvent event(wxEVT_CHAR_HOOK);
  event.m_keyCode = nWxKey;
  // GetKeyState sets the high bit of its result while a key is held, which makes the value
  // negative.
  event.m_shiftDown = GetKeyState(VK_SHIFT) < 0;
  event.m_controlDown = GetKeyState(VK_CONTROL) < 0;
  // Letters are typed in the case Shift gives; other keys below 128 are their own characters.
  if (nWxKey >= 'A' && nWxKey <= 'Z' && !event.m_shiftDown)
    event.m_uniChar = static_cast<wxChar>(nWxKey - 'A' + 'a');
  else if (nWxKey < 128)
    event.m_uniChar = static_cast<wxChar>(nWxKey);
  OnCharHook(event);
}

void CMainFrame::OnCharHook(wxKeyEvent& event)
{
  const wxWindow* pFocus = wxWindow::FindFocus();
  const int nUnicode = event.GetUnicodeKey();
  // Codes below 32 and 127 are control characters. Excluding Control and Alt keeps combinations
  // such as Ctrl+C out of the text and leaves them to the accelerator lookup.
  const bool bPlainChar = nUnicode >= 32 && nUnicode != 127 && !event.ControlDown() && !event.AltDown();
  const UINT nVk = VkFromWxKey(event.GetKeyCode());
  // F5 in the render-settings pane reads the render window's settings again.
  if (nVk == VK_F5 && m_pRenderSettingHost && IsInside(pFocus, m_pRenderSettingHost->GetContainer()))
  {
    // Returning without Skip ends the key here, so neither the focused control nor the
    // accelerators see this F5.
    RebuildRenderSettings();
    return;
  }

  CFrameKeyInput input;
  // Escape, Return and Backspace have character codes equal to their virtual-key codes (27, 13 and
  // 8), so they can travel as Char messages beside the printable characters.
  input.message = bPlainChar || nVk == VK_ESCAPE || nVk == VK_RETURN || nVk == VK_BACK
                      ? FrameKeyMessage::Char
                      : FrameKeyMessage::KeyDown;
  // The meaning of nKey depends on the message: typing a lower-case a gives 97, its character,
  // while F5 gives VK_F5.
  input.nKey = bPlainChar ? static_cast<UINT>(nUnicode) : nVk;
  // Having an active child is not enough: the focus must also be within the tabs, so keys typed in
  // a side pane do not count as the child's.
  input.bChildActive = m_pTabs && m_pTabs->GetActiveChild() && IsInside(pFocus, m_pTabs) ? TRUE : FALSE;
  input.bCompletionShown = m_pCmdLine->IsCompletionShown();
  // The command line is tested before the ribbon. Focus in neither keeps the default kind, which
  // the test for bFromView below relies on.
  if (IsInside(pFocus, m_pCmdLine))
    input.focus = FrameFocusKind::CommandLine;
  else if (m_pRibbon && IsInside(pFocus, m_pRibbon->GetBar()))
    input.focus = FrameFocusKind::CommandBarEdit;
  const CKsarDoc* pDoc = GetActiveChildDocument();
  input.bTextEntry = dynamic_cast<const wxTextEntry*>(pFocus) ? TRUE : FALSE;
  // A running prompt counts only while no text field has the focus, so that typing into a field of
  // a pane is not taken as input for the prompt.
  input.bPromptRunning =
      pDoc && pDoc->m_pOrbentStd && pDoc->m_pOrbentStd->GetCmdInput().IsTakingInput() && !input.bTextEntry
          ? TRUE
          : FALSE;
  if (event.ControlDown())
    input.fModifiers |= kAccelControl;
  if (event.AltDown())
    input.fModifiers |= kAccelAlt;
  if (event.ShiftDown())
    input.fModifiers |= kAccelShift;
  // The decision is made in one place from the input alone; the code below only carries out its
  // flags. Their order matters: the render window gets its key before the swallow test, so a key
  // can reach that window and still be kept from everything else.
  const CFrameKeyRoute route = RouteFrameKey(input);

  CCmdRenderWnd* pRender = m_pView3D ? &m_pView3D->GetRenderWnd() : nullptr;
  if (route.bToRenderWnd && pRender && nVk)
    pRender->OnKeyDown(route.nKey == VK_RETURN ? VK_RETURN : nVk);
  if (route.bRebuildDimList && pRender)
    pRender->InvalidateWnd();
  if (route.bSwallowed)
    return;
  // With the focus in a view, the entry would not receive the key by itself, so the edit is done
  // by hand below. When the entry has the focus, the skipped event lets it edit its own text.
  const bool bFromView = route.bToCmdLine && input.focus == FrameFocusKind::Other;
  if (bFromView)
  {
    wxTextCtrl* pEntry = m_pCmdLine->GetEntry();
    if (route.nKey == VK_RETURN)
    {
      // Sending the entry's own Enter event runs the same handler as Return pressed in it, so a
      // text typed from a view is treated alike.
      wxCommandEvent enter(wxEVT_TEXT_ENTER, pEntry->GetId());
      enter.SetEventObject(pEntry);
      pEntry->GetEventHandler()->ProcessEvent(enter);
    }
    else if (route.nKey == VK_ESCAPE)
      pEntry->Clear();
    else if (route.nKey == VK_BACK)
    {
      // Remove takes a range that excludes its end, so this deletes the last character. An empty
      // entry has its last position at 0 and would give a start of -1, hence the test.
      const wxTextPos nEnd = pEntry->GetLastPosition();
      if (nEnd > 0)
        pEntry->Remove(nEnd - 1, nEnd);
    }
    else if (bPlainChar)
      pEntry->AppendText(wxString(static_cast<wxChar>(nUnicode)));
  }
  if (route.bTranslate)
  {
    // A result of 0 means no accelerator matches. After a match the function returns without Skip,
    // so the focused window does not act on the same key as well.
    if (const UINT nCmd = FindFrameAccel(input.fModifiers, nVk))
    {
      wxCommandEvent command(wxEVT_MENU, static_cast<int>(nCmd));
      command.SetEventObject(this);
      GetEventHandler()->ProcessEvent(command);
      return;
    }
  }
  // A key taken by the command line from a view ends here; others reach their window.
  if (!bFromView || route.bConsumed)
    event.Skip();
}

// The first character selects the kind of step, and case matters: "t" hovers over a status field
// while "T" clicks a tab. A branch whose number does not parse is passed over, and a step without
// a letter is tried last as a command id. Steps whose target is not on screen do nothing.
void CMainFrame::RunTestStep(const wxString& strStep)
{
  wxString strRest;
  int nId = 0;
  if (strStep.StartsWith("o", &strRest))
  {
    const CString strName(strRest.utf8_string().c_str());
    // The vector serves as the queue of the search: each row adds its first child and next sibling
    // while the loop runs. It is walked by index because push_back may move the elements. Missing
    // children and siblings enter as null handles and are skipped.
    std::vector<HTREEITEM> rows{m_pObjectTree->GetRootItem()};
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
      if (!rows[i])
        continue;
      if (m_pObjectTree->GetItemText(rows[i]) == strName)
      {
        // The flag makes the click land on the row's state icon rather than on its text. Only the
        // first row with this text is clicked.
        m_pObjectTree->UserClick(rows[i], 0, TVHT_ONITEMSTATEICON);
        return;
      }
      rows.push_back(m_pObjectTree->GetChildItem(rows[i]));
      rows.push_back(m_pObjectTree->GetNextSiblingItem(rows[i]));
    }
    return;
  }
  if (strStep.StartsWith("b", &strRest) && strRest.ToInt(&nId))
  {
    CKsarDoc* pDoc = GetActiveChildDocument();
    // The page's window must exist as well as the page, since the driver clicks a real control on
    // it.
    if (CInputPageLink* pPage = pDoc ? pDoc->GetInputLink().GetCurrentDialog() : nullptr;
        pPage && pPage->GetDialog().GetSafeHwnd())
      CDialogDriver(pPage->GetDialog()).Click(static_cast<UINT>(nId));
    return;
  }
  // "m<id>": a click, through the window system, on a control of the dialog in front.
  if (strStep.StartsWith("m", &strRest) && strRest.ToInt(&nId))
  {
    if (const wxPoint point = FrontDialogControlPoint(static_cast<UINT>(nId)); point != wxDefaultPosition)
      ClickAt(point);
    return;
  }
  // "T<tab>", "c<row>:<col>": a click, through the window system, on a tab or a grid cell of the
  // input pane's page; "k<text>": the text typed and Return; "w<text>": the text typed alone;
  // "^<letter>", "^+<letter>": the letter with Control (and Shift).
  if (strStep.StartsWith("T", &strRest) && strRest.ToInt(&nId))
  {
    if (const wxPoint point = GetPaneTabPoint(*m_pInputPane, nId); point != wxDefaultPosition)
      ClickAt(point);
    return;
  }
  int nCol = 0;
  // "c3:2" means row 3, column 2. Without a colon AfterFirst gives an empty text, ToInt fails and
  // the step is not taken for a cell.
  if (strStep.StartsWith("c", &strRest) && strRest.BeforeFirst(':').ToInt(&nId) &&
      strRest.AfterFirst(':').ToInt(&nCol))
  {
    if (const wxPoint point = GetPaneGridCellPoint(*m_pInputPane, nId, nCol); point != wxDefaultPosition)
      ClickAt(point);
    return;
  }
  if (strStep.StartsWith("k", &strRest) || strStep.StartsWith("w", &strRest))
  {
    // Both letters share the branch; only "k" asks for Return after the text.
    TypeText(strRest, strStep[0] == 'k');
    return;
  }
  // "R<width>x<height>": the frame no longer maximised, at that size, as on a smaller screen.
  if (strStep.StartsWith("R", &strRest) && strRest.BeforeFirst('x').ToInt(&nId) &&
      strRest.AfterFirst('x').ToInt(&nCol))
  {
    // The frame leaves the maximised state first, so that the size set next applies to the normal
    // window. "R1280x720" gives 1280 by 720 at the screen's origin.
    Maximize(false);
    SetSize(0, 0, nId, nCol);
    Settle(40);
    return;
  }
  // "v<notches>", "V<notches>": the mouse wheel turned over the input page's background or over its
  // grid's cells (positive: away from the user).
  if ((strStep.StartsWith("v", &strRest) || strStep.StartsWith("V", &strRest)) && strRest.ToInt(&nId))
  {
    // The lower-case letter aims at the page itself and the capital at its grid, so a test can
    // tell scrolling of the page from scrolling of the cells.
    const wxPoint point = strStep[0] == 'v' ? GetPageBackgroundPoint(*m_pInputHost->GetView())
                                            : GetPaneGridPoint(*m_pInputPane);
    if (point != wxDefaultPosition)
      TurnWheelAt(point, nId);
    return;
  }
  if (strStep.StartsWith("^", &strRest) && !strRest.empty())
  {
    // StartsWith strips the plus sign when it is there and leaves strRest alone otherwise: "^+z"
    // gives Shift and "z", "^z" gives "z" alone. Anything longer than one character is ignored.
    const bool bShift = strRest.StartsWith("+", &strRest);
    if (strRest.length() == 1)
      PressControlKey(static_cast<char>(strRest[0].GetValue()), bShift);
    return;
  }
  // "f<id>=<value>": a ribbon field entered as the user would.
  if (strStep.StartsWith("f", &strRest) && strRest.BeforeFirst('=').ToInt(&nId))
  {
    // The text is cut at the first equals sign only, so "f12=a=b" enters "a=b" in field 12.
    m_pRibbon->UserEnterField(static_cast<UINT>(nId), strRest.AfterFirst('='));
    return;
  }
  if (strStep.StartsWith("d", &strRest) && !strRest.empty())
  {
    if (const wxPoint point = GetPaneCaptionPoint(m_mgr, strRest); point != wxDefaultPosition)
      DoubleClickAt(point);
    return;
  }
  // "p": a click, through the window system, on the print preview's Print button.
  if (strStep == "p")
  {
    // The preview is found by its type among the top-level windows, and its button by the
    // toolkit's standard id. The first preview whose button is visible is used.
    for (const wxWindow* pWindow : wxTopLevelWindows)
      if (dynamic_cast<const wxPreviewFrame*>(pWindow))
        if (const wxWindow* pButton = pWindow->FindWindow(wxID_PREVIEW_PRINT);
            pButton && pButton->IsShownOnScreen())
        {
          const wxRect rect = pButton->GetScreenRect();
          ClickAt(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
          return;
        }
    return;
  }
  if (strStep.StartsWith("t", &strRest) && strRest.ToInt(&nId))
  {
    if (const wxPoint point = m_pStatusBar->GetFieldCentre(nId); point != wxDefaultPosition)
      HoverAt(point);
    return;
  }
  // "g<pane>:<dx>:<dy>": the pane's caption dragged by the offset; "s<pane>:<dx>:<dy>": the sash
  // between a docked pane and the workspace.
  if (strStep.StartsWith("g", &strRest) || strStep.StartsWith("s", &strRest))
  {
    // All three parts are needed and both offsets must be numbers, which may be negative:
    // "ginput:-50:20" drags the caption of the pane "input" 50 to the left and 20 down.
    const wxArrayString parts = wxSplit(strRest, ':');
    int nX = 0, nY = 0;
    if (parts.size() == 3 && parts[1].ToInt(&nX) && parts[2].ToInt(&nY))
    {
      // The two steps differ only in where the drag starts: on the sash beside the pane or on its
      // caption.
      const wxPoint point =
          strStep[0] == 's' ? GetPaneSashPoint(m_mgr, parts[0]) : GetPaneCaptionPoint(m_mgr, parts[0]);
      if (point != wxDefaultPosition)
        DragBy(point, wxPoint(nX, nY));
    }
    return;
  }
  if (strStep.StartsWith("n", &strRest) && strRest.ToInt(&nId))
  {
    UserSelectNavigationItem(static_cast<UINT>(nId));
    return;
  }
  if (strStep.ToInt(&nId))
  {
    // The id is encoded and sent as a menu event, so the test runs the command through the router
    // just as a click in the menu would.
    wxCommandEvent command(wxEVT_MENU, WxIdOfCommand(static_cast<UINT>(nId)));
    command.SetEventObject(this);
    GetEventHandler()->ProcessEvent(command);
  }
}

// The whole state is collected as "name=value" lines and written in one go at the end. Lines that
// depend on a window, a document or a view are left out when it is absent, so a reader must look
// lines up by name and not by position.
void CMainFrame::WriteStateFile(const wxString& strPath)
{
  wxString strText;
  strText << "maximised=" << (IsMaximized() ? 1 : 0) << "\n";
  strText << "title=" << GetTitle() << "\n";
  wxString strTabs;
  // The separator goes before every title except the first, so "tabs=A|B" has no trailing bar and
  // no tabs gives an empty value.
  for (size_t i = 0; i < m_pTabs->GetPageCount(); ++i)
    strTabs << (i ? "|" : "") << m_pTabs->GetPageText(i);
  strText << "tabs=" << strTabs << "\n";
  wxString strColours;
  for (size_t i = 0; i < m_pTabs->GetPageCount(); ++i)
    if (const CChildFrame* pPage = m_pTabs->GetChild(i))
      strColours << (i ? "|" : "") << wxString::Format("%X", pPage->GetTabColour());
  strText << "tabcolours=" << strColours << "\n";
  // Accepts a null window. A missing line therefore means "not visible on screen", and a line that
  // is present holds screen coordinates as x, y, width, height.
  const auto rectLine = [&](const char* pszName, const wxWindow* pWindow)
  {
    if (!pWindow || !pWindow->IsShownOnScreen())
      return;
    const wxRect rect = pWindow->GetScreenRect();
    strText << pszName << "=" << rect.x << "," << rect.y << "," << rect.width << "," << rect.height << "\n";
  };
  rectLine("view3d", m_pView3D ? m_pView3D->GetCanvas() : nullptr);
  rectLine("view2d", m_pView2D);
  rectLine("input", m_pInputPane);
  // The input page in its pane: the part of it in view, its scroll position and bars, its controls.
  rectLine("inputview", m_pInputHost->GetView());
  // The four values are the horizontal and vertical scroll positions, then 1 or 0 for the
  // horizontal and the vertical bar.
  const CPageScrollLayout& pageLayout = m_pInputHost->GetLayout();
  strText << "inputscroll=" << pageLayout.ptScroll.x << "," << pageLayout.ptScroll.y << ","
          << (pageLayout.bHorzBar ? 1 : 0) << "," << (pageLayout.bVertBar ? 1 : 0) << "\n";
  for (const wxWindow* pPage : m_pInputHost->GetView()->GetChildren())
    if (pPage->IsShown())
      strText << "inputcontrols=" << DescribePageControls(*pPage) << "\n";
  rectLine("navpane", m_pNavBar->GetItemWindow(m_pNavBar->GetSelectedItem()));
  for (const wxWindow* pWindow : wxTopLevelWindows)
    if (const auto* pPreview = dynamic_cast<const wxPreviewFrame*>(pWindow))
      rectLine("printpreview", pPreview);
  if (m_pInputTree && m_pInputTree->GetSelectedItem())
    strText << "inputtree="
            << wxString::FromUTF8(m_pInputTree->GetItemText(m_pInputTree->GetSelectedItem()).GetString())
            << "\n";
  // An empty tree has no root item to read, so it is tested first. The value is the root's text, a
  // bar and the number of items.
  if (m_pQuantityPane && !m_pQuantityPane->IsTreeEmpty())
  {
    CTreeCtrl& tree = m_pQuantityPane->GetTree();
    strText << "quantitytree=" << wxString::FromUTF8(tree.GetItemText(tree.GetRootItem()).GetString()) << "|"
            << tree.GetCount() << "\n";
  }
  if (CKsarDoc* pDoc = GetActiveChildDocument())
  {
    if (CInputPageLink* pPage = pDoc->GetInputLink().GetCurrentDialog())
      strText << "inputpage=" << pPage->GetMenuID() << "\n";
    strText << "modified=" << (pDoc->IsModified() ? 1 : 0) << "\n";
    strText << "inputgrid=" << DescribePaneGrid(*m_pInputPane) << "\n";
    strText << "inputgridscroll=" << DescribePaneGridScroll(*m_pInputPane) << "\n";
    if (pDoc->m_pOrbentStd)
    {
      const CCmdHistory& history = pDoc->m_pOrbentStd->GetCmdManage()->GetHistory();
      // Either step is null when there is nothing to undo or redo. The line is then written with
      // an empty name, so "undo=" shows an empty history while a missing line shows that the
      // document has no m_pOrbentStd.
      const CCmdHistoryStep* pUndo = history.GetUndoStep();
      const CCmdHistoryStep* pRedo = history.GetRedoStep();
      strText << "undo=" << wxString::FromUTF8(pUndo ? pUndo->GetName().GetString() : "") << "\n";
      strText << "redo=" << wxString::FromUTF8(pRedo ? pRedo->GetName().GetString() : "") << "\n";
    }
    if (m_pView3D)
    {
      CCmdRenderWnd& wnd = m_pView3D->GetRenderWnd();
      strText << "preview3d=" << wnd.GetPreviewManage()->GetMapItem().GetCount() << "\n";
      // Comparing the pointers shows whether the input pages of the active document draw into this
      // very 3-D window.
      strText << "inputrender=" << (pDoc->GetInputLink().GetRenderWnd() == &wnd ? 1 : 0) << "\n";
    }
    if (pDoc->m_pOrbentStd)
      strText << "selected3d=" << pDoc->m_pOrbentStd->GetCmdManage()->m_mapSelected.GetCount() << "\n";
  }
  wxString strList;
  for (size_t i = 0; i < m_pRibbon->GetBar()->GetPageCount(); ++i)
    strList << (i ? "|" : "") << m_pRibbon->GetBar()->GetPage(i)->GetLabel();
  strText << "ribbon=" << strList << "\n";
  strText << "pagecontrols="
          << m_pRibbon->DescribeFields(view2d::kOutputPageEdit, view2d::kOutputSiteCombo,
                                       view2d::kOutputCategoryCombo)
          << "\n";
  // strList is shared by the ribbon, menu and navigation lines, so it must be cleared before each
  // reuse or the earlier names would run into the next line.
  strList.clear();
  for (size_t i = 0; i < GetMenuBar()->GetMenuCount(); ++i)
    strList << (i ? "|" : "") << GetMenuBar()->GetMenuLabelText(i);
  strText << "menus=" << strList << "\n";
  strText << "statusfields=" << GetStatusBar()->GetFieldsCount() << "\n";
  strText << "statustip=" << GetStatusBar()->GetToolTipText() << "\n";
  strList.clear();
  for (const UINT nId : CNavigationBar::GetItemIds())
    strList << (strList.empty() ? "" : "|") << nId;
  // The item ids are joined by bars and the selected one follows after a comma, as in
  // "navigation=1|2|3,2".
  strText << "navigation=" << strList << "," << m_pNavBar->GetSelectedItem() << "\n";
  const wxAuiPaneInfoArray& panes = m_mgr.GetAllPanes();
  // The workspace is the centre that the other panes dock around, so its state is left out.
  for (size_t i = 0; i < panes.GetCount(); ++i)
    if (const wxAuiPaneInfo& pane = panes.Item(i); pane.name != "workspace")
    {
      strText << "pane." << pane.name << "=" << (pane.IsShown() ? "shown" : "closed") << "\n";
      strText << "pane." << pane.name << ".title=" << pane.caption << "\n";
      const char* const kSides[] = {"none", "top", "right", "bottom", "left", "center"};
      // The side names are in the order of the toolkit's dock directions, 0 to 5, and a value
      // outside that range reads as "none". A floating pane keeps its last direction, so
      // IsFloating is asked before the side is used.
      const int nSide = pane.dock_direction >= 0 && pane.dock_direction <= 5 ? pane.dock_direction : 0;
      strText << "pane." << pane.name << ".dock=" << (pane.IsFloating() ? "floating" : kSides[nSide]) << "\n";
    }
  // Mode "w" replaces the file of an earlier run. When the file cannot be opened, nothing is
  // written and the program goes on. UTF-8 keeps the Korean titles and labels readable in any
  // locale.
  wxFFile file(strPath, "w");
  if (file.IsOpened())
    file.Write(strText, wxConvUTF8);
}
