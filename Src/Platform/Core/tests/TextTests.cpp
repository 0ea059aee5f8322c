// Tests of CString operations, the type-checked formatter and locale-free number parsing.
#include "Exceptions.h"
#include "Numbers.h"
#include "String.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale.h>

namespace {

// type_identity_t keeps the format out of type deduction, so A comes from the arguments alone and
// the literal is then checked against those types at compile time.
template <class... A>
CString fmt(ksar::fmt::FormatString<std::type_identity_t<A>...> format, const A&... args)
{
  CString s;
  s.Format(format, args...);
  return s;
}

TEST(CString, SubstringsClampLikeMfc)
{
  struct Case
  {
    const char* name;
    CString got;
    const char* expected;
  };
  const CString s("ABCDEF");
  // Out-of-range positions are cut to the text instead of failing. Mid(-3, 2) moves the start to 0
  // and keeps the count of 2, giving "AB", and Mid(3, 99) takes the three characters that are
  // left.
  const Case cases[] = {
      {"left within", s.Left(2), "AB"},
      {"left beyond length", s.Left(99), "ABCDEF"},
      {"left negative", s.Left(-1), ""},
      {"mid from inside", s.Mid(4), "EF"},
      {"mid negative start counts from 0", s.Mid(-3, 2), "AB"},
      {"mid start past end", s.Mid(6), ""},
      {"mid count cut", s.Mid(3, 99), "DEF"},
      {"right beyond length", s.Right(10), "ABCDEF"},
      {"right zero", s.Right(0), ""},
      {"span including", CString("123abc").SpanIncluding("0123456789"), "123"},
      {"span excluding", CString("ab;cd").SpanExcluding(";"), "ab"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
  }
}

TEST(CString, EditingOperations)
{
  CString s("a-b-c");
  // The search goes on after the inserted text. Looking at it again would find new dashes without
  // end, since the replacement contains the pattern.
  EXPECT_EQ(s.Replace("-", "--"), 2);
  EXPECT_EQ(s, "a--b--c");
  // An empty pattern matches nothing and leaves the text alone.
  EXPECT_EQ(s.Replace("", "x"), 0);
  EXPECT_EQ(s.Remove('-'), 4);
  EXPECT_EQ(s, "abc");
  // Insert returns the new length, not the position. Index 99 is taken as the end, and -5 on the
  // next line as the front.
  EXPECT_EQ(s.Insert(99, "Z"), 4);
  EXPECT_EQ(s.Insert(-5, 'Y'), 5);
  EXPECT_EQ(s, "YabcZ");
  // Delete also returns the new length: the count of 100 is cut to the four characters after "Y".
  EXPECT_EQ(s.Delete(1, 100), 1);
  EXPECT_EQ(s, "Y");

  CString t("  \t 토류판 \r\n");
  EXPECT_EQ(t.Trim(), "토류판");
  CString u("xx12xx");
  EXPECT_EQ(u.Trim('x'), "12");
  CString v("H-300x300");
  EXPECT_EQ(v.MakeLower(), "h-300x300");
  EXPECT_EQ(v.MakeUpper(), "H-300X300");
  CString k("가a나");
  EXPECT_EQ(k.MakeReverse(), "나a가") << "reversing keeps multi-byte characters whole";
}

TEST(CString, FindAndCompare)
{
  // The dash is at index 1, the two "90" at 2 and 5, and the two 'x' at 4 and 7. The searches
  // below count from 0, even when they start further in.
  const CString s("L-90x90x10");
  EXPECT_EQ(s.Find('x'), 4);
  EXPECT_EQ(s.Find('x', 5), 7);
  EXPECT_EQ(s.Find('x', 99), -1);
  EXPECT_EQ(s.Find("90", 3), 5);
  EXPECT_EQ(s.ReverseFind('x'), 7);
  // The result is the earliest position of any listed character, so the dash at 1 beats the 'x' at
  // 4, whatever their order in the argument.
  EXPECT_EQ(s.FindOneOf("x-"), 1);
  EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
  EXPECT_LT(CString("abc").Compare("abd"), 0);
  // A null pointer compares as an empty string, in Compare and in the operator below.
  EXPECT_GT(CString("b").Compare(nullptr), 0);
  EXPECT_TRUE(CString("a") < CString("b"));
  EXPECT_TRUE(CString() == nullptr);
  // An index past the end gives a zero character instead of reading outside the text.
  EXPECT_EQ(s.GetAt(100), '\0');

  // Tokenize keeps its place in pos between calls. Leading and repeated separators yield no empty
  // tokens, so an empty result together with -1 means the end.
  int pos = 0;
  const CString list(";a;;b c;");
  EXPECT_EQ(list.Tokenize("; ", pos), "a");
  EXPECT_EQ(list.Tokenize("; ", pos), "b");
  EXPECT_EQ(list.Tokenize("; ", pos), "c");
  EXPECT_EQ(list.Tokenize("; ", pos), "");
  EXPECT_EQ(pos, -1);
}

TEST(CString, BufferAccess)
{
  CString s;
  char* p = s.GetBuffer(8);
  p[0] = 'o';
  p[1] = 'k';
  // ReleaseBuffer is called without a length and so finds the end by this zero. Without it the
  // string's length would depend on what else is in the buffer.
  p[2] = '\0';
  s.ReleaseBuffer();
  EXPECT_EQ(s, "ok");
  EXPECT_EQ(s.GetLength(), 2);
}

TEST(CStringFormat, ConversionsAsPrintf)
{
  struct Case
  {
    const char* name;
    CString got;
    const char* expected;
  };
  // LONG is 32 bits wide, so -7 prints as eight hex digits. A 64-bit type would give sixteen.
  const LONG longValue = -7;
  const CString name("토류판");
  // 1.0005 has no exact double and lies just below, so three decimals give 1.000. In "%06.2f" the
  // width of six includes the point, hence 003.14. Each star takes an integer argument of its own
  // before the value.
  const Case cases[] = {
      {"spacing group", fmt("%d@%s=%s", 3, "1,500", "4,500"), "3@1,500=4,500"},
      {"fixed decimals", fmt("%.3f", 1.0005), "1.000"},
      {"width and flags", fmt("[%-6d|%06.2f|%+d]", 42, 3.14159, 5), "[42    |003.14|+5]"},
      {"star width and precision", fmt("%*.*f", 8, 2, 2.5), "    2.50"},
      {"32-bit hex of a negative LONG", fmt("%X", longValue), "FFFFFFF9"},
      {"64-bit with I64", fmt("%I64d", static_cast<LONGLONG>(1) << 40), "1099511627776"},
      {"64-bit with ll", fmt("%llu", static_cast<ULONGLONG>(18446744073709551615ULL)), "18446744073709551615"},
      {"size value with %d", fmt("%d", static_cast<INT_PTR>(12)), "12"},
      {"CString argument", fmt("[%s]", name), "[토류판]"},
      {"padded text", fmt("%5s|%-4s|", "ab", "c"), "   ab|c   |"},
      {"precision cuts text", fmt("%.2s", "abcdef"), "ab"},
      {"char", fmt("%c%c", 'o', 'k'), "ok"},
      {"percent", fmt("100%%"), "100%"},
      {"exponent", fmt("%.2e", 12345.0), "1.23e+04"},
      {"general", fmt("%g", 0.0001), "0.0001"},
      {"BOOL is an int", fmt("%d", TRUE), "1"},
      {"null text", fmt("%s", static_cast<const char*>(nullptr)), "(null)"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
  }
}

TEST(CStringFormat, AppendAndSelfReference)
{
  CString s("x=");
  s.AppendFormat("%d", 5);
  // The target is also both arguments, so the old text "x=5" must be read in full before it is
  // overwritten.
  s.Format("%s;%s", s, s);
  EXPECT_EQ(s, "x=5;x=5");
}

TEST(CStringFormat, RuntimeFormatIsCheckedWhenUsed)
{
  // A format built at run time (as the program does for a chosen precision) is checked when used.
  CString precision;
  // "%%" becomes a single percent sign and "%d" the 2, which gives the format "%.2f".
  precision.Format("%%.%df", 2);
  CString s;
  s.Format(precision, 3.14159);
  EXPECT_EQ(s, "3.14");

  struct Case
  {
    const char* name;
    const char* format;
  };
  // Each format gets the one double 1.5. "%f %f" asks for a second argument and "plain" uses none,
  // and both count as errors. "%n" would write through its argument instead of printing it.
  const Case bad[] = {
      {"integer conversion for a double", "%d"},
      {"text conversion for a double", "%s"},
      {"too many conversions", "%f %f"},
      {"no conversion for the argument", "plain"},
      {"writing conversion refused", "%n"},
      {"positional argument refused", "%1$f"},
  };
  for (const Case& c : bad)
  {
    SCOPED_TRACE(c.name);
    CString out;
    // Wrapping the text in a CString selects the run-time check, as a literal would be checked by
    // the compiler.
    EXPECT_THROW(out.Format(CString(c.format), 1.5), CInvalidArgException);
  }
}

// A literal format that does not fit its arguments does not compile; this checks the evaluator
// that the compiler runs, with the same cases.
TEST(CStringFormat, CompileTimeCheckerRejectsMismatches)
{
  using ksar::fmt::ArgKind;
  using ksar::fmt::CheckFormat;
  // CheckFormat returns null when the format fits and something else when it does not. An argument
  // left over is as wrong as one too few.
  constexpr ArgKind intDouble[] = {ArgKind::Integer, ArgKind::Floating};
  static_assert(CheckFormat("%d %f", intDouble, 2) == nullptr);
  static_assert(CheckFormat("%f %d", intDouble, 2) != nullptr);
  static_assert(CheckFormat("%d", intDouble, 2) != nullptr);
  static_assert(CheckFormat("%d %f %s", intDouble, 2) != nullptr);
  // The star uses up the integer as the width and "f" takes the double, so one conversion accounts
  // for both arguments.
  static_assert(CheckFormat("%*f", intDouble, 2) == nullptr);
  static_assert(ksar::fmt::KindOf<CString>() == ArgKind::Text);
  static_assert(ksar::fmt::KindOf<double>() == ArgKind::Floating);
  static_assert(ksar::fmt::KindOf<LONG>() == ArgKind::Integer);
  SUCCEED();
}

// Under a locale with a decimal comma, formatting and parsing keep the C rules.
class GermanLocale : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // With a null name setlocale only reports the current locale. Its buffer may be overwritten by
    // the next call, so the name is copied into a string.
    m_previous = std::setlocale(LC_ALL, nullptr);
    // Skipping here keeps the test body from running, but TearDown still runs and needs
    // m_previous, which is why that is set first.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
      GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/setup generates it)";
    // Confirms that the comma is in force, since the test would prove nothing under a locale with
    // a decimal point.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }
  void TearDown() override { std::setlocale(LC_ALL, m_previous.c_str()); }
  std::string m_previous;
};

TEST_F(GermanLocale, FormattingAndParsingIgnoreLocale)
{
  CString s;
  // The C library's printf would write "1234,50;0,25" here, and its strtod would stop at the point
  // in "3.75" and return 3.
  s.Format("%.2f;%g", 1234.5, 0.25);
  EXPECT_EQ(s, "1234.50;0.25");
  EXPECT_DOUBLE_EQ(_ttof("3.75"), 3.75);
}

TEST(Numbers, CLibraryRules)
{
  struct Case
  {
    const char* name;
    const char* text;
    double asFloat;
    int asInt;
  };
  // The integer parser stops at the first character that is not a digit and does not round: "-3.5"
  // gives -3, and "1.5e3" gives 1 although the float is 1500. 99999999999 does not fit an int and
  // becomes the largest one.
  const Case cases[] = {
      {"leading blanks", "  \t12.5", 12.5, 12},
      {"stops at first bad character", "7.25kN", 7.25, 7},
      {"no number gives 0", "abc", 0, 0},
      {"empty", "", 0, 0},
      {"sign", "-3.5", -3.5, -3},
      {"exponent", "1.5e3", 1500, 1},
      {"decimal comma is not a decimal point", "2,5", 2, 2},
      {"int overflow clamps", "99999999999", 99999999999.0, 2147483647},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(_ttof(c.text), c.asFloat);
    EXPECT_EQ(_ttoi(c.text), c.asInt);
  }
  EXPECT_EQ(_ttoi(nullptr), 0);
  char* end = nullptr;
  // The end pointer is left on the first character not used, here the semicolon after ff = 255.
  EXPECT_EQ(_tcstol("ff;", &end, 16), 255);
  EXPECT_EQ(*end, ';');
}

} // namespace
