// The update check against a local web server: which answers post the update message and with
// what, answers that post nothing, a server that never answers, no server at all, and the start-up
// schedule step that stores the next date.
#include "Startup/ShellSettings.h"
#include "Startup/VersionCheck.h"

#include "MessageBus.h"
#include "WinApp.h"

#include "LocalHttpServer.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace
{

using ksar::test::LocalHttpServer;
using ksar::test::WriteAll;
using Clock = std::chrono::steady_clock;

// Records the update messages that reach the main window.
class VersionCheck : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetMainWindow(m_window);
    DispatchPosted(); // nothing of earlier tests
    m_posts.clear();
  }
  void TearDown() override { SetMainWindow(nullptr); }

  // Serves page as the version page; false (and the test skipped) without python3.
  bool Serve(const std::string& page)
  {
    WriteAll(m_dir.Path() / "www/22-download/getversion.asp", page);
    if (!m_pServer)
      m_pServer = std::make_unique<LocalHttpServer>(m_dir.Path() / "www");
    return m_pServer->IsRunning();
  }

  CVersionCheckRequest Request(const char* installed) const
  {
    CVersionCheckRequest request;
    request.strServer = m_pServer ? CString(m_pServer->BaseUrl()) : CString();
    request.nProductNo = 7;
    request.strInstalledBuild = installed;
    return request;
  }

  // Runs one check to its end and delivers what it posted.
  void RunCheck(const CVersionCheckRequest& request)
  {
    CVersionCheck check;
    ASSERT_TRUE(check.Start(request, m_window));
    check.Join();
    DispatchPosted();
  }

  ksar::test::TempDir m_dir;
  std::unique_ptr<LocalHttpServer> m_pServer;
  std::vector<CUpdateDlgPayload> m_posts;
  CBusTarget m_window{[this](const CBusMessage& message) -> LRESULT
                      {
                        if (message.message == GetShowUpdateDlgMessage())
                          if (const auto* payload = message.Payload<CUpdateDlgPayload>())
                            m_posts.push_back(*payload);
                        return 0;
                      }};
  CWinApp m_app{"ksartest"};
};

TEST_F(VersionCheck, PostsBothBuildsOnlyWhenTheServerHasAnother)
{
  struct Case
  {
    const char* name;
    std::string page;
    const char* installed;
    std::vector<CUpdateDlgPayload> expected;
  };
  const std::vector<Case> cases = {
      {"same build", "Last Build:20240315", "20240315", {}},
      {"another build", "Last Build:20240401", "20240315", {{"20240315", "20240401"}}},
      {"nothing installed", "Last Build:20240401", "", {{"Version Information is not found.", "20240401"}}},
      {"lines joined without separators",
       "Last Build:\r\n2024\r\n0401\r\n<br>",
       "20240315",
       {{"20240315", "20240401"}}},
      {"text after the build is ignored", "Last Build:20240401 (stable)", "20240401", {}},
      {"page without the prefix", "<html>Last Build:20240401</html>", "20240315", {}},
      {"prefix in another case", "last build:20240401", "20240315", {}},
      {"build shorter than 8 characters", "Last Build:2024", "20240315", {}},
      {"page longer than 4 KiB", "Last Build:20240401" + std::string(5000, ' '), "20240315", {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    if (!Serve(c.page))
      GTEST_SKIP() << m_pServer->Error();
    m_posts.clear();
    RunCheck(Request(c.installed));
    EXPECT_EQ(m_posts, c.expected);
  }
  EXPECT_NE(m_pServer->Log().find("GET /22-download/getversion.asp?no=7&btable=pds_pelmo "),
            std::string::npos)
      << m_pServer->Log();
}

TEST_F(VersionCheck, FailedRequestsEndWithoutAPost)
{
  if (!Serve("Last Build:20240401"))
    GTEST_SKIP() << m_pServer->Error();
  CVersionCheckRequest missingPage = Request("20240315");
  missingPage.strServer += "/no-such-folder";
  RunCheck(missingPage);
  CVersionCheckRequest otherScheme = Request("20240315");
  otherScheme.strServer = "file://" + (m_dir.Path() / "www").string();
  RunCheck(otherScheme);
  CVersionCheckRequest closedPort = Request("20240315");
  closedPort.strServer = "http://127.0.0.1:1";
  RunCheck(closedPort);
  EXPECT_TRUE(m_posts.empty());
}

TEST_F(VersionCheck, AServerThatNeverAnswersEndsTheCheckWithinItsTimeout)
{
  // A socket that listens but never accepts: the connection is made, the answer never comes.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  CVersionCheckRequest request;
  request.strServer.Format("http://127.0.0.1:%d", static_cast<int>(ntohs(address.sin_port)));
  request.strInstalledBuild = "20240315";

  request.limits.nTotalTimeoutMs = 500;
  const auto started = Clock::now();
  RunCheck(request);
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(5)) << "bounded by the total timeout";

  // With the program's own limits (10 s), ending the program stops the check at once.
  request.limits = CHttpGetLimits();
  const auto stopping = Clock::now();
  {
    CVersionCheck check;
    ASSERT_TRUE(check.Start(request, m_window));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } // the destructor stops and joins
  EXPECT_LT(Clock::now() - stopping, std::chrono::seconds(5));
  DispatchPosted();
  EXPECT_TRUE(m_posts.empty());
  ::close(listener);
}

TEST_F(VersionCheck, NoServerStartsNothingAndTheScheduleStoresTheNextDate)
{
  CVersionCheck check;
  EXPECT_FALSE(check.Start(ReadVersionCheckRequest(), m_window)) << "no server is the default";
  EXPECT_FALSE(check.IsStarted());

  using namespace std::chrono;
  const year_month_day today = 2024y / January / 31;
  // Code 2 without a stored date: due, the next date is stored, but no server: no thread.
  WriteShellSetting(ShellSettings::CHECK_VERSION, "2");
  EXPECT_FALSE(RunVersionSchedule(check, today));
  EXPECT_EQ(GetShellSetting(ShellSettings::LAST_RUN_DATE), "20240201");
  // Not due again the same day.
  WriteShellSetting(ShellSettings::UPDATE_SERVER, "http://127.0.0.1:1");
  EXPECT_FALSE(RunVersionSchedule(check, today));
  EXPECT_FALSE(check.IsStarted());
  // A code that is not a number reads 0: every start, no date written.
  WriteShellSetting(ShellSettings::CHECK_VERSION, "weekly");
  WriteShellSetting(ShellSettings::LAST_RUN_DATE, nullptr);
  EXPECT_TRUE(RunVersionSchedule(check, today));
  EXPECT_TRUE(check.IsStarted());
  check.Join();
  EXPECT_FALSE(m_app.GetProfileStore().HasEntry("Settings", "LastRunDate"));

  // The profile's request is what the worker gets.
  WriteShellSetting(ShellSettings::UPDATE_SERVER, " https://updates.example.org/ ");
  WriteShellSettingInt(ShellSettings::UPDATE_PRODUCT_NO, 12);
  WriteShellSetting(ShellSettings::BUILD_VERSION, "20240101");
  const CVersionCheckRequest request = ReadVersionCheckRequest();
  EXPECT_EQ(MakeVersionPageUrl(request.strServer, request.nProductNo),
            "https://updates.example.org/22-download/getversion.asp?no=12&btable=pds_pelmo");
  EXPECT_EQ(request.strInstalledBuild, "20240101");
}

} // namespace
