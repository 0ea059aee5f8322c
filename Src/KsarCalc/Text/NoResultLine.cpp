// The line of a check without result.
#include "Text/NoResultLine.h"

#include "Markup/XLFormatText.h"

void WriteNoResultLine(CXLFormatText& text)
{
  text.AddFormatText("$h해석 결과가 없어 검토하지 않았습니다.$n");
}
