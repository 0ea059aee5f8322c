// The crash report: written into a state folder that does not exist yet, named by the fault's time,
// holding the program, its version and what failed; nothing written where no folder can be made.
#include "Startup/CrashReport.h"

#include "Frame/ProgramInfo.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(CrashReport, IsWrittenIntoAStateFolderThatIsMadeFirst)
{
  ksar::test::TempDir dir;
  const std::filesystem::path folder = dir.Path() / "state" / "ksar";
  ASSERT_FALSE(std::filesystem::exists(folder.parent_path()));
  // 2026-12-31 01:02:03 in local time.
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 31;
  when.tm_hour = 1;
  when.tm_min = 2;
  when.tm_sec = 3;
  when.tm_isdst = -1;
  const CString strPath =
      WriteCrashReport(folder.string().c_str(), "the main frame could not be created", std::mktime(&when));
  EXPECT_EQ(std::string(strPath.GetString()), (folder / "crash-20261231-010203.txt").string());
  EXPECT_EQ(ksar::test::ReadAll((folder / "crash-20261231-010203.txt").string()),
            std::string(kProgramDisplayName) + " " + kProgramVersion +
                "\nthe main frame could not be created\n");
}

TEST(CrashReport, WritesNothingWithoutAFolder)
{
  ksar::test::TempDir dir;
  const std::filesystem::path file = dir.Path() / "a file";
  ksar::test::WriteAll(file.string(), "x");
  EXPECT_TRUE(WriteCrashReport("", "fault", 0).IsEmpty()) << "no state folder";
  EXPECT_TRUE(WriteCrashReport((file / "ksar").string().c_str(), "fault", 0).IsEmpty()) << "under a file";
}
