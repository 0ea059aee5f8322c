// Starting the sxr program as the analysis pages start it (posix_spawn, one argument, no shell)
// and waiting for it with a bound, for the tests of the program and of whole runs.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

namespace ksar::test
{

// Runs sxr on a deck path; returns its wait status (-1 when it could not be started or did not
// end within 30 s, then killed) and its stderr in stderrText. whileRunning is called with the
// process id once it runs.
int SpawnSxr(const std::string& deck, std::string& stderrText,
             const std::function<void(pid_t)>& whileRunning = {});

} // namespace ksar::test
