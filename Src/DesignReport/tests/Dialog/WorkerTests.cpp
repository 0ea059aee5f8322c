// The report worker on a real thread, its messages pumped through the bus as the GUI does: two
// sides give two files, a side without results and a failed save give their texts and no file,
// cancel leaves only complete workbooks, and the dialog's run asks before overwriting.
#include "Dialog/OutDesignDlg.h"
#include "Dialog/OutDesignMessages.h"
#include "Dialog/OutDesignWorker.h"
#include "Generator/OutDesignReport.h"

#include "Fixture/CheckedSections.h"
#include "Fixture/ReportRun.h"

#include "MessageBox.h"
#include "MessageBus.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace ksar::test;

namespace
{
// The messages of one run as the dialog would see them.
struct CRunRecord
{
  CRunRecord() : target([this](const CBusMessage& m) { return On(m); }) {}
  LRESULT On(const CBusMessage& m)
  {
    if (m.message == WM_OUTDESIGN_ERROR)
      errors.push_back(m.Payload<CString>()->str());
    if (m.message == WM_OUTDESIGN_STATUS)
      ++nStatus;
    if (m.message == WM_OUTDESIGN_END)
    {
      end = *m.Payload<COutDesignRunEnd>();
      bEnded = true;
    }
    return 0;
  }
  // Pumps the bus until the end message, at most a minute.
  bool Pump()
  {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!bEnded && std::chrono::steady_clock::now() < until)
    {
      CMessageBus::Global().DispatchPosted();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return bEnded;
  }
  CBusTarget target;
  std::vector<std::string> errors;
  int nStatus = 0;
  COutDesignRunEnd end;
  bool bEnded = false;
};

std::vector<CReportRunItem> Plan(CReportRun& run, std::initializer_list<std::string> paths)
{
  std::vector<CReportRunItem> plan;
  for (const std::string& p : paths)
    plan.push_back({0, run.Section().SideIndex(), p.c_str()});
  return plan;
}

// Scripted answers for the message boxes of one block, with the calls recorded.
struct CBoxes
{
  explicit CBoxes(std::vector<int> answers = {})
      : pBox(new CRecordingMessageBox(std::move(answers))), scope(std::unique_ptr<IMessageBoxService>(pBox))
  {
  }
  std::size_t Count() const { return pBox->Calls().size(); }
  const CString& Text(std::size_t i) const { return pBox->Calls()[i].text; }
  CRecordingMessageBox* pBox;
  CScopedMessageBoxService scope;
};

size_t FilesIn(const std::filesystem::path& folder, const char* ext)
{
  size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    n += e.path().extension() == ext;
  return n;
}
} // namespace

TEST(ReportWorker, TwoSidesGiveTwoWorkbooks)
{
  CReportRun run(std::make_shared<CStrutDeckSection>());
  ASSERT_TRUE(run.Analyse());
  CRunRecord record;
  COutDesignWorker worker(run.m_std.m_pReport.get(), record.target);
  worker.SetPlan(Plan(run, {run.m_dir.File("one.xls"), run.m_dir.File("two.xlsx")}));
  ASSERT_TRUE(worker.Begin(nullptr, 0));
  ASSERT_TRUE(record.Pump());
  EXPECT_EQ(record.end.nSaved, 2);
  EXPECT_EQ(record.end.strLastPath.str(), run.m_dir.File("two.xlsx"));
  EXPECT_TRUE(record.errors.empty()) << record.errors.front();
  EXPECT_GT(record.nStatus, 2);
  EXPECT_TRUE(std::filesystem::exists(run.m_dir.File("one.xlsx")));
  EXPECT_EQ(FilesIn(run.m_dir.Path(), ".xlsx"), 2u);
}

TEST(ReportWorker, FailuresAreNamedAndLeaveNoFile)
{
  // No analysis: the side's results cannot be read.
  CReportRun run(std::make_shared<CStrutDeckSection>());
  const std::filesystem::path locked = run.m_dir.Path() / "locked";
  std::filesystem::create_directories(locked);
  CRunRecord record;
  COutDesignWorker worker(run.m_std.m_pReport.get(), record.target);
  worker.SetPlan(Plan(run, {run.m_dir.File("a.xlsx")}));
  ASSERT_TRUE(worker.Begin(nullptr, 0));
  ASSERT_TRUE(record.Pump());
  EXPECT_EQ(record.end.nSaved, 0);
  ASSERT_FALSE(record.errors.empty());
  EXPECT_EQ(record.errors[0].rfind("해석 결과 파일을 읽을 수 없습니다: ", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(run.m_dir.File("a.xlsx")));

  // A target whose folder is a file (no permission lets that save): the save fails with the hint,
  // the side after it is still written.
  ASSERT_TRUE(run.Analyse());
  std::ofstream(locked / "plain") << "x";
  CRunRecord second;
  COutDesignWorker again(run.m_std.m_pReport.get(), second.target);
  again.SetPlan(Plan(run, {(locked / "plain" / "b.xlsx").string(), run.m_dir.File("c.xlsx")}));
  ASSERT_TRUE(again.Begin(nullptr, 0));
  ASSERT_TRUE(second.Pump());
  EXPECT_EQ(second.end.nSaved, 1);
  ASSERT_EQ(second.errors.size(), 1u);
  EXPECT_NE(second.errors[0].find("열린 파일을 닫으신 후 출력하십시요."), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked), {}), 1) << "no scratch file beside it";
  EXPECT_TRUE(std::filesystem::exists(run.m_dir.File("c.xlsx")));
}

TEST(ReportWorker, CancelKeepsOnlyCompleteWorkbooks)
{
  CReportRun run(std::make_shared<CStrutDeckSection>());
  ASSERT_TRUE(run.Analyse());
  CRunRecord record;
  COutDesignWorker worker(run.m_std.m_pReport.get(), record.target);
  worker.SetPlan(Plan(run, {run.m_dir.File("1.xlsx"), run.m_dir.File("2.xlsx"), run.m_dir.File("3.xlsx")}));
  ASSERT_TRUE(worker.Begin(nullptr, 0));
  worker.Abort(TRUE);
  ASSERT_TRUE(record.Pump());
  EXPECT_TRUE(record.end.bCancelled);
  EXPECT_LT(record.end.nSaved, 3);
  EXPECT_EQ(FilesIn(run.m_dir.Path(), ".xlsx"), static_cast<size_t>(record.end.nSaved))
      << "nothing of an abandoned side is saved";
}

TEST(ReportWorker, DialogAsksOnceBeforeOverwritingAndNoWritesNothing)
{
  CReportRun run(std::make_shared<CStrutDeckSection>());
  ASSERT_TRUE(run.Analyse());
  COutDesignDlg& dlg = *run.m_std.m_pOutDesignDlg;
  ASSERT_EQ(dlg.GetSideCount(), 1);
  EXPECT_EQ(dlg.GetSideItemText(0), "가시설 1 : 가시설1->SEC-1");
  // Mode 1 without a checked side.
  {
    CBoxes messages;
    EXPECT_FALSE(dlg.StartRun(1, 0, {}, run.m_dir.File("x.xlsx").c_str()));
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Text(0), "출력할 가시설이 없습니다.");
  }
  // The same side twice: the later target exists; No ends the run before it starts.
  const std::string later = run.m_dir.File("가시설1_SEC-1_계산서.xlsx");
  std::ofstream(later) << "old";
  {
    CBoxes messages({IDNO});
    EXPECT_FALSE(dlg.StartRun(1, 0, {0, 0}, run.m_dir.File("first.xlsx").c_str()));
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Text(0).Find(later.c_str()), -1);
    EXPECT_FALSE(std::filesystem::exists(run.m_dir.File("first.xlsx")));
    EXPECT_EQ(ReadAll(later), "old");
  }
  {
    CBoxes messages({IDYES});
    ASSERT_TRUE(dlg.StartRun(1, 0, {0, 0}, run.m_dir.File("first.xlsx").c_str()));
    EXPECT_FALSE(dlg.IsPrintEnabled());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (dlg.IsRunning() && std::chrono::steady_clock::now() < until)
    {
      CMessageBus::Global().DispatchPosted();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(dlg.IsPrintEnabled());
    ASSERT_EQ(messages.Count(), 2u);
    EXPECT_EQ(messages.Text(1), "출력을 완료했습니다.");
    EXPECT_TRUE(dlg.IsOpenEnabled());
    EXPECT_NE(ReadAll(later), "old");
  }
}
