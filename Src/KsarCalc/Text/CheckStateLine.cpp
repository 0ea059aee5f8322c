/*
 * Tells a writer whether to go on: a missing result is tested before the reason, so at most one
 * line replaces the chapter.
 */
#include "Text/CheckStateLine.h"

#include "Text/NoResultLine.h"
#include "Text/NotJudged.h"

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
    WriteNotJudgedLine(text, strReason);
    return FALSE;
  }
  return TRUE;
}
