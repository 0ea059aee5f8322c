// Running the built sxr program on a deck as the analysis pages start it, with a bound of 30 s.
#pragma once

#include "RunProgram.h"

#include <chrono>
#include <functional>
#include <string>

namespace ksar::test
{

inline ProgramOutcome RunSxr(const std::string& deck, const std::function<void(pid_t)>& whileRunning = {})
{
  return RunProgram({SXR_PROGRAM_PATH, deck}, std::chrono::seconds(30), whileRunning);
}

} // namespace ksar::test
