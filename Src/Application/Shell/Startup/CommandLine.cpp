// The command-line parser and its usage text.
#include "Startup/CommandLine.h"

#include <filesystem>

namespace
{

bool IsPrintOption(const CString& arg)
{
  return arg == "/P" || arg == "/p" || arg == "-p" || arg == "--print";
}

CCommandLineInfo Refuse(const CString& error)
{
  CCommandLineInfo info;
  info.nShellCommand = ShellCommand::Usage;
  info.strError = error;
  return info;
}

} // namespace

CCommandLineInfo ParseCommandLine(const std::vector<CString>& arrArgs)
{
  bool print = false;
  bool optionsEnded = false;
  bool havePath = false;
  CString path;
  for (const CString& arg : arrArgs)
  {
    if (!optionsEnded && arg == "--")
    {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && IsPrintOption(arg))
    {
      print = true;
      continue;
    }
    if (!optionsEnded && arg.GetLength() > 0 && arg[0] == '-')
    {
      CString error;
      error.Format("unknown option '%s'", arg);
      return Refuse(error);
    }
    if (havePath)
    {
      CString error;
      error.Format("more than one file: '%s' and '%s'", path, arg);
      return Refuse(error);
    }
    if (arg.IsEmpty())
      return Refuse("an empty file name");
    path = arg;
    havePath = true;
  }
  if (print && !havePath)
    return Refuse("the print option needs a file");
  CCommandLineInfo info;
  info.nShellCommand = print      ? ShellCommand::FilePrint
                       : havePath ? ShellCommand::FileOpen
                                  : ShellCommand::FileNew;
  info.strFileName = path;
  return info;
}

CCommandLineInfo ParseCommandLine(int argc, const char* const* argv)
{
  std::vector<CString> args;
  for (int i = 1; i < argc; ++i)
    args.emplace_back(argv[i]);
  return ParseCommandLine(args);
}

CString ResolveCommandLinePath(const CString& strPath, const CString& strWorkingFolder)
{
  const std::filesystem::path path(strPath.str());
  const std::filesystem::path full =
      path.is_absolute() ? path : std::filesystem::path(strWorkingFolder.str()) / path;
  return CString(full.lexically_normal().string().c_str());
}

CString GetCommandLineUsage(const CString& strError)
{
  CString usage;
  if (!strError.IsEmpty())
    usage.Format("Ksar: %s\n", strError);
  usage += "usage: Ksar                 start with a new project\n"
           "       Ksar FILE.nvk        open the project\n"
           "       Ksar /P FILE.nvk     open the project, print it and end (also -p, --print)\n";
  return usage;
}
