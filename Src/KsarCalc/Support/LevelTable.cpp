// The header rows of the support chapters' level tables.
#include "Support/LevelTable.h"

#include "Markup/XLFormatText.h"

void WriteLevelTableHeader(CXLFormatText& text, LONG nRows, LONG nColumns,
                           std::initializer_list<CLevelTableTitle> titles, LONG nReserved)
{
  text.AddTable(nRows, nColumns, 2, nReserved);
  for (const CLevelTableTitle& t : titles)
  {
    // The merge takes the cells beyond the first, the step takes the full width: a title of width
    // 3 merges with 2 and moves on by "$m+03", where the next title starts.
    text.AddMergeFormatText(1, t.width - 1, "$c%s", t.text);
    text.AddFormatText("$m+%02d", static_cast<int>(t.width));
  }
  text.AddFormatText("$n$n$h");
}

CString TitleWithUnit(const char* szTitle, const CString& strUnit)
{
  CString s;
  s.Format("%s\n(%s)", szTitle, strUnit);
  return s;
}
