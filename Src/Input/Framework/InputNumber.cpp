// Cell texts as numbers, through the dialog layer's entry checks.
#include "InputNumber.h"

#include "Dialog/EntryCheck.h"

#include <limits>

BOOL ParseInputNumber(const CString& strText, double& value)
{
  double parsed = 0;
  if (CheckRealEntry(strText, parsed) != EntryCheck::Accepted)
    return FALSE;
  value = parsed;
  return TRUE;
}

BOOL ParseInputInteger(const CString& strText, LONG& value, BOOL* pbNotWhole)
{
  LONGLONG parsed = 0;
  // The limits handed over are those of LONG, so an accepted number fits the cast below;
  // 3000000000 lies outside them and is refused.
  const EntryCheck check =
      CheckWholeEntry(strText, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max(), parsed);
  // The flag is written before the early return, on success and failure alike.
  if (pbNotWhole)
    *pbNotWhole = check == EntryCheck::NotWhole ? TRUE : FALSE;
  if (check != EntryCheck::Accepted)
    return FALSE;
  value = static_cast<LONG>(parsed);
  return TRUE;
}
