// Bounded whole-file reads: the bytes of a file as a text, never more than a cap, so a huge or
// endless file cannot exhaust memory.
#pragma once

#include <cstddef>
#include <string>

namespace ksar::core
{

// Reads at most maxBytes of a file into data; false (data empty, osError the errno) when it cannot
// be opened or read. A caller that must refuse larger files asks for one byte more than its limit
// and checks the size.
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& data, int& osError);

} // namespace ksar::core
