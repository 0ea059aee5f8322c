// The level tables of the support chapters: a header row of merged titles, each title with its
// width in cells.
#pragma once

#include "String.h"
#include "Types.h"

#include <initializer_list>

class CXLFormatText;

struct CLevelTableTitle
{
  CString text;
  LONG width;
};

// AddTable(nRows, nColumns, 2, nReserved), one merged "$c%s" cell per title followed by "$m+%02d",
// then "$n$n$h".
void WriteLevelTableHeader(CXLFormatText& text, LONG nRows, LONG nColumns,
                           std::initializer_list<CLevelTableTitle> titles, LONG nReserved = 2);
// "%s\n(%s)" of a title and its unit.
CString TitleWithUnit(const char* szTitle, const CString& strUnit);
