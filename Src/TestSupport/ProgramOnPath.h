// The full path of a program the tests run (python3, desktop-file-validate), found on PATH.
#pragma once

#include <string>

namespace ksar::test
{

// The first executable file name in the folders of PATH, or empty.
std::string FindProgramOnPath(const std::string& name);

} // namespace ksar::test
