/*
 * Writes the unjudged row, passing the reason through MarkupLiteral first.
 */
#include "Text/NotJudged.h"

#include "Markup/XLFormatText.h"

void WriteNotJudgedLine(CXLFormatText& text, const CString& strReason)
{
  text.AddFormatText("$h$#03%s : %s$n", CString(kNotJudged), MarkupLiteral(strReason));
}
