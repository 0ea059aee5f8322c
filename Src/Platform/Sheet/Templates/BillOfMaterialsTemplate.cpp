// "DravoExcelBM.dll": the base sheets of the quantity workbook, with the earthwork account page
// "TOGONG_ACC" and the figure form "DOM"; the other sheets are empty.
#include "Templates/SheetTemplates.h"

#include "Workbook/SheetWorkbook.h"

namespace
{

constexpr LONG kAccountRows = 23;
constexpr LONG kAccountLastColumn = 11;
constexpr LONG kFormRows = 50;
constexpr LONG kFormLastColumn = 25;

void Text(CSheetData& sheet, LONG row, LONG col, const char* text)
{
  CSheetCell cell;
  cell.strText = text;
  sheet.SetCell(row, col, cell);
}

void Outline(CSheetData& sheet, const CSheetRange& r, ESheetBorderWeight weight)
{
  const CSheetBorder b{weight};
  sheet.AddBorder({{r.nRow1, r.nCol1, r.nRow2, r.nCol1}, ESheetEdge::Left, b});
  sheet.AddBorder({{r.nRow1, r.nCol1, r.nRow1, r.nCol2}, ESheetEdge::Top, b});
  sheet.AddBorder({{r.nRow2, r.nCol1, r.nRow2, r.nCol2}, ESheetEdge::Bottom, b});
  sheet.AddBorder({{r.nRow1, r.nCol2, r.nRow2, r.nCol2}, ESheetEdge::Right, b});
}

// One earthwork account page: title, block heading, two-row heads, an 18-row grid.
void BuildAccount(CSheetData& sheet)
{
  const CSheetRange page{0, 0, kAccountRows - 1, kAccountLastColumn};
  CSheetStyle centre;
  centre.hAlign = ESheetHAlign::Centre;
  centre.vAlign = ESheetVAlign::Centre;
  sheet.AddStyle(page, centre);
  sheet.AddRowHeight(0, 1, 19.0);
  Text(sheet, 0, 0, "토 공 집 계 표");
  sheet.AddMerge({0, 0, 0, kAccountLastColumn});
  CSheetStyle title;
  title.bold = true;
  title.size = 14.0;
  sheet.AddStyle({0, 0, 0, kAccountLastColumn}, title);
  Text(sheet, 2, 0, "구 간");
  sheet.AddMerge({2, 0, 2, kAccountLastColumn});
  Text(sheet, 3, 0, "측 점");
  sheet.AddMerge({3, 0, 4, 0});
  Text(sheet, 3, 1, "거 리");
  sheet.AddMerge({3, 1, 4, 1});
  // Pairs of section area and volume for the five kinds of ground.
  static const char* const kHeads[] = {"토사", "풍화토", "풍화암", "연암", "경암"};
  for (LONG j = 0; j < 5; ++j)
  {
    Text(sheet, 3, 2 + 2 * j, kHeads[j]);
    sheet.AddMerge({3, 2 + 2 * j, 3, 3 + 2 * j});
    Text(sheet, 4, 2 + 2 * j, "단면적");
    Text(sheet, 4, 3 + 2 * j, "토 량");
  }
  const CSheetRange grid{3, 0, kAccountRows - 1, kAccountLastColumn};
  const CSheetBorder thin{ESheetBorderWeight::Thin};
  for (ESheetEdge e : {ESheetEdge::Left, ESheetEdge::Top, ESheetEdge::Bottom, ESheetEdge::Right})
    sheet.AddBorder({grid, e, thin});
  Outline(sheet, grid, ESheetBorderWeight::Medium);
}

// The figure form: 26 narrow columns, pages of 50 rows framed, A4 portrait fit to width.
void BuildFigureForm(CSheetData& sheet)
{
  sheet.SetColumnWidth(0, kFormLastColumn, 2.0);
  CSheetPrintSetup& print = sheet.GetPrint();
  print.nPageRows = kFormRows;
  print.bPortrait = true;
  print.bFitWidth = true;
  print.bHasPrintArea = true;
  print.printArea = {0, 0, kFormRows - 1, kFormLastColumn};
  Outline(sheet, {0, 0, kFormRows - 1, kFormLastColumn}, ESheetBorderWeight::Thin);
}

} // namespace

void BuildBillOfMaterialsTemplate(CSheetWorkbook& workbook)
{
  for (const char* name : {"REBAR", "GEN", "DOM", "TOTAL", "TOTAL_GANGJAE", "TOGONG_TOTAL", "TOGONG_BASIS",
                           "TOGONG_ACC", "DEFAULT", "TITLE", "TOGONG_TITLE"})
    workbook.InsertSheet(workbook.GetSheetCount(), name);
  BuildAccount(*workbook.GetSheet(workbook.FindSheet("TOGONG_ACC")));
  BuildFigureForm(*workbook.GetSheet(workbook.FindSheet("DOM")));
}
