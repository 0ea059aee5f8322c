// The check of one settings-grid row of an option page.
#include "Pages/OptionRowCheck.h"

#include "Dialog/EntryCheck.h"

#include <cmath>

namespace
{

BOOL Refuse(CString& message, CString text)
{
  message = std::move(text);
  return FALSE;
}

CString IntText(LONG n)
{
  CString text;
  text.Format("%d", n);
  return text;
}

} // namespace

BOOL CheckOptionRow(const COptionRowRule& rule, const CString& text, double& value, CString& message)
{
  double number = 0.0;
  if (CheckRealEntry(text, number) != EntryCheck::Accepted)
    return Refuse(message, NotANumberMessage());
  const bool bWhole = rule.m_kind == OptionRowKind::Whole || rule.m_kind == OptionRowKind::Count;
  if (bWhole && number != std::floor(number))
    return Refuse(message, NotWholeMessage());
  CString range;
  switch (rule.m_kind)
  {
  case OptionRowKind::Real:
    break;
  case OptionRowKind::Scale:
  case OptionRowKind::Whole:
    if (!(number > 0.0))
    {
      range.Format("%s: 0보다 큰 값을 입력하십시오.", rule.m_szLabel);
      return Refuse(message, range);
    }
    break;
  case OptionRowKind::Count:
    if (number < rule.m_nMinimum || number > rule.m_nMaximum)
    {
      if (number < rule.m_nMinimum)
        range.Format("%s: %d 이상의 값을 입력하십시오.", rule.m_szLabel, rule.m_nMinimum);
      else
        range.Format("%s: %s", rule.m_szLabel,
                     RangeMessage(IntText(rule.m_nMinimum), IntText(rule.m_nMaximum)).GetString());
      return Refuse(message, range);
    }
    break;
  }
  value = number;
  message.Empty();
  return TRUE;
}
