// Parsing of dimension texts and bolt names.
#include "Catalogue/SectionText.h"

#include "Numbers.h"

void SplitDimensionText(const CString& text, double& dFirst, double& dSecond)
{
  const CString times = "×";
  int at = text.Find(times);
  int width = times.GetLength();
  if (at < 0)
  {
    at = text.Find('x');
    width = 1;
  }
  if (at < 0)
  {
    dFirst = 0;
    dSecond = _ttof(text);
    return;
  }
  dFirst = _ttof(text.Left(at));
  dSecond = _ttof(text.Mid(at + width));
}

double BoltDiameterOfName(const CString& name)
{
  const int at = name.Find('M');
  return _ttof(at < 0 ? name : name.Mid(at + 1));
}
