// The bounded reader of an analysis listing: the lines of a text file (CP949 bytes, LF or CR LF
// ends) as UTF-8, tabs expanded to blanks at 8-column stops, read up to a size and a line bound;
// lines too wide for their room wrapped.
#pragma once

#include "String.h"
#include "Types.h"

#include <cstddef>
#include <vector>

struct CListingLines
{
  std::vector<CString> arrLine;
  BOOL bCut = FALSE; // the file went on beyond the bounds
};

class CListingReader
{
public:
  static constexpr std::size_t kMaxBytes = 64u * 1024u * 1024u;
  static constexpr std::size_t kMaxLines = 1000000;
  static constexpr int kTabStop = 8;

  // Reads the file; FALSE (and strError says why) when it cannot be opened or read.
  static BOOL Read(const CString& strPath, CListingLines& lines, CString& strError);
  // The lines of bytes already in memory (the same rules, without the byte bound).
  static void Split(const std::string& bytes, CListingLines& lines);
  // One CP949 line with its tabs expanded to the next multiple of 8 columns (a byte is a column,
  // so a Hangul character takes two, as a listing shows it).
  static std::string ExpandTabs(const std::string& line);
  // Columns a line takes as a listing shows it: one a narrow character, two a wide one.
  static std::size_t Columns(const CString& line);
  // The lines with each one wider than nColumns continued on lines of its own, indented by two
  // blanks, so that no part runs past the room it is printed in; trailing blanks are dropped.
  static std::vector<CString> Wrap(const std::vector<CString>& lines, std::size_t nColumns);
};
