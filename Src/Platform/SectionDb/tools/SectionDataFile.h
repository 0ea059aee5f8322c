// Reading the text data of data/sections/: one row per line, fields separated by '|' and trimmed
// of blanks; '#' starts a comment line; blank lines are skipped.
#pragma once

#include <string>
#include <vector>

struct SectionDataRow
{
  int line = 0;                    // 1-based line number in its file
  std::vector<std::string> fields; // trimmed texts
};

struct SectionDataFile
{
  std::string path;
  std::vector<SectionDataRow> rows;
};

// Reads the file; throws std::runtime_error naming the file when it cannot be read.
SectionDataFile ReadSectionDataFile(const std::string& path);

// Throws std::runtime_error naming file and line when the row has not exactly count fields.
void CheckFieldCount(const SectionDataFile& file, const SectionDataRow& row, std::size_t count);

// The number in field i of the row; throws naming file, line, field and text when the field is not
// a plain decimal number.
double NumberField(const SectionDataFile& file, const SectionDataRow& row, std::size_t i);

// Throws naming file, line and field when field i is empty.
const std::string& TextField(const SectionDataFile& file, const SectionDataRow& row, std::size_t i);
