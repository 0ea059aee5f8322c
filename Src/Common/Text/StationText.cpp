// Station texts: the station is rounded at the decimals of its metres first, then split into the
// kilometre mark and the metres after it.
#include "Text/StationText.h"

#include "Text/NumberText.h"
#include "Text/Rounding.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace {

// A station split into kilometres and metres after the mark, both of its magnitude.
struct StationParts
{
  bool negative = false;
  int kilometres = 0;
  double metres = 0.0;
};

// |metres| rounded half up at the decimals, then split at whole kilometres of kilometreLength m.
StationParts SplitRounded(double metres, double kilometreLength, int decimals)
{
  StationParts parts;
  const double rounded = RoundHalfUp(std::fabs(metres), decimals);
  parts.negative = metres < 0.0 && rounded != 0.0;
  parts.kilometres = kilometreLength != 0.0 ? TruncToInt(rounded / kilometreLength) : 0;
  parts.metres = RoundHalfUp(rounded - kilometreLength * parts.kilometres, decimals);
  return parts;
}

// The metres after the mark with the decimals and at least three whole digits.
CString PaddedMetres(double metres, int decimals)
{
  CString text = GetStringDouble(metres, decimals);
  int whole = text.Find('.');
  if (whole < 0)
    whole = text.GetLength();
  for (; whole < 3; ++whole)
    text = "0" + text;
  return text;
}

// "STA." + sign + kilometres + "K+" + metres, for a station in metres.
CString PrefixedStation(double metres, int decimals)
{
  const StationParts parts = SplitRounded(metres, kMPerKm, decimals);
  CString text;
  text.Format("STA.%s%dK+", parts.negative ? "-" : " ", parts.kilometres);
  return text + PaddedMetres(parts.metres, decimals);
}

// Decimals -1 of the millimetre forms: 4 for scaled values, 1 for plain ones.
int StationDecimals(int decimals, BOOL scaled)
{
  if (decimals == -1)
    return scaled ? 4 : 1;
  return decimals < 0 ? 0 : decimals;
}

// The two forms of a station in millimetres: unprefixed, the spaced form puts the kilometres in
// three columns and always signs the metres; the plain form signs only negative metres.
CString MillimetreStation(double value, int decimals, BOOL withPrefix, BOOL scaled, bool spaced)
{
  const double metres = (scaled ? value / kUmPerMm : value) / kMmPerM;
  decimals = StationDecimals(decimals, scaled);
  if (withPrefix)
    return PrefixedStation(metres, decimals);
  const StationParts parts = SplitRounded(metres, kMPerKm, decimals);
  const int kilometres = parts.negative ? -parts.kilometres : parts.kilometres;
  const char* sign = parts.negative ? "-" : spaced ? "+" : "";
  CString text;
  if (spaced)
    text.Format("%3d%s", kilometres, sign);
  else
    text.Format("%d%s", kilometres, sign);
  return text + PaddedMetres(parts.metres, decimals);
}

} // namespace

CString GetStringStation(double value, int decimals, BOOL withPrefix, BOOL scaled)
{
  return MillimetreStation(value, decimals, withPrefix, scaled, false);
}

CString GetStringStationSpaced(double value, int decimals, BOOL withPrefix, BOOL scaled)
{
  return MillimetreStation(value, decimals, withPrefix, scaled, true);
}

CString GetStringStationMeter(double value, BOOL withPrefix, int decimals)
{
  if (!withPrefix)
    return GetStringSigned(value, decimals);
  if (decimals == -1)
    decimals = GetAutomaticDecimals(value);
  return PrefixedStation(value, decimals < 0 ? 0 : decimals);
}

void SplitStation(double value, double unit, int& kilometres, double& rest)
{
  kilometres = unit != 0.0 ? TruncToInt(value / unit) : 0;
  rest = (value - unit * kilometres) / kMmPerM;
}

CString GetStringStationNo(double value, double unit, int decimals, BOOL scaled, BOOL withPrefix)
{
  decimals = StationDecimals(decimals, scaled);
  // Split in the unit of the rest, so that a rest which rounds up to a whole unit carries over.
  const StationParts parts = SplitRounded(value / kMmPerM, unit / kMmPerM, decimals);
  const int kilometres = parts.negative ? -parts.kilometres : parts.kilometres;
  const double rest = parts.negative ? -parts.metres : parts.metres;
  CString text;
  text.Format("%s%d+", withPrefix ? "STA NO." : "", kilometres);
  return text + GetStringDouble(rest, decimals);
}
