// The program's command line: "Ksar" makes an untitled project, "Ksar <path>" opens the path,
// "Ksar /P <path>" (also "-p", "--print") opens it, prints it and ends. "--" ends the options, so a
// path that begins with '-' can follow it. Any other option, a missing or second path is refused
// with the usage text.
#pragma once

#include "String.h"
#include "Types.h"

#include <cstdint>
#include <vector>

// clang-format off
enum class ShellCommand : std::int32_t
{
  FileNew   = 0, // no path: a new untitled project
  FileOpen  = 1, // open the path
  FilePrint = 2, // open the path, print it through the 2-D view and end
  Usage     = 3, // refused: print the usage to standard error and end with KSAR_EXIT_USAGE
};

// Exit statuses of the program besides 0.
inline constexpr int KSAR_EXIT_FAULT       = 1; // start-up failed or a fault ended the program
inline constexpr int KSAR_EXIT_USAGE       = 2; // the command line was refused
inline constexpr int KSAR_EXIT_PRINT_ERROR = 3; // printing from the command line failed or is not available
inline constexpr int KSAR_EXIT_OPEN_ERROR  = 4; // the project to print could not be opened
inline constexpr int KSAR_EXIT_COPY_ERROR  = 5; // ended by a signal: a modified project's recovery copy was not written
inline constexpr int KSAR_EXIT_NO_DISPLAY  = 6; // the window system could not be reached
// clang-format on

struct CCommandLineInfo
{
  ShellCommand nShellCommand = ShellCommand::FileNew;
  CString strFileName; // the path as given
  CString strError;    // why the command line was refused (Usage)
};

// Parses the arguments after the program's name. "/P" and "/p" are the print option; any other
// argument that begins with '/' is a path, as on Linux every absolute path does.
CCommandLineInfo ParseCommandLine(const std::vector<CString>& arrArgs);
// The same over main's arguments (argv[0] is the program and is skipped).
CCommandLineInfo ParseCommandLine(int argc, const char* const* argv);
// The path of the command line as the program keeps it: absolute, against the working folder of the
// start (a relative name must not end up in the root folder or in the recent files), with "." and
// ".." parts resolved. An absolute path is only normalised.
CString ResolveCommandLinePath(const CString& strPath, const CString& strWorkingFolder);
// The usage text: the error line (when given) and the accepted forms, ending with a newline.
CString GetCommandLineUsage(const CString& strError);
