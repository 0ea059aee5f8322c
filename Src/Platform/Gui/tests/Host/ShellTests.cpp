// Opening with the desktop's default program: the target reaches the opener as one argument, as
// it stands, whatever characters it holds; nothing is read by a shell.
#include "GuiTestSession.h"
#include "TempDir.h"

#include "Host/WxShell.h"

#include <gtest/gtest.h>

#include <wx/utils.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace
{
// Puts an opener first on PATH that writes each argument it gets on a line of its own.
class CRecordingOpener
{
public:
  CRecordingOpener()
  {
    m_log = m_dir.File("opened.txt");
    const std::string script = m_dir.File("xdg-open");
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << m_log
                          << ".part\"\nmv \"" << m_log << ".part\" \"" << m_log << "\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    wxGetEnv("PATH", &m_oldPath);
    wxSetEnv("PATH", wxString::FromUTF8(m_dir.Path().string()) + ":" + m_oldPath);
  }
  ~CRecordingOpener() { wxSetEnv("PATH", m_oldPath); }

  // The arguments the opener received, waiting for it a little; empty when it never ran.
  std::string Received()
  {
    for (int i = 0; i < 100 && !std::filesystem::exists(m_log); ++i)
    {
      CGuiTestSession::Get().Pump(20);
    }
    std::ifstream in(m_log);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(m_log);
    return text.str();
  }

private:
  ksar::test::TempDir m_dir;
  std::string m_log;
  wxString m_oldPath;
};
} // namespace

TEST(PlatformGuiShell, TargetsReachTheOpenerAsOneArgument)
{
  CGuiTestSession::Get();
  CRecordingOpener opener;
  CWxShell shell;
  struct Case
  {
    const char* name;
    bool url;
    const char* target;
    const char* received;
  };
  // clang-format off
  const Case cases[] = {
    {"document with blanks and Korean", false, "/data/현장 1/설계 보고서.xlsx", "/data/현장 1/설계 보고서.xlsx\n"},
    {"shell characters stay text", false, "/data/a;b $(touch x) `id` 'q'.pdf", "/data/a;b $(touch x) `id` 'q'.pdf\n"},
    {"relative name that looks like an option", false, "-x report.pdf", "./-x report.pdf\n"},
    {"web address with a query", true, "https://example.org/a?b=1&c=$HOME", "https://example.org/a?b=1&c=$HOME\n"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.url ? shell.OpenUrl(c.target) : shell.OpenDocument(c.target));
    EXPECT_EQ(opener.Received(), c.received);
  }
  EXPECT_FALSE(shell.OpenDocument(""));
  EXPECT_FALSE(shell.OpenUrl(""));
}
