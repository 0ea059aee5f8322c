// Numbers in the engine's messages: the decimals asked for while a value is of a size a wall can
// have, six significant digits beyond, so a runaway value stays a short text.
#include "Deck/DeckText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{

TEST(DeckNumberText, PlainUpToABillionThenAnExponent)
{
  struct Case
  {
    const char* name;
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {"a depth with three decimals", 4.25, 3, "4.250"},
      {"a negative displacement", -0.0125, 3, "-0.013"},
      {"a length with two decimals", 12.0, 2, "12.00"},
      {"just below the limit", 999999999.0, 0, "999999999"},
      {"the limit itself", 1e9, 3, "1e+09"},
      {"a diverged displacement", 1e300, 3, "1e+300"},
      {"a large negative residual", -2.5e250, 3, "-2.5e+250"},
      {"an infinity", std::numeric_limits<double>::infinity(), 3, "inf"},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), 3, "nan"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetShownDeckNumber(c.value, c.decimals), c.text);
  }
  EXPECT_EQ(GetShownDeckNumber(-std::numeric_limits<double>::max(), 2).size(), 13u) << "-1.79769e+308";
}

} // namespace
