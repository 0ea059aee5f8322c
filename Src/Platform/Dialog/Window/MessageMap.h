// Message maps: a static table per class chained to its base class's table, written with a typed
// builder in the class's .cpp, so a handler of the wrong signature does not compile.
//
//   const CMessageMap* CMyPage::GetThisMessageMap()
//   {
//     static const CMessageMap map = CMessageMapBuilder<CMyPage>(CDialog::GetThisMessageMap())
//                                        .OnBnClicked(IDC_APPLY, &CMyPage::OnApply)
//                                        .OnSize(&CMyPage::OnSize)
//                                        .Build();
//     return &map;
//   }
#pragma once

#include "Types.h"
#include "Window/Geometry.h"
#include "Window/Messages.h"
#include "Window/Notifications.h"

#include <functional>
#include <utility>
#include <vector>

class CCmdTarget;
class CWnd;
// The scroll bar argument of OnHScroll and OnVScroll: the control that scrolled (a slider casts
// it to its own class).
using CScrollBar = CWnd;
struct CREATESTRUCT;
using LPCREATESTRUCT = CREATESTRUCT*;

// The window of a handle (CWnd::FromHandle), for the cracked handler arguments.
CWnd* WindowOfHandle(HWND hWnd);

// What an entry answers to.
enum class MessageEntryKind : int
{
  Message,         // a window message by number
  Command,         // WM_COMMAND from a control or menu, by notification code and id range
  Notify,          // WM_NOTIFY from a child, by code and id range
  ReflectCommand,  // WM_COMMAND of the window itself, offered to it before its parent
  ReflectNotify,   // WM_NOTIFY of the window itself, offered to it before its parent
};

// One call as the entries see it. pResult receives a notification handler's result.
struct CMessageCall
{
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  UINT id = 0;
  UINT code = 0;
  LRESULT* pResult = nullptr;
};

struct CMessageEntry
{
  MessageEntryKind kind = MessageEntryKind::Message;
  UINT message = 0; // Message kind
  UINT code = 0;    // Command, Notify and ReflectNotify kinds
  UINT firstId = 0;
  UINT lastId = 0;
  std::function<LRESULT(CCmdTarget&, const CMessageCall&)> handler;

  bool Matches(MessageEntryKind k, UINT msg, UINT c, UINT id) const
  {
    if (kind != k)
      return false;
    if (k == MessageEntryKind::Message)
      return message == msg;
    if (code != c)
      return false;
    return k == MessageEntryKind::ReflectNotify || k == MessageEntryKind::ReflectCommand ||
           (id >= firstId && id <= lastId);
  }
};

struct CMessageMap
{
  const CMessageMap* pBase = nullptr;
  std::vector<CMessageEntry> entries;
};

// Declares the class's table: GetThisMessageMap is written in the .cpp with CMessageMapBuilder.
#define DECLARE_MESSAGE_MAP()                                                                      \
public:                                                                                            \
  static const CMessageMap* GetThisMessageMap();                                                   \
  const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }                \
                                                                                                   \
private:

// The point of a mouse message's lParam.
inline CPoint PointOfLParam(LPARAM l)
{
  return {static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(l))), static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(l)))};
}

template <class T>
class CMessageMapBuilder
{
public:
  explicit CMessageMapBuilder(const CMessageMap* pBase) { m_map.pBase = pBase; }

  CMessageMap Build() { return std::move(m_map); }

  // Commands and control notifications.
  CMessageMapBuilder& OnCommand(UINT id, void (T::*f)()) { return Control(0, id, f); }
  CMessageMapBuilder& OnCommandRange(UINT first, UINT last, void (T::*f)(UINT))
  {
    return Add(MessageEntryKind::Command, 0, 0, first, last,
               [f](T& t, const CMessageCall& c) { (t.*f)(c.id); return LRESULT(0); });
  }
  CMessageMapBuilder& OnControl(UINT code, UINT id, void (T::*f)()) { return Control(code, id, f); }
  CMessageMapBuilder& OnBnClicked(UINT id, void (T::*f)()) { return Control(BN_CLICKED, id, f); }
  CMessageMapBuilder& OnBnDoubleClicked(UINT id, void (T::*f)()) { return Control(BN_DOUBLECLICKED, id, f); }
  CMessageMapBuilder& OnEnChange(UINT id, void (T::*f)()) { return Control(EN_CHANGE, id, f); }
  CMessageMapBuilder& OnEnUpdate(UINT id, void (T::*f)()) { return Control(EN_UPDATE, id, f); }
  CMessageMapBuilder& OnEnSetFocus(UINT id, void (T::*f)()) { return Control(EN_SETFOCUS, id, f); }
  CMessageMapBuilder& OnEnKillFocus(UINT id, void (T::*f)()) { return Control(EN_KILLFOCUS, id, f); }
  CMessageMapBuilder& OnCbnSelChange(UINT id, void (T::*f)()) { return Control(CBN_SELCHANGE, id, f); }
  CMessageMapBuilder& OnCbnSelEndOk(UINT id, void (T::*f)()) { return Control(CBN_SELENDOK, id, f); }
  CMessageMapBuilder& OnCbnDropDown(UINT id, void (T::*f)()) { return Control(CBN_DROPDOWN, id, f); }
  CMessageMapBuilder& OnCbnCloseUp(UINT id, void (T::*f)()) { return Control(CBN_CLOSEUP, id, f); }
  CMessageMapBuilder& OnCbnEditChange(UINT id, void (T::*f)()) { return Control(CBN_EDITCHANGE, id, f); }
  CMessageMapBuilder& OnCbnKillFocus(UINT id, void (T::*f)()) { return Control(CBN_KILLFOCUS, id, f); }
  CMessageMapBuilder& OnLbnSelChange(UINT id, void (T::*f)()) { return Control(LBN_SELCHANGE, id, f); }
  CMessageMapBuilder& OnLbnDblClk(UINT id, void (T::*f)()) { return Control(LBN_DBLCLK, id, f); }

  // WM_NOTIFY from children, and the window's own notifications before its parent sees them.
  CMessageMapBuilder& OnNotify(UINT code, UINT id, void (T::*f)(NMHDR*, LRESULT*))
  {
    return Add(MessageEntryKind::Notify, 0, code, id, id, [f](T& t, const CMessageCall& c) {
      (t.*f)(reinterpret_cast<NMHDR*>(c.lParam), c.pResult);
      return LRESULT(0);
    });
  }
  CMessageMapBuilder& OnNotifyRange(UINT code, UINT first, UINT last, void (T::*f)(UINT, NMHDR*, LRESULT*))
  {
    return Add(MessageEntryKind::Notify, 0, code, first, last, [f](T& t, const CMessageCall& c) {
      (t.*f)(c.id, reinterpret_cast<NMHDR*>(c.lParam), c.pResult);
      return LRESULT(0);
    });
  }
  // A control notification (WM_COMMAND code) of the window itself, before its parent sees it.
  CMessageMapBuilder& OnControlReflect(UINT code, void (T::*f)())
  {
    return Add(MessageEntryKind::ReflectCommand, 0, code, 0, 0, [f](T& t, const CMessageCall&) { (t.*f)(); return LRESULT(0); });
  }
  CMessageMapBuilder& OnNotifyReflect(UINT code, void (T::*f)(NMHDR*, LRESULT*))
  {
    return Add(MessageEntryKind::ReflectNotify, 0, code, 0, 0, [f](T& t, const CMessageCall& c) {
      (t.*f)(reinterpret_cast<NMHDR*>(c.lParam), c.pResult);
      return LRESULT(0);
    });
  }

  // Any window message by number; the handler's result is the message's result.
  CMessageMapBuilder& OnMessage(UINT message, LRESULT (T::*f)(WPARAM, LPARAM))
  {
    return Message(message, [f](T& t, const CMessageCall& c) { return (t.*f)(c.wParam, c.lParam); });
  }

  // The standard handlers, with the platform's argument cracking.
  CMessageMapBuilder& OnCreate(int (T::*f)(LPCREATESTRUCT))
  {
    return Message(WM_CREATE, [f](T& t, const CMessageCall& c) {
      return LRESULT((t.*f)(reinterpret_cast<LPCREATESTRUCT>(c.lParam)));
    });
  }
  CMessageMapBuilder& OnDestroy(void (T::*f)()) { return Plain(WM_DESTROY, f); }
  CMessageMapBuilder& OnPaint(void (T::*f)()) { return Plain(WM_PAINT, f); }
  CMessageMapBuilder& OnClose(void (T::*f)()) { return Plain(WM_CLOSE, f); }
  CMessageMapBuilder& OnSize(void (T::*f)(UINT, int, int))
  {
    return Message(WM_SIZE, [f](T& t, const CMessageCall& c) {
      (t.*f)(static_cast<UINT>(c.wParam), LOWORD(static_cast<DWORD_PTR>(c.lParam)),
             HIWORD(static_cast<DWORD_PTR>(c.lParam)));
      return LRESULT(0);
    });
  }
  CMessageMapBuilder& OnMove(void (T::*f)(int, int))
  {
    return Message(WM_MOVE, [f](T& t, const CMessageCall& c) {
      const CPoint p = PointOfLParam(c.lParam);
      (t.*f)(p.x, p.y);
      return LRESULT(0);
    });
  }
  CMessageMapBuilder& OnTimer(void (T::*f)(UINT_PTR))
  {
    return Message(WM_TIMER, [f](T& t, const CMessageCall& c) { (t.*f)(static_cast<UINT_PTR>(c.wParam)); return LRESULT(0); });
  }
  CMessageMapBuilder& OnHScroll(void (T::*f)(UINT, UINT, CScrollBar*)) { return Scroll(WM_HSCROLL, f); }
  CMessageMapBuilder& OnVScroll(void (T::*f)(UINT, UINT, CScrollBar*)) { return Scroll(WM_VSCROLL, f); }
  CMessageMapBuilder& OnSetFocus(void (T::*f)(CWnd*)) { return Focus(WM_SETFOCUS, f); }
  CMessageMapBuilder& OnKillFocus(void (T::*f)(CWnd*)) { return Focus(WM_KILLFOCUS, f); }
  CMessageMapBuilder& OnLButtonDown(void (T::*f)(UINT, CPoint)) { return Mouse(WM_LBUTTONDOWN, f); }
  CMessageMapBuilder& OnLButtonUp(void (T::*f)(UINT, CPoint)) { return Mouse(WM_LBUTTONUP, f); }
  CMessageMapBuilder& OnLButtonDblClk(void (T::*f)(UINT, CPoint)) { return Mouse(WM_LBUTTONDBLCLK, f); }
  CMessageMapBuilder& OnRButtonDown(void (T::*f)(UINT, CPoint)) { return Mouse(WM_RBUTTONDOWN, f); }
  CMessageMapBuilder& OnRButtonUp(void (T::*f)(UINT, CPoint)) { return Mouse(WM_RBUTTONUP, f); }
  CMessageMapBuilder& OnMButtonDown(void (T::*f)(UINT, CPoint)) { return Mouse(WM_MBUTTONDOWN, f); }
  CMessageMapBuilder& OnMButtonUp(void (T::*f)(UINT, CPoint)) { return Mouse(WM_MBUTTONUP, f); }
  CMessageMapBuilder& OnMButtonDblClk(void (T::*f)(UINT, CPoint)) { return Mouse(WM_MBUTTONDBLCLK, f); }
  CMessageMapBuilder& OnMouseMove(void (T::*f)(UINT, CPoint)) { return Mouse(WM_MOUSEMOVE, f); }
  // wParam: key flags in the low word, the wheel delta in the high word; lParam: the point.
  CMessageMapBuilder& OnMouseWheel(BOOL (T::*f)(UINT, short, CPoint))
  {
    return Message(WM_MOUSEWHEEL, [f](T& t, const CMessageCall& c) {
      const auto w = static_cast<DWORD_PTR>(c.wParam);
      return LRESULT((t.*f)(LOWORD(w), static_cast<short>(HIWORD(w)), PointOfLParam(c.lParam)));
    });
  }
  CMessageMapBuilder& OnKeyDown(void (T::*f)(UINT, UINT, UINT)) { return Key(WM_KEYDOWN, f); }
  CMessageMapBuilder& OnKeyUp(void (T::*f)(UINT, UINT, UINT)) { return Key(WM_KEYUP, f); }
  CMessageMapBuilder& OnChar(void (T::*f)(UINT, UINT, UINT)) { return Key(WM_CHAR, f); }
  // wParam: the window clicked; lParam: the point in screen pixels.
  CMessageMapBuilder& OnContextMenu(void (T::*f)(CWnd*, CPoint))
  {
    return Message(WM_CONTEXTMENU, [f](T& t, const CMessageCall& c) {
      (t.*f)(WindowOfHandle(reinterpret_cast<HWND>(c.wParam)), PointOfLParam(c.lParam));
      return LRESULT(0);
    });
  }
  CMessageMapBuilder& OnShowWindow(void (T::*f)(BOOL, UINT))
  {
    return Message(WM_SHOWWINDOW, [f](T& t, const CMessageCall& c) {
      (t.*f)(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam));
      return LRESULT(0);
    });
  }

private:
  template <class F>
  CMessageMapBuilder& Add(MessageEntryKind kind, UINT message, UINT code, UINT first, UINT last, F body)
  {
    m_map.entries.push_back({kind, message, code, first, last, [body](CCmdTarget& target, const CMessageCall& c) {
                               return body(static_cast<T&>(target), c);
                             }});
    return *this;
  }
  template <class F>
  CMessageMapBuilder& Message(UINT message, F body)
  {
    return Add(MessageEntryKind::Message, message, 0, 0, 0, body);
  }
  CMessageMapBuilder& Control(UINT code, UINT id, void (T::*f)())
  {
    return Add(MessageEntryKind::Command, 0, code, id, id, [f](T& t, const CMessageCall&) { (t.*f)(); return LRESULT(0); });
  }
  CMessageMapBuilder& Plain(UINT message, void (T::*f)())
  {
    return Message(message, [f](T& t, const CMessageCall&) { (t.*f)(); return LRESULT(0); });
  }
  CMessageMapBuilder& Scroll(UINT message, void (T::*f)(UINT, UINT, CScrollBar*))
  {
    return Message(message, [f](T& t, const CMessageCall& c) {
      const auto w = static_cast<DWORD_PTR>(c.wParam);
      (t.*f)(LOWORD(w), HIWORD(w), WindowOfHandle(reinterpret_cast<HWND>(c.lParam)));
      return LRESULT(0);
    });
  }
  CMessageMapBuilder& Focus(UINT message, void (T::*f)(CWnd*))
  {
    return Message(message, [f](T& t, const CMessageCall& c) {
      (t.*f)(WindowOfHandle(reinterpret_cast<HWND>(c.wParam)));
      return LRESULT(0);
    });
  }
  CMessageMapBuilder& Mouse(UINT message, void (T::*f)(UINT, CPoint))
  {
    return Message(message, [f](T& t, const CMessageCall& c) {
      (t.*f)(static_cast<UINT>(c.wParam), PointOfLParam(c.lParam));
      return LRESULT(0);
    });
  }
  CMessageMapBuilder& Key(UINT message, void (T::*f)(UINT, UINT, UINT))
  {
    return Message(message, [f](T& t, const CMessageCall& c) {
      const auto l = static_cast<DWORD_PTR>(c.lParam);
      (t.*f)(static_cast<UINT>(c.wParam), LOWORD(l), HIWORD(l));
      return LRESULT(0);
    });
  }

  CMessageMap m_map;
};
