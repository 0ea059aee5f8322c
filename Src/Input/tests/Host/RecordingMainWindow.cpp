// The recording main window of the input tests.
#include "RecordingMainWindow.h"

#include "KsarInputBaseDlg.h"
#include "KsarInputStd.h"
#include "ProjectSetup/PickedEntities.h"

#include "Command/CmdManage.h"
#include "VxEntityObj.h"

#include "KsarMessages.h"
#include "Window/Messages.h"

// Stands in for the main window on the message bus: Handle records each message and any text it
// carries, then shows a page or erases entities if the message asks for that. Construction
// remembers the earlier main window and destruction puts it back, so nested instances must end in
// reverse order of creation. The input manager is held by reference and must outlive this object.
CRecordingMainWindow::CRecordingMainWindow(CKsarInputStd& input)
    : m_input(input), m_target([this](const CBusMessage& msg) { return Handle(msg); })
{
  m_hPreviousMain = ::GetMainWindow();
  ::SetMainWindow(m_target);
}

CRecordingMainWindow::~CRecordingMainWindow()
{
  ::SetMainWindow(m_hPreviousMain);
}

// Returns copies, so the result stays valid after Clear.
std::vector<CMainWindowMessage> CRecordingMainWindow::MessagesOf(UINT message) const
{
  std::vector<CMainWindowMessage> found;
  for (const CMainWindowMessage& m : m_messages)
    if (m.message == message)
      found.push_back(m);
  return found;
}

LRESULT CRecordingMainWindow::Handle(const CBusMessage& msg)
{
  // Recorded before it is acted on, so messages sent while a page is being shown come after the
  // one that caused them.
  m_messages.push_back({msg.message, msg.wParam, msg.lParam});
  if (const CString* pText = msg.Payload<CString>())
    m_texts.push_back(*pText);
  if (msg.message == WM_KSAR_OPEN_INPUT_PAGE)
    ShowPage(static_cast<UINT>(msg.wParam), FALSE);
  else if (msg.message == WM_KSAR_OPEN_SETUP_PAGE)
    ShowPage(static_cast<UINT>(msg.wParam), TRUE);
  else if (const auto* pRequest = msg.Payload<CDeleteEntitiesPayload>();
           pRequest && msg.message == WM_KSAR_DELETE_3D_ENTITIES && m_bShellDeletion)
    EraseRequested(*pRequest);
  return 0;
}

void CRecordingMainWindow::EraseRequested(const CDeleteEntitiesPayload& request)
{
  CCmdManage* pManage = m_input.GetManage();
  if (!pManage || request.m_arrKeyEtt.GetSize() == 0)
    return;
  // The erase command works on the selection, so entities picked earlier would be deleted too if
  // they stayed selected. Keys without an entity are skipped.
  ClearPickedEntities(*pManage);
  for (INT_PTR i = 0; i < request.m_arrKeyEtt.GetSize(); ++i)
    if (CVxEntityObj* pEtt = pManage->GetEtt(request.m_arrKeyEtt[i]))
      pEtt->SetSelection(TRUE);
  pManage->StartAction(kCmdActionErase, request.m_strUndoCaption.GetString(), 0);
}

void CRecordingMainWindow::ShowPage(UINT nMenuId, BOOL bSetup)
{
  // The "none" id becomes the first page of the requested kind before the page is looked up.
  if (nMenuId == kInputMenuNone)
    nMenuId = bSetup ? kSetupMenuFirst : kInputMenuFirst;
  // The current page may be the one asked for: hiding it first would lose its window while the
  // manager's own sequence still uses it, so only another page is hidden.
  CKsarInputBaseDlg* pPage = m_input.GetDialogByMenuID(nMenuId);
  if (m_input.GetCurrentDialog() && m_input.GetCurrentDialog() != pPage)
    m_input.HideDialog();
  if (!pPage)
    return;
  m_input.SetCurrentDialog(pPage);
  if (bSetup)
    m_input.SetCurrentSetUpMenuID(nMenuId);
  else
    m_input.SetCurrentInputMenuID(nMenuId);
  m_input.SetSaveMenuID(nMenuId);
  if (!pPage->GetSafeHwnd())
  {
    // A page that already has a window keeps it; only a page without one is created and loses its
    // caption bar.
    pPage->Create(pPage->GetIDD(), nullptr);
    pPage->RemoveCaptionBar();
  }
  // Docking the page in the pane shows it.
  pPage->ShowWindow(SW_SHOW);
}
