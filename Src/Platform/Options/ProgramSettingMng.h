// CProgramSettingMng: the number text of every dimension value and quantity on the drawings.
#pragma once

#include "String.h"

class CProgramSettingMng
{
public:
  // For display only: rounded half up to at most 3 decimals, trailing zeros stripped, thousands
  // grouped with ",", the sign kept, never "-0"; empty for a non-finite value ("1,260", "82.5",
  // "5,400" for 5399.9999999, "-6,000"). File names are never built from it.
  static CString Comma(double value);
};
