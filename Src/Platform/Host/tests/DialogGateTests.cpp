// The dialog gate: while it is closed no service is asked, message boxes answer with the button
// that changes nothing and prompts are cancelled; the chain of open modal runs cancels innermost
// first and survives a run that ends out of turn.
#include "DialogGate.h"

#include "FileDialogService.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Puts the gate back open whatever a test left.
struct CGateReset
{
  ~CGateReset() { SetDialogGate(DialogGate::Open); }
};

TEST(DialogGate, AClosedGateAnswersEveryBoxAndPromptWithoutTheServices)
{
  CGateReset reset;
  CWinApp app("Ksar");
  SetUiThread();
  auto* pBox = new CRecordingMessageBox({IDYES});
  CScopedMessageBoxService box{std::unique_ptr<IMessageBoxService>(pBox)};
  auto* pPrompts = new CScriptedFileDialogs();
  pPrompts->AddAnswer("/w/a.nvk");
  CScopedFileDialogService prompts{std::unique_ptr<IFileDialogService>(pPrompts)};
  struct Case
  {
    UINT type;
    int answer;
  };
  // clang-format off
  const Case cases[] = {
    {MB_OK | MB_ICONERROR,               IDOK},
    {MB_OKCANCEL,                        IDCANCEL},
    {MB_YESNOCANCEL | MB_ICONQUESTION,   IDCANCEL},
    {MB_YESNO,                           IDNO},
    {MB_RETRYCANCEL,                     IDCANCEL},
    {MB_ABORTRETRYIGNORE,                IDABORT},
  };
  // clang-format on
  for (const DialogGate gate : {DialogGate::Batch, DialogGate::SessionEnd})
  {
    SetDialogGate(gate);
    EXPECT_FALSE(AreDialogsAllowed());
    for (const Case& c : cases)
      EXPECT_EQ(AfxMessageBox("저장하시겠습니까?", c.type), c.answer) << c.type;
    CFileDialogResult result;
    EXPECT_FALSE(GetFileDialogService().ShowFileDialog(CFileDialogRequest{}, result));
  }
  EXPECT_TRUE(pBox->Calls().empty());
  EXPECT_TRUE(pPrompts->Requests().empty());

  SetDialogGate(DialogGate::Open);
  EXPECT_EQ(AfxMessageBox("저장하시겠습니까?", MB_YESNOCANCEL), IDYES) << "open: the service answers";
  CFileDialogResult result;
  EXPECT_TRUE(GetFileDialogService().ShowFileDialog(CFileDialogRequest{}, result));
}

TEST(DialogGate, OpenRunsAreCancelledInnermostFirst)
{
  std::vector<int> cancelled;
  EXPECT_EQ(CModalRunScope::GetDepth(), 0);
  {
    CModalRunScope outer("dialog:설정", [&] { cancelled.push_back(1); });
    {
      CModalRunScope inner("message:저장하시겠습니까?", [&] { cancelled.push_back(2); });
      EXPECT_EQ(CModalRunScope::GetDepth(), 2);
      EXPECT_EQ(CModalRunScope::GetInnermost(), "message:저장하시겠습니까?");
      CModalRunScope::CancelAll();
      EXPECT_EQ(cancelled, (std::vector<int>{2, 1}));
      CModalRunScope::CancelAll();
      EXPECT_EQ(cancelled.size(), 2u) << "a run is cancelled once";
    }
    EXPECT_EQ(CModalRunScope::GetInnermost(), "dialog:설정");
  }
  EXPECT_EQ(CModalRunScope::GetDepth(), 0);
  EXPECT_TRUE(CModalRunScope::GetInnermost().IsEmpty());

  // A run that ends before the one opened after it leaves the chain whole.
  auto pFirst = std::make_unique<CModalRunScope>("dialog:a", nullptr);
  CModalRunScope second("dialog:b", [&] { cancelled.push_back(3); });
  pFirst.reset();
  EXPECT_EQ(CModalRunScope::GetDepth(), 1);
  cancelled.clear();
  CModalRunScope::CancelAll();
  EXPECT_EQ(cancelled, (std::vector<int>{3}));
}

} // namespace
