// Writing the lines of the analysis input decks: texts are formatted in UTF-8 and written as CP949
// bytes; the deck file is opened in text mode, so every "\n" becomes CR LF.
#pragma once

#include "File.h"
#include "String.h"

#include <type_traits>

// Writes text to the deck as CP949 bytes.
void WriteDeckText(CStdioFile* pFile, const CString& text);

// Formats (printf rules, locale independent) and writes the result as WriteDeckText does.
template <class... A>
void WriteDeckFormat(CStdioFile* pFile, ksar::fmt::FormatString<std::type_identity_t<A>...> format,
                     const A&... args)
{
  CString text;
  text.Format(format, args...);
  WriteDeckText(pFile, text);
}
