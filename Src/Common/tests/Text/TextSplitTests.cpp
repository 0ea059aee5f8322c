// Tests of token splitting and section lookup in line lists.
#include "Text/TextSplit.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

std::vector<CString> Tokens(const CStringArray& a)
{
  std::vector<CString> v;
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    v.push_back(a[i]);
  return v;
}

CStringArray Lines(std::initializer_list<const char*> lines)
{
  CStringArray a;
  for (const char* line : lines)
    a.Add(line);
  return a;
}

TEST(TextSplit, SplitStringTokens)
{
  struct Case
  {
    const char* name;
    const char* text;
    char separator;
    const char* marker;
    BOOL skipEmpty;
    std::vector<CString> tokens;
  };
  const Case cases[] = {
      {"comment cut, empty token skipped", "a, ,b ;note", ',', ";", TRUE, {"a", "b"}},
      {"comment cut, empty token kept", "a, ,b ;note", ',', ";", FALSE, {"a", "", "b"}},
      {"leading separator gives an empty token", ",a", ',', "", FALSE, {"", "a"}},
      {"trailing separator gives an empty last token", "a,", ',', "", FALSE, {"a", ""}},
      {"no separator gives one token", "  single  ", ',', "", TRUE, {"single"}},
      {"empty marker cuts nothing", "x;y", ';', "", TRUE, {"x", "y"}},
      {"tabs and line ends are trimmed", "\t1.5 , 2\r\n", ',', "", TRUE, {"1.5", "2"}},
      {"multi-byte marker and text", "깊이,3.5 //주석", ',', "//", TRUE, {"깊이", "3.5"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStringArray result;
    result.Add("stale");
    EXPECT_EQ(SplitString(result, c.text, c.separator, c.marker, c.skipEmpty), TRUE);
    EXPECT_EQ(Tokens(result), c.tokens);
  }
}

TEST(TextSplit, BlankTextsLeaveTheResultUnchanged)
{
  struct Case
  {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"empty text", ""},
      {"blanks only", "   "},
      {"tab only", "\t"},
      {"comment at the start", "; all comment"},
      {"blanks before the comment", "   ; all comment"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStringArray result;
    result.Add("kept");
    EXPECT_EQ(SplitString(result, c.text, ',', ";", TRUE), FALSE);
    EXPECT_EQ(Tokens(result), std::vector<CString>{"kept"});
  }
}

TEST(TextSplit, FindSectionLines)
{
  const CStringArray lines = Lines({"[A]", "x", "y", "[B]", "z"});
  EXPECT_EQ(FindSectionLines(lines, "[A]"), std::make_pair(1, 2));
  EXPECT_EQ(FindSectionLines(lines, "[B]"), std::make_pair(4, 5));
  EXPECT_EQ(FindSectionLines(lines, "[C]"), std::make_pair(5, 5));
  EXPECT_EQ(FindSectionLines(Lines({"[A]", "[B]"}), "[A]"), std::make_pair(1, 0)); // empty section
  EXPECT_EQ(FindSectionLines(Lines({}), "[A]"), std::make_pair(0, 0));
}

} // namespace
