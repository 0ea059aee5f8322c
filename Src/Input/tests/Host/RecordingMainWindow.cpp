// The recording main window of the input tests.
#include "RecordingMainWindow.h"

#include "KsarInputBaseDlg.h"
#include "KsarInputStd.h"

#include "KsarMessages.h"
#include "Window/Messages.h"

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
  m_messages.push_back({msg.message, msg.wParam, msg.lParam});
  if (const CString* pText = msg.Payload<CString>())
    m_texts.push_back(*pText);
  if (msg.message == WM_KSAR_OPEN_INPUT_PAGE)
    ShowPage(static_cast<UINT>(msg.wParam), FALSE);
  else if (msg.message == WM_KSAR_OPEN_SETUP_PAGE)
    ShowPage(static_cast<UINT>(msg.wParam), TRUE);
  return 0;
}

void CRecordingMainWindow::ShowPage(UINT nMenuId, BOOL bSetup)
{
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
    pPage->Create(pPage->GetIDD(), nullptr);
    pPage->RemoveCaptionBar();
  }
  // Docking the page in the pane shows it.
  pPage->ShowWindow(SW_SHOW);
}
