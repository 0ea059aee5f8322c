// Number parsing and the entry messages of grid cells.
#include "Grid/CellNumber.h"

#include "Cp949.h"
#include "Numbers.h"

#include <cmath>
#include <limits>

// Parses cell text as a number and builds the messages that refuse an entry. WholeNumberMessage
// returns an empty string for an acceptable value and leaves a whole number beyond the LONG limits
// to RangeMessage.
BOOL ParseCellNumber(const CString& text, double& value)
{
  CString trimmed = text;
  trimmed.Trim();
  if (trimmed.IsEmpty())
    return FALSE;
  char* end = nullptr;
  const double parsed = _tcstod(trimmed.GetString(), &end);
  // Parsing stops at the first unusable character, so "12abc" leaves end short of the text's end.
  // The finite test turns away "inf", "nan" and overflow, and value stays untouched.
  if (end != trimmed.GetString() + trimmed.GetLength() || !std::isfinite(parsed))
    return FALSE;
  value = parsed;
  return TRUE;
}

CString NotANumberMessage() { return "숫자를 입력하십시오."; }

CString WholeNumberMessage(double value)
{
  if (value != std::floor(value))
    return "정수를 입력하십시오.";
  constexpr double low = std::numeric_limits<LONG>::min();
  constexpr double high = std::numeric_limits<LONG>::max();
  if (value < low || value > high)
    return RangeMessage(low, high);
  return CString();
}

CString RangeMessage(double minValue, double maxValue)
{
  CString low, high, message;
  low.Format("%.15g", minValue);
  high.Format("%.15g", maxValue);
  message.Format("%s와(과) %s 사이의 값을 입력하십시오.", low, high);
  return message;
}

CString StorableTextMessage(const CString& text)
{
  CString message;
  message.Format("프로젝트 파일에 저장할 수 없는 문자가 있습니다: %s", CString(FirstUnstorableCharacter(text.str())));
  return message;
}
