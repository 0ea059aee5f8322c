// Number texts: fixed decimals, sign-aware texts, thousands grouping, metres, percentages and
// elevation labels.
#include "Text/NumberText.h"

#include "Text/Rounding.h"
#include "Units/LengthUnits.h"
#include "Units/PercentUnits.h"

#include <cmath>
#include <cstdint>

namespace {

// Whether a number text has a digit other than 0 (so a sign in front of it means something).
bool HasNonZeroDigit(const CString& text)
{
  for (int i = 0; i < text.GetLength(); ++i)
    if (text[i] >= '1' && text[i] <= '9')
      return true;
  return false;
}

// |value| with the decimals, "-" in front when the value is negative and the text is not all zeros.
CString SignedText(double value, double magnitude, int decimals)
{
  CString text = GetStringDouble(magnitude, decimals);
  if (value < 0.0 && HasNonZeroDigit(text))
    text = "-" + text;
  return text;
}

} // namespace

CString GetStringDouble(double value, int decimals)
{
  CString text;
  text.Format("%.*f", decimals < 0 ? 0 : decimals, value);
  return text;
}

int GetAutomaticDecimals(double value)
{
  const double v = RoundHalfUp(std::fabs(value), 1);
  return RoundHalfUp(v, 0) != v ? 1 : 0;
}

CString GetStringInt(int value, int decimals) { return GetStringDouble(static_cast<double>(value), decimals); }

CString GetStringDecimal(double value, int decimals) { return GetStringDouble(value, decimals); }

CString GetStringOneDecimal(double value)
{
  if (value == 0.0)
    return CString();
  return SignedText(value, RoundHalfUp(std::fabs(value), 1), GetAutomaticDecimals(value));
}

CString GetStringSigned(double value, int decimals)
{
  if (value == 0.0)
    return CString();
  double v = std::fabs(value);
  if (decimals == -1)
  {
    v = RoundHalfUp(v, 1);
    decimals = GetAutomaticDecimals(v);
  }
  return SignedText(value, v, decimals);
}

CString GetStringThousands(LONG value)
{
  if (value == 0)
    return CString();
  // 64-bit, so that the magnitude of the smallest LONG fits.
  const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
  CString digits;
  digits.Format("%lld", static_cast<LONGLONG>(magnitude));
  CString text;
  const int count = digits.GetLength();
  for (int i = 0; i < count; ++i)
  {
    if (i > 0 && (count - i) % 3 == 0)
      text += '.';
    text += digits[i];
  }
  return value < 0 ? "-" + text : text;
}

CString GetStringMeter(double value, int decimals, BOOL fromMillimetres)
{
  if (decimals == -1)
    decimals = fromMillimetres ? 4 : 1;
  return GetStringDecimal(fromMillimetres ? value / kMmPerM : value, decimals);
}

CString GetStringPercent(double ratio, int decimals)
{
  return GetStringDecimal(ratio * kPercentPerShare, decimals);
}

void AddBlankSpace(CString& text, int count, BOOL inFront)
{
  if (count <= 0)
    return;
  const CString blanks(' ', count);
  text = inFront ? blanks + text : text + blanks;
}

CString GetStringEL(double value, int decimals, BOOL fromMillimetres, BOOL withPrefix, int prefixKind)
{
  const CString number = GetStringMeter(value, decimals, fromMillimetres);
  if (!withPrefix)
    return number;
  const char* prefix = prefixKind == 0 ? "EL. " : prefixKind == 1 ? "EL.: " : "EL.= ";
  return prefix + number;
}

CString GetStringELSigned(double value, BOOL withPrefix)
{
  const CString number = GetStringSigned(value, 4);
  return withPrefix ? "EL. " + number : number;
}
