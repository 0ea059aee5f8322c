// How a table of the text cursor meets the printed pages: a table that fits a page but not the rest
// of this one starts the next page with its caption, and a table longer than a page repeats its
// heading rows at the top of every page it continues on.
#pragma once

#include "Types.h"

class CMarkupWriter;
class CSheetData;
class CSheetWorkbook;
struct CMarkupState;
struct CSheetRange;

// The table of the block, opened at the cursor's row with nHeaderRows bold heading rows: moves it
// to the next page where it must (with the caption lines right above it, at most two) and, when it
// has heading rows and automatic page division is on, keeps it as the cursor's open table.
void OpenTableOnPage(CMarkupWriter& w, CSheetData& sheet, CMarkupState& s, const CSheetRange& block,
                     LONG nHeaderRows);

// Called when the cursor has moved down to a new row: where that row starts a page inside the open
// table's body, a copy of the heading rows is inserted there (before the rows merged together
// across the page's start, which go along), the page starts with it, and the cursor, the kept
// rows and the table's end move down by the heading's rows.
void ContinueTableOnPage(CMarkupWriter& w, CSheetWorkbook& book, CSheetData& sheet, CMarkupState& s);
