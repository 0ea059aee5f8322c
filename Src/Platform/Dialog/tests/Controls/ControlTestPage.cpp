// The recording dialog of the control tests.
#include "ControlTestPage.h"

#include "Controls/TabCtrl.h"
#include "Resources/ResourceTable.h"

// Control messages arrive at OnCommand, OnNotify or WindowProc, where they become events that
// Record stores in arrival order, and then go on to CDialog unless a notification is vetoed.
// RegisterTemplate puts the page's template into a shared table, so it has to run before Create is
// called with that id. The stream operator lets a failed comparison print events in readable form.
std::ostream& operator<<(std::ostream& os, const CControlEvent& e)
{
  return os << "{message " << e.message << ", id " << e.id << ", code " << static_cast<int>(e.code)
            << ", value " << e.value << "}";
}

void CControlTestPage::RegisterTemplate(UINT nIDD, const std::vector<CDialogItem>& items)
{
  CDialogTemplate t;
  t.nIDD = nIDD;
  t.strCaption = "컨트롤 시험";
  t.size = CSize(300, 200);
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_VISIBLE;
  t.items = items;
  CResourceTable::Get().RegisterDialogTemplate(t);
}

CDialogItem Item(UINT nID, DialogItemKind kind, const char* caption, DWORD dwStyle)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  // The id picks the row: 101 % 20 is 1, so its box runs from y 24 to 36. Ids 20 apart land on the
  // same place.
  item.rect = CRect(10, 10 + static_cast<int>(nID % 20) * 14, 110, 22 + static_cast<int>(nID % 20) * 14);
  item.dwStyle = dwStyle;
  return item;
}

void CControlTestPage::Record(const CControlEvent& e)
{
  // Calling an empty std::function throws, so an unset callback is skipped.
  if (onEvent)
    onEvent(e);
  events.push_back(e);
}

BOOL CControlTestPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
  const auto w = static_cast<DWORD_PTR>(wParam);
  Record(Cmd(LOWORD(w), HIWORD(w)));
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CControlTestPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
  int value = 0;
  // Only this code is read as an NMUPDOWN; for others the memory behind the header may be a
  // different structure.
  if (pHeader->code == UDN_DELTAPOS)
    value = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
  Record(Notify(static_cast<UINT>(pHeader->idFrom), pHeader->code, value));
  // The event is already recorded here, so a vetoed notification still appears in events but does
  // not reach CDialog.
  if (vetoed.count(pHeader->code))
  {
    *pResult = 1;
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, pResult);
}

LRESULT CControlTestPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  const auto w = static_cast<DWORD_PTR>(wParam);
  if (message == WM_HSCROLL || message == WM_VSCROLL)
  {
    // A scroll message whose handle belongs to no known window object is recorded with id 0.
    CWnd* pSender = CWnd::FromHandlePermanent(reinterpret_cast<HWND>(lParam));
    Record({message, pSender ? static_cast<UINT>(pSender->GetDlgCtrlID()) : 0, LOWORD(w), HIWORD(w)});
  }
  else if (message == WM_XTP_TABSELCHANGE)
  {
    Record({message, static_cast<UINT>(w), 0, static_cast<int>(lParam)});
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CControlTestPage::DoDataExchange(CDataExchange* pDX)
{
  if (exchange)
    exchange(pDX);
}
