// Placement of the heading and formula lines of a check writer.
#include "Text/CalcHeading.h"

#include "Markup/XLFormatText.h"

void CCalcHeading::GoColumn(CXLFormatText& text, LONG k) const
{
  text.GoPosition(-1, m_nBase + k);
}
