// Fuzz target of the packed project file's envelope and coder: every input reads as a project
// file or is refused with a clean CArchiveException, and an archive read from it is written again
// into a file that reads back to it; every input unpacks as a bare packed stream to exactly its
// length L or is refused; and every input packs into a stream that unpacks to the input.
#include "FuzzSupport.h"

#include "ProjectFile/LzssPacker.h"
#include "ProjectFile/ProjectEnvelope.h"

#include "Exceptions.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::span<const BYTE> input(data, size);
  try
  {
    const std::vector<BYTE> archive = ReadProjectFileBytes(input);
    if (ReadProjectFileBytes(BuildProjectFileBytes(archive)) != archive)
      ksar::fuzz::Fail("an archive read from a project file does not read back from the file written for it");
  }
  catch (const CArchiveException&)
  {
  }
  try
  {
    const std::vector<BYTE> unpacked = CLzssPacker::UnpackBytes(input);
    const DWORD nLength = size >= 4
                              ? static_cast<DWORD>(data[0]) | (static_cast<DWORD>(data[1]) << 8) |
                                    (static_cast<DWORD>(data[2]) << 16) | (static_cast<DWORD>(data[3]) << 24)
                              : 0;
    if (size < 4 || unpacked.size() != nLength)
      ksar::fuzz::Fail("a packed stream unpacks to another length than its L");
  }
  catch (const CArchiveException&)
  {
  }
  const std::vector<BYTE> packed = CLzssPacker::PackBytes(input, CLzssPacker::kProjectCandidateLimit);
  const std::vector<BYTE> again = CLzssPacker::UnpackBytes(packed);
  if (!std::equal(again.begin(), again.end(), input.begin(), input.end()))
    ksar::fuzz::Fail("packed bytes do not unpack to the input");
  return 0;
}
