// Small builders of dialog templates (and event texts) for the tests of the dialog layer and of its
// realisation, and for the benchmarks that realise pages. Template ids of the dialog layer tests lie in
// 30000-30999, apart from the ids other test files register in the same table.
#pragma once

#include "Resources/DialogTemplate.h"
#include "Resources/ResourceTable.h"
#include "Window/Styles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dialog_test
{
// A whole number as text, for the event texts of the tests.
inline std::string Number(std::int64_t value)
{
  CString text;
  text.Format("%lld", value);
  return text.str();
}

inline CDialogItem Item(UINT nID, DialogItemKind kind, CRect rect, const char* caption = "",
                        DWORD dwStyle = 0, DWORD dwStyleOff = 0)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.rect = rect;
  item.strCaption = caption;
  item.dwStyle = dwStyle;
  item.dwStyleOff = dwStyleOff;
  return item;
}

// Registers a popup dialog template of the size in dialog units and returns its id.
inline UINT RegisterTemplate(UINT nIDD, CSize size, std::vector<CDialogItem> items,
                             DWORD dwStyle = WS_POPUP | WS_CAPTION, const char* caption = "시험")
{
  CDialogTemplate t;
  t.nIDD = nIDD;
  t.strCaption = caption;
  t.size = size;
  t.dwStyle = dwStyle;
  t.items = std::move(items);
  CResourceTable::Get().RegisterDialogTemplate(t);
  return nIDD;
}
} // namespace dialog_test
