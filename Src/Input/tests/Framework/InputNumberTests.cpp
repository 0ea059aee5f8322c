// Cell texts a page parses itself: numbers in the C locale making up the whole text, and whole
// numbers told apart from fractions for the message.
#include "InputNumber.h"

#include <gtest/gtest.h>

namespace
{
TEST(InputNumber, TextsAreNumbersOnlyAsAWhole)
{
  // clang-format off
  struct Case { const char* name; const char* pszText; BOOL bNumber; double dValue; };
  // The words inf and nan and the overflowing 1e999 (a double ends near 1.8e308) are cases the C
  // library's strtod would accept or turn into infinity; here they must be refused.
  const Case cases[] = {
      {"a plain number", "12.5", TRUE, 12.5},
      {"blanks around it", "  -3 ", TRUE, -3.0},
      {"an exponent", "1e3", TRUE, 1000.0},
      {"empty", "", FALSE, 0},
      {"blanks only", "   ", FALSE, 0},
      {"a number with a unit after it", "12m", FALSE, 0},
      {"a decimal comma", "12,5", FALSE, 0},
      {"a word", "abc", FALSE, 0},
      {"infinity", "inf", FALSE, 0},
      {"not a number", "nan", FALSE, 0},
      {"too large to be finite", "1e999", FALSE, 0},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A value no case expects, so any write on a refused text is noticed.
    double value = -99.0;
    EXPECT_EQ(ParseInputNumber(c.pszText, value), c.bNumber);
    EXPECT_EQ(value, c.bNumber ? c.dValue : -99.0) << "a refused text leaves the value";
  }
}

TEST(InputNumber, WholeNumbersAndTheirRefusals)
{
  // clang-format off
  struct Case { const char* name; const char* pszText; BOOL bWhole; LONG nValue; BOOL bNotWhole; };
  // The flag reports a number written as a fraction, even 2.0 with its whole value. 3000000000 is
  // refused too, being above 2147483647, but the flag stays FALSE because the text is a whole
  // number.
  const Case cases[] = {
      {"a whole number", "42", TRUE, 42, FALSE},
      {"a negative one", "-7", TRUE, -7, FALSE},
      {"a fraction", "2.5", FALSE, 0, TRUE},
      {"a point on a whole value", "2.0", FALSE, 0, TRUE},
      {"beyond 32 bits", "3000000000", FALSE, 0, FALSE},
      {"not a number", "x", FALSE, 0, FALSE},
      {"empty", "", FALSE, 0, FALSE},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    LONG value = -99;
    // Neither TRUE nor FALSE, so the comparison below also proves that the parser sets the flag in
    // every case, on success too.
    BOOL bNotWhole = -1;
    EXPECT_EQ(ParseInputInteger(c.pszText, value, &bNotWhole), c.bWhole);
    EXPECT_EQ(value, c.bWhole ? c.nValue : -99);
    EXPECT_EQ(bNotWhole, c.bNotWhole);
  }
}
} // namespace
