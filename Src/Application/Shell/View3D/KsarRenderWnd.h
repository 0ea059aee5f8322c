// CKsarRenderWnd: one of the 3-D view's four extra floating render windows (indexes 0-3, numbers
// 1-4): a modeless dialog on template 161 + index filled by a render-window control on the
// document's command manager. Open creates it on first use and fits all objects once; Cancel hides
// it; keys go to the frame's key routing; its context menu acts on its own render window.
#pragma once

#include "Dialog/Dialog.h"
#include "View/RenderCtrl.h"

#include <functional>

class CKsarView3DCore;
class CMenu;

// The first of the four templates; index i uses kKsarRenderWndTemplate + i.
inline constexpr UINT kKsarRenderWndTemplate = 161;
// The window's hover timer and its period.
inline constexpr UINT_PTR kKsarRenderWndHoverTimer = 1;
inline constexpr UINT kKsarRenderWndHoverMs = 10;

class CKsarRenderWnd : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  // The owner view's logic (not owned, outlives the window) and the index 0-3.
  CKsarRenderWnd(CKsarView3DCore& owner, int nIndex);
  ~CKsarRenderWnd() override;

  int GetIndex() const { return m_nIndex; }
  int GetNumber() const { return m_nIndex + 1; }
  CCmdRenderWnd& GetRenderWnd() { return m_ctrl.GetRenderWnd(); }
  // TRUE while a wheel zoom runs and between the middle button's press and release.
  BOOL IsBusy() const { return m_bBusy; }

  // Creates the window under pParent when it does not exist (fitting all objects once), then shows
  // it.
  void Open(CWnd* pParent);
  // Hides the window; it is not destroyed.
  void OnCancel() override;
  BOOL OnInitDialog() override;
  // Key presses and characters go to the frame's key routing and end here.
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The context menu: "Osnap" with Shift, else "Context", the commands' enable states set.
  void BuildContextMenu(BOOL bShift, CMenu& menu) const;
  // Tracks a menu at a screen point and returns the chosen command (0: none); the Dialog layer's
  // tracking by default, replaced by tests.
  std::function<UINT(CMenu& menu, CPoint ptScreen)> trackMenu;

private:
  // The control with the window's mouse rules before the render window's own handling.
  class CCtrl : public CVxRenderCtrl
  {
  public:
    explicit CCtrl(CKsarRenderWnd& owner) : m_owner(owner) {}

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    CKsarRenderWnd& m_owner;
    CPoint m_ptLast{-1, -1};
  };

  int OnCreate(LPCREATESTRUCT lpCreate);
  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnMenuCommand(UINT nId);
  void ShowContextMenu(UINT nFlags, CPoint ptClient);

  CKsarView3DCore& m_owner;
  int m_nIndex;
  BOOL m_bBusy = FALSE;
  BOOL m_bHover = TRUE;
  CCtrl m_ctrl{*this};
};
