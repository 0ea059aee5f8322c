// CRC-32 over a table of the 256 byte remainders.
#include "ProjectFile/Crc32.h"

#include <array>

namespace
{

// Builds the 256-entry table at compile time, then folds the input through it one byte at a time.
constexpr std::array<DWORD, 256> MakeTable()
{
  std::array<DWORD, 256> table{};
  for (DWORD n = 0; n < 256; ++n)
  {
    DWORD c = n;
    for (int k = 0; k < 8; ++k)
      c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<DWORD, 256> kTable = MakeTable();

} // namespace

DWORD ComputeCrc32(std::span<const BYTE> data)
{
  // Starting from all ones makes leading zero bytes change the result.
  DWORD c = 0xFFFFFFFFu;
  for (BYTE b : data)
    c = kTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}
