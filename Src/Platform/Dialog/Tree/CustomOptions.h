// CCustomOptions: the keyed option list behind an option tree: groups, check items (value -1
// ticked, 0 clear) and radio items (several items of one key, the key's value the chosen item's
// radio value). Values belong to keys, so a page reads and writes them by key only.
#pragma once

#include "String.h"
#include "Types.h"

#include <climits>
#include <vector>

class CCustomOptions
{
public:
  static constexpr int kCheckItem = INT_MIN; // the radio value of a check item

  struct CItem
  {
    CString m_strKey; // empty for a group heading
    CString m_strText;
    int m_nRadioValue = kCheckItem;
    int m_nImageOn = -1; // the image shown ticked or chosen (a heading's only image)
    int m_nImageOff = -1;
    int m_nGroup = -1; // index of the heading's item, -1 for a heading
    BOOL IsGroup() const { return m_strKey.IsEmpty(); }
    BOOL IsRadio() const { return m_nRadioValue != kCheckItem; }
  };

  // Starts a new list: every group, item and value is removed.
  void BeginTransaction() { RemoveAll(); }
  void RemoveAll();

  // A heading; the items added after it belong to it.
  void AddGroup(LPCTSTR text, int image);
  // A check item (radioValue kCheckItem) or one radio item of a key. value sets the key's value
  // (for radio items of one key, the last one added sets it).
  void AddItem(LPCTSTR key, LPCTSTR text, int value, int imageOn, int imageOff, int radioValue = kCheckItem);

  // The key's value; 0 for a key that is not listed.
  int GetValue(LPCTSTR key) const;
  // Sets the value of a listed key; FALSE and nothing changed for one that is not listed.
  BOOL SetValue(LPCTSTR key, int value);
  // Whether the item shows ticked (check: value -1; radio: the key's value is its radio value).
  BOOL IsOn(const CItem& item) const;

  const std::vector<CItem>& GetItems() const { return m_items; }

private:
  struct CValue
  {
    CString m_strKey;
    int m_nValue = 0;
  };
  CValue* FindValue(LPCTSTR key);
  const CValue* FindValue(LPCTSTR key) const;

  std::vector<CItem> m_items;
  std::vector<CValue> m_values;
  int m_nGroup = -1;
};
