// The texts of the member detail figures.
#include "Entry/DetailTexts.h"

#include <cmath>

namespace KsarDraw
{

CString AngleText(double dDegrees)
{
  // fabs also turns −0 into 0, so a horizontal member reads "0˚".
  CString text;
  text.Format("%g˚", std::fabs(dDegrees) + 0.0);
  return text;
}

CString BarMark(LONG nGrade, double dDiameter)
{
  CString text;
  if (nGrade == 0)
    text.Format("D%.0f", dDiameter);
  else
    text.Format("H%.0f", dDiameter);
  return text;
}

CString SizeText(std::initializer_list<double> sizes, const char* pszSeparator)
{
  CString text, part;
  for (double v : sizes)
  {
    part.Format("%.0f", v);
    if (!text.IsEmpty())
      text += pszSeparator;
    text += part;
  }
  return text;
}

CString PlateText(std::initializer_list<double> sizes, const char* pszSeparator)
{
  return "PL-" + SizeText(sizes, pszSeparator);
}

} // namespace KsarDraw
