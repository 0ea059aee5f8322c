// CCustomOptions: the keyed option list of an option tree.
#include "Tree/CustomOptions.h"

// Keeps the shown items and the values in two lists joined by key, so radio items of one key share
// one value. Items join the group added last, whose index is held in m_nGroup. Clearing resets
// that index too, so items added before a new heading belong to none.
void CCustomOptions::RemoveAll()
{
  m_items.clear();
  m_values.clear();
  m_nGroup = -1;
}

void CCustomOptions::AddGroup(LPCTSTR text, int image)
{
  CItem item;
  item.m_strText = text ? text : "";
  item.m_nImageOn = item.m_nImageOff = image;
  // Taken before push_back, so it is the heading's own index; the heading itself keeps a group of
  // -1.
  m_nGroup = static_cast<int>(m_items.size());
  m_items.push_back(item);
}

void CCustomOptions::AddItem(LPCTSTR key, LPCTSTR text, int value, int imageOn, int imageOff, int radioValue)
{
  CItem item;
  item.m_strKey = key ? key : "";
  if (item.m_strKey.IsEmpty())
    return; // an item without a key could never be read back
  item.m_strText = text ? text : "";
  item.m_nRadioValue = radioValue;
  item.m_nImageOn = imageOn;
  item.m_nImageOff = imageOff;
  item.m_nGroup = m_nGroup;
  m_items.push_back(item);
  // One value is kept per key: FindValue returns the first match, so a second entry would never be
  // read.
  if (CValue* pValue = FindValue(key))
    pValue->m_nValue = value;
  else
    m_values.push_back({item.m_strKey, value});
}

CCustomOptions::CValue* CCustomOptions::FindValue(LPCTSTR key)
{
  for (CValue& value : m_values)
    if (value.m_strKey == key)
      return &value;
  return nullptr;
}

const CCustomOptions::CValue* CCustomOptions::FindValue(LPCTSTR key) const
{
  return const_cast<CCustomOptions*>(this)->FindValue(key);
}

int CCustomOptions::GetValue(LPCTSTR key) const
{
  const CValue* pValue = FindValue(key);
  return pValue ? pValue->m_nValue : 0;
}

BOOL CCustomOptions::SetValue(LPCTSTR key, int value)
{
  CValue* pValue = FindValue(key);
  if (!pValue)
    return FALSE;
  pValue->m_nValue = value;
  return TRUE;
}

BOOL CCustomOptions::IsOn(const CItem& item) const
{
  if (item.IsGroup())
    return FALSE;
  const int value = GetValue(item.m_strKey);
  // With the key's value at 2, its radio item 2 is on and its radio item 1 is off; a check item is
  // on for any value but 0.
  return item.IsRadio() ? value == item.m_nRadioValue : value != 0;
}
