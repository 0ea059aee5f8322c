// A workbook with its writer's cursor for the chapter tests, and what a reader of the sheet sees:
// the cell texts, numbers and the colour of a cell.
#pragma once

#include "Control/XLControl.h"
#include "Markup/MarkupTokens.h"
#include "Markup/XLFormatText.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace ksar::test
{

struct CChapterSheet
{
  CChapterSheet()
  {
    xl.NewXL();
    text = std::make_unique<CXLFormatText>(&xl, 0, 0);
  }
  const CSheetData& Sheet() const { return *xl.GetWorkbook()->GetActiveSheet(); }
  // Cells holding exactly that text.
  std::vector<std::pair<LONG, LONG>> Find(const CString& value) const
  {
    std::vector<std::pair<LONG, LONG>> out;
    for (const auto& [pos, cell] : Sheet().GetCells())
      if (cell.kind != ESheetCellKind::Number && cell.strText == value)
        out.push_back(pos);
    return out;
  }
  // Cells that show a remark: the text itself, or the numbered note "주N) text" a summary table
  // writes under itself for a remark too long for its cell.
  std::vector<std::pair<LONG, LONG>> FindRemark(const CString& value) const
  {
    std::vector<std::pair<LONG, LONG>> out;
    const std::string suffix = ") " + value.str();
    for (const auto& [pos, cell] : Sheet().GetCells())
    {
      const std::string& text = cell.strText.str();
      const bool bNote = text.rfind("주", 0) == 0 && text.size() > suffix.size() &&
                         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
      if (cell.kind != ESheetCellKind::Number && (cell.strText == value || bNote))
        out.push_back(pos);
    }
    return out;
  }
  bool HasNumber(double value, double tol = 1e-9) const
  {
    for (const auto& [pos, cell] : Sheet().GetCells())
      if (cell.kind == ESheetCellKind::Number && std::abs(cell.dValue - value) <= tol)
        return true;
    return false;
  }
  std::optional<COLORREF> Colour(std::pair<LONG, LONG> pos) const
  {
    return Sheet().GetEffectiveStyle(pos.first, pos.second).colour;
  }
  // The one cell of that text holds it in the verdict colour: 5 passing, 3 failing.
  void ExpectVerdict(const CString& value) const
  {
    const auto cells = Find(value);
    ASSERT_EQ(cells.size(), 1u) << value.GetString();
    const auto colour = Colour(cells[0]);
    ASSERT_TRUE(colour.has_value()) << value.GetString();
    EXPECT_EQ(*colour, GetLegacyPaletteColour(value.Find("O.K") >= 0 ? 5 : 3)) << value.GetString();
  }
  // No cell shows mark-up and the writer's mark-up left no diagnostic.
  void ExpectNoMarkup() const
  {
    for (const auto& [pos, cell] : Sheet().GetCells())
      EXPECT_EQ(cell.strText.Find('$'), -1) << cell.strText.GetString();
    for (const CSheetDiagnostic& d : xl.GetDiagnostics())
      ADD_FAILURE() << d.strWhat.GetString() << " at " << d.strWhere.GetString() << ": "
                    << d.strFormat.GetString();
  }
  // Every cell in sheet order, one line each: row, column, colour and text or number, for goldens.
  std::string DumpCells() const
  {
    std::ostringstream out;
    for (const auto& [pos, cell] : Sheet().GetCells())
    {
      const auto colour = Colour(pos);
      CString strColour = "-";
      if (colour)
        strColour.Format("%06X", static_cast<unsigned>(*colour));
      CString strValue;
      if (cell.kind == ESheetCellKind::Number)
        strValue.Format("%.6f", cell.dValue);
      else
        strValue = cell.strText;
      strValue.Replace("\n", "\\n");
      out << "R" << pos.first << " C" << pos.second << " " << strColour.GetString() << " "
          << strValue.GetString() << "\n";
    }
    return out.str();
  }
  CXLControl xl{0};
  std::unique_ptr<CXLFormatText> text;
};

} // namespace ksar::test
