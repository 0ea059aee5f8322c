// The program's handler of the toolkit's assertions: an assertion goes to standard error and the run
// log of the state folder, and no dialog opens while dialogs are not allowed.
#include "GuiTestSession.h"
#include "TempDir.h"
#include "TestFiles.h"

#include "Host/WxAssertHandler.h"

#include "DialogGate.h"

#include <gtest/gtest.h>

#include <wx/debug.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <cstdlib>
#include <string>

namespace
{
// Counts the modal dialogs that would have opened, answering each with Cancel.
class CCountDialogs : public wxModalDialogHook
{
public:
  CCountDialogs() { Register(); }
  ~CCountDialogs() override { Unregister(); }
  int m_nShown = 0;

protected:
  // Any code other than wxID_NONE makes ShowModal return it at once, so the dialog is counted but
  // never opens and the test cannot block.
  int Enter(wxDialog*) override
  {
    ++m_nShown;
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};
} // namespace

TEST(PlatformGuiAssertHandler, TheLineNamesFileLineConditionFunctionAndMessage)
{
  EXPECT_EQ(FormatToolkitAssertion("menucmn.cpp", 256, "wxMenuItemBase", "id >= 0", "invalid itemid value"),
            "menucmn.cpp(256): assert \"id >= 0\" failed in wxMenuItemBase(): invalid itemid value");
  // An empty message drops the colon as well, so the line ends at the parentheses.
  EXPECT_EQ(FormatToolkitAssertion("filename.cpp", 553, "Assign", "volDummy.empty()", ""),
            "filename.cpp(553): assert \"volDummy.empty()\" failed in Assign()");
}

TEST(PlatformGuiAssertHandler, AnAssertionGoesToStandardErrorAndTheRunLogWithoutADialog)
{
  CGuiTestSession::Get();
  ksar::test::TempDir state;
  const char* pszOld = std::getenv("XDG_STATE_HOME");
  // Copied before setenv, which may invalidate the pointer from getenv. Afterwards pszOld serves
  // only to tell whether the variable was set.
  const std::string strOld = pszOld ? pszOld : "";
  setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
  const DialogGate gate = GetDialogGate();
  SetDialogGate(DialogGate::Batch);
  // Saved before the install replaces it, so later tests in this process get their own handler
  // back.
  const wxAssertHandler_t previous = wxTheAssertHandler;
  InstallToolkitAssertHandler();
  {
    CCountDialogs dialogs;
    testing::internal::CaptureStderr();
    wxFAIL_MSG("a test assertion");
    const std::string strErr = testing::internal::GetCapturedStderr();
    // The match stops at the parenthesis because the number after it moves with every edit of this
    // test.
    EXPECT_NE(strErr.find("AssertHandlerTests.cpp("), std::string::npos) << strErr;
    EXPECT_NE(strErr.find("failed in TestBody(): a test assertion"), std::string::npos) << strErr;
    EXPECT_EQ(dialogs.m_nShown, 0);
  }
  wxSetAssertHandler(previous);
  SetDialogGate(gate);
  // The state folder was redirected before the assertion fired, so the log lies under the
  // temporary directory, in ksar/ksar.log.
  const std::string strLog = ksar::test::ReadAll((state.Path() / "ksar" / "ksar.log").string());
  EXPECT_NE(strLog.find("AssertHandlerTests.cpp("), std::string::npos) << strLog;
  EXPECT_NE(strLog.find("a test assertion"), std::string::npos) << strLog;
  // Tells unset from empty: a variable that was set to nothing is restored as empty, and one that
  // was absent is removed again.
  if (pszOld)
    setenv("XDG_STATE_HOME", strOld.c_str(), 1);
  else
    unsetenv("XDG_STATE_HOME");
}
