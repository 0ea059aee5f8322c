// The nominal size of a catalogue section.
#include "ProjectSetup/SectionName.h"

// The flag puts the separator before each value but the first; an empty list leaves just the
// prefix and "-".
CString MakeSectionName(const CString& strPrefix, std::initializer_list<double> values)
{
  CString strName = strPrefix + "-";
  BOOL bFirst = TRUE;
  for (double d : values)
  {
    CString s;
    s.Format("%g", d);
    if (!bFirst)
      strName += "x";
    strName += s;
    bFirst = FALSE;
  }
  return strName;
}
