// A dialog for the control tests: built from a list of template items, it records every control
// notification, scroll message and tab-change message it receives, and can veto WM_NOTIFY codes.
#pragma once

#include "Dialog/Dialog.h"
#include "Resources/DialogTemplate.h"

#include <functional>
#include <ostream>
#include <set>
#include <vector>

// One message the page received from a control.
struct CControlEvent
{
  UINT message = 0; // WM_COMMAND, WM_NOTIFY, WM_HSCROLL, WM_VSCROLL or a window message
  UINT id = 0;      // the sender's control id (the scroll code for scroll messages' senders' id)
  UINT code = 0;    // notification code, or scroll code
  int value = 0;    // NMUPDOWN iDelta, the scroll position, the tab index of 10048

  friend bool operator==(const CControlEvent&, const CControlEvent&) = default;
};
std::ostream& operator<<(std::ostream& os, const CControlEvent& e);

inline CControlEvent Cmd(UINT id, UINT code)
{
  return {WM_COMMAND, id, code, 0};
}
inline CControlEvent Notify(UINT id, UINT code, int value = 0)
{
  return {WM_NOTIFY, id, code, value};
}

class CControlTestPage : public CDialog
{
public:
  // Registers a template of the given id with the items (rectangles in dialog units as given).
  static void RegisterTemplate(UINT nIDD, const std::vector<CDialogItem>& items);
  explicit CControlTestPage(UINT nIDD) : CDialog(nIDD) {}

  std::vector<CControlEvent> events;
  // WM_NOTIFY codes answered with 1 (a veto).
  std::set<UINT> vetoed;
  // Called for each event as it arrives, before it is recorded (to look at state at that moment).
  std::function<void(const CControlEvent&)> onEvent;
  // Data exchange of the test, when given.
  std::function<void(CDataExchange*)> exchange;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;

private:
  void Record(const CControlEvent& e);
};

// A template item of a kind at a place, with extra style bits.
CDialogItem Item(UINT nID, DialogItemKind kind, const char* caption = "", DWORD dwStyle = 0);
