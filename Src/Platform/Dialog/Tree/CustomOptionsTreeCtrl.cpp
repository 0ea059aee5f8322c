// CCustomOptionsTreeCtrl: the option tree over the tree control.
#include "Tree/CustomOptionsTreeCtrl.h"

// Shows an option list as tree items and carries ticks back into it. Initialize builds the tree
// and records one handle per option in list order, and that shared index links the two from then
// on. On a left button press the base tree changes its ticks, TakeTicks copies the differences
// into the options, and ShowValues sets boxes and images from the resulting values. Options added
// later appear only after another Initialize.
void CCustomOptionsTreeCtrl::Initialize(CCustomOptions* pOptions, LPCTSTR text)
{
  m_pOptions = pOptions;
  m_handles.clear();
  if (!GetSafeHwnd())
    return;
  // The check box style must be set before the inserts, because InsertItem gives an item its box
  // from the style at that moment.
  ModifyStyle(0, TVS_CHECKBOXES | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
  DeleteAllItems();
  if (!pOptions)
    return;
  HTREEITEM hTop = InsertItem(text ? text : "");
  // Index 0 as state image removes the box that InsertItem gave this heading, so it cannot show a
  // tick.
  SetItemState(hTop, 0, TVIS_STATEIMAGEMASK);
  const auto& items = pOptions->GetItems();
  for (const CCustomOptions::CItem& item : items)
  {
    const BOOL bGroup = item.IsGroup();
    // A heading comes before its items in the list, so its handle is already in m_handles when an
    // item needs it as parent.
    HTREEITEM hParent =
        bGroup || item.m_nGroup < 0 ? hTop : m_handles[static_cast<std::size_t>(item.m_nGroup)];
    HTREEITEM h = InsertItem(item.m_strText, item.m_nImageOff, item.m_nImageOff, hParent);
    if (bGroup)
      SetItemState(h, 0, TVIS_STATEIMAGEMASK);
    m_handles.push_back(h);
  }
  ShowValues();
  Expand(hTop, TVE_EXPAND);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].IsGroup())
      Expand(m_handles[i], TVE_EXPAND);
}

HTREEITEM CCustomOptionsTreeCtrl::GetItemOfOption(std::size_t index) const
{
  return index < m_handles.size() ? m_handles[index] : nullptr;
}

HTREEITEM CCustomOptionsTreeCtrl::Find(LPCTSTR key, int radioValue) const
{
  if (!m_pOptions)
    return nullptr;
  const auto& items = m_pOptions->GetItems();
  for (std::size_t i = 0; i < items.size() && i < m_handles.size(); ++i)
    if (!items[i].IsGroup() && items[i].m_strKey == key && items[i].m_nRadioValue == radioValue)
      return m_handles[i];
  return nullptr;
}

BOOL CCustomOptionsTreeCtrl::UserToggle(LPCTSTR key)
{
  HTREEITEM h = Find(key, CCustomOptions::kCheckItem);
  return h && UserToggleCheck(h);
}

BOOL CCustomOptionsTreeCtrl::UserChoose(LPCTSTR key, int radioValue)
{
  // Check items carry kCheckItem as their radio value, so Find would match one here; choosing is
  // for radio items only.
  if (radioValue == CCustomOptions::kCheckItem)
    return FALSE;
  HTREEITEM h = Find(key, radioValue);
  if (!h)
    return FALSE;
  // The box of the chosen item stays ticked: choosing it again changes nothing.
  return GetCheck(h) || UserToggleCheck(h);
}

LRESULT CCustomOptionsTreeCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  // The base class goes first, since the ticks it leaves are what TakeTicks reads.
  const LRESULT result = CTreeCtrl::DefWindowProc(message, wParam, lParam);
  if (message == WM_LBUTTONDOWN && m_pOptions)
  {
    TakeTicks();
    ShowValues();
  }
  return result;
}

void CCustomOptionsTreeCtrl::TakeTicks()
{
  // Compared with the values before the press, so a chosen radio item still ticked does not undo
  // the choice of another of its key.
  const auto& items = m_pOptions->GetItems();
  // Example: a key at 1, its item 2 listed before item 1, and item 2 just ticked. Only item 2
  // differs, so the key becomes 2. Writing during the scan would make the still ticked item 1
  // differ as well and set the key back to 1.
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < items.size() && i < m_handles.size(); ++i)
    if (!items[i].IsGroup() && GetCheck(m_handles[i]) != m_pOptions->IsOn(items[i]))
      changed.push_back(i);
  for (std::size_t i : changed)
  {
    const CCustomOptions::CItem& item = items[i];
    const BOOL bTicked = GetCheck(m_handles[i]);
    if (!item.IsRadio())
      m_pOptions->SetValue(item.m_strKey, bTicked ? -1 : 0);
    else if (bTicked)
      m_pOptions->SetValue(item.m_strKey, item.m_nRadioValue);
    // Unticking the chosen radio item is undone by ShowValues: one item of a key stays chosen.
  }
}

void CCustomOptionsTreeCtrl::ShowValues()
{
  const auto& items = m_pOptions->GetItems();
  for (std::size_t i = 0; i < items.size() && i < m_handles.size(); ++i)
  {
    const CCustomOptions::CItem& item = items[i];
    if (item.IsGroup())
      continue;
    const BOOL bOn = m_pOptions->IsOn(item);
    // Goes through SetCheck and not the user entry point, so showing a value is not taken for a
    // click.
    SetCheck(m_handles[i], bOn);
    const int image = bOn ? item.m_nImageOn : item.m_nImageOff;
    SetItemImage(m_handles[i], image, image);
  }
}
