// CResultLineReader: a result file loaded whole, within fixed bounds, and handed out line by line
// as its raw bytes (CP949), so that readers can look ahead and never run past a limit.
#pragma once

#include "Results/ReadReport.h"
#include "String.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CResultLineReader
{
public:
  // Files larger than this, or with more lines, are refused: result listings are a few megabytes.
  static constexpr std::size_t MAX_FILE_BYTES = 32u * 1024u * 1024u;
  static constexpr std::size_t MAX_LINES = 2000000;
  // Longer lines are cut to this many bytes (result lines are under 200).
  static constexpr std::size_t MAX_LINE_BYTES = 4096;

  CResultLineReader() = default;

  // Loads the file. MissingFile when it cannot be opened, Malformed when it cannot be read or is
  // beyond the bounds above (strError then says why); Read otherwise. A failed load leaves the
  // reader empty.
  TDMReadStatus Open(const CString& path, CString& strError);
  // Takes bytes already in memory as the content; FALSE (and empty) beyond the bounds.
  BOOL SetText(std::string bytes);

  // The next line without its line end (LF or CR LF); FALSE at the limit or the end.
  BOOL ReadString(std::string& line);

  int GetLineCount() const { return static_cast<int>(m_lines.size()); }
  // Line index (0 <= index < GetLineCount()).
  std::string_view GetLine(int index) const;
  // Index of the next line ReadString hands out.
  int GetPosition() const { return m_nPos; }
  void SetPosition(int index);
  // ReadString stops before line index (clamped to the line count); the line count lifts it.
  void SetLimit(int index);
  int GetLimit() const { return m_nLimit; }
  // Lines that were cut to MAX_LINE_BYTES.
  int GetCutLineCount() const { return m_nCutLines; }

private:
  struct Line
  {
    std::uint32_t offset;
    std::uint32_t length;
  };

  void Clear();

  std::string m_bytes;
  std::vector<Line> m_lines;
  int m_nPos = 0;
  int m_nLimit = 0;
  int m_nCutLines = 0;
};
