// One workbook of a worker's run: saved, declined, a filler that throws, a save that fails; only
// a saved workbook leaves a file. The queue of such workbooks.
#include "Control/WorkbookJob.h"

#include "Control/XLControl.h"
#include "Exceptions.h"
#include "SheetTestFiles.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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

// Workbooks queued one after the other, saved on the calling thread (one worker) or while the next
// is filled (three): each outcome comes back once, in the order given, on the calling thread; only
// the saved ones leave a file, and each file is the one a serial run writes, and the one it writes
// alone. The first and the last workbook show one canvas (as template pictures are shared), saved
// at once on two threads, and a canvas of its own of the same content, which the queue's raster
// cache renders once for both.
TEST(WorkbookJob, QueuedWorkbooksComeBackInOrderAsASerialRunSavesThem)
{
  CSkedra drawing;
  drawing.Rectangle(0, 0, 40, 20);
  drawing.LineTo(0, 0, 40, 20);
  const auto shared = std::make_shared<const CSkedraBase>(drawing);
  const auto picture = [&](CXLControl& xl, const char* text)
  {
    xl.GetWorkbook()->GetContext().tCreated = ksar::test::kSheetTestTime;
    xl.SetXL(0, 0, text, 0);
    xl.GetWorkbook()->GetSheet(0)->AddPicture({"p", 2, 0, 6, 8, shared});
    xl.GetWorkbook()->GetSheet(0)->AddPicture(
        {"q", 12, 0, 4, 8, std::make_shared<const CSkedraBase>(drawing)});
    return true;
  };
  struct Case
  {
    std::function<bool(CXLControl&)> fill;
    bool bMissingFolder;
    EWorkbookJob result;
  };
  const Case cases[] = {
      {[&](CXLControl& xl) { return picture(xl, "첫째"); }, false, EWorkbookJob::Saved},
      {[](CXLControl&) { return false; }, false, EWorkbookJob::NotFilled},
      {[](CXLControl&) -> bool { throw std::runtime_error("bad"); }, false, EWorkbookJob::Failed},
      {[](CXLControl&) { return true; }, true, EWorkbookJob::Failed},
      {[&](CXLControl& xl) { return picture(xl, "다섯째"); }, false, EWorkbookJob::Saved},
  };
  TempDir serial;
  for (const std::size_t i : {0u, 4u})
  {
    const std::string name = "r" + std::string(1, static_cast<char>('0' + i)) + ".xlsx";
    EXPECT_EQ(WriteWorkbookJob(serial.File("alone" + name).c_str(), cases[i].fill, "fill", "").result,
              EWorkbookJob::Saved);
  }
  for (const int nWorkers : {1, 3})
  {
    SCOPED_TRACE(nWorkers);
    TempDir dir;
    std::vector<std::size_t> order;
    {
      CWorkbookJobQueue queue(nWorkers);
      for (std::size_t i = 0; i < std::size(cases); ++i)
      {
        const std::string name = "r" + std::string(1, static_cast<char>('0' + i)) + ".xlsx";
        const std::string target = cases[i].bMissingFolder ? dir.File("없음/" + name) : dir.File(name);
        queue.Add(target.c_str(), cases[i].fill, "fill", "",
                  [&, i, caller = std::this_thread::get_id()](const CWorkbookJobOutcome& outcome)
                  {
                    EXPECT_EQ(std::this_thread::get_id(), caller);
                    EXPECT_EQ(outcome.result, cases[i].result) << i;
                    order.push_back(i);
                  });
      }
      queue.Finish();
    }
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
    for (const char* name : {"r0.xlsx", "r4.xlsx"})
    {
      ASSERT_TRUE(std::filesystem::exists(dir.File(name))) << name;
      EXPECT_EQ(ksar::test::ReadAll(dir.File(name)),
                ksar::test::ReadAll(serial.File(std::string("alone") + name)))
          << name;
      if (nWorkers == 1)
        std::filesystem::copy_file(dir.File(name), serial.File(name));
      else
        EXPECT_EQ(ksar::test::ReadAll(dir.File(name)), ksar::test::ReadAll(serial.File(name))) << name;
    }
  }
}
