// The edit copies of the report options and their check on OK.
#include "Options/OutDesignOptionEdit.h"

#include "Options/OutDesignOptionSheet.h"
#include "Root/KsarOutDesignStd.h"

#include "Dialog/EntryCheck.h"
#include "Root/KsarDataStd.h"

#include <cmath>

namespace
{
// Carries the report options between their stored places and a set of edit copies. The constructor
// fills the copies, ClickUseDefault overwrites some of them, and Store writes them back only after
// Check has accepted them. Rows and margins stay as typed text until Store, so an entry that does
// not parse can still be shown again. The lists are copied item by item, name and check state
// together.
void CopyList(const COutDesignItemList& from, COutDesignItemList& to)
{
  to.ClearAll();
  for (int i = 0; i < from.GetItemSize(); ++i)
    to.AddItem(from.GetItemName(i), from.GetItemCheck(i));
}

CString MarginText(double d)
{
  CString s;
  s.Format("%.1f", d);
  return s;
}

// Same order as m_strMargin, because Check pairs the two by index.
constexpr EOptionField kMarginField[4] = {EOptionField::TopMargin, EOptionField::BottomMargin,
                                          EOptionField::LeftMargin, EOptionField::RightMargin};
} // namespace

COutDesignOptionEdit::COutDesignOptionEdit(const CKsarOutDesignStd& std)
{
  CopyList(*std.m_pItemList, m_items);
  CopyList(*std.m_pEtcList, m_etc);
  m_bAppendix = std.IsAppendix();
  const CKsarDataStd& root = *std.m_pDataStd;
  m_bUseDefault = root.m_bDefaultReportFormat != 0;
  m_nExtension = root.m_nReportExtension == 0 ? 0 : 1;
  // Read from the root even with the default switch on; only ClickUseDefault puts in the built-in
  // 46.
  m_strRowsPerPage.Format("%d", static_cast<int>(root.m_nReportRowsPerPage));
  m_strFont = m_bUseDefault ? CString("굴림체") : root.m_strReportFont;
  // The size list starts at "0", so an entry's index is the size itself; a stored 9.6 is shown as
  // entry 10.
  m_nSizeIndex = static_cast<int>(std::lround(m_bUseDefault ? 9.0 : root.m_dReportFontSize));
  for (int i = 0; i < 4; ++i)
    m_strMargin[i] = MarginText(m_bUseDefault ? 0.0 : root.m_dReportMargin[i]);
}

void COutDesignOptionEdit::ClickUseDefault(BOOL bOn)
{
  m_bUseDefault = bOn ? TRUE : FALSE;
  // Switching off keeps the texts now shown; the user's earlier ones are not brought back.
  if (!m_bUseDefault)
    return;
  m_strFont = "굴림체";
  m_nSizeIndex = 9;
  for (CString& s : m_strMargin)
    s = "0.0";
  m_strRowsPerPage = "46";
}

void COutDesignOptionEdit::SetAll(BOOL bEtc, BOOL bCheck)
{
  COutDesignItemList& list = bEtc ? m_etc : m_items;
  for (int i = 0; i < list.GetItemSize(); ++i)
    list.SetItemCheck(i, bCheck);
}

std::optional<COptionRefusal> COutDesignOptionEdit::Check() const
{
  LONGLONG nRows = 0;
  switch (CheckWholeEntry(m_strRowsPerPage, kMinRows, kMaxRows, nRows))
  {
  case EntryCheck::Accepted:
    break;
  case EntryCheck::NotANumber:
    return COptionRefusal{EOptionField::RowsPerPage, NotANumberMessage()};
  case EntryCheck::NotWhole:
    return COptionRefusal{EOptionField::RowsPerPage, NotWholeMessage()};
  case EntryCheck::OutOfRange:
    return COptionRefusal{EOptionField::RowsPerPage, RangeMessage("10", "200")};
  }
  for (int i = 0; i < 4; ++i)
  {
    double d = 0;
    if (CheckRealEntry(m_strMargin[i], d) != EntryCheck::Accepted)
      return COptionRefusal{kMarginField[i], NotANumberMessage()};
  }
  // Index 0 is a real entry of the size list, "0", but it is refused as a font size.
  if (m_nSizeIndex < 1 || m_nSizeIndex > 20)
    return COptionRefusal{EOptionField::Size, "글자 크기는 1 이상이어야 합니다."};
  if (m_strFont.IsEmpty())
    return COptionRefusal{EOptionField::Font, "글꼴을 선택하십시오."};
  return std::nullopt;
}

std::optional<COptionRefusal> COutDesignOptionEdit::Store(CKsarOutDesignStd& std) const
{
  // Must stay ahead of the first write, so that a refusal leaves the manager and the root as they
  // were.
  if (std::optional<COptionRefusal> refusal = Check())
    return refusal;
  CopyList(m_items, *std.m_pItemList);
  CopyList(m_etc, *std.m_pEtcList);
  std.m_pOptionSheet->SetAppendix(m_bAppendix);
  CKsarDataStd& root = *std.m_pDataStd;
  root.m_bDefaultReportFormat = m_bUseDefault;
  root.m_nReportExtension = m_nExtension;
  root.m_strReportFont = m_strFont;
  root.m_dReportFontSize = m_nSizeIndex;
  LONGLONG nRows = 0;
  // The result can be ignored: Check has just accepted the same text with the same bounds, and
  // this call only fetches the number.
  CheckWholeEntry(m_strRowsPerPage, kMinRows, kMaxRows, nRows);
  root.m_nReportRowsPerPage = static_cast<LONG>(nRows);
  for (int i = 0; i < 4; ++i)
    CheckRealEntry(m_strMargin[i], root.m_dReportMargin[i]);
  return std::nullopt;
}
