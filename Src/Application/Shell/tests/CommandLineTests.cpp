// The command line: what each form asks for, and what is refused with the usage text.
#include "Startup/CommandLine.h"

#include <gtest/gtest.h>

namespace
{

// Tables of cases drive two separate steps. ParseCommandLine turns the arguments into a command
// and a file name kept as typed, and ResolveCommandLinePath makes such a path absolute against a
// given folder. A refusal comes back as the Usage command with an empty file name and a reason,
// which GetCommandLineUsage then places in the usage text.
TEST(CommandLine, FormsAndRefusals)
{
  struct Case
  {
    const char* name;
    // The arguments without the program's name; the overload that takes argv skips that itself.
    std::vector<CString> args;
    ShellCommand command;
    const char* file;
    // Empty means the form is accepted, and the loop then demands an empty error text.
    const char* error; // part of the refusal
  };
  // clang-format off
  const Case cases[] = {
    {"none: a new project",              {},                                     ShellCommand::FileNew,   "", ""},
    {"a path",                           {"/home/kim/현장 A.nvk"},                ShellCommand::FileOpen,  "/home/kim/현장 A.nvk", ""},
    {"a relative path",                  {"sample.nvk"},                         ShellCommand::FileOpen,  "sample.nvk", ""},
    {"/P path",                          {"/P", "/data/굴착 설계.nvk"},            ShellCommand::FilePrint, "/data/굴착 설계.nvk", ""},
    {"/p in lower case",                 {"/p", "a.nvk"},                        ShellCommand::FilePrint, "a.nvk", ""},
    {"-p",                               {"-p", "a.nvk"},                        ShellCommand::FilePrint, "a.nvk", ""},
    {"--print after the path",           {"a.nvk", "--print"},                   ShellCommand::FilePrint, "a.nvk", ""},
    {"a path that begins with /P",       {"/Projects/a.nvk"},                    ShellCommand::FileOpen,  "/Projects/a.nvk", ""},
    {"-- before a path with a dash",     {"--", "-odd name.nvk"},                ShellCommand::FileOpen,  "-odd name.nvk", ""},
    {"unknown short option",             {"-x", "a.nvk"},                        ShellCommand::Usage,     "", "unknown option '-x'"},
    {"unknown option with two dashes",   {"--help"},                             ShellCommand::Usage,     "", "unknown option '--help'"},
    {"print without a file",             {"/P"},                                 ShellCommand::Usage,     "", "needs a file"},
    {"two files",                        {"a.nvk", "b.nvk"},                     ShellCommand::Usage,     "", "more than one file"},
    {"an empty argument",                {""},                                   ShellCommand::Usage,     "", "empty"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CCommandLineInfo info = ParseCommandLine(c.args);
    EXPECT_EQ(info.nShellCommand, c.command);
    EXPECT_EQ(info.strFileName, c.file);
    if (*c.error)
    {
      // Find gives -1 when the text is absent, so a row needs to hold only a telling part of the
      // reason, such as "needs a file".
      EXPECT_NE(info.strError.Find(c.error), -1) << info.strError;
      const CString usage = GetCommandLineUsage(info.strError);
      // Six characters come before the reason, which therefore starts at index 6.
      EXPECT_EQ(usage.Find(info.strError), 6) << "the error line leads the usage: " << usage;
      EXPECT_NE(usage.Find("Ksar /P FILE.nvk"), -1);
    }
    else
      EXPECT_TRUE(info.strError.IsEmpty());
  }

  // main's arguments: the program's own name is skipped.
  const char* argv[] = {"/usr/bin/Ksar", "--print", "설계.nvk", nullptr};
  // The count of 3 leaves out the closing null. After the skipped name, --print and the file
  // remain, the same form as "/P path" in the table.
  const CCommandLineInfo info = ParseCommandLine(3, argv);
  EXPECT_EQ(info.nShellCommand, ShellCommand::FilePrint);
  EXPECT_EQ(info.strFileName, "설계.nvk");
}

// Paths of the command line are kept absolute against the working folder of the start.
TEST(CommandLine, PathsAreResolvedAgainstTheWorkingFolder)
{
  struct Case
  {
    const char* path;
    // The folder is passed in, so the expected paths do not depend on where the test is started.
    // With /home/kim/현장, "../설계/name.nvk" drops 현장 and gives /home/kim/설계/name.nvk. An absolute
    // path ignores the folder but is still tidied: /data/a/../b.nvk becomes /data/b.nvk.
    const char* folder;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
    {"name.nvk",               "/home/kim/현장",  "/home/kim/현장/name.nvk"},
    {"./name.nvk",             "/home/kim",       "/home/kim/name.nvk"},
    {"../설계/name.nvk",        "/home/kim/현장",  "/home/kim/설계/name.nvk"},
    {"sub//name.nvk",          "/w",              "/w/sub/name.nvk"},
    {"/data/a/../b.nvk",       "/home/kim",       "/data/b.nvk"},
    {"/data/b.nvk",            "/",               "/data/b.nvk"},
    {"-odd name.nvk",          "/w",              "/w/-odd name.nvk"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ResolveCommandLinePath(c.path, c.folder), CString(c.expected));
  }
}

} // namespace
