// The contents layout: entries in two columns of 46-row pages, two rows an entry, six rows taken by
// the title picture on the first page, and the page check that climbs to the right column with
// "$u" or starts a new page with "$s+99" (one column a page where a title is too long for half of
// it); a title too long for its room printed smaller.
#pragma once

#include "String.h"
#include "Types.h"

class CXLFormatText;

class CContentsWriter
{
public:
  static constexpr LONG kPageRows = 46;
  static constexpr LONG kFirstPageRows = 6;
  static constexpr LONG kEntryRows = 2;

  explicit CContentsWriter(CXLFormatText* pText) : m_pText(pText) {}

  // The title picture line; the first page's rows start at 6.
  void WriteTitle();
  // Entries too long for half the page: one column a page, the page check starting a new page
  // where the left column is full.
  void SetOneColumn(BOOL bOneColumn) { m_bOneColumn = bOneColumn; }
  // Whether a title at 13 points fits the right column's room.
  static BOOL FitsHalfPage(const CString& strTitle);
  // The page check before an entry: a full left column climbs to the right one, a full right
  // column starts a new page.
  void PageCheck();
  // One entry: the next entry number "%d．" (or the label, when given) and the title (mark-up
  // written as it stands; names in it are literals).
  void WriteEntry(const CString& strTitle, const CString& strLabel = CString());
  // The appendix entry line with its label "부록%d" and its title.
  void WriteAppendixEntry(const CString& strLabel, const char* szTitle);
  // One empty row (before the appendices), counted with the entries' rows.
  void WriteGap();

  LONG GetEntryNumber() const { return m_nEntry; }
  LONG GetRowCount() const { return m_nRow; }
  BOOL IsRightColumn() const { return m_bRight; }

private:
  static constexpr LONG kLeftColumn = 5;
  static constexpr LONG kRightColumn = 13;
  static constexpr double kTitleSize = 13.0;

  const char* Column() const { return m_bRight ? "$m+13" : "$m+05"; }
  // The title's size: 13 points, or less for a title that would run past the printed width.
  int TitleSize(const CString& strTitle) const;

  CXLFormatText* m_pText = nullptr;
  LONG m_nEntry = 0;
  LONG m_nRow = kFirstPageRows;
  BOOL m_bRight = FALSE;
  BOOL m_bFirstPage = TRUE;
  BOOL m_bOneColumn = FALSE;
};
