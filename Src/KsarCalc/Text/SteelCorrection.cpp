// The correction factor of new and old steel and its note and table.
#include "Text/SteelCorrection.h"

#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"

namespace
{
constexpr double kNewSteel = 1.00;
constexpr double kOldSteel = 0.90;
// Any other flag value counts as old steel and gives the lower factor, 0.90.
constexpr LONG kNewSteelMode = 1; // the data root's steel flag of new steel
} // namespace

BOOL IsNewSteel(const CKsarDataStd& root)
{
  return root.m_nStressDecreaseMode == kNewSteelMode ? TRUE : FALSE;
}

double GetSteelCorrection(const CKsarDataStd& root)
{
  return IsNewSteel(root) ? kNewSteel : kOldSteel;
}

void WriteCorrectionNote(CXLFormatText& text, BOOL bNewSteel)
{
  text.AddFormatText("$h%s$n",
                     bNewSteel ? "- 보정계수 : 신강재 사용과 재사용 및 부식을 고려한 허용응력 저감계수 적용"
                               : "- 보정계수 : 구강재 사용과 재사용 및 부식을 고려한 허용응력 저감계수 적용");
}

void WriteCorrectionTable(CXLFormatText& text, BOOL bNewSteel, ECorrectionRows rows)
{
  text.AddTable(2, 12, 1, 5);
  struct Header
  {
    const char* name;
    int span;
  };
  // The spans 5, 5 and 3 equal the "$m+05", "$m+05" and "$m+03" steps of the rows below. Header
  // and rows line up only while both agree.
  for (const Header& h : {Header{"구  분", 5}, Header{"보정계수", 5}, Header{"적 용", 3}})
  {
    text.AddMergeFormatText(0, h.span - 1, "$c%s", h.name);
    text.AddFormatText("$m+%02d", h.span);
  }
  text.AddFormatText("$n$h");
  // This form shows the temporary-works factor and then only the steel in use, where the other
  // form lists both steels. Each writes two rows, so one table size serves both.
  if (rows == ECorrectionRows::TemporaryWorks)
  {
    text.AddFormatText("$h$c$me4가설 구조물$m+05$me4$c 1.50 $m+05$me2$c○$m+03$n");
    if (bNewSteel)
      text.AddFormatText("$h$c$me4신강재 사용$m+05$me4$c 1.00 $m+05$me2$c○$m+03$n");
    else
      text.AddFormatText("$h$c$me4구강재 사용$m+05$me4$c 0.90 $m+05$me2$c○$m+03$n");
    return;
  }
  // The 1.00 and 0.90 in these rows are text, not kNewSteel and kOldSteel, so a changed factor has
  // to be changed here too. The unused steel keeps its row without the ring.
  if (bNewSteel)
    text.AddFormatText("$h$c$me4신강재 사용$m+05$me4$c 1.00 $m+05$me2$c○$m+03$n");
  else
    text.AddFormatText("$h$c$me4신강재 사용$m+05$me4$c 1.00 $m+05$me2$m+03$n");
  if (bNewSteel)
    text.AddFormatText("$h$c$me4구강재 사용$m+05$me4$c 0.90 $m+05$me2$m+03$n");
  else
    text.AddFormatText("$h$c$me4구강재 사용$m+05$me4$c 0.90 $m+05$me2$c○$m+03$n");
}
