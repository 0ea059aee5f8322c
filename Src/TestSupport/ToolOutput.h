// What a command-line tool on PATH (pdfinfo, pdftotext, pdftoppm) writes to its standard output, for
// tests that read a written file back through it (header-only).
#pragma once

#include "ProgramOnPath.h"
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace ksar::test
{

// Runs the program found on PATH with the arguments (30 s at most); a run that does not exit with 0
// fails the test.
inline std::string RunTool(const std::string& program, const std::vector<std::string>& args)
{
  std::vector<std::string> argv{FindProgramOnPath(program)};
  argv.insert(argv.end(), args.begin(), args.end());
  const ProgramOutcome outcome = RunProgram(argv, std::chrono::seconds(30));
  EXPECT_TRUE(outcome.m_bExited && outcome.m_nExitCode == 0) << program << ": " << outcome.m_strStderr;
  return outcome.m_strStdout;
}

} // namespace ksar::test
