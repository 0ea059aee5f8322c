// CCheckComboBox: a drop-down list whose items carry check boxes; the closed field shows the
// checked items' texts joined by the list separator. Each combo owns its list, so two open check
// combos never act on each other's items.
#pragma once

#include "Controls/ComboBox.h"
#include "Window/Geometry.h"

// The states of an item to draw.
inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_FOCUS = 0x0010;

// What one item (or the closed field) of a check-mark combo shows, in the item's pixels: the realised
// list paints exactly this.
struct CCheckComboItemDraw
{
  BOOL bHasCheck = FALSE; // list items only; the closed field has no check box
  CRect rcCheck;          // the check box's square
  BOOL bChecked = FALSE;
  COLORREF clrCheckText = RGB(0, 0, 0);
  CRect rcText;
  CString strText; // one leading blank, one line, vertically centred, ellipsis when too long
  COLORREF clrBack = RGB(255, 255, 255);
  COLORREF clrText = RGB(0, 0, 0);
  BOOL bFocusRect = FALSE;
};

class CCheckComboBox : public CComboBox
{
public:
  CCheckComboBox() = default;

  // Sets the item's check (its item data); the field shows the new text. CB_ERR for a bad index,
  // the text unchanged.
  int SetCheck(int nIndex, BOOL bCheck);
  // 1 checked, 0 not; 0 for a bad index.
  BOOL GetCheck(int nIndex) const;
  // Forgets the field's height and marks the text stale; callers use it before refilling the items.
  BOOL ResetState();
  // The checked items' texts in item order, joined by the list separator (see ListSeparator);
  // rebuilt only when stale.
  void RecalcText();
  const CString& GetCheckedText()
  {
    RecalcText();
    return m_strText;
  }
  // The separator of the program setting "Settings"/"ListSeparator" (default ","): at most 10
  // characters, ";" when empty, trailing blanks removed and one blank appended.
  static CString ListSeparator();
  // The picture of item nIndex (below 0: the closed field, with the checked items' text) drawn in
  // rcItem with the states ODS_*: a check box as wide as the font's height plus its external leading
  // plus 6 (one pixel smaller at top and bottom) at the left, the text to its right; disabled items
  // on the inactive background with a grey check box, selected ones in the highlight colours.
  CCheckComboItemDraw DrawItem(int nIndex, const CRect& rcItem, UINT nState, int nFontHeight,
                               int nExternalLeading);
  // The owner-draw height of an item: the font's height plus its external leading plus 2; the
  // first call also sets the closed field's height.
  int MeasureItem(int nFontHeight, int nExternalLeading);
  BOOL IsItemHeightSet() const { return m_bItemHeightSet; }
  int GetItemHeight() const { return m_nItemHeight; }

  // What the user does in the open list. A toggle inverts the item's check, keeps the list open
  // and sends the parent CBN_SELCHANGE with the combo's id. Space toggles the current item (the
  // one toggled last, the first at the start). A click below the last item changes nothing.
  void UserToggleItem(int nIndex);
  void UserSpace();
  void UserClickBelowItems();
  void UserCloseList();
  int GetCurrentItem() const { return m_nCurrent; }

private:
  void ShowText();

  CString m_strText;
  BOOL m_bTextUpdated = FALSE;
  BOOL m_bItemHeightSet = FALSE;
  int m_nItemHeight = 0;
  int m_nCurrent = 0;
};
