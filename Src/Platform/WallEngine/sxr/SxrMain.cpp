// sxr: the wall-analysis engine's command-line program (see Run/SxrRun.h for the protocol). It
// stops at the next iteration when SIGTERM or SIGINT arrives, leaving no results behind.
#include "Run/SxrRun.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{

// Zero until a stop is requested, then the signal's number; volatile sig_atomic_t lets the handler
// write it while the main flow reads it.
volatile std::sig_atomic_t g_nStopSignal = 0;

extern "C" void OnStopSignal(int signal)
{
  g_nStopSignal = signal;
}

void InstallStopHandler(int signal)
{
  // Zeroed flags leave out SA_RESTART, so a blocking system call interrupted by the signal can
  // fail with EINTR.
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void PrintLine(const std::string& text)
{
  const std::string line = "sxr: " + text + "\n";
  std::fputs(line.c_str(), stderr);
}

} // namespace

int main(int argc, char** argv)
{
  InstallStopHandler(SIGTERM);
  InstallStopHandler(SIGINT);

  CSxrRequest request;
  for (int i = 1; i < argc; ++i)
    request.m_arrArgument.emplace_back(argv[i]);
  // The error_code overloads report failure without throwing; a folder that cannot be read is
  // simply not set in the request.
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec)
    request.m_strProgramFolder = program.parent_path().string();
  const std::filesystem::path working = std::filesystem::current_path(ec);
  if (!ec)
    request.m_strWorkingFolder = working.string();
  // Reads the flag afresh at each call: 0 until a signal arrives, then for example 15 for SIGTERM.
  request.m_stopSignal = [] { return static_cast<int>(g_nStopSignal); };

  const CSxrOutcome outcome = RunSxr(request);
  // Warnings are printed even when the run also failed, ahead of its error.
  for (const std::string& warning : outcome.m_arrWarning)
    PrintLine("warning: " + warning);
  if (!outcome.m_strError.empty())
    PrintLine(outcome.m_strError);
  return static_cast<int>(outcome.m_nExit);
}
