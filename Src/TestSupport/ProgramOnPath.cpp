// The PATH search of the tests' outside programs.
#include "ProgramOnPath.h"

#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace ksar::test
{

// Tries the folders of PATH from left to right, or two standard ones when PATH is unset.
std::string FindProgramOnPath(const std::string& name)
{
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/bin:/bin";
  while (!folders.empty())
  {
    const std::size_t colon = folders.find(':');
    const std::string candidate = std::string(folders.substr(0, colon)) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0)
      return candidate;
    // The last folder has no colon behind it; removing everything then ends the loop.
    folders.remove_prefix(colon == std::string_view::npos ? folders.size() : colon + 1);
  }
  return {};
}

} // namespace ksar::test
