// Tests of ShellExecute over the shell service: documents and web addresses are opened, programs and
// other verbs are refused.
#include "ShellService.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Each test swaps in a shell service of its own, calls ShellExecute and compares the BOOL and
// whatever reached the service with what is expected. The first runs a table of cases against a
// recording shell, where a refusal has to return FALSE and leave the call list empty. The second
// covers a service that itself answers FALSE and then a null service.
TEST(ShellService, ShellExecuteOpensDocumentsAndUrlsButNeverPrograms)
{
  ksar::test::TempDir dir;
  const std::string tool = dir.File("Rasmo");
  std::ofstream(tool) << "#!/bin/sh\n";
  // Neither Rasmo nor notes has an extension, so the two table cases that use them differ by what
  // is on disk: Rasmo has the execute bit and a #! line and must be refused, notes has neither and
  // must open.
  std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
  const std::string notes = dir.File("notes");
  std::ofstream(notes) << "plain text";
  // Two cases keep the pointer from GetString(), so this string has to outlive the table.
  const CString folder(dir.Path().string().c_str());

  struct Case
  {
    const char* name;
    const char* verb;
    CString file;
    const char* folder;
    BOOL expected;
    std::vector<CShellCall> calls;
  };
  using K = ShellCallKind;
  // clang-format off
  const Case cases[] = {
    {"open a manual",                  "open",  "/opt/ksar/Manual.pdf", nullptr, TRUE,  {{K::Document, "/opt/ksar/Manual.pdf"}}},
    {"default verb on a document",     nullptr, "/opt/ksar/Tutorial.mp4", "",    TRUE,  {{K::Document, "/opt/ksar/Tutorial.mp4"}}},
    {"verb in capitals",               "OPEN",  "/opt/ksar/a.pdf",      nullptr, TRUE,  {{K::Document, "/opt/ksar/a.pdf"}}},
    {"relative file in the folder",    "open",  "Manual.pdf",           "/opt/ksar", TRUE, {{K::Document, "/opt/ksar/Manual.pdf"}}},
    {"folder with a trailing slash",   "open",  "Manual.pdf",           "/opt/ksar/", TRUE, {{K::Document, "/opt/ksar/Manual.pdf"}}},
    {"web page",                       "open",  "https://example.org/download", nullptr, TRUE, {{K::Url, "https://example.org/download"}}},
    {"web page without verb",          nullptr, "HTTP://example.org",   "/opt",  TRUE,  {{K::Url, "HTTP://example.org"}}},
    {"Windows program",                nullptr, "/opt/ksar/Rasmo.exe",  nullptr, FALSE, {}},
    {"program extension in capitals",  "open",  "C:\\KoEdit\\KoEdit.EXE", nullptr, FALSE, {}},
    {"script",                         "open",  "/opt/ksar/setup.sh",   nullptr, FALSE, {}},
    {"executable without extension",   "open",  "Rasmo",                folder.GetString(),  FALSE, {}},
    {"plain file without extension",   "open",  "notes",                folder.GetString(),  TRUE,  {{K::Document, CString(notes.c_str())}}},
    {"print verb",                     "print", "/opt/ksar/Manual.pdf", nullptr, FALSE, {}},
    {"no file",                        "open",  "",                     nullptr, FALSE, {}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    auto recording = std::make_unique<CRecordingShell>();
    // The reference is taken before the move; the scope then owns the recording shell, which the
    // checks below still read.
    CRecordingShell& shell = *recording;
    CScopedShellService scope(std::move(recording));
    EXPECT_EQ(ShellExecute(nullptr, c.verb, c.file, nullptr, c.folder, 1), c.expected);
    EXPECT_EQ(shell.Calls(), c.calls);
  }
}

TEST(ShellService, TheServiceAnswerIsPassedOnAndTheNullServiceOpensNothing)
{
  {
    auto recording = std::make_unique<CRecordingShell>();
    recording->SetAnswer(FALSE);
    CScopedShellService scope(std::move(recording));
    EXPECT_FALSE(ShellExecute(nullptr, "open", "/missing/Manual.pdf", nullptr, nullptr, 1));
  }
  // The installed service is handed back here and reinstalled at the end. The checks between are
  // EXPECTs, which carry on after a failure, so the reinstall is still reached.
  std::unique_ptr<IShellService> original = InstallShellService(nullptr);
  // Capturing starts before the call because the null service reports the target it did not open
  // on stderr.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ShellExecute(nullptr, "open", "https://example.org", nullptr, nullptr, 1));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("https://example.org"), std::string::npos);
  InstallShellService(std::move(original));
}

} // namespace
