// DumpXlsx: the dump script through RunProgram, and a parser of its flat JSON lines.
#include "XlsxDump.h"

#include "RunProgram.h"

#include <sstream>

namespace ksar::test
{

namespace
{

void AppendUtf8(std::string& out, unsigned code)
{
  if (code < 0x80)
    out += static_cast<char>(code);
  else if (code < 0x800)
  {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  else
  {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool ReadString(const std::string& s, std::size_t& i, std::string& out)
{
  if (i >= s.size() || s[i] != '"')
    return false;
  for (++i; i < s.size(); ++i)
  {
    const char c = s[i];
    if (c == '"')
    {
      ++i;
      return true;
    }
    if (c != '\\')
    {
      out += c;
      continue;
    }
    if (++i >= s.size())
      return false;
    switch (s[i])
    {
    case 'n':
      out += '\n';
      break;
    case 't':
      out += '\t';
      break;
    case 'r':
      out += '\r';
      break;
    case 'b':
      out += '\b';
      break;
    case 'f':
      out += '\f';
      break;
    case 'u':
      if (i + 4 >= s.size())
        return false;
      AppendUtf8(out, static_cast<unsigned>(std::stoul(s.substr(i + 1, 4), nullptr, 16)));
      i += 4;
      break;
    default:
      out += s[i];
      break;
    }
  }
  return false;
}

} // namespace

bool ParseFlatJson(const std::string& line, XlsxRecord& record)
{
  std::size_t i = 0;
  const auto blanks = [&]
  {
    while (i < line.size() && line[i] == ' ')
      ++i;
  };
  blanks();
  if (i >= line.size() || line[i++] != '{')
    return false;
  for (;;)
  {
    blanks();
    std::string key, value;
    if (!ReadString(line, i, key))
      return false;
    blanks();
    if (i >= line.size() || line[i++] != ':')
      return false;
    blanks();
    if (!ReadString(line, i, value))
      return false;
    record[key] = value;
    blanks();
    if (i < line.size() && line[i] == ',')
    {
      ++i;
      continue;
    }
    return i < line.size() && line[i] == '}';
  }
}

std::vector<XlsxRecord> XlsxDump::Find(const std::string& kind, const XlsxRecord& fields) const
{
  std::vector<XlsxRecord> found;
  for (const XlsxRecord& r : records)
  {
    const auto k = r.find("kind");
    if (k == r.end() || k->second != kind)
      continue;
    bool all = true;
    for (const auto& [key, value] : fields)
    {
      const auto it = r.find(key);
      all = all && it != r.end() && it->second == value;
    }
    if (all)
      found.push_back(r);
  }
  return found;
}

std::optional<XlsxRecord> XlsxDump::One(const std::string& kind, const XlsxRecord& fields) const
{
  const auto found = Find(kind, fields);
  if (found.size() != 1)
    return std::nullopt;
  return found.front();
}

std::string XlsxDump::Text() const
{
  std::ostringstream out;
  for (const XlsxRecord& r : records)
  {
    for (const auto& [key, value] : r)
      out << key << '=' << value << ' ';
    out << '\n';
  }
  return out.str();
}

XlsxDump DumpXlsxWith(const std::string& python, const std::string& script, const std::string& path)
{
  XlsxDump dump;
  const ProgramOutcome run = RunProgram({python, script, path}, std::chrono::seconds(60));
  if (run.m_bExited && run.m_nExitCode == 77)
  {
    dump.skipped = true;
    dump.error = "python3-openpyxl is not installed (scripts/setup installs it)";
    return dump;
  }
  if (!run.m_bExited || run.m_nExitCode != 0)
  {
    dump.error = "xlsx_dump.py failed: " + run.m_strStderr;
    return dump;
  }
  std::istringstream in(run.m_strStdout);
  std::string line;
  while (std::getline(in, line))
  {
    XlsxRecord record;
    if (!ParseFlatJson(line, record))
    {
      dump.error = "unreadable dump line: " + line;
      dump.records.clear();
      return dump;
    }
    dump.records.push_back(std::move(record));
  }
  return dump;
}

} // namespace ksar::test
