// CKsarDrawGen: the labels of the earthwork sections.
#include "Sections/KsarDrawGen.h"

#include "Sections/SectionGeometry.h"

CString CKsarDrawGen::GetTextEarthWorkSecNum(LONG nIndex) const
{
  const CString letter = KsarDraw::GetSectionLetter(nIndex);
  CString text;
  if (!letter.IsEmpty())
    text.Format("%s - %s", letter.str(), letter.str());
  return text;
}
