// The tables of the section database "TempDBData.qndb": their names, their number of text columns
// "Field1" ... "FieldN" and the column that holds each row's name. Only names from this schema are
// ever written into an SQL statement.
#pragma once

#include "String.h"
#include "Types.h"

#include <span>

struct SectionTable
{
  const char* name;  // table name, exactly as the program spells it
  int columnCount;   // columns "Field1" ... "Field<columnCount>"; "Field1" is the row id
  int nameColumn;    // the column that holds the section name
};

// Every table of the section database, in a fixed order.
std::span<const SectionTable> SectionTables();

// The table of that exact name (case counts), or nullptr.
const SectionTable* FindSectionTable(const CString& name);

// The number n of a column named exactly "Field<n>" (no sign, blank or leading zero) with
// 1 <= n <= table.columnCount; 0 for any other text.
int SectionColumnNumber(const SectionTable& table, const CString& column);

// "Field<n>".
CString SectionColumnName(int n);
