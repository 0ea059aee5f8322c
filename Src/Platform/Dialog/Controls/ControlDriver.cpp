// The driver's actions on controls: checks, combo and list choices, spins, slides and tabs, each
// through the control's user entry points after the press has passed the pre-translate chain.
#include "Script/DialogDriver.h"

#include "Controls/Button.h"
#include "Controls/ComboBox.h"
#include "Controls/ListBox.h"
#include "Controls/SliderCtrl.h"
#include "Controls/SpinButtonCtrl.h"
#include "Controls/TabCtrl.h"

namespace
{
// The control of the id as a T when it is visible and enabled.
template <class T> T* Usable(CDialogDriver& driver, UINT nID)
{
  auto* p = dynamic_cast<T*>(driver.Item(nID));
  return p && p->IsWindowVisible() && p->IsWindowEnabled() ? p : nullptr;
}

// A mouse press on the control's centre, offered to the pre-translate chain; false when a window
// swallowed it or the control went away meanwhile. The control takes the focus as a tab stop.
bool PressPasses(CWnd& control)
{
  CRect rect;
  control.GetClientRect(&rect);
  const CPoint centre = rect.CenterPoint();
  MSG press;
  press.hwnd = control.m_hWnd;
  press.message = WM_LBUTTONDOWN;
  press.wParam = MK_LBUTTON;
  press.lParam = MAKELPARAM(static_cast<WORD>(centre.x), static_cast<WORD>(centre.y));
  const HWND hWnd = control.m_hWnd;
  const CWnd* pTop = control.GetTopLevelParent();
  if (CWnd::WalkPreTranslateTree(pTop ? pTop->m_hWnd : hWnd, &press) || !IsWindow(hWnd))
    return false;
  if (control.GetStyle() & WS_TABSTOP)
    control.SetFocus();
  return control.IsWindowVisible() && control.IsWindowEnabled();
}

// The usable control of the id as a T for which valid holds: a press, then act on it.
template <class T, class Valid, class Act>
BOOL PressAnd(CDialogDriver& driver, UINT nID, Valid valid, Act act)
{
  T* p = Usable<T>(driver, nID);
  if (!p || !valid(*p))
    return FALSE;
  if (PressPasses(*p))
    act(*p);
  return TRUE;
}
auto Always = [](const auto&) { return true; };
} // namespace

BOOL CDialogDriver::Check(UINT nID, int nCheck)
{
  auto* pButton = Usable<CButton>(*this, nID);
  if (!pButton)
    return FALSE;
  // A three-state box needs at most two clicks to reach any state.
  for (int click = 0; click < 3 && pButton->GetCheck() != nCheck; ++click)
  {
    Click(nID);
    pButton = Usable<CButton>(*this, nID);
    if (!pButton)
      return FALSE;
  }
  return pButton->GetCheck() == nCheck;
}

BOOL CDialogDriver::DropDown(UINT nID)
{
  return PressAnd<CComboBox>(*this, nID, Always, [](CComboBox& c) { c.UserDropDown(); });
}

BOOL CDialogDriver::SelectCombo(UINT nID, int nIndex)
{
  if (!DropDown(nID))
    return FALSE;
  auto* pCombo = Usable<CComboBox>(*this, nID);
  if (!pCombo || !pCombo->GetDroppedState())
    return pCombo != nullptr;
  if (nIndex < 0 || nIndex >= pCombo->GetCount())
  {
    pCombo->UserCloseUp();
    return FALSE;
  }
  pCombo->UserSelect(nIndex);
  return TRUE;
}

BOOL CDialogDriver::SelectCombo(UINT nID, const CString& text)
{
  if (!DropDown(nID))
    return FALSE;
  auto* pCombo = Usable<CComboBox>(*this, nID);
  if (!pCombo || !pCombo->GetDroppedState())
    return pCombo != nullptr;
  const int found = pCombo->FindStringExact(-1, text);
  if (found == CB_ERR)
  {
    pCombo->UserCloseUp();
    return FALSE;
  }
  pCombo->UserSelect(found);
  return TRUE;
}

BOOL CDialogDriver::SelectList(UINT nID, int nIndex)
{
  return PressAnd<CListBox>(
      *this, nID, [&](CListBox& l) { return nIndex >= 0 && nIndex < l.GetCount(); },
      [&](CListBox& l) { l.UserSelect(nIndex); });
}

BOOL CDialogDriver::Spin(UINT nID, int nDelta)
{
  return PressAnd<CSpinButtonCtrl>(*this, nID, Always, [&](CSpinButtonCtrl& s) { s.UserDelta(nDelta); });
}

BOOL CDialogDriver::Slide(UINT nID, int nPos)
{
  return PressAnd<CSliderCtrl>(*this, nID, Always, [&](CSliderCtrl& s) { s.UserSetPos(nPos, TRUE); });
}

BOOL CDialogDriver::SelectTab(UINT nID, int nIndex)
{
  return PressAnd<CTabCtrl>(
      *this, nID, [&](CTabCtrl& t) { return nIndex >= 0 && nIndex < t.GetItemCount(); },
      [&](CTabCtrl& t) { t.UserSelect(nIndex); });
}
