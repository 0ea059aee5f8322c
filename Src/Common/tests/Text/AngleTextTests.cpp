// Tests of the degree-minute-second texts of a direction.
#include "Values/DPoint.h"

#include "Units/AngleUnits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The angle passes through cosine and sine, so the routines get it back with a small rounding
// error that their texts must not show.
CDPoint Direction(double degrees) { return CDPoint(std::cos(ToRadian(degrees)), std::sin(ToRadian(degrees))); }

struct DmsCase
{
  const char* name;
  CDPoint direction;
  // Sets the fraction of a second: 1 writes tenths, 10 writes hundredths.
  int multiplier;
  const char* screen;  // GetStringDMS(multiplier, FALSE)
  const char* drawing; // GetStringDMS(multiplier, TRUE)
  const char* dash;    // GetStringDMSDash(multiplier)
};

TEST(AngleText, DegreesMinutesSecondsOfADirection)
{
  // 30.99999 degrees is 30 degrees 59 minutes 59.964 seconds. Rounded to tenths the seconds reach
  // 60.0 and carry through to 31 degrees, while the dash form cuts to 59-9. At 359.99999 the same
  // carry reaches 360, which is written as 0. Degrees are padded with blanks to three places,
  // minutes and seconds with zeros to two.
  const DmsCase cases[] = {
      {"straight down", CDPoint(0.0, -1.0), 1, "270˚00´00.0˝", "270%%d00'00.0\"", "270-00-00-0"},
      {"10.1 degrees is 6 minutes, not 5'59.9\"", Direction(10.1), 1, " 10˚06´00.0˝", " 10%%d06'00.0\"",
       " 10-06-00-0"},
      {"diagonal of any length", CDPoint(3.0, 3.0), 1, " 45˚00´00.0˝", " 45%%d00'00.0\"", " 45-00-00-0"},
      {"zero vector", CDPoint(), 1, "  0˚00´00.0˝", "  0%%d00'00.0\"", "  0-00-00-0"},
      {"fraction rounds up into the minute, the dash form cuts it", Direction(30.99999), 1, " 31˚00´00.0˝",
       " 31%%d00'00.0\"", " 30-59-59-9"},
      {"rounding up to a full turn reads 0", Direction(359.99999), 1, "  0˚00´00.0˝", "  0%%d00'00.0\"",
       "359-59-59-9"},
      {"multiplier 10 writes hundredths", Direction(10.1234), 10, " 10˚07´24.24˝", " 10%%d07'24.24\"",
       " 10-07-24-24"},
      {"hundredths below ten keep their zero", Direction(10.0 + 1.0 / 360000.0 * 5.0), 10, " 10˚00´00.05˝",
       " 10%%d00'00.05\"", " 10-00-00-05"},
      {"multiplier 0 counts as 1", Direction(12.3456789), 0, " 12˚20´44.4˝", " 12%%d20'44.4\"", " 12-20-44-4"},
  };
  for (const DmsCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.direction.GetStringDMS(c.multiplier, FALSE), c.screen);
    EXPECT_EQ(c.direction.GetStringDMS(c.multiplier, TRUE), c.drawing);
    // Cutting must still absorb rounding noise: 10.1 degrees has to give 06-00-0 even if the
    // recovered angle falls a hair below it.
    EXPECT_EQ(c.direction.GetStringDMSDash(c.multiplier), c.dash);
  }
}

} // namespace
