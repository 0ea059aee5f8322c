// CButton: push buttons, default push buttons, check boxes (two- and three-state) and radio buttons
// as state objects. A user's click changes the check state first and then tells the parent.
#pragma once

#include "Resources/Bitmap.h"
#include "Window/Wnd.h"

#include <memory>
#include <vector>

// GetState bits beside the check state.
inline constexpr UINT BST_PUSHED = 0x4;
inline constexpr UINT BST_FOCUS = 0x8;

class CButton : public CWnd
{
public:
  CButton() = default;

  using CWnd::Create;
  // A "Button" window; the BS_* kind is part of dwStyle.
  BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE (three-state boxes only); push buttons and group
  // boxes are always unchecked. Setting a radio button does not clear the others of its group.
  int GetCheck() const;
  void SetCheck(int nCheck);
  // The check state with BST_PUSHED while highlighted and BST_FOCUS while it has the focus.
  UINT GetState() const;
  void SetState(BOOL bHighlight);
  // The picture shown on a BS_BITMAP button, kept while shown; null clears it. Returns the previous.
  HBITMAP SetBitmap(HBITMAP hBitmap);
  HBITMAP GetBitmap() const;
  // The BS_* kind (BS_TYPEMASK bits).
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);

  // The user clicks the enabled button: an auto check box toggles (three-state boxes cycle through
  // unchecked, checked, indeterminate), an auto radio button is checked and clears the other radio
  // buttons of its group, then BN_CLICKED goes to the parent.
  void UserClick();
  // TRUE for BS_RADIOBUTTON and BS_AUTORADIOBUTTON buttons.
  BOOL IsRadioButton() const;

  // Takes the check state of a button stand-in.
  void TakeOverFrom(CWnd& standIn) override;

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  UINT Kind() const { return GetStyle() & BS_TYPEMASK; }
  bool IsCheckable() const;
  void StoreCheck(UINT nCheck);
  void ClearOtherRadios();

  struct CState
  {
    UINT nCheck = BST_UNCHECKED;
    BOOL bHighlight = FALSE;
    std::shared_ptr<const HBITMAP__> pBitmap;
  };
  CState m_state;
};

// The radio buttons of the group holding button, in creation order (button among them when it is
// one). With bStartsGroup the group is taken to start at button, as the first radio button of a
// data-exchange group does.
std::vector<CButton*> RadioButtonsOfGroup(CButton& button, bool bStartsGroup = false);
