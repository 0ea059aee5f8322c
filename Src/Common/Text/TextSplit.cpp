// Token splitting of text lines and bracketed section lookup in line lists.
#include "Text/TextSplit.h"

namespace {

constexpr const char* kBlanks = " \t\r\n";

} // namespace

BOOL SplitString(CStringArray& result, const CString& text, char separator, const CString& commentMarker,
                 BOOL skipEmpty)
{
  CString rest = text;
  if (!commentMarker.IsEmpty())
  {
    const int comment = rest.Find(commentMarker);
    if (comment >= 0)
      rest = rest.Left(comment);
  }
  if (rest.SpanIncluding(kBlanks).GetLength() == rest.GetLength())
    return FALSE;

  result.RemoveAll();
  for (bool last = false; !last;)
  {
    const int at = separator != '\0' ? rest.Find(separator) : -1;
    CString token;
    if (at < 0)
    {
      token = rest;
      last = true;
    }
    else
    {
      token = rest.Left(at);
      rest = rest.Mid(at + 1);
    }
    token.Trim(kBlanks);
    if (!skipEmpty || !token.IsEmpty())
      result.Add(token);
  }
  return TRUE;
}

std::pair<int, int> FindSectionLines(const CStringArray& lines, const CString& key)
{
  const int count = static_cast<int>(lines.GetSize());
  int first = 0;
  while (first < count && lines[first].Find(key) < 0)
    ++first;
  if (first == count)
    return {count, count};
  for (int i = first + 1; i < count; ++i)
    if (lines[i].Find('[') >= 0 && lines[i].Find(']') >= 0)
      return {first + 1, i - 1};
  return {first + 1, count};
}
