// A chapter sheet saved as .xlsx and read back through openpyxl as a user opens it.
#pragma once

#include "ChapterCells.h"

#include <initializer_list>
#include <string>

namespace ksar::test
{

// Saves the sheet's workbook (kept as `name` in $KSAR_CALC_OUT when it is set) and expects every
// verdict text among the re-opened cells, no mark-up and no NaN.
void ExpectSavedChapter(CChapterSheet& sheet, const std::string& name,
                        std::initializer_list<const char*> verdicts);

} // namespace ksar::test
