// The records the entity reader of PlatformDxf does not keep.
#include "DxfRecordScan.h"

#include "Cp949.h"

namespace
{

// Walks DXF text two lines at a time and copies out the wanted records with their groups. A code 0
// group chooses the target list from the current section and the record type, or no list at all;
// the groups after it go to that list's last record until the next code 0. Codes, record types and
// names under code 2 are trimmed, while other values keep their blanks.
std::string_view Trimmed(std::string_view s)
{
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

} // namespace

CDxfRecords ScanDxfRecords(std::string_view bytes, bool cp949)
{
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
    bytes.remove_prefix(3);
  CDxfRecords records;
  std::size_t pos = 0;
  int line = 0;
  const auto next = [&](std::string_view& out)
  {
    if (pos >= bytes.size())
      return false;
    std::size_t end = bytes.find('\n', pos);
    // A last line without a newline still counts; pos then passes the end and the next call
    // returns false.
    if (end == std::string_view::npos)
      end = bytes.size();
    out = bytes.substr(pos, end - pos);
    pos = end + 1;
    ++line;
    return true;
  };
  std::string section;
  std::vector<CDxfEntity>* target = nullptr; // the list the current record goes to
  std::string_view codeLine, valueLine;
  while (next(codeLine) && next(valueLine))
  {
    const std::string_view codeText = Trimmed(codeLine);
    int code = 0;
    bool negative = false;
    std::size_t i = 0;
    if (!codeText.empty() && codeText[0] == '-')
    {
      negative = true;
      i = 1;
    }
    // The reader accepted codes of at most four digits; stop rather than overflow on anything else.
    for (; i < codeText.size() && code <= 9999; ++i)
      code = code * 10 + (codeText[i] - '0');
    if (code > 9999)
      break;
    if (negative)
      code = -code;
    std::string_view value = valueLine;
    while (!value.empty() && value.back() == '\r')
      value.remove_suffix(1);
    if (code == 0)
    {
      const std::string_view type = Trimmed(value);
      // Cleared at each new record, so the groups of an entity inside a block are not added to the
      // BLOCK header before it.
      target = nullptr;
      // The reader ignores whatever follows the end marker; so does the scan.
      if (type == "EOF")
        break;
      if (type == "ENDSEC")
        section.clear();
      else if (section == "TABLES" && type == "LAYER")
        target = &records.layers;
      else if (section == "TABLES" && type == "STYLE")
        target = &records.styles;
      else if (section == "BLOCKS" && type == "BLOCK")
        target = &records.blocks;
      else if (section == "OBJECTS" && type == "IMAGEDEF")
        target = &records.imageDefs;
      if (target)
      {
        target->emplace_back();
        // The counter already includes the value line, so line - 1 is the code line: 1 for the
        // first pair.
        target->back().m_strType = CString(std::string(type));
        target->back().m_nLine = line - 1;
      }
      continue;
    }
    // Code 2 names the section only while none is open; later ones are ordinary values, such as a
    // layer's name.
    if (code == 2 && section.empty())
    {
      section = std::string(Trimmed(value));
      continue;
    }
    if (!target)
      continue;
    CDxfGroup g;
    g.nCode = code;
    g.nLine = line - 1;
    const std::string text(code == 2 ? Trimmed(value) : value);
    g.strValue = CString(cp949 ? Cp949ToUtf8(text) : text);
    target->back().m_groups.push_back(std::move(g));
  }
  return records;
}
