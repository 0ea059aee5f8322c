// CCustomOptionsTreeCtrl: a tree that shows a CCustomOptions list (headings with their items below)
// and keeps it in step: a click on a check item's box toggles its value between -1 and 0, a click
// on a radio item's box sets its key to the item's radio value. Ticked and chosen items show
// ticked check boxes and their "on" image.
#pragma once

#include "Tree/CustomOptions.h"
#include "Tree/TreeCtrl.h"

class CCustomOptionsTreeCtrl : public CTreeCtrl
{
public:
  // Shows the options (not owned; they must outlive the tree or the next Initialize) under a top
  // item with text, replacing what the tree showed. Needs the window.
  void Initialize(CCustomOptions* pOptions, LPCTSTR text);
  CCustomOptions* GetOptions() const { return m_pOptions; }

  // What the user does: a click on the box of the check item of key / of the radio item of key
  // with that radio value. FALSE when no such item is shown.
  BOOL UserToggle(LPCTSTR key);
  BOOL UserChoose(LPCTSTR key, int radioValue);

  // The tree item showing the options' item at index, or null.
  HTREEITEM GetItemOfOption(std::size_t index) const;

protected:
  // After the tree's own handling of a press, the ticks it changed are taken into the options and
  // every item is shown again (a chosen radio item unticks the others of its key).
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  void TakeTicks();
  void ShowValues();
  HTREEITEM Find(LPCTSTR key, int radioValue) const;

  CCustomOptions* m_pOptions = nullptr;
  std::vector<HTREEITEM> m_handles; // by index of the options' items
};
