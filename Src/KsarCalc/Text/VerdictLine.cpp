// The verdict line writer.
#include "Text/VerdictLine.h"

#include "Text/CalcJudge.h"

#include "Markup/XLFormatText.h"

namespace
{
// A value as its cell's decimal mark and its digits ("$f3" and "%.3f").
CString Number(double dValue, int nDecimals)
{
  CString strFormat;
  strFormat.Format("$f%d%%.%df", nDecimals, nDecimals);
  CString str;
  str.Format(strFormat, dValue);
  return str;
}
} // namespace

void WriteVerdictLine(CXLFormatText& text, const CVerdictLine& line, const CCalcJudge& judge, BOOL bPass)
{
  text.AddFormatText(
      "$h%s=$m+01$me1%s$m+02$me1%s$m+02%s$m+01%s=$m+01$me%d%s$m+%02d$me1%s$m+02$r$r$me1$a%s%s$m+02$n",
      line.strAllowLabel, Number(line.dAllow, line.nAllowDecimals), line.strUnit, judge.GetSign(bPass),
      line.strActingLabel, line.nActingCells - 1, Number(line.dActing, line.nActingDecimals),
      line.nActingCells, line.strUnit, CCalcJudge::GetColour(bPass), judge.GetVerdict(bPass));
}
