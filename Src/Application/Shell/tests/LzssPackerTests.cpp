// The LZSS coder: exact bytes of small inputs, agreement with an independent coder, round trips,
// a golden packed file and the refusals of damaged streams.
#include "ProjectFile/LzssPacker.h"

#include "LzssReference.h"

#include "Exceptions.h"
#include "File.h"
#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using ksar::test::ReferencePack;
using ksar::test::ReferenceUnpack;

namespace
{

std::vector<BYTE> Bytes(const std::string& s)
{
  return std::vector<BYTE>(s.begin(), s.end());
}

std::vector<BYTE> RandomBytes(std::size_t n, unsigned seed)
{
  std::mt19937 rng(seed);
  std::vector<BYTE> v(n);
  for (BYTE& b : v)
    b = static_cast<BYTE>(rng());
  return v;
}

// A text of words from a small vocabulary: long and short repeats at every distance.
std::vector<BYTE> RepetitiveText(std::size_t n, unsigned seed)
{
  static const char* const kWords[] = {"흙막이 ", "strut ",           "wale ", "가시설 ",
                                       "0.125 ",  "H-300x300x10x15 ", "\r\n"};
  std::mt19937 rng(seed);
  std::string s;
  while (s.size() < n)
    s += kWords[rng() % 7];
  s.resize(n);
  return Bytes(s);
}

std::vector<BYTE> Periodic(std::size_t n, std::size_t period)
{
  std::vector<BYTE> v(n);
  for (std::size_t i = 0; i < n; ++i)
    v[i] = static_cast<BYTE>((i % period) * 37 + 11);
  return v;
}

constexpr int kLimit = CLzssPacker::kProjectCandidateLimit;

} // namespace

TEST(LzssPacker, ClosedForms)
{
  struct Case
  {
    const char* name;
    std::vector<BYTE> input;
    std::vector<BYTE> packed;
  };
  const std::vector<Case> cases = {
      {"empty input: length 0, then a lone empty group", {}, {0, 0, 0, 0, 0x00}},
      {"seven literals share one group",
       Bytes("ABCDEFG"),
       {7, 0, 0, 0, 0xFE, 'A', 'B', 'C', 'D', 'E', 'F', 'G'}},
      {"eight items: a full group, then a lone 00",
       Bytes("ABCDEFGH"),
       {8, 0, 0, 0, 0xFF, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 0x00}},
      {"abcabcabc: three literals and a match of 6 from index 0",
       Bytes("abcabcabc"),
       {9, 0, 0, 0, 0xE0, 'a', 'b', 'c', 0x00, 0x03}},
      {"a run: a literal, overlapping matches of 18 one index behind, a match cut to 3",
       std::vector<BYTE>(40, 'a'),
       {0x28, 0, 0, 0, 0x80, 'a', 0x00, 0x0F, 0x01, 0x2F, 0x02, 0x40}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CLzssPacker::PackBytes(c.input, kLimit), c.packed);
    EXPECT_EQ(CLzssPacker::UnpackBytes(c.packed), c.input);
  }
}

TEST(LzssPacker, AgreesWithTheReferenceCoder)
{
  struct Case
  {
    const char* name;
    std::vector<BYTE> input;
    int limit;
  };
  const std::vector<Case> cases = {
      {"random data of 20 KiB", RandomBytes(20 * 1024, 7), kLimit},
      {"repetitive text of 20 KiB", RepetitiveText(20 * 1024, 3), kLimit},
      {"repetitive text with a candidate limit of 4", RepetitiveText(20 * 1024, 5), 4},
      {"a run of one byte past the window size", std::vector<BYTE>(9000, 0x5A), kLimit},
      {"period 4097 crosses the window's end", Periodic(3 * 4097, 4097), kLimit},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::vector<BYTE> packed = CLzssPacker::PackBytes(c.input, c.limit);
    EXPECT_EQ(packed, ReferencePack(c.input, c.limit));
    EXPECT_EQ(ReferenceUnpack(packed), c.input);
  }
}

TEST(LzssPacker, RoundTrips)
{
  struct Case
  {
    CString name;
    std::vector<BYTE> input;
  };
  const auto named = [](const char* pszFormat, std::size_t n)
  {
    CString s;
    s.Format(CString(pszFormat), n);
    return s;
  };
  std::vector<Case> cases;
  for (std::size_t n : {0, 1, 2, 3, 17, 18, 19, 4095, 4096, 4097, 8209, 65536, 1048576})
    cases.push_back({named("random data of %zu bytes", n), RandomBytes(n, static_cast<unsigned>(n))});
  cases.push_back({"100 KB of zeros", std::vector<BYTE>(100000, 0)});
  for (std::size_t period : {1, 2, 17, 18, 4095, 4097})
    cases.push_back({named("period %zu", period), Periodic(30000, period)});
  // Repeats of a 4090-byte block: matches start near index 4095 and continue at index 0.
  std::vector<BYTE> wrap = RandomBytes(4090, 99);
  for (int k = 0; k < 3; ++k)
    wrap.insert(wrap.end(), wrap.begin(), wrap.begin() + 4090);
  cases.push_back({"matches running over the window's end", wrap});
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name.GetString());
    const std::vector<BYTE> packed = CLzssPacker::PackBytes(c.input, kLimit);
    EXPECT_EQ(CLzssPacker::UnpackBytes(packed), c.input);
    ASSERT_GE(packed.size(), 5u);
    if (!c.input.empty())
    {
      EXPECT_NE(packed[4] & 0x80, 0) << "the first item of a stream is a literal";
    }
  }
}

TEST(LzssPacker, FilesAndDirectWriteGiveTheSameBytes)
{
  const std::vector<BYTE> input = RepetitiveText(50000, 11);
  const std::vector<BYTE> expected = CLzssPacker::PackBytes(input, kLimit);
  for (BOOL bDirect : {FALSE, TRUE})
  {
    SCOPED_TRACE(bDirect ? "direct write" : "collected groups");
    CMemFile source(input);
    CMemFile packed;
    CLzssPacker packer;
    packer.SetDirectWrite(bDirect);
    packer.Pack(&source, &packed, kLimit);
    EXPECT_EQ(packed.GetBytes(), expected);

    packed.SeekToBegin();
    CMemFile restored;
    CLzssPacker().Unpack(&packed, &restored);
    EXPECT_EQ(restored.GetBytes(), input);
  }
}

TEST(LzssPacker, GoldenPackedFile)
{
  // About 12 KB of text and bytes from a fixed generator: any change of the packer's choices shows.
  std::vector<BYTE> input = RepetitiveText(9000, 2024);
  const std::vector<BYTE> noise = RandomBytes(3000, 2024);
  input.insert(input.begin() + 4000, noise.begin(), noise.end());
  const std::vector<BYTE> packed = CLzssPacker::PackBytes(input, kLimit);
  const ksar::test::GoldenResult result = ksar::test::CompareWithGolden(
      KSAR_TEST_DATA_DIR, "lzss-golden.bin", std::string(packed.begin(), packed.end()));
  EXPECT_TRUE(result.bMatches) << result.strMessage;
  EXPECT_EQ(ReferenceUnpack(packed), input);
}

TEST(LzssPacker, DamagedStreams)
{
  const std::vector<BYTE> abc = CLzssPacker::PackBytes(Bytes("abcabcabc"), kLimit); // E0 61 62 63 00 03
  struct Case
  {
    const char* name;
    std::vector<BYTE> packed;
    const char* detail; // a part of the message
  };
  auto withLength = [](std::vector<BYTE> v, DWORD n)
  {
    for (int i = 0; i < 4; ++i)
      v[static_cast<std::size_t>(i)] = static_cast<BYTE>(n >> (8 * i));
    return v;
  };
  const std::vector<Case> cases = {
      {"length field cut short", {1, 0}, "길이 필드"},
      {"length beyond what the groups can hold", withLength(abc, 1000), "만들 수 있는"},
      {"stream ends before L", withLength(abc, 20), "끝납니다"},
      {"a match missing its second byte", {12, 0, 0, 0, 0xE0, 'a', 'b', 'c', 0x00}, "둘째 바이트"},
      {"a match past L", withLength(abc, 8), "넘습니다"},
      {"a match to an index not yet written", {9, 0, 0, 0, 0xC0, 'a', 'b', 0x00, 0x23}, "쓰이지 않은"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    try
    {
      CLzssPacker::UnpackBytes(c.packed, 2052);
      ADD_FAILURE() << "accepted";
    }
    catch (const CArchiveException& e)
    {
      EXPECT_NE(e.GetMessageText().Find(c.detail), -1) << e.GetMessageText().GetString();
    }
  }
  // Bytes after the L-th unpacked byte are ignored.
  std::vector<BYTE> trailing = abc;
  trailing.insert(trailing.end(), {0x12, 0x34, 0x56});
  EXPECT_EQ(CLzssPacker::UnpackBytes(trailing), Bytes("abcabcabc"));
}
