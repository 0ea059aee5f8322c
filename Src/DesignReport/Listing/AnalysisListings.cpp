// The analysis listings of one side: the input deck and the summary listing in two columns a page,
// the result listing in one column with its page marks. Every file line is data.
#include "Generator/OutDesignReport.h"
#include "Listing/ListingReader.h"

#include "Root/KsarOutDesignStd.h"

#include "Control/XLControl.h"
#include "Markup/XLFormatText.h"
#include "Section/AnalysisFileName.h"

#include <algorithm>

namespace
{
// The writer's version is 16.0: 88 rows a page, 87 on the first below the title.
constexpr LONG kPageLength = 88;
constexpr LONG kRightColumnMove = 12; // column 1 + 12: the right column 13
constexpr int kSkippedOutLines = 9;
// The room of a listing line in characters: the printed width of its columns over the width of a
// character at the listing's size (6 points, a character at most 0.62 of it in the printing fonts).
constexpr double kListingCharPoints = 6.0 * 0.62;
std::size_t CharactersIn(LONG nColumns)
{
  return static_cast<std::size_t>(static_cast<double>(nColumns) * kReportColumnPoints / kListingCharPoints);
}
// One column runs from column 1 to the printed width's last; each of two the width of the right
// column's move.
const std::size_t kOneColumnChars = CharactersIn(kReportLastColumn);
const std::size_t kHalfColumnChars = CharactersIn(kRightColumnMove);
const char* const kDavorPageHeader = "Copyright 1994 by Geo Group Eng Co., Ltd.";

void WriteTitle(CXLFormatText& text, const char* szWord, LONG nNumber, BOOL bAppendix)
{
  if (bAppendix)
    text.AddFormatText("$tb13부록%d. %s $n$n", static_cast<int>(nNumber), szWord);
  else
    text.AddFormatText("$tb13%d. %s $n$n", static_cast<int>(nNumber), szWord);
  text.GoPosition(-1, 1);
}

// Down the left column, then down the right one, page by page; a file with a line wider than half
// the page prints in one column, its longest lines wrapped.
void WriteTwoColumns(CXLFormatText& text, const std::vector<CString>& given)
{
  const std::vector<CString> lines = CListingReader::Wrap(given, std::string::npos);
  const bool bNarrow =
      std::all_of(lines.begin(), lines.end(),
                  [](const CString& line) { return CListingReader::Columns(line) <= kHalfColumnChars; });
  if (!bNarrow)
  {
    for (const CString& line : CListingReader::Wrap(lines, kOneColumnChars))
      text.AddFormatText("$h%s$n", MarkupLiteral(line));
    return;
  }
  std::size_t next = 0;
  BOOL bFirst = TRUE;
  while (next < lines.size())
  {
    const std::size_t rows = bFirst ? kPageLength - 1 : kPageLength;
    const std::size_t left = next;
    const std::size_t right = next + rows;
    for (std::size_t r = 0; r < rows && left + r < lines.size(); ++r)
    {
      if (right + r < lines.size())
        text.AddFormatText("$h%s$m+%02d%s$n", MarkupLiteral(lines[left + r]),
                           static_cast<int>(kRightColumnMove), MarkupLiteral(lines[right + r]));
      else
        text.AddFormatText("$h%s$n", MarkupLiteral(lines[left + r]));
    }
    next += 2 * rows;
    bFirst = FALSE;
  }
}

void WriteCutNote(CXLFormatText& text, const CListingLines& lines)
{
  if (lines.bCut)
    text.AddFormatText("$h%s$n", "(파일이 너무 커서 이후의 줄은 생략합니다.)");
}
} // namespace

void COutDesignReport::WriteInputList(CXLControl* pControl, LONG, LONG nSide, LONG nNumber, BOOL bAppendix)
{
  std::unique_ptr<CXLFormatText> pText;
  OpenText(pControl, pText);
  pText->SetRowPerPage(kPageLength);
  WriteTitle(*pText, "INPUT", nNumber, bAppendix);
  CListingLines lines;
  if (!ReadListing(*pText, GetListingPath(nSide, static_cast<int>(AnalysisFileKind::Input)), lines))
    return;
  WriteTwoColumns(*pText, lines.arrLine);
  WriteCutNote(*pText, lines);
}

void COutDesignReport::WriteTotList(CXLControl* pControl, LONG, LONG nSide, LONG nNumber, BOOL bAppendix)
{
  std::unique_ptr<CXLFormatText> pText;
  OpenText(pControl, pText);
  pText->SetRowPerPage(kPageLength);
  WriteTitle(*pText, "OUTPUT", nNumber, bAppendix);
  CListingLines lines;
  if (!ReadListing(*pText, GetListingPath(nSide, static_cast<int>(AnalysisFileKind::Total)), lines))
    return;
  std::vector<CString> kept;
  for (const CString& line : lines.arrLine)
    if (!line.IsEmpty())
      kept.push_back(line);
  WriteTwoColumns(*pText, kept);
  WriteCutNote(*pText, lines);
}

void COutDesignReport::WriteOutList(CXLControl* pControl, LONG, LONG nSide, LONG nNumber, BOOL bAppendix)
{
  std::unique_ptr<CXLFormatText> pText;
  OpenText(pControl, pText);
  pText->SetRowPerPage(kPageLength);
  WriteTitle(*pText, "OUTPUT", nNumber, bAppendix);
  CListingLines lines;
  if (!ReadListing(*pText, GetListingPath(nSide, static_cast<int>(AnalysisFileKind::Output)), lines))
    return;
  BOOL bFirstFeed = TRUE;
  const std::vector<CString> arrLine =
      lines.arrLine.size() > kSkippedOutLines
          ? CListingReader::Wrap({lines.arrLine.begin() + kSkippedOutLines, lines.arrLine.end()},
                                 kOneColumnChars)
          : std::vector<CString>();
  for (const CString& line : arrLine)
  {
    if (line == "\f")
    {
      if (bFirstFeed)
        pText->AddFormatText("$s+%d", static_cast<int>(kPageLength - 2));
      bFirstFeed = FALSE;
      continue;
    }
    if (line.Find(kDavorPageHeader) >= 0)
      pText->AddFormatText("$s+%d", static_cast<int>(kPageLength - 2));
    pText->AddFormatText("$h%s$n", MarkupLiteral(line));
  }
  WriteCutNote(*pText, lines);
}

BOOL COutDesignReport::ReadListing(CXLFormatText& text, const CString& strPath, CListingLines& lines)
{
  CString strError;
  if (CListingReader::Read(strPath, lines, strError))
    return TRUE;
  CString strLine;
  strLine.Format("파일을 읽을 수 없습니다: %s", strPath.str());
  text.AddFormatText("$h%s$n", MarkupLiteral(strLine));
  AddMessage(strLine + " (" + strError + ")");
  return FALSE;
}
