// The summary tables' header, member blocks and row forms.
#include "Summary/SummaryTable.h"

#include "Text/CalcJudge.h"
#include "Text/NotJudged.h"

#include "Cp949.h"
#include "Markup/XLFormatText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

double SummaryFactor(double dActing, double dAllowable)
{
  return dActing != 0 ? std::fabs(dAllowable / dActing) : 0;
}

CSummaryRow SummaryRow(const char* szName, const CString& strUnit, double dActing, double dAllowable,
                       BOOL bPass)
{
  CSummaryRow r;
  r.strName = szName;
  r.strUnit = strUnit;
  r.dActing = dActing;
  r.dAllowable = dAllowable;
  r.dFactor = SummaryFactor(dActing, dAllowable);
  r.bPass = bPass;
  r.bOutOfRange = dActing == 0;
  return r;
}

void MarkNotJudged(CSummaryBlock& block, const CString& strReason)
{
  if (strReason.IsEmpty())
    return;
  for (CSummaryRow& r : block.arrRow)
  {
    r.bPass = FALSE;
    r.bNotJudged = TRUE;
  }
  block.strRemark = strReason;
}

CSummaryRow SummaryCombinedRow(double dRatio, BOOL bPass)
{
  CSummaryRow r = SummaryRow("조합응력", CString(), dRatio, 1.0, bPass);
  r.bOutOfRange = FALSE;
  return r;
}

namespace
{
const char* const kOutOfRange = "범위초과";
// The remark cell's five columns hold this many narrow characters (a wide one takes two) a line.
constexpr std::size_t kRemarkCellColumns = 20;

// The font size of a block's label or remark cell whose text has more lines than the block has
// rows: two lines of it fit a row.
constexpr int kCrowdedSize = 6;

// Whether every line of the remark fits the cell's width.
bool FitsRemarkCell(const CString& strRemark)
{
  std::size_t nStart = 0;
  const std::string& s = strRemark.str();
  while (nStart <= s.size())
  {
    const std::size_t nEnd = std::min(s.find('\n', nStart), s.size());
    if (Cp949ByteCount(std::string_view(s).substr(nStart, nEnd - nStart)) > kRemarkCellColumns)
      return false;
    nStart = nEnd + 1;
  }
  return true;
}

std::size_t LinesOf(const CString& strRemark)
{
  return static_cast<std::size_t>(std::count(strRemark.str().begin(), strRemark.str().end(), '\n')) + 1;
}

// Runs write (a label or remark cell of the text) at the crowded size where the text has more lines
// than the block has rows.
template <class F>
void WriteBlockCell(CXLFormatText& text, const CString& strText, std::size_t nBlockRows, F write)
{
  const int nSize = text.m_nSize;
  if (LinesOf(strText) > nBlockRows)
    text.m_nSize = kCrowdedSize;
  write();
  text.m_nSize = nSize;
}

// A number as the cell's decimal mark and its digits ("$f2" and "%.2f"), 1 to 3 decimals.
CString NumberCell(double dValue, int nDecimals)
{
  CString s;
  switch (nDecimals)
  {
  case 1:
    s.Format("$f1%.1f", dValue);
    break;
  case 3:
    s.Format("$f3%.3f", dValue);
    break;
  default:
    s.Format("$f2%.2f", dValue);
    break;
  }
  return s;
}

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

// Whether a value of a judged row was computed: a value that could not be (beyond the code's
// range, an unbounded ratio) is left 0 or not finite by its check.
bool IsComputed(double dValue)
{
  return std::isfinite(dValue) && dValue != 0;
}

// One row of eight cells: label, check name, unit, acting, allowable, factor, verdict, remark. An
// allowable or a factor that could not be computed prints "범위초과", never 0 with a verdict.
void WriteRow(CXLFormatText& text, const CSummaryRow& r, const CString& strLabel, const CString& strRemark,
              BOOL bFirst, std::size_t nBlockRows)
{
  const BOOL bLabel = bFirst || r.bRepeatLabel;
  const bool bJudged = !r.bValueOnly && !r.bNotJudged;
  const bool bNoActing = r.strActingText.IsEmpty() && !std::isfinite(r.dActing);
  const bool bNoAllowable = bJudged && r.strAllowText.IsEmpty() && !IsComputed(r.dAllowable);
  const bool bNoFactor = bJudged && !r.bNoFactor && !r.bOutOfRange && !IsComputed(r.dFactor);
  if (bLabel)
    WriteBlockCell(text, strLabel, nBlockRows, [&] { text.AddFormatText("$h$me1$c%s$m+02", strLabel); });
  else
    text.AddFormatText("$h$me1$m+02");
  text.AddFormatText("$me2$c%s$m+03$me1$c%s$m+02", r.strName, r.strUnit);
  if (bNoActing)
    text.AddFormatText("$me2$c%s$m+03", CString(kOutOfRange));
  else if (r.strActingText.IsEmpty())
    text.AddFormatText("$me2$c%s%s$m+03", NumberCell(r.dActing, r.nActingDecimals), r.strActingSuffix);
  else
    text.AddFormatText("$me2$c%s$m+03", r.strActingText);
  if (r.bValueOnly)
  {
    text.AddFormatText("$me2$m+03$me3$m+04$me1$m+02");
  }
  else
  {
    if (bNoAllowable)
      text.AddFormatText("$me2$c%s$m+03", CString(kOutOfRange));
    else if (r.strAllowText.IsEmpty())
      text.AddFormatText("$me2$c%s%s$m+03", NumberCell(r.dAllowable, r.nAllowDecimals), r.strAllowSuffix);
    else
      text.AddFormatText("$me2$c%s$m+03", r.strAllowText);
    if (r.bNotJudged)
      text.AddFormatText("$me3$c$m+04$me1$c$a$#03%s$m+02", CString(kNotJudged));
    else if (r.bOutOfRange || bNoActing || bNoAllowable || bNoFactor)
      text.AddFormatText("$me3$c∽$m+04$me1$c$a$#03범위초과$m+02");
    else if (r.bNoFactor)
      text.AddFormatText("$me3$c$m+04$me1$c$a%s%s$m+02", CCalcJudge::GetColour(r.bPass),
                         CString(r.bPass ? "O.K" : "N.G"));
    else
      text.AddFormatText("$me3$c$f2%.2f$m+04$me1$c$a%s%s$m+02", r.dFactor, CCalcJudge::GetColour(r.bPass),
                         CString(r.bPass ? "O.K" : "N.G"));
  }
  if (bLabel)
    WriteBlockCell(text, strRemark, nBlockRows, [&] { text.AddFormatText("$me4$c%s$m+05$n", strRemark); });
  else
    text.AddFormatText("$me4$m+05$n");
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
    WriteRow(text, arrRow[i], strLabel, strRemark, i == 0, arrRow.size());
}
} // namespace

void WriteSummaryTable(CXLFormatText& text, LONG nCol, const std::vector<CSummaryBlock>& arrGiven)
{
  LONG nRows = 0;
  for (const CSummaryBlock& block : arrGiven)
    nRows += static_cast<LONG>(block.arrRow.size());
  if (nRows == 0)
    return;
  // The members with a failing row first, each part in its given order.
  std::vector<CSummaryBlock> arrBlock = arrGiven;
  std::stable_partition(arrBlock.begin(), arrBlock.end(),
                        [](const CSummaryBlock& block)
                        {
                          return std::any_of(block.arrRow.begin(), block.arrRow.end(),
                                             [](const CSummaryRow& r)
                                             { return !r.bPass && !r.bNotJudged && !r.bValueOnly; });
                        });
  OpenSummaryTable(text, nCol, nRows);
  // A remark too long for its cell (a reason why a check was not judged) is a note under the table,
  // the cell naming it; blocks that give the same reason share its note.
  std::vector<CString> arrNote;
  for (const CSummaryBlock& block : arrBlock)
  {
    CString strRemark = block.strRemark;
    if (!FitsRemarkCell(strRemark))
    {
      // One note for a reason that several blocks give.
      auto it = std::find(arrNote.begin(), arrNote.end(), strRemark);
      if (it == arrNote.end())
        it = arrNote.insert(arrNote.end(), strRemark);
      strRemark.Format("주%d)", static_cast<int>(it - arrNote.begin()) + 1);
    }
    WriteSummaryBlock(text, nCol, MarkupLiteral(block.strLabel), MarkupLiteral(strRemark), block.arrRow);
  }
  text.GoPosition(-1, nCol);
  for (std::size_t i = 0; i < arrNote.size(); ++i)
  {
    // A note is one line: the remark's lines one after the other.
    CString strNote = arrNote[i];
    strNote.Replace("\n", " ");
    text.AddFormatText("$h주%d) %s$n", static_cast<int>(i + 1), MarkupLiteral(strNote));
  }
}
