// The line of a check whose numbers are not finite.
#include "Wall/NotCheckableLine.h"

#include "Markup/XLFormatText.h"

void WriteNotCheckableLine(CXLFormatText& text)
{
  text.AddFormatText("$h-계산값이 유한하지 않아 검토 불가$n");
}
