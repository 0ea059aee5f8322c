// Station (chainage) texts: the kilometre mark and the metres after it, as "STA. 1K+234.6" and
// the shorter forms of the plans and tables.
#pragma once

#include "String.h"
#include "Types.h"

// Every form rounds the station half up (on its magnitude) at the decimals of the metres first and
// splits it afterwards, so 999.96 m at one decimal is 1K+000.0. The metres after the kilometre
// mark are written with three whole digits ("056.0", with no decimals "056").

// value in millimetres, or in 1/1000 mm when scaled (divided by 1000 first). decimals of the
// metres, -1 meaning 4 when scaled and 1 when not.
// With the prefix: "STA." + sign (blank or "-") + kilometres + "K+" + metres ("STA. 1K+234.6").
// Without: kilometres and the signed metres with nothing between ("1234.6", "-1-234.6").
CString GetStringStation(double value, int decimals, BOOL withPrefix, BOOL scaled);
// As GetStringStation with the prefix; without it the kilometres in three columns, then "+" (or
// "-" for a negative station) and the metres: "  1+234.5".
CString GetStringStationSpaced(double value, int decimals, BOOL withPrefix, BOOL scaled);
// value in metres. With the prefix as GetStringStation ("STA. 0K+056.0"); decimals -1 writes one
// decimal when the metres keep a fraction at one decimal and none when not. Without the prefix
// GetStringSigned(value, decimals).
CString GetStringStationMeter(double value, BOOL withPrefix, int decimals);

// kilometres = whole part (towards zero) of value / unit; rest = (value - unit x kilometres) / 1000.
// A unit of 0 gives 0 kilometres; kilometres beyond the int range are clamped to it.
void SplitStation(double value, double unit, int& kilometres, double& rest);
// "STA NO." (with the prefix) + kilometres + "+" + rest with the decimals (-1: 4 when scaled, 1 when
// not), rest not padded; the value is rounded at the decimals of the rest before the split.
CString GetStringStationNo(double value, double unit, int decimals, BOOL scaled, BOOL withPrefix);
