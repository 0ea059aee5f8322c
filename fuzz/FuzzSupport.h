// What the fuzz targets share: the entry point they define, a scratch folder for the readers that
// take a path, and the report of a property a reader failed to keep.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class CArchive;

// The entry point of every target: reads one input and returns 0; a crash, a sanitizer report or
// a failed property (Fail) is a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace ksar::fuzz {

// The input as text bytes.
inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size)
{
  return {reinterpret_cast<const char*>(data), size};
}

// Writes bytes to the file name inside this process's scratch folder (made on first use, removed at
// exit) and returns its full path.
std::string WriteScratchFile(const std::string& name, std::string_view bytes);

// Reports a property the reader broke on this input and aborts, so the input is kept.
[[noreturn]] void Fail(const char* what);

using ArchiveStep = std::function<void(CArchive&)>;

// Runs load on a loading archive over the input; FALSE when it threw a CException (a clean refusal).
bool LoadInput(const std::uint8_t* data, std::size_t size, const ArchiveStep& load);

// The stream of a loaded object must be stable: store gives bytes that reload reads back, and
// storeAgain (after the reload) gives the same bytes. A first store may differ from the input,
// which can use longer counts and length prefixes than needed.
void CheckStableReload(const ArchiveStep& store, const ArchiveStep& reload, const ArchiveStep& storeAgain,
                       const char* what);

} // namespace ksar::fuzz
