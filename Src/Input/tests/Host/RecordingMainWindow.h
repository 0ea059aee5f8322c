// CRecordingMainWindow: the main window's part for the input tests. Registered as the bus's main
// window, it shows pages for 1026 and 1042 with the shell's show sequence (headless windows) and
// records every message it receives.
#pragma once

#include "MessageBus.h"
#include "String.h"
#include "Types.h"

#include <vector>

class CKsarInputStd;
struct CDeleteEntitiesPayload;

struct CMainWindowMessage
{
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  bool operator==(const CMainWindowMessage&) const = default;
};

class CRecordingMainWindow
{
public:
  explicit CRecordingMainWindow(CKsarInputStd& input);
  ~CRecordingMainWindow();
  CRecordingMainWindow(const CRecordingMainWindow&) = delete;
  CRecordingMainWindow& operator=(const CRecordingMainWindow&) = delete;

  // Every message in arrival order.
  const std::vector<CMainWindowMessage>& Messages() const { return m_messages; }
  // The messages of one number.
  std::vector<CMainWindowMessage> MessagesOf(UINT message) const;
  // The texts the messages carried (a CString payload, as the command log's), in arrival order.
  const std::vector<CString>& Texts() const { return m_texts; }
  void Clear()
  {
    m_messages.clear();
    m_texts.clear();
  }
  // With it on, a deletion request (1524) is carried out as the shell does: the named entities are
  // selected alone and erased as one step of the request's caption.
  void SetShellDeletion(bool bOn) { m_bShellDeletion = bOn; }

private:
  LRESULT Handle(const CBusMessage& msg);
  // The shell's show sequence for a workflow page (bSetup FALSE) or a setup page.
  void ShowPage(UINT nMenuId, BOOL bSetup);
  void EraseRequested(const CDeleteEntitiesPayload& request);

  CKsarInputStd& m_input;
  CBusTarget m_target;
  HWND m_hPreviousMain = nullptr;
  std::vector<CMainWindowMessage> m_messages;
  std::vector<CString> m_texts;
  bool m_bShellDeletion = false;
};
