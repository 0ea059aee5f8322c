// One workbook of a worker's run: saved, declined, a filler that throws, a save that fails; only
// a saved workbook leaves a file.
#include "Control/WorkbookJob.h"

#include "Control/XLControl.h"
#include "Exceptions.h"
#include "SheetTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

using ksar::test::TempDir;

TEST(WorkbookJob, OnlyAFilledAndSavedWorkbookLeavesAFile)
{
  struct Case
  {
    const char* name;
    std::function<bool(CXLControl&)> fill;
    bool bMissingFolder;
    EWorkbookJob result;
    const char* error; // the start of the error text
  };
  const Case cases[] = {
      {"saved",
       [](CXLControl& xl)
       {
         xl.SetXL(0, 0, "x", 0);
         return true;
       },
       false, EWorkbookJob::Saved, ""},
      {"declined", [](CXLControl&) { return false; }, false, EWorkbookJob::NotFilled, ""},
      {"filler throws a CException", [](CXLControl&) -> bool { throw CException("깨진 자료"); }, false,
       EWorkbookJob::Failed, "엑셀 출력중 오류 발생 !\n깨진 자료"},
      {"filler throws a standard exception", [](CXLControl&) -> bool { throw std::runtime_error("bad"); },
       false, EWorkbookJob::Failed, "엑셀 출력중 오류 발생 !\nbad"},
      {"save fails", [](CXLControl&) { return true; }, true, EWorkbookJob::Failed,
       "엑셀 파일을 저장할 수 없습니다."},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string target = c.bMissingFolder ? dir.File("없음/r.xls") : dir.File("r.xls");
    const CWorkbookJobOutcome outcome = WriteWorkbookJob(target.c_str(), c.fill, "엑셀 출력중 오류 발생 !",
                                                         "\n\n 열린 파일을 닫으신 후 출력하십시요.");
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.strError.str().rfind(c.error, 0), 0u) << outcome.strError.str();
    const bool bSaved = c.result == EWorkbookJob::Saved;
    EXPECT_EQ(std::filesystem::exists(dir.File("r.xlsx")), bSaved);
    EXPECT_EQ(outcome.strSavedPath.str(), bSaved ? dir.File("r.xlsx") : "");
    if (c.bMissingFolder)
    {
      EXPECT_NE(outcome.strError.Find("열린 파일을 닫으신 후 출력하십시요."), -1);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), bSaved ? 1 : 0);
  }
}
