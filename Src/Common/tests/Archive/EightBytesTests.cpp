// Tests of storing an 8-byte value as two 32-bit words.
#include "Archive/EightBytes.h"

#include "Archive.h"
#include "Exceptions.h"
#include "File.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Checks the stored bytes first and then the reload, so a fault made the same way in both
// directions cannot cancel itself out.
TEST(EightBytes, StoredLowWordFirstAndLoadedBack)
{
  std::uint64_t value = 0x1122334455667788ull;
  double number = -1234.5678;
  CMemFile file;
  {
    // The inner block ends the storing archive's life before GetBytes runs, so whatever it still
    // buffers has reached the file.
    CArchive ar(&file, CArchive::store);
    SerializeEightBytes(ar, &value);
    SerializeEightBytes(ar, &number);
  }
  const std::vector<BYTE> bytes = file.GetBytes();
  ASSERT_EQ(bytes.size(), 16u);
  const std::vector<BYTE> first(bytes.begin(), bytes.begin() + 8);
  // The low word 0x55667788 gives 88 77 66 55, then the high word 0x11223344 gives 44 33 22 11.
  EXPECT_EQ(first, (std::vector<BYTE>{0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11}));

  CMemFile in(bytes);
  CArchive ar(&in, CArchive::load);
  std::uint64_t loaded = 0;
  double loadedNumber = 0.0;
  SerializeEightBytes(ar, &loaded);
  SerializeEightBytes(ar, &loadedNumber);
  EXPECT_EQ(loaded, value);
  EXPECT_EQ(loadedNumber, number);
}

TEST(EightBytes, TruncatedStreamThrowsAndLeavesTheValue)
{
  // Five bytes hold the whole low word but only one byte of the high word, so the target may be
  // written only after both words have been read.
  CMemFile in(std::vector<BYTE>{1, 2, 3, 4, 5});
  CArchive ar(&in, CArchive::load);
  std::uint64_t value = 42;
  EXPECT_THROW(SerializeEightBytes(ar, &value), CArchiveException);
  EXPECT_EQ(value, 42u);
}

} // namespace
