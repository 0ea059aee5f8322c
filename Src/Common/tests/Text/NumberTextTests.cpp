// Tests of the number and elevation texts.
#include "Text/NumberText.h"

#include "Text/Rounding.h"

#include "TextCases.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(NumberText, FixedDecimals)
{
  const TextCase cases[] = {
      {"two decimals", GetStringDouble(3.14159, 2), "3.14"},
      {"no decimals", GetStringDouble(2.0, 0), "2"},
      {"negative decimals write none", GetStringDouble(3.4, -2), "3"},
      {"a half-up rounded value prints its digits", GetStringDouble(RoundHalfUp(1.005, 2), 2), "1.01"},
      {"whole number with decimals", GetStringInt(7, 2), "7.00"},
      {"negative whole number", GetStringInt(-12, 1), "-12.0"},
      {"decimal form is the same text", GetStringDecimal(1.5, 3), "1.500"},
      {"metres from millimetres, default 4 decimals", GetStringMeter(1234.5, -1, TRUE), "1.2345"},
      {"metres, default 1 decimal", GetStringMeter(12.34, -1, FALSE), "12.3"},
      {"metres from millimetres, 2 decimals", GetStringMeter(1500.0, 2, TRUE), "1.50"},
      {"percent", GetStringPercent(0.1234, 1), "12.3"},
      {"percent without decimals", GetStringPercent(0.5, 0), "50"},
  };
  ExpectTexts(cases);
}

TEST(NumberText, OneDecimalAndSignedTexts)
{
  const TextCase cases[] = {
      {"zero is empty", GetStringOneDecimal(0.0), ""},
      {"whole value has no decimal", GetStringOneDecimal(2.0), "2"},
      {"half goes up", GetStringOneDecimal(2.25), "2.3"},
      {"negative half goes away from zero", GetStringOneDecimal(-1.25), "-1.3"},
      {"1.05 held below its text still goes up", GetStringOneDecimal(1.05), "1.1"},
      {"rounding to a whole value drops the decimal", GetStringOneDecimal(12.96), "13"},
      {"negative value rounding to zero has no sign", GetStringOneDecimal(-0.04), "0"},
      {"positive value rounding to zero", GetStringOneDecimal(0.04), "0"},
      {"signed zero is empty", GetStringSigned(0.0, 2), ""},
      {"signed with decimals", GetStringSigned(-3.14159, 2), "-3.14"},
      {"signed automatic, whole", GetStringSigned(2.04, -1), "2"},
      {"signed automatic, fraction", GetStringSigned(2.06, -1), "2.1"},
      {"signed automatic, negative half", GetStringSigned(-12.25, -1), "-12.3"},
      {"signed text of zeros has no sign", GetStringSigned(-0.001, 2), "0.00"},
  };
  ExpectTexts(cases);
}

TEST(NumberText, ThousandsGrouping)
{
  const TextCase cases[] = {
      {"negative millions", GetStringThousands(-1234567), "-1.234.567"},
      {"below a thousand", GetStringThousands(999), "999"},
      {"zero is empty", GetStringThousands(0), ""},
      {"exact thousand", GetStringThousands(1000), "1.000"},
      {"smallest LONG", GetStringThousands(INT_MIN), "-2.147.483.648"},
      {"largest LONG", GetStringThousands(INT_MAX), "2.147.483.647"},
  };
  ExpectTexts(cases);
}

TEST(NumberText, BlankSpaceAndElevations)
{
  CString back = "ab";
  AddBlankSpace(back, 3, FALSE);
  CString front = "ab";
  AddBlankSpace(front, 2, TRUE);
  CString none = "ab";
  AddBlankSpace(none, -1, TRUE);
  const TextCase cases[] = {
      {"blanks appended", back, "ab   "},
      {"blanks in front", front, "  ab"},
      {"negative count adds nothing", none, "ab"},
      {"prefix kind 0", GetStringEL(12.5, 2, FALSE, TRUE, 0), "EL. 12.50"},
      {"prefix kind 1", GetStringEL(12.5, 2, FALSE, TRUE, 1), "EL.: 12.50"},
      {"any other prefix kind", GetStringEL(12.5, 2, FALSE, TRUE, 7), "EL.= 12.50"},
      {"without prefix", GetStringEL(-3.25, 1, FALSE, FALSE, 0), "-3.2"},
      {"from millimetres with default decimals", GetStringEL(12345.0, -1, TRUE, TRUE, 0), "EL. 12.3450"},
      {"signed elevation with prefix", GetStringELSigned(-1.5, TRUE), "EL. -1.5000"},
      {"signed elevation without prefix", GetStringELSigned(2.0, FALSE), "2.0000"},
      {"signed elevation of zero keeps only the prefix", GetStringELSigned(0.0, TRUE), "EL. "},
  };
  ExpectTexts(cases);
}

} // namespace
