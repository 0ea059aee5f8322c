// Number and text entry checks and their messages.
#include "Dialog/EntryCheck.h"

#include "Cp949.h"
#include "Numbers.h"

#include <cmath>

namespace
{
// The text without blanks around it; empty when there is nothing else.
CString Trimmed(const CString& text)
{
  CString t(text);
  t.Trim();
  return t;
}
} // namespace

EntryCheck CheckRealEntry(const CString& text, double& value)
{
  const CString t = Trimmed(text);
  if (t.IsEmpty())
    return EntryCheck::NotANumber;
  char* end = nullptr;
  const double parsed = _tcstod(t, &end);
  if (!end || *end != '\0' || !std::isfinite(parsed))
    return EntryCheck::NotANumber;
  value = parsed;
  return EntryCheck::Accepted;
}

EntryCheck CheckWholeEntry(const CString& text, long long minValue, long long maxValue, long long& value)
{
  double real = 0;
  const EntryCheck asReal = CheckRealEntry(text, real);
  if (asReal != EntryCheck::Accepted)
    return asReal;
  if (real != std::floor(real))
    return EntryCheck::NotWhole;
  // A whole number written with a point or an exponent ("2.0", "1e3") is not an integer entry.
  const CString t = Trimmed(text);
  for (int i = 0; i < t.GetLength(); ++i)
  {
    const char c = t[i];
    if (!((c >= '0' && c <= '9') || (i == 0 && (c == '-' || c == '+'))))
      return EntryCheck::NotWhole;
  }
  if (real < static_cast<double>(minValue) || real > static_cast<double>(maxValue))
    return EntryCheck::OutOfRange;
  value = static_cast<long long>(real);
  return EntryCheck::Accepted;
}

CString NotANumberMessage() { return "숫자를 입력하십시오."; }
CString NotWholeMessage() { return "정수를 입력하십시오."; }

CString RangeMessage(const CString& minText, const CString& maxText)
{
  CString message;
  message.Format("%s와(과) %s 사이의 값을 입력하십시오.", minText.GetString(), maxText.GetString());
  return message;
}

CString MaxCharsMessage(int nChars)
{
  CString message;
  message.Format("%d자 이내로 입력하십시오.", nChars);
  return message;
}

CString UnstorableTextMessage(const CString& text)
{
  const std::string first = FirstUnstorableCharacter(text.str());
  if (first.empty())
    return {};
  CString message;
  message.Format("프로젝트 파일에 저장할 수 없는 문자가 있습니다: %s", first.c_str());
  return message;
}
