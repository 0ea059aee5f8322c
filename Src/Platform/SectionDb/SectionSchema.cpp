// The known schema of the section database.
#include "SectionSchema.h"

#include <array>

namespace {

// clang-format off
constexpr std::array<SectionTable, 16> kTables{{
  {"HSteel",                          14, 2},
  {"HSteelPile",                      14, 2},
  {"ISteel",                          15, 2},
  {"Channels",                        15, 2},
  {"EqualAngles",                     14, 2},
  {"UnequalAngles",                   14, 2},
  {"SteelPile",                        9, 2},
  {"HighSteelPile",                    9, 2},
  {"PSSteelwire",                     12, 5},
  {"SheetPile",                       14, 3},
  {"SheetPile_AllBoxType",            17, 17},
  {"SheetPile_AlternateBoxType",      15, 15},
  {"SheetPile_AlternateDoubleBoxTyp", 14, 14},
  {"Bolt",                            18, 3},
  {"TieRod",                          20, 2},
  {"Bokgong",                         11, 2},
}};
// clang-format on

} // namespace

std::span<const SectionTable> SectionTables()
{
  return kTables;
}

const SectionTable* FindSectionTable(const CString& name)
{
  for (const SectionTable& table : kTables)
  {
    if (name == table.name)
      return &table;
  }
  return nullptr;
}

int SectionColumnNumber(const SectionTable& table, const CString& column)
{
  const CString prefix = "Field";
  if (column.GetLength() <= prefix.GetLength() || column.Left(prefix.GetLength()) != prefix)
    return 0;
  int n = 0;
  for (int i = prefix.GetLength(); i < column.GetLength(); ++i)
  {
    const char c = column[i];
    if (c < '0' || c > '9' || (n == 0 && c == '0'))
      return 0;
    n = n * 10 + (c - '0');
    if (n > table.columnCount)
      return 0;
  }
  return n;
}

CString SectionColumnName(int n)
{
  CString name;
  name.Format("Field%d", n);
  return name;
}
