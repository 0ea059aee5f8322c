// Tests of the station texts, including the carries that rounding brings to the kilometre mark.
#include "Text/StationText.h"

#include "TextCases.h"

#include <gtest/gtest.h>

namespace {

TEST(StationText, PrefixedStationsFromMillimetres)
{
  const TextCase cases[] = {
      {"kilometre and metres", GetStringStation(1234567.8, 1, TRUE, FALSE), "STA. 1K+234.6"},
      {"metres padded to three digits", GetStringStation(56000.0, 1, TRUE, FALSE), "STA. 0K+056.0"},
      {"999.96 m carries to the next kilometre", GetStringStation(999960.0, 1, TRUE, FALSE), "STA. 1K+000.0"},
      {"999.94 m stays below it", GetStringStation(999940.0, 1, TRUE, FALSE), "STA. 0K+999.9"},
      {"zero decimals are padded too", GetStringStation(56000.0, 0, TRUE, FALSE), "STA. 0K+056"},
      {"zero decimals carry", GetStringStation(1999500.0, 0, TRUE, FALSE), "STA. 2K+000"},
      {"negative station", GetStringStation(-1234567.8, 1, TRUE, FALSE), "STA.-1K+234.6"},
      {"negative station rounding to zero has no sign", GetStringStation(-0.01, 1, TRUE, FALSE), "STA. 0K+000.0"},
      {"default decimals", GetStringStation(56000.0, -1, TRUE, FALSE), "STA. 0K+056.0"},
      {"scaled value, default 4 decimals", GetStringStation(1234567800.0, -1, TRUE, TRUE), "STA. 1K+234.5678"},
      {"spaced form with prefix is the same", GetStringStationSpaced(999960.0, 1, TRUE, FALSE), "STA. 1K+000.0"},
  };
  ExpectTexts(cases);
}

TEST(StationText, UnprefixedStations)
{
  const TextCase cases[] = {
      {"kilometres and metres joined", GetStringStation(1234567.8, 1, FALSE, FALSE), "1234.6"},
      {"short station padded", GetStringStation(56000.0, 1, FALSE, FALSE), "0056.0"},
      {"carry without prefix", GetStringStation(999960.0, 1, FALSE, FALSE), "1000.0"},
      {"negative station signs both parts", GetStringStation(-1234567.8, 1, FALSE, FALSE), "-1-234.6"},
      {"negative below a kilometre", GetStringStation(-56000.0, 1, FALSE, FALSE), "0-056.0"},
      {"spaced form", GetStringStationSpaced(1234500.0, 1, FALSE, FALSE), "  1+234.5"},
      {"spaced negative form", GetStringStationSpaced(-1234500.0, 1, FALSE, FALSE), " -1-234.5"},
      {"spaced carry", GetStringStationSpaced(999960.0, 1, FALSE, FALSE), "  1+000.0"},
      {"spaced without decimals", GetStringStationSpaced(12345000.0, 0, FALSE, FALSE), " 12+345"},
  };
  ExpectTexts(cases);
}

TEST(StationText, StationsFromMetres)
{
  const TextCase cases[] = {
      {"prefixed metres", GetStringStationMeter(1234.56, TRUE, 1), "STA. 1K+234.6"},
      {"prefixed carry", GetStringStationMeter(999.96, TRUE, 1), "STA. 1K+000.0"},
      {"prefixed without decimals", GetStringStationMeter(56.0, TRUE, 0), "STA. 0K+056"},
      {"automatic decimals keep a fraction", GetStringStationMeter(56.5, TRUE, -1), "STA. 0K+056.5"},
      {"automatic decimals of a whole value", GetStringStationMeter(56.0, TRUE, -1), "STA. 0K+056"},
      {"negative prefixed", GetStringStationMeter(-12.5, TRUE, 1), "STA.-0K+012.5"},
      {"without prefix the signed text", GetStringStationMeter(-12.25, FALSE, -1), "-12.3"},
      {"without prefix, zero is empty", GetStringStationMeter(0.0, FALSE, 2), ""},
  };
  ExpectTexts(cases);
}

TEST(StationText, StationNumbers)
{
  const TextCase cases[] = {
      {"with prefix", GetStringStationNo(1234567.8, 1e6, 1, FALSE, TRUE), "STA NO.1+234.6"},
      {"without prefix", GetStringStationNo(1234567.8, 1e6, 1, FALSE, FALSE), "1+234.6"},
      {"rest not padded", GetStringStationNo(56000.0, 1e6, 1, FALSE, FALSE), "0+56.0"},
      {"rest carries to the next unit", GetStringStationNo(999960.0, 1e6, 1, FALSE, FALSE), "1+0.0"},
      {"scaled default 4 decimals", GetStringStationNo(1234567.8, 1e6, -1, TRUE, FALSE), "1+234.5678"},
      {"unit of 100 m", GetStringStationNo(1234567.8, 1e5, 1, FALSE, FALSE), "12+34.6"},
  };
  ExpectTexts(cases);
}

TEST(StationText, SplitStationGivesKilometresAndRest)
{
  struct Case
  {
    const char* name;
    double value;
    double unit;
    int kilometres;
    double rest;
  };
  const Case cases[] = {
      {"one kilometre and metres", 1234567.8, 1e6, 1, 234.5678},
      {"below one kilometre", 56000.0, 1e6, 0, 56.0},
      {"negative value truncates towards zero", -1234567.8, 1e6, -1, -234.5678},
      {"zero unit gives no kilometres", 5000.0, 0.0, 0, 5.0},
  };
  constexpr double kTolerance = 1e-9;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    int kilometres = 99;
    double rest = 99.0;
    SplitStation(c.value, c.unit, kilometres, rest);
    EXPECT_EQ(kilometres, c.kilometres);
    EXPECT_NEAR(rest, c.rest, kTolerance);
  }
}

} // namespace
