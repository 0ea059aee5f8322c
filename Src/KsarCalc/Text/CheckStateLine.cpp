#include "Text/CheckStateLine.h"

#include "Text/NoResultLine.h"

#include "Markup/XLFormatText.h"

BOOL WriteCheckState(CXLFormatText& text, BOOL bResult, const CString& strReason, LONG nCol)
{
  text.GoPosition(-1, nCol + 1);
  if (!bResult)
  {
    WriteNoResultLine(text);
    return FALSE;
  }
  if (!strReason.IsEmpty())
  {
    text.AddFormatText("$h$#03%s$n", MarkupLiteral(strReason));
    return FALSE;
  }
  return TRUE;
}
