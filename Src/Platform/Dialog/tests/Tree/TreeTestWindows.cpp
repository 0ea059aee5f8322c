// The recording parent of the tree tests.
#include "TreeTestWindows.h"

namespace {

// Turns the notifications a child control sends into CSeenNotify records that a test can compare.
// OnNotify copies the code and the tree fields into seen, runs the test's hook, then replies with
// the scripted answer. Codes maps the recorded codes to names through CodeName, so a failed
// comparison prints words instead of numbers.
const char* CodeName(UINT code)
{
  // clang-format off
  switch (code)
  {
  case TVN_SELCHANGING:    return "SELCHANGING";
  case TVN_SELCHANGED:     return "SELCHANGED";
  case TVN_ITEMEXPANDING:  return "ITEMEXPANDING";
  case TVN_ITEMEXPANDED:   return "ITEMEXPANDED";
  case TVN_BEGINDRAG:      return "BEGINDRAG";
  case TVN_BEGINLABELEDIT: return "BEGINLABELEDIT";
  case TVN_ENDLABELEDIT:   return "ENDLABELEDIT";
  case NM_CLICK:           return "CLICK";
  case NM_DBLCLK:          return "DBLCLK";
  case NM_RCLICK:          return "RCLICK";
  default:                 return "other";
  }
  // clang-format on
}

} // namespace

std::vector<std::string> CNotifyLog::Codes() const
{
  std::vector<std::string> codes;
  for (const CSeenNotify& s : seen)
    codes.push_back(CodeName(s.code));
  return codes;
}

BOOL CNotifyLog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  // The tree's own reflect entries first, as every window does.
  if (CWnd::OnNotify(wParam, lParam, pResult))
    return TRUE;
  const auto& hdr = *reinterpret_cast<const NMHDR*>(lParam);
  CSeenNotify s;
  s.code = hdr.code;
  switch (hdr.code)
  {
  case TVN_SELCHANGING:
  case TVN_SELCHANGED:
  case TVN_ITEMEXPANDING:
  case TVN_ITEMEXPANDED:
  case TVN_BEGINDRAG:
  {
    // NMHDR is the first member of NMTREEVIEW, so this cast holds only for the codes listed above.
    const auto& nm = reinterpret_cast<const NMTREEVIEW&>(hdr);
    s.action = nm.action;
    s.hOld = nm.itemOld.hItem;
    s.hNew = nm.itemNew.hItem;
    break;
  }
  case TVN_BEGINLABELEDIT:
  case TVN_ENDLABELEDIT:
  {
    const auto& info = reinterpret_cast<const NMTVDISPINFO&>(hdr);
    s.hNew = info.item.hItem;
    // A null pszText is logged as empty text, the same as an edit that ended empty.
    s.text = info.item.pszText ? info.item.pszText : "";
    break;
  }
  default: break;
  }
  seen.push_back(s);
  if (onNotify)
    onNotify(hdr);
  // Looked up after the hook, so the hook can still change the answer to this notification.
  auto answer = answers.find(hdr.code);
  *pResult = answer == answers.end() ? 0 : answer->second;
  return TRUE;
}
