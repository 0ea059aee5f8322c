// Reading and checking the rows of a section data file.
#include "SectionDataFile.h"

#include "Numbers.h"
#include "String.h"

#include <fstream>
#include <stdexcept>

namespace {

// Turns a '|'-separated text file into rows of trimmed fields and lets callers check those rows as
// they use them. ReadSectionDataFile accepts rows of any length; CheckFieldCount, TextField and
// NumberField then test one row at a time. Their errors go through Fail, which builds its prefix
// from the path and line number stored during reading.
std::string Trim(const std::string& text)
{
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos)
    return std::string();
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string Decimal(std::size_t n)
{
  CString text;
  text.Format("%zu", n);
  return text.str();
}

[[noreturn]] void Fail(const SectionDataFile& file, const SectionDataRow& row, const std::string& what)
{
  throw std::runtime_error(file.path + ":" + Decimal(static_cast<std::size_t>(row.line)) + ": " + what);
}

} // namespace

SectionDataFile ReadSectionDataFile(const std::string& path)
{
  // Binary mode can leave a '\r' at the end of a line; Trim removes it.
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error(path + ": cannot be read");
  SectionDataFile file;
  file.path = path;
  std::string line;
  int number = 0;
  while (std::getline(in, line))
  {
    // Counted before the skip below, so comment and blank lines keep the reported numbers in step
    // with the file.
    ++number;
    const std::string text = Trim(line);
    if (text.empty() || text[0] == '#')
      continue;
    SectionDataRow row;
    row.line = number;
    std::size_t start = 0;
    for (;;)
    {
      const auto bar = text.find('|', start);
      // Empty fields are kept: "A||3|" gives "A", "", "3" and "".
      row.fields.push_back(Trim(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
      if (bar == std::string::npos)
        break;
      start = bar + 1;
    }
    file.rows.push_back(std::move(row));
  }
  return file;
}

void CheckFieldCount(const SectionDataFile& file, const SectionDataRow& row, std::size_t count)
{
  if (row.fields.size() != count)
    Fail(file, row,
         "expected " + Decimal(count) + " fields, found " + Decimal(row.fields.size()));
}

double NumberField(const SectionDataFile& file, const SectionDataRow& row, std::size_t i)
{
  // A missing or empty field already throws here, so the parse below has some text.
  const std::string& text = TextField(file, row, i);
  char* end = nullptr;
  const double value = _tcstod(text.c_str(), &end);
  // The whole field must be consumed: "12mm" stops at 'm' and is refused.
  if (end == text.c_str() || *end != '\0')
    Fail(file, row, "field " + Decimal(i + 1) + " is not a number: \"" + text + "\"");
  return value;
}

const std::string& TextField(const SectionDataFile& file, const SectionDataRow& row, std::size_t i)
{
  if (i >= row.fields.size() || row.fields[i].empty())
    Fail(file, row, "field " + Decimal(i + 1) + " is empty");
  return row.fields[i];
}
