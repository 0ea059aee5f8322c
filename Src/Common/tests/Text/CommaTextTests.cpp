// Tests of the thousands-grouped number text of drawings.
#include "Text/CommaText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

struct CommaCase
{
  const char* name;
  double value;
  const char* expected;
};

TEST(CommaText, RoundsStripsAndGroups)
{
  const CommaCase cases[] = {
      {"whole number grouped", 1260.0, "1,260"},
      {"one decimal kept", 82.5, "82.5"},
      {"three decimals kept", 109.067, "109.067"},
      {"rounding carries into the thousands", 5399.9999999, "5,400"},
      {"negative keeps its sign", -6000.0, "-6,000"},
      {"tiny value is zero", 0.0004, "0"},
      {"tiny negative value has no sign", -0.0004, "0"},
      {"negative zero has no sign", -0.0, "0"},
      {"half rounds up at the third decimal", 1.0005, "1.001"},
      {"below a thousand is not grouped", 999.0, "999"},
      {"millions get two separators", 1234567.891, "1,234,567.891"},
      {"trailing zero of the fraction removed", 12.50, "12.5"},
      {"negative fraction", -0.25, "-0.25"},
  };
  for (const CommaCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetStringComma(c.value), c.expected);
  }
}

TEST(CommaText, NonFiniteValuesGiveEmptyText)
{
  EXPECT_EQ(GetStringComma(std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_EQ(GetStringComma(std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(GetStringComma(-std::numeric_limits<double>::infinity()), "");
}

} // namespace

TEST(CommaText, PlainNumberIsTheCommaTextWithoutSeparators)
{
  const CommaCase cases[] = {
      {"a thousand has no separator", 1000.0, "1000"},
      {"millions and a fraction", 1234567.891, "1234567.891"},
      {"rounding carries", 5399.9999999, "5400"},
      {"negative", -6000.0, "-6000"},
      {"small whole number", 3.0, "3"},
  };
  for (const CommaCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetStringPlainNumber(c.value), c.expected);
    CString stripped = GetStringComma(c.value);
    stripped.Replace(",", "");
    EXPECT_EQ(GetStringPlainNumber(c.value), stripped);
  }
}
