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
template <class T>
T* Usable(CDialogDriver& driver, UINT nID)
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
  if (CWnd::WalkPreTranslateTree(control.GetTopLevelParent()->m_hWnd, &press) || !IsWindow(hWnd))
    return false;
  if (control.GetStyle() & WS_TABSTOP)
    control.SetFocus();
  return control.IsWindowVisible() && control.IsWindowEnabled();
}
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
  auto* pCombo = Usable<CComboBox>(*this, nID);
  if (!pCombo)
    return FALSE;
  if (PressPasses(*pCombo))
    pCombo->UserDropDown();
  return TRUE;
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
  auto* pList = Usable<CListBox>(*this, nID);
  if (!pList || nIndex < 0 || nIndex >= pList->GetCount())
    return FALSE;
  if (PressPasses(*pList))
    pList->UserSelect(nIndex);
  return TRUE;
}

BOOL CDialogDriver::Spin(UINT nID, int nDelta)
{
  auto* pSpin = Usable<CSpinButtonCtrl>(*this, nID);
  if (!pSpin)
    return FALSE;
  if (PressPasses(*pSpin))
    pSpin->UserDelta(nDelta);
  return TRUE;
}

BOOL CDialogDriver::Slide(UINT nID, int nPos)
{
  auto* pSlider = Usable<CSliderCtrl>(*this, nID);
  if (!pSlider)
    return FALSE;
  if (PressPasses(*pSlider))
    pSlider->UserSetPos(nPos, TRUE);
  return TRUE;
}

BOOL CDialogDriver::SelectTab(UINT nID, int nIndex)
{
  auto* pTab = Usable<CTabCtrl>(*this, nID);
  if (!pTab || nIndex < 0 || nIndex >= pTab->GetItemCount())
    return FALSE;
  if (PressPasses(*pTab))
    pTab->UserSelect(nIndex);
  return TRUE;
}
