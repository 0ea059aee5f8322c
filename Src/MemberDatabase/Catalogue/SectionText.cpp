// Parsing of dimension texts and bolt names.
#include "Catalogue/SectionText.h"

#include "Numbers.h"

void SplitDimensionText(const CString& text, double& dFirst, double& dSecond)
{
  const CString times = "×";
  int at = text.Find(times);
  // The sign's length is measured, because "×" takes more than one unit in a multi-byte string;
  // stepping over just one would leave part of it before the second number, which would then read
  // as 0.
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

BOOL PlateSizesOfName(const CString& name, double& dB, double& dH, double& dT)
{
  if (name.Left(3).CompareNoCase("PL-") != 0)
    return FALSE;
  double sizes[3] = {};
  int start = 3;
  for (int i = 0; i < 3; ++i)
  {
    // For "PL-350x250x32" the pieces start at 3, 7 and 11. The last runs to the end of the text,
    // so a fourth size brings an "x" into it and fails the digit check.
    const int end = i < 2 ? name.Find('x', start) : name.GetLength();
    if (end <= start)
      return FALSE;
    const CString number = name.Mid(start, end - start);
    // Only digits and one point: "12mm" or "1e3" is not a plate size.
    if (number.SpanIncluding("0123456789.").GetLength() != number.GetLength() ||
        number.Find('.') != number.ReverseFind('.'))
      return FALSE;
    sizes[i] = _ttof(number);
    if (!(sizes[i] > 0))
      return FALSE;
    start = end + 1;
  }
  dB = sizes[0];
  dH = sizes[1];
  dT = sizes[2];
  return TRUE;
}
