// CNavigationBar: the frame's navigation bar: the pane window of the selected item above a column
// of the six item buttons.
#pragma once

#include "Types.h"

#include "String.h"

#include <wx/panel.h>

#include <functional>
#include <vector>

class wxSimplebook;
class wxToggleButton;

class CNavigationBar : public wxPanel
{
public:
  explicit CNavigationBar(wxWindow* pParent);

  // The items' command ids in their order; the first is selected at creation.
  static const std::vector<UINT>& GetItemIds();
  // The caption of the item of the command id; empty for an id that is not an item.
  static CString GetItemCaption(UINT nId);
  // Selects the item of the command id; FALSE for an id that is not an item.
  BOOL SelectItem(UINT nId);
  // What a click on the item's button does: the item selected, then the user-select handler.
  void UserSelect(UINT nId);
  UINT GetSelectedItem() const { return m_nSelected; }
  // The pane window of the item, or null.
  wxWindow* GetItemWindow(UINT nId) const;
  // The background of the colour theme (the buttons keep the desktop look).
  void SetThemeColour(const wxColour& background);
  // Called after the user selected an item, with its id and caption (not for SelectItem).
  void SetOnUserSelect(std::function<void(UINT nId, const CString& strCaption)> fn)
  {
    m_fnUserSelect = std::move(fn);
  }

private:
  wxSimplebook* m_pBook = nullptr;
  std::vector<wxToggleButton*> m_buttons;
  UINT m_nSelected = 0;
  std::function<void(UINT, const CString&)> m_fnUserSelect;
};
