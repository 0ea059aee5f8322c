// CRibbonRealiser: the frame's ribbon made from the ribbon table: pages, panels and button bars,
// with combo and edit controls as ordinary controls in their panels. Every click becomes a menu
// event with the control's id; an idle pass takes the enable and check states from the frame's
// update handlers.
#pragma once

#include "Types.h"

#include <map>

class wxFrame;
class wxRibbonBar;
class wxRibbonButtonBar;
class wxWindow;

class CRibbonRealiser
{
public:
  // Builds the ribbon under the frame.
  explicit CRibbonRealiser(wxFrame* pFrame);

  wxRibbonBar* GetBar() const { return m_pBar; }
  // Asks the frame for every control's state (an id without an update handler shows disabled).
  void UpdateStates();
  // The ribbon art colours of a colour theme.
  void SetColours(unsigned nPrimary, unsigned nSecondary, unsigned nTertiary);

  // The control window of a combo or edit id, or null.
  wxWindow* GetControlWindow(UINT nId) const;

private:
  struct CButtonSlot
  {
    wxRibbonButtonBar* pBar = nullptr;
    bool bToggle = false;
    bool bEnabled = true;
    bool bChecked = false;
  };

  wxFrame* m_pFrame;
  wxRibbonBar* m_pBar = nullptr;
  std::map<UINT, CButtonSlot> m_buttons;
  std::map<UINT, wxWindow*> m_controls;
};
