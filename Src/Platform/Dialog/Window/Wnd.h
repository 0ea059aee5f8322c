// CWnd, a window as a plain state object: its handle on the message bus, its place among its parent's
// children (tab and z-order), its style, text, rectangle, font, visibility, enabled state and focus,
// the message dispatch through its map, and the pre-translate chain. Calls on a window that does not
// exist do nothing and answer the default; calls off the UI thread throw std::logic_error.
#pragma once

#include "MessageBox.h"
#include "Script/FrontEnd.h"
#include "String.h"
#include "Types.h"
#include "Window/CmdTarget.h"
#include "Window/Geometry.h"
#include "Window/MessageMap.h"
#include "Window/Messages.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"
#include "Window/WndAspect.h"

#include <memory>
#include <set>
#include <vector>

class CDataExchange;
class CFont;

// What WM_CREATE carries.
struct CREATESTRUCT
{
  void* lpCreateParams = nullptr;
  HWND hwndParent = nullptr;
  UINT_PTR hMenu = 0; // the control id of a child
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  DWORD style = 0;
  LPCTSTR lpszName = nullptr;
  LPCTSTR lpszClass = nullptr;
  DWORD dwExStyle = 0;
};

class CWnd : public CCmdTarget
{
  DECLARE_MESSAGE_MAP()

public:
  CWnd() = default;
  // A window that still exists is destroyed first.
  ~CWnd() override;

  HWND m_hWnd = nullptr;

  // Life. Create registers the handle on the bus, adds the window as the last child of pParentWnd,
  // sends WM_CREATE (a result of -1 destroys it again and gives FALSE) and, when the parent is
  // realised, realises it. FALSE when the window exists already.
  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                      CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
  virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID, void* lpParam = nullptr);
  // WM_DESTROY to the window and then its children, handles unregistered, children the window owns
  // deleted, other children detached (their objects live on without a window).
  virtual BOOL DestroyWindow();
  HWND GetSafeHwnd() const { return m_hWnd; }
  // The window class given to Create ("Button", "Edit", "MFCGridCtrl", ...).
  const CString& GetWndClassName() const { return m_strClassName; }

  // The window of a handle: a window of this program, or for another bus target a forwarding window
  // that only sends and posts (it lives while the target is registered). nullptr for no target.
  static CWnd* FromHandle(HWND hWnd);
  // The window of a handle only when it is a window of this program.
  static CWnd* FromHandlePermanent(HWND hWnd);

  // Family.
  CWnd* GetDlgItem(int nID) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int nID);
  CWnd* GetParent() const;
  CWnd* GetOwner() const;
  void SetOwner(CWnd* pOwnerWnd);
  CWnd* GetTopLevelParent() const;
  BOOL IsChild(const CWnd* pWnd) const;
  // The children in creation order: the tab order and the z-order.
  const std::vector<CWnd*>& GetChildren() const { return m_children; }
  // The next (or previous) visible, enabled WS_TABSTOP child after pCtl in tab order, wrapping;
  // nullptr when there is none.
  CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;

  // Visibility and state.
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const;
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

  // Text. SetWindowText goes through WM_SETTEXT, so a control kind can add its notifications.
  void SetWindowText(LPCTSTR lpszString);
  int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const;
  void SetDlgItemText(int nID, LPCTSTR lpszString);
  int GetDlgItemText(int nID, CString& rString) const;
  void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
  // The item's text as a whole number; *lpTrans FALSE (and 0) when it is not one.
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
  void CheckDlgButton(int nIDButton, UINT nCheck);
  UINT IsDlgButtonChecked(int nIDButton) const;
  // Checks nIDCheckButton and clears the other buttons of the id range.
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  // The id of the checked button of the range, 0 when none is.
  int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;

  // Geometry: a child's rectangle is in its parent's client pixels, a top-level window's in screen
  // pixels; the client area is the whole window.
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  // pWndInsertAfter nullptr or &wndTop puts the window first among its siblings.
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  void GetClientRect(LPRECT lpRect) const;
  void GetWindowRect(LPRECT lpRect) const;
  void ClientToScreen(LPPOINT lpPoint) const;
  void ClientToScreen(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const;
  void ScreenToClient(LPRECT lpRect) const;
  void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
  void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
  // Centres the window on pAlternateOwner, else its parent or owner, else the screen.
  void CenterWindow(CWnd* pAlternateOwner = nullptr);
  static const CWnd wndTop;

  // Drawing: the realised widget repaints; nothing is drawn headless.
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, void* prgnUpdate = nullptr, UINT flags = RDW_INVALIDATE | RDW_ERASE);
  void SetRedraw(BOOL bRedraw = TRUE);
  void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
  // The font set with SetFont, else the parent's; nullptr for the default font.
  CFont* GetFont() const;
  // The size of a one-line text in the window's font, in pixels.
  CSize GetTextExtent(const CString& text) const;

  // Focus and capture. SetFocus sends WM_KILLFOCUS to the window losing it and WM_SETFOCUS to this
  // one, and returns the previous focus window.
  CWnd* SetFocus();
  static CWnd* GetFocus();
  CWnd* SetCapture();
  static CWnd* GetCapture();

  // Timers: WM_TIMER with the id arrives while the timer runs (the front end or the driver fires it).
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
  BOOL KillTimer(UINT_PTR nIDEvent);
  BOOL HasTimer(UINT_PTR nIDEvent) const { return m_timers.count(nIDEvent) != 0; }

  // Messages, through the bus.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                BOOL bOnlyPerm = FALSE);
  // Through the Host message-box service; the caption nullptr gives the application's name.
  int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);
  // The application's wait cursor (the Host wait-cursor service); nested calls are counted.
  void BeginWaitCursor();
  void EndWaitCursor();

  // Dispatch: the map (most derived class first, then its bases), then DefWindowProc.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // The control kind's own behaviour for a message no entry took.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // WM_COMMAND: first the sending child's reflect entries, then this map's command entries.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // WM_NOTIFY: first the sending child's reflect entries, then this map's notify entries.
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // A notification this window sent to its parent, offered to its own reflect entries first.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // The message being dispatched (with its bus payload); nullptr outside dispatch.
  static const CWndMessage* GetCurrentMessage();
  // The default behaviour (DefWindowProc) of the current message.
  LRESULT Default();

  // Input is offered to the target window and then each ancestor up to the top-level window; TRUE
  // swallows it. A handler may rewrite pMsg->wParam; the rewritten key is what takes effect.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // Runs the chain from pMsg->hwnd up to (and including) hWndStop; TRUE when a window swallowed it.
  static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
  // The keys of a dialog (Enter, Escape, Tab) after the chain; TRUE when the key was one of them.
  virtual BOOL IsDialogMessage(LPMSG lpMsg);

  // Data exchange of the window's members (pages override DoDataExchange).
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* pDX);

  // Data exchange take-over: this object becomes the window standIn is (handle, place among the
  // siblings, state, peer); standIn is left without a window. Control classes extend it to take
  // their items.
  virtual void TakeOverFrom(CWnd& standIn);
  // Makes pChild (already created as a child of this window) owned: it is deleted when it is
  // destroyed or taken over.
  void AdoptChild(std::unique_ptr<CWnd> pChild);

  // Front end: the realised widget's peer (nullptr headless) and the push of a state change to it.
  IWndPeer* GetPeer() const { return m_pPeer.get(); }
  void AttachPeer(std::unique_ptr<IWndPeer> pPeer);
  BOOL IsRealised() const { return m_bRealised; }
  // Realises the window and then its children, parents first, through the installed front end
  // (a dialog after OnInitDialog, a control created on a realised parent at once).
  void Realise();
  void NotifyPeer(WndAspect aspect);

  // The standard handlers' base behaviour (the default of the current message), for derived
  // handlers that call their base class's handler.
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);
  void OnMove(int x, int y);
  void OnPaint();
  void OnTimer(UINT_PTR nIDEvent);
  void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnSetFocus(CWnd* pOldWnd);
  void OnKillFocus(CWnd* pNewWnd);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnLButtonDblClk(UINT nFlags, CPoint point);
  void OnRButtonDown(UINT nFlags, CPoint point);
  void OnRButtonUp(UINT nFlags, CPoint point);
  void OnMButtonDown(UINT nFlags, CPoint point);
  void OnMButtonUp(UINT nFlags, CPoint point);
  void OnMButtonDblClk(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnContextMenu(CWnd* pWnd, CPoint pos);
  void OnClose();
  void OnShowWindow(BOOL bShow, UINT nStatus);

protected:
  // FALSE (with a diagnostic in debug builds) when the window does not exist; throws off the UI
  // thread. Every call that reads or changes a window's state starts with it.
  bool Exists(const char* call) const;
  // Sends a notification to the parent: WM_COMMAND with this control's id and code.
  void NotifyParentCommand(UINT code);
  // Sends a WM_NOTIFY record (its header filled here) to the parent and returns the result.
  LRESULT NotifyParent(NMHDR& header, UINT code);
  // Window text as stored, without notifications (for control kinds that keep the text).
  void StoreWindowText(const CString& text);
  // Drawing is on (SetRedraw).
  BOOL m_bRedraw = TRUE;

private:
  friend class CWndRegistry;
  void DetachFromParent();
  void DestroyChildren();
  CPoint ClientOriginOnScreen() const;

  CWnd* m_pParent = nullptr;
  HWND m_hWndOwner = nullptr; // by handle: the owner may be another bus target
  std::vector<CWnd*> m_children;
  std::vector<std::unique_ptr<CWnd>> m_ownedChildren;
  CString m_strClassName;
  CString m_strText;
  UINT m_nID = 0;
  DWORD m_dwStyle = 0;
  DWORD m_dwExStyle = 0;
  CRect m_rect;
  CFont* m_pFont = nullptr;
  std::set<UINT_PTR> m_timers;
  std::unique_ptr<IWndPeer> m_pPeer;
  bool m_bRealised = false;
};

// Ends the capture of the window that has it.
BOOL ReleaseCapture();
// TRUE while hWnd is a registered bus target (a window of this program or another target).
BOOL IsWindow(HWND hWnd);
// The window of the bus's main-window handle; nullptr before the main window is set.
CWnd* AfxGetMainWnd();
