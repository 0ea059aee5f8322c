// Tests of the message-box service: default buttons, the recording service's script, the null
// service and the UI-thread rule of AfxMessageBox.
#include "MessageBox.h"

#include "MessageBus.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

// The flag picks a button by position: MB_DEFBUTTON2 is 0x100 and MB_DEFBUTTON3 is 0x200. A
// position beyond the set falls back to the first button, not the last: MB_YESNO with
// MB_DEFBUTTON3 asks for a third button of two and gives IDYES, and 0x300 on OK/Cancel gives IDOK.
// Icon bits have no influence on the answer.
TEST(MessageBox, DefaultButtonFollowsTheButtonSetAndTheDefaultFlag)
{
  struct Case
  {
    const char* name;
    UINT type;
    int expected;
  };
  // clang-format off
  const Case cases[] = {
    {"OK",                                 MB_OK,                                  IDOK},
    {"OK with an icon",                    MB_OK | MB_ICONINFORMATION,             IDOK},
    {"OK/Cancel",                          MB_OKCANCEL,                            IDOK},
    {"OK/Cancel, second default",          MB_OKCANCEL | MB_DEFBUTTON2,            IDCANCEL},
    {"Abort/Retry/Ignore, third default",  MB_ABORTRETRYIGNORE | MB_DEFBUTTON3,    IDIGNORE},
    {"Abort/Retry/Ignore, second default", MB_ABORTRETRYIGNORE | MB_DEFBUTTON2,    IDRETRY},
    {"Yes/No/Cancel",                      MB_YESNOCANCEL | MB_ICONQUESTION,       IDYES},
    {"Yes/No/Cancel, third default",       MB_YESNOCANCEL | MB_DEFBUTTON3,         IDCANCEL},
    {"Yes/No, second default with icon",   MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, IDNO},
    {"Yes/No has no third button",         MB_YESNO | MB_DEFBUTTON3,               IDYES},
    {"Retry/Cancel",                       MB_RETRYCANCEL | MB_ICONSTOP,           IDRETRY},
    {"OK has no second button",            MB_OK | MB_DEFBUTTON2,                  IDOK},
    {"fourth default is out of range",     MB_OKCANCEL | 0x300,                    IDOK},
    {"unknown button set counts as OK",    0x7,                                    IDOK},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DefaultMessageBoxButton(c.type), c.expected);
  }
}

TEST(MessageBox, RecordingServiceAnswersFromItsScriptThenWithTheDefault)
{
  CWinApp app("Ksar");
  auto recording = std::make_unique<CRecordingMessageBox>(std::vector<int>{IDNO, IDCANCEL});
  // The reference has to be taken before the move below, which leaves the unique_ptr empty. The
  // object itself lives on, owned by the scope, so the reference stays good to the end of the
  // test.
  CRecordingMessageBox& box = *recording;
  CScopedMessageBoxService scope(std::move(recording));
  ASSERT_EQ(scope.Get(), &box);

  EXPECT_EQ(AfxMessageBox("삭제하시겠습니까?", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(AfxMessageBox(CString("저장할까요?"), MB_YESNOCANCEL), IDCANCEL);
  EXPECT_EQ(box.UnusedAnswers(), 0u);
  // Both scripted answers are used up, so the default button decides: the second of Retry/Cancel
  // is IDCANCEL.
  EXPECT_EQ(AfxMessageBox("다시 시도할까요?", MB_RETRYCANCEL | MB_DEFBUTTON2, 1234), IDCANCEL);
  EXPECT_EQ(AfxMessageBox("완료"), IDOK);

  ASSERT_EQ(box.Calls().size(), 4u);
  EXPECT_EQ(box.Calls()[0].text, "삭제하시겠습니까?");
  // The call passes no caption; the name given to the CWinApp above is used. The app object
  // therefore has to exist before the first box.
  EXPECT_EQ(box.Calls()[0].caption, "Ksar");
  EXPECT_EQ(box.Calls()[0].type, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(box.Calls()[2].type, MB_RETRYCANCEL | MB_DEFBUTTON2);
  EXPECT_EQ(box.Calls()[2].answer, IDCANCEL);
  // A box asked for without a type is recorded as MB_OK.
  EXPECT_EQ(box.Calls()[3].type, MB_OK);
  const std::vector<CString> texts = {"삭제하시겠습니까?", "저장할까요?", "다시 시도할까요?", "완료"};
  EXPECT_EQ(box.Texts(), texts);
}

TEST(MessageBox, InstallReturnsThePreviousServiceAndNullMeansTheNullService)
{
  auto first = std::make_unique<CRecordingMessageBox>();
  CRecordingMessageBox* const firstPtr = first.get();
  std::unique_ptr<IMessageBoxService> original = InstallMessageBoxService(std::move(first));
  ASSERT_NE(original, nullptr);

  // Besides being compared, this pointer keeps the first service alive, which the Calls() check
  // through firstPtr further down depends on.
  std::unique_ptr<IMessageBoxService> previous = InstallMessageBoxService(nullptr);
  EXPECT_EQ(previous.get(), firstPtr);

  // With the null service a box answers its default button and goes to stderr.
  testing::internal::CaptureStderr();
  const int answer = AfxMessageBox("단면 데이터가 없습니다.", MB_YESNO | MB_DEFBUTTON2);
  const std::string written = testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, IDNO);
  EXPECT_NE(written.find("단면 데이터가 없습니다."), std::string::npos);
  EXPECT_TRUE(firstPtr->Calls().empty());

  InstallMessageBoxService(std::move(original));
}

TEST(MessageBox, OnlyTheUiThreadShowsMessageBoxes)
{
  // The role is claimed before the worker starts, so the worker is certain to be the wrong thread.
  SetUiThread();
  auto recording = std::make_unique<CRecordingMessageBox>();
  CRecordingMessageBox& box = *recording;
  CScopedMessageBoxService scope(std::move(recording));

  bool threw = false;
  std::thread worker([&] {
    // The exception has to be caught inside the worker: one that leaves a thread function ends the
    // whole process through std::terminate.
    try
    {
      AfxMessageBox("작업 스레드");
    }
    catch (const std::logic_error&)
    {
      threw = true;
    }
  });
  // A plain bool is enough for threw because the join orders the worker's write before the read
  // below.
  worker.join();
  EXPECT_TRUE(threw);
  // The thread is checked before the service is asked, so a refused box leaves no record.
  EXPECT_TRUE(box.Calls().empty());
  EXPECT_EQ(AfxMessageBox("UI 스레드"), IDOK);
  EXPECT_EQ(box.Calls().size(), 1u);
}

} // namespace
