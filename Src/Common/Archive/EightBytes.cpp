// Storing an 8-byte value as two 32-bit words in an archive.
#include "Archive/EightBytes.h"

#include "Archive.h"

#include <cstdint>
#include <cstring>

void SerializeEightBytes(CArchive& ar, void* data)
{
  std::uint64_t value = 0;
  if (ar.IsStoring())
  {
    std::memcpy(&value, data, sizeof value);
    ar << static_cast<UINT>(value & 0xFFFFFFFFu) << static_cast<UINT>(value >> 32);
  }
  else
  {
    UINT low = 0;
    UINT high = 0;
    ar >> low >> high;
    value = (static_cast<std::uint64_t>(high) << 32) | low;
    std::memcpy(data, &value, sizeof value);
  }
}
