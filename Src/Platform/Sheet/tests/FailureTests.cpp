// Saves that cannot be done: one clear message, the old file unchanged, no scratch files left,
// and the workbook still open for another try.
#include "SheetTestFiles.h"

#include <gtest/gtest.h>

#include "Skedra/SkedraBase.h"

#include <sys/stat.h>

using ksar::test::TempDir;

namespace
{

// Saves workbooks to targets that cannot be written and to ones that can, then checks the folder,
// the file bytes and the returned path. Each failing case builds its obstacle in a fresh TempDir,
// and the names listed before the save must equal those listed after it. The same control then
// saves to a free path, so its cells must outlive the failure.
std::vector<std::string> FolderNames(const std::filesystem::path& folder)
{
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  // Directory iteration has no fixed order; sorting lets two listings be compared as vectors.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SheetSaveFailure, FailedSaveChangesNothingOnDisk)
{
  struct Case
  {
    const char* name;
    std::function<std::string(const TempDir&)> prepare; // returns the target path
  };
  const Case cases[] = {
      {"missing folder", [](const TempDir& d) { return d.File("없는폴더/보고서.xlsx"); }},
      {"read-only file",
       [](const TempDir& d)
       {
         const std::string path = d.File("보고서.xlsx");
         ksar::test::WriteAll(path, "old bytes");
         ::chmod(path.c_str(), 0444);
         return path;
       }},
      {"a folder in the way",
       [](const TempDir& d)
       {
         std::filesystem::create_directories(d.File("보고서.xlsx"));
         ksar::test::WriteAll(d.File("보고서.xlsx/keep.txt"), "old bytes");
         return d.File("보고서.xlsx");
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string target = c.prepare(dir);
    const std::vector<std::string> before = FolderNames(dir.Path());
    CXLControl xl(0);
    xl.NewXL();
    xl.SetXL(0, 0, "새 내용", 0);
    try
    {
      xl.SaveAs(target.c_str());
      // Reached only when SaveAs returns without throwing; the failure is not fatal, so the checks
      // below still run.
      ADD_FAILURE() << "saved";
    }
    catch (const CException& e)
    {
      // rfind from position 0 matches only at the start, so the message may go on with details.
      EXPECT_EQ(std::string(e.what()).rfind("엑셀 파일을 저장할 수 없습니다.", 0), 0u) << e.what();
    }
    EXPECT_EQ(FolderNames(dir.Path()), before);
    // True for the read-only case alone: the first target has no file and the third is a
    // directory.
    if (std::filesystem::is_regular_file(target))
    {
      EXPECT_EQ(ksar::test::ReadAll(target), "old bytes");
    }
    // The workbook is still open: the next save elsewhere works.
    EXPECT_EQ(xl.SaveAs(dir.File("다른.xlsx").c_str()), dir.File("다른.xlsx"));
    EXPECT_EQ(xl.GetWorkbook()->GetActiveSheet()->FindCell(0, 0)->strText, "새 내용");
  }
}

TEST(SheetSaveFailure, SuccessfulSaveReplacesTheFileAndLeavesNoScratchFiles)
{
  TempDir dir;
  ksar::test::WriteAll(dir.File("보고서.xlsx"), "old bytes");
  CXLControl xl(0);
  xl.NewXL();
  // Asking for .xls gives the .xlsx name, the very file that held the old bytes.
  EXPECT_EQ(xl.SaveAs(dir.File("보고서.xls").c_str()), dir.File("보고서.xlsx"));
  EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"보고서.xlsx"});
  EXPECT_EQ(ksar::test::ReadAll(dir.File("보고서.xlsx")).substr(0, 2), "PK");
}

TEST(SheetSaveFailure, FigureOverTheWholeSheetStillSaves)
{
  CXLControl xl(0);
  xl.NewXL();
  CSheetData& sheet = *xl.GetWorkbook()->GetActiveSheet();
  auto canvas = std::make_shared<CSkedraBase>();
  canvas->Rectangle(0, 0, 10, 10);
  // 16384 columns is the full width of an xlsx sheet, its last column being XFD.
  sheet.AddPicture({"huge", 0, 0, 1000000, 16384, canvas});
  xl.SetXL(0, 0, "표", 0);
  TempDir dir;
  const std::string path = xl.SaveAs(dir.File("큰그림.xlsx").c_str()).GetString();
  EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
