// The summary tables' header, member blocks and row forms.
#include "Summary/SummaryTable.h"

#include "Text/CalcJudge.h"

#include "Markup/XLFormatText.h"

#include <cmath>

double SummaryFactor(double dActing, double dAllowable)
{
  return dActing != 0 ? std::fabs(dAllowable / dActing) : 0;
}

namespace
{
void OpenSummaryTable(CXLFormatText& text, LONG nCol, LONG nRows)
{
  text.GoPosition(-1, nCol);
  text.AddTable(nRows, 23, 1, 6);
  struct CHeader
  {
    const char* szName;
    int nSpan;
  };
  for (const CHeader& h : {CHeader{"공  종", 5}, CHeader{"단위", 2}, CHeader{"작용값", 3}, CHeader{"허용값", 3},
                           CHeader{"안전률", 4}, CHeader{"판정", 2}, CHeader{"비 고", 5}})
  {
    text.AddMergeFormatText(0, h.nSpan - 1, "$c%s", CString(h.szName));
    text.AddFormatText("$m+%02d", h.nSpan);
  }
  text.AddFormatText("$n");
}

void WriteRow(CXLFormatText& text, const CSummaryRow& r, const CString& strLabel, const CString& strRemark,
              BOOL bFirst)
{
  const CString strColour = CCalcJudge::GetColour(r.bPass);
  const CString strVerdict = r.bPass ? "O.K" : "N.G";
  if (r.bRangeForm && r.dActing == 0)
  {
    if (bFirst)
      text.AddFormatText("$h$me1$c%s$m+02$me2$c%s$m+03$me1$c%s$m+02$me2$c$f2%.2f$m+03$me2$c$f2%.2f$m+03$me3$c∽$m+04$"
                         "me1$c$a$#03범위초과$m+02$me4$c%s$m+05$n",
                         strLabel, r.strName, r.strUnit, r.dActing, r.dAllowable, strRemark);
    else
      text.AddFormatText("$h$me1$m+02$me2$c%s$m+03$me1$c%s$m+02$me2$c$f2%.2f$m+03$me2$c$f2%.2f$m+03$me3$c∽$m+04$me1$c$a$"
                         "#03범위초과$m+02$me4$m+05$n",
                         r.strName, r.strUnit, r.dActing, r.dAllowable);
    return;
  }
  if (bFirst && r.bThreeDecimals)
    text.AddFormatText("$h$me1$c%s$m+02$me2$c%s$m+03$me1$c%s$m+02$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me3$c$f2%.2f$m+"
                       "04$me1$c$a%s%s$m+02$me4$c%s$m+05$n",
                       strLabel, r.strName, r.strUnit, r.dActing, r.dAllowable, r.dFactor, strColour, strVerdict,
                       strRemark);
  else if (bFirst)
    text.AddFormatText("$h$me1$c%s$m+02$me2$c%s$m+03$me1$c%s$m+02$me2$c$f2%.2f$m+03$me2$c$f2%.2f$m+03$me3$c$f2%.2f$m+"
                       "04$me1$c$a%s%s$m+02$me4$c%s$m+05$n",
                       strLabel, r.strName, r.strUnit, r.dActing, r.dAllowable, r.dFactor, strColour, strVerdict,
                       strRemark);
  else if (r.bThreeDecimals)
    text.AddFormatText("$h$me1$m+02$me2$c%s$m+03$me1$c%s$m+02$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me3$c$f2%.2f$m+04$"
                       "me1$c$a%s%s$m+02$me4$m+05$n",
                       r.strName, r.strUnit, r.dActing, r.dAllowable, r.dFactor, strColour, strVerdict);
  else
    text.AddFormatText("$h$me1$m+02$me2$c%s$m+03$me1$c%s$m+02$me2$c$f2%.2f$m+03$me2$c$f2%.2f$m+03$me3$c$f2%.2f$m+04$"
                       "me1$c$a%s%s$m+02$me4$m+05$n",
                       r.strName, r.strUnit, r.dActing, r.dAllowable, r.dFactor, strColour, strVerdict);
}
void WriteSummaryBlock(CXLFormatText& text, LONG nCol, const CString& strLabel, const CString& strRemark,
                       const std::vector<CSummaryRow>& arrRow)
{
  if (arrRow.empty())
    return;
  const LONG nRows = static_cast<LONG>(arrRow.size());
  text.GoPosition(-1, nCol);
  text.AddMergeText(nRows - 1, 1, CString(), 9);
  text.AddFormatText("$m+08");
  text.AddFormatText("$m+08");
  text.AddFormatText("$m+03");
  // The remark column is five wide, as the header and the rows have it.
  text.AddMergeText(nRows - 1, 4, CString(), 9);
  text.GoPosition(-1, nCol);
  for (LONG i = 0; i < nRows; ++i)
    WriteRow(text, arrRow[i], strLabel, strRemark, i == 0);
}
} // namespace

void WriteSummaryTable(CXLFormatText& text, LONG nCol, const std::vector<CSummaryBlock>& arrBlock)
{
  LONG nRows = 0;
  for (const CSummaryBlock& block : arrBlock)
    nRows += static_cast<LONG>(block.arrRow.size());
  if (nRows == 0)
    return;
  OpenSummaryTable(text, nCol, nRows);
  for (const CSummaryBlock& block : arrBlock)
    WriteSummaryBlock(text, nCol, block.strLabel, MarkupLiteral(block.strRemark), block.arrRow);
}
