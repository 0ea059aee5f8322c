/*
 * Analyses a test section and writes its whole report once, then writes single chapters into fresh
 * workbooks and returns their cells as text. The full report comes first because the chapters work
 * from the results it leaves in the calculation object. A and B each keep one such run for the
 * whole process, so changes a test makes to it stay visible to later tests. The search helpers
 * rely on the cells being ordered by row and then column.
 */
#include "Chapters/ChapterRun.h"

#include "Generator/OutDesignReport.h"
#include "Options/OutDesignOptionSheet.h"

#include "Control/XLControl.h"
#include "Fixture/CheckedSections.h"
#include "Markup/XLFormatText.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

namespace ksar::test
{

// Builds the format first and then applies it: 3 decimals give "%.3f", and 1.5 becomes "1.500".
std::string Fixed(double dValue, int nDecimals)
{
  CString strFormat;
  strFormat.Format("%%.%df", nDecimals);
  CString strValue;
  strValue.Format(strFormat, dValue);
  return strValue.str();
}

std::vector<std::string> CChapterCells::Texts() const
{
  std::vector<std::string> out;
  for (const auto& [at, text] : cells)
    out.push_back(text);
  return out;
}

std::vector<std::string> CChapterCells::Row(LONG nRow) const
{
  std::vector<std::string> out;
  // Starts at the row's first stored cell and stops at the next row; a row without cells gives an
  // empty list.
  for (auto it = cells.lower_bound({nRow, LONG{0}}); it != cells.end() && it->first.first == nRow; ++it)
    out.push_back(it->second);
  return out;
}

bool CChapterCells::Has(const std::string& text) const
{
  return Find(text).first >= 0;
}

// Matches part of a cell's text and returns the first hit by row, then column; row -1 means none,
// which Has tests for.
std::pair<LONG, LONG> CChapterCells::Find(const std::string& text) const
{
  for (const auto& [at, value] : cells)
    if (value.find(text) != std::string::npos)
      return at;
  return {-1, -1};
}

std::string CChapterCells::NumberRightOf(std::pair<LONG, LONG> at) const
{
  // The search starts after the given cell and stays in its row. The test looks at characters
  // only: "-12.5" passes, while "12.5 mm" is skipped for its letters.
  for (auto it = cells.upper_bound(at); it != cells.end() && it->first.first == at.first; ++it)
    if (!it->second.empty() && it->second.find_first_not_of("0123456789.- ") == std::string::npos)
      return it->second;
  return std::string();
}

bool CChapterCells::HasNonFinite() const
{
  for (const auto& [at, value] : cells)
    if (value.find("nan") != std::string::npos || value.find("inf") != std::string::npos)
      return true;
  return false;
}

CChapterRun::CChapterRun(std::shared_ptr<CCalcSection> pSection) : m_run(std::move(pSection))
{
  // A failed analysis leaves the run without a report, so the chapters would have no checked
  // results to use.
  if (!m_run.Analyse())
    return;
  // The generator's run reads the results and runs every check, as a user's report does.
  m_run.m_std.m_pOptionSheet->SetAppendix(FALSE);
  // This workbook is discarded; only the result code and the state left in the run matter.
  CXLControl xl;
  xl.NewXL();
  const LONG nSide = m_run.Section().SideIndex();
  EXPECT_EQ(m_run.m_std.m_pReport->MakeDesignReport(&xl, m_run.m_std.GetAnalysis(nSide), nSide),
            EDesignReportResult::Written);
}

CChapterRun& CChapterRun::A()
{
  static CChapterRun run(
      []
      {
        auto pSection = std::make_shared<CStrutDeckSection>();
        // The middle pile must be added before the run is built, because the constructor analyses
        // the section at once.
        pSection->AddHalfwayDeckMidPile();
        return pSection;
      }());
  return run;
}

CChapterRun& CChapterRun::B()
{
  static CChapterRun run(std::make_shared<CAnchoredCipSection>());
  return run;
}

CChapterCells CChapterRun::Write(const std::function<void(COutDesignWriter&, CXLFormatText&)>& fn)
{
  CXLControl xl;
  xl.NewXL();
  COutDesignWriter writer(&m_run.m_std, m_run.m_std.m_pCalcStd);
  {
    // The inner block ends the text object's life before the sheet is read below.
    CXLFormatText text(&xl, 0, 0);
    // The template the generator's texts take their pictures from.
    text.SetExcelFileName("DravoExcelBase.dll");
    text.SetExcelFileSheetName("Title");
    fn(writer, text);
  }
  CChapterCells out;
  out.verdicts = writer.GetVerdicts();
  const CSheetData* sheet = xl.GetWorkbook()->GetActiveSheet();
  out.pictures = sheet->GetPictures().size();
  for (const CSheetPicture& p : sheet->GetPictures())
    out.boxes.push_back({p.nRow, p.nCol, p.nRows, p.nCols});
  out.breaks = sheet->GetPrint().breaks;
  for (const auto& [at, cell] : sheet->GetCells())
  {
    std::string text = cell.strText.str();
    // Numbers are dumped as displayed, with six places when the cell sets none: 2.5 gives "2.50"
    // with 2 decimals and "2.500000" with -1.
    if (cell.kind == ESheetCellKind::Number)
      text = Fixed(cell.dValue, cell.nDecimals >= 0 ? cell.nDecimals : 6);
    out.cells[{at.first, at.second}] = text;
  }
  return out;
}

} // namespace ksar::test
