// The template workbooks made by code: the calculation pictures and the quantity base sheets.
#include "SheetTestFiles.h"

#include "Templates/SheetTemplates.h"

#include "Skedra/SkedraBase.h"

#include <gtest/gtest.h>

using ksar::test::TempDir;

namespace
{

// The test below copies these one by one. The literal "11" it expects for the PNG count is the
// length of this list, so a name added here needs that literal changed too; the picture count
// follows through std::size.
const char* const kPictureNames[] = {"TITLE_MOKCHA",    "Anchor",           "Anchor_S",
                                     "SheetPile",       "bokgong_pan",      "Juhyeung_Ver",
                                     "Juhyeung_Hor",    "Bearing_Beam_Ver", "Bearing_Beam_Hor",
                                     "Bokgong_Mid_Ver", "Bokgong_Mid_Hor"};

// Stacks the pictures down one sheet of a second workbook, checks each as it lands, then closes
// the template before saving, so the saved file has to get by on the copies alone.
TEST(SheetTemplates, EveryCalculationPictureIsThereAndCopies)
{
  CXLControl base(0);
  ASSERT_TRUE(base.OpenXL("/usr/share/ksar\\DravoExcelBase.dll", ""));
  ASSERT_TRUE(base.SetActiveSheet("Title"));
  CXLControl xl(0);
  xl.NewXL();
  LONG row = 0;
  for (const char* name : kPictureNames)
  {
    SCOPED_TRACE(name);
    EXPECT_TRUE(xl.CopyPicture(&base, name, xl.GetCellStr(row, 1)));
    // A copy is appended to the sheet's list, so back() is the picture just made; the name and row
    // checks below confirm it.
    const CSheetPicture& p = xl.GetWorkbook()->GetActiveSheet()->GetPictures().back();
    EXPECT_EQ(p.strName, name);
    EXPECT_EQ(p.nRow, row);
    EXPECT_GT(p.nRows, 1);
    EXPECT_GT(p.nCols, 1);
    EXPECT_GE(p.canvas->GetObjCount(), 3);
    // The next picture starts on the row right under this one: after one of 6 rows at row 0 comes
    // row 6. The nRows check above also shows that the row moves on.
    row += p.nRows;
  }
  EXPECT_TRUE(xl.GetDiagnostics().empty());
  base.QuitXL();
  // The copies share nothing the template still needs: the template is gone, the pictures stay.
  TempDir dir;
  const std::string path = ksar::test::SaveForTest(xl, dir, "template-pictures.xlsx");
  KSAR_DUMP_XLSX_OR_SKIP(dump, path);
  EXPECT_EQ(dump.Find("picture").size(), std::size(kPictureNames));
  EXPECT_EQ(dump.One("media")->at("png"), "11");
}

TEST(SheetTemplates, UnknownFileOpensNothingAndANewWorkbookStillWorks)
{
  CXLControl xl(0);
  EXPECT_FALSE(xl.OpenXL("/usr/share/ksar/Other.dll", ""));
  EXPECT_EQ(xl.GetSheetsu(), 0);
  // The failed open leaves exactly one diagnostic and no sheets, and the same control can still
  // start a new workbook.
  EXPECT_EQ(xl.GetDiagnostics().size(), 1u);
  EXPECT_TRUE(xl.NewXL());
  EXPECT_EQ(xl.GetSheetsu(), 1);
}

TEST(SheetTemplates, RegisteredTemplateOpensByFileName)
{
  RegisterTemplate("TestForms.dll",
                   [](CSheetWorkbook& book)
                   {
                     book.InsertSheet(0, "A");
                     book.InsertSheet(1, "B");
                   });
  CXLControl xl(0);
  // The folder is ignored and the case of the file name does not matter: this path finds the
  // builder registered as "TestForms.dll".
  ASSERT_TRUE(xl.OpenXL("C:\\x\\testforms.DLL", ""));
  EXPECT_EQ(xl.GetSheetsu(), 2);
  EXPECT_EQ(xl.GetSheetName(), "A");
}

TEST(SheetTemplates, QuantityBaseHasItsElevenSheetsAndTheTwoForms)
{
  CXLControl xl(0);
  ASSERT_TRUE(xl.OpenXL("DravoExcelBM.dll", ""));
  const std::vector<std::string> expected = {"REBAR",         "GEN",          "DOM",          "TOTAL",
                                             "TOTAL_GANGJAE", "TOGONG_TOTAL", "TOGONG_BASIS", "TOGONG_ACC",
                                             "DEFAULT",       "TITLE",        "TOGONG_TITLE"};
  std::vector<std::string> names;
  // Sheet numbers given to SetActiveSheet start at 1, unlike the positions given to InsertSheet,
  // so the loop runs up to and including the count. The names are compared in order, so a moved
  // sheet fails as well as a missing one.
  for (int i = 1; i <= xl.GetSheetsu(); ++i)
  {
    xl.SetActiveSheet(i);
    names.push_back(xl.GetSheetName().str());
  }
  EXPECT_EQ(names, expected);

  TempDir dir;
  const std::string path = ksar::test::SaveForTest(xl, dir, "quantity-base.xlsx");
  KSAR_DUMP_XLSX_OR_SKIP(dump, path);
  // The account page: title, block heading, the two heads merged over rows 4-5, grid and frame.
  for (const char* merge : {"A1:L1", "A3:L3", "A4:A5", "B4:B5"})
    EXPECT_TRUE(dump.One("merge", {{"sheet", "TOGONG_ACC"}, {"range", merge}})) << merge;
  EXPECT_EQ(dump.One("cell", {{"sheet", "TOGONG_ACC"}, {"ref", "A4"}})->at("value"), "측 점");
  EXPECT_EQ(dump.One("cell", {{"sheet", "TOGONG_ACC"}, {"ref", "B4"}})->at("value"), "거 리");
  for (const char* row : {"1", "2"})
    EXPECT_TRUE(dump.One("height", {{"sheet", "TOGONG_ACC"}, {"row", row}, {"height", "19.0"}})) << row;
  // F10 stands for the inside of the grid, with four thin edges. L23 is the frame's bottom right
  // corner, where the medium outline replaces the thin lines. M10, one column past L, must have no
  // cell at all.
  const auto inner = dump.One("cell", {{"sheet", "TOGONG_ACC"}, {"ref", "F10"}});
  ASSERT_TRUE(inner);
  EXPECT_EQ(std::tuple(inner->at("left"), inner->at("top"), inner->at("bottom"), inner->at("right")),
            std::tuple("thin", "thin", "thin", "thin"));
  const auto corner = dump.One("cell", {{"sheet", "TOGONG_ACC"}, {"ref", "L23"}});
  ASSERT_TRUE(corner);
  EXPECT_EQ(std::tuple(corner->at("bottom"), corner->at("right")), std::tuple("medium", "medium"));
  EXPECT_FALSE(dump.One("cell", {{"sheet", "TOGONG_ACC"}, {"ref", "M10"}}));
  // The figure form: 26 columns of width 2, A4 portrait fitted to the width, framed 50 rows.
  EXPECT_EQ(dump.Find("width", {{"sheet", "DOM"}, {"pixels", "19"}}).size(), 26u);
  const auto page = dump.One("page", {{"sheet", "DOM"}});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->at("paper"), "9");
  EXPECT_EQ(page->at("orientation"), "portrait");
  EXPECT_EQ(page->at("fitwidth"), "1");
  // Zero leaves the height free: the sheet is scaled to one page across and may run over several
  // pages down.
  EXPECT_EQ(page->at("fitheight"), "0");
  EXPECT_EQ(page->at("area"), "$A$1:$Z$50");
  // One cell on each of three sides samples the frame: the last row, the last column and the first
  // row of the print area.
  EXPECT_EQ(dump.One("cell", {{"sheet", "DOM"}, {"ref", "A50"}})->at("bottom"), "thin");
  EXPECT_EQ(dump.One("cell", {{"sheet", "DOM"}, {"ref", "Z1"}})->at("right"), "thin");
  EXPECT_EQ(dump.One("cell", {{"sheet", "DOM"}, {"ref", "M1"}})->at("top"), "thin");
  // The other sheets are empty in the workbook's font.
  EXPECT_TRUE(dump.Find("cell", {{"sheet", "REBAR"}}).empty());
}

} // namespace
