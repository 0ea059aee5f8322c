// CRibbonRealiser: the frame's ribbon made from the ribbon table: pages, panels and button bars,
// with combo and edit controls as ordinary controls in their panels. Every click becomes a menu
// event with the control's id; an idle pass takes the enable and check states from the frame's
// update handlers.
#pragma once

#include "Types.h"

#include <functional>
#include <map>
#include <vector>

class wxFrame;
class wxRibbonBar;
class wxString;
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
  // An edit's text, or a combo's items and selection (-1: none); unknown ids are left alone. Setting
  // them calls no handler.
  void SetFieldText(UINT nId, const wxString& strText);
  void SetFieldChoices(UINT nId, const std::vector<wxString>& items, int nSelection);
  // Called with the id, the text and the selection when the user ends an edit with Enter (selection
  // -1) or picks a combo item (the item's text).
  using FieldHandler = std::function<void(UINT nId, const wxString& strText, int nSelection)>;
  void SetFieldHandler(FieldHandler handler) { m_fieldHandler = std::move(handler); }
  // As the user would: an edit takes the text and Enter, a combo picks the item of that index.
  void UserEnterField(UINT nId, const wxString& strValue);
  // "<edit text>|<site selection>/<site count>|<category selection>/<category count>" of the
  // drawing-page controls (the start-up tests' state).
  wxString DescribeFields(UINT nEdit, UINT nFirstCombo, UINT nSecondCombo) const;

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
  FieldHandler m_fieldHandler;
};
