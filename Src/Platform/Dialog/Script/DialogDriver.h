// CDialogDriver: what a user does to a window, by control id, through the same user entry points
// and the same pre-translate chain as the realised window.
#pragma once

#include "String.h"
#include "Types.h"

#include <initializer_list>

class CGridDriver;
class CWnd;
class CTreeDriver;
class CTreeListDriver;
class CPropertyGridDriver;

class CDialogDriver
{
public:
  explicit CDialogDriver(CWnd& wnd) : m_wnd(wnd) {}

  CWnd& Window() const { return m_wnd; }
  // The control of an id; nullptr when the window has none.
  CWnd* Item(UINT nID) const;

  // A mouse press on the control (passing the chain first), then its click (BM_CLICK). FALSE when
  // the control is missing, hidden or disabled.
  BOOL Click(UINT nID);
  // Focus on the control, then its text as typed (the control's WM_SETTEXT behaviour).
  BOOL SetText(UINT nID, const CString& text);
  // The focus leaves the control for the window itself.
  BOOL KillFocus(UINT nID);
  // Tab (Shift+Tab when bBackward) on the control that has the focus.
  BOOL Tab(BOOL bBackward = FALSE);
  // Focus on the control, then a key press with the given keys held (VK_SHIFT, VK_CONTROL).
  BOOL Key(UINT nID, UINT vk, std::initializer_list<UINT> held = {});
  // The tree or tree-list of an id (Script/TreeDriver.h); its calls answer FALSE when the id is
  // not one.
  CTreeDriver Tree(UINT nID);
  CTreeListDriver TreeList(UINT nID);
  // The property grid of an id (Script/PropertyGridDriver.h); its actions fail when there is none.
  CPropertyGridDriver PropertyGrid(UINT nID) const;
  // WM_TIMER of a running timer of the window; FALSE when the timer is not running.
  BOOL FireTimer(UINT_PTR nIDEvent);
  // The grid control of an id (Grid/GridDriver.h); its calls do nothing when there is none.
  CGridDriver Grid(UINT nID) const;
  // The window resized to cx by cy pixels.
  void Size(int cx, int cy);
  // The OK and Cancel buttons (or their commands when the window has no such button), and the
  // window's close box.
  void Ok();
  void Cancel();
  void Close();

  // Control actions (Controls/ControlDriver.cpp). Each press passes the pre-translate chain first
  // (TRUE without effect when a window swallows it); FALSE when the control is missing, of another
  // kind, hidden or disabled.
  // Clicks a check box or radio button until its check state is nCheck; FALSE when clicks cannot
  // reach it (a button that does not check itself).
  BOOL Check(UINT nID, int nCheck = 1);
  // Opens the combo's list (CBN_DROPDOWN, so the page may fill it) and picks an item by index or by
  // its exact text; FALSE (the list closed again) when there is no such item.
  BOOL SelectCombo(UINT nID, int nIndex);
  BOOL SelectCombo(UINT nID, const CString& text);
  // Opens the combo's list and leaves it open.
  BOOL DropDown(UINT nID);
  BOOL SelectList(UINT nID, int nIndex);
  // An arrow press of a spin control: +1 up (or right), -1 down (or left).
  BOOL Spin(UINT nID, int nDelta);
  // Drags a slider's thumb to nPos and releases it.
  BOOL Slide(UINT nID, int nPos);
  BOOL SelectTab(UINT nID, int nIndex);

private:
  CWnd& m_wnd;
};
