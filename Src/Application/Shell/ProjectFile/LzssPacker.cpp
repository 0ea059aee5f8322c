// The LZSS coder of the project file.
#include "ProjectFile/LzssPacker.h"

#include "Exceptions.h"
#include "File.h"
#include "String.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace
{

// Packs and unpacks streams of a 32-bit little-endian length and groups of up to eight items,
// where a set flag bit marks a literal and a clear one a two-byte match. Pack and PackBytes feed
// PackStream, which slides the input through the ring window and passes each item through EmitItem
// to WriteGroup. Unpack wraps UnpackBytes, which uses no member state. A match names a window
// index, not a distance, so both sides must count output from index 0.
constexpr int kWindowMask = CLzssPacker::kWindowSize - 1;

template <class... A>
[[noreturn]] void ThrowDamaged(ksar::fmt::FormatString<std::type_identity_t<A>...> format, const A&... args)
{
  CString detail;
  detail.Format(format, args...);
  throw CArchiveException(CArchiveException::badIndex, detail);
}

template <class... A>
[[noreturn]] void ThrowTooLarge(const CString& fileName,
                                ksar::fmt::FormatString<std::type_identity_t<A>...> format, const A&... args)
{
  CString detail;
  detail.Format(format, args...);
  throw CArchiveException(CArchiveException::genericException, detail, fileName);
}

} // namespace

// A head or link of -1 ends a chain. PackStream resets heads and counts for each run but can leave
// m_chainLink, because a position's link is written before a head points to it.
CLzssPacker::CLzssPacker()
{
  std::memset(m_window, 0, sizeof(m_window));
  std::memset(m_readBuffer, 0, sizeof(m_readBuffer));
  std::fill(std::begin(m_hashHead), std::end(m_hashHead), short{-1});
  std::fill(std::begin(m_hashCount), std::end(m_hashCount), short{0});
  std::fill(std::begin(m_chainLink), std::end(m_chainLink), short{-1});
  std::memset(m_group, 0, sizeof(m_group));
}

// Rounds a partial group up to a whole one: 18 bytes give (18 + 16) / 17 = 2 groups, so 288.
ULONGLONG CLzssPacker::GetUnpackedBound(ULONGLONG nPackedGroupBytes)
{
  return (nPackedGroupBytes + kPackedPerGroup - 1) / kPackedPerGroup * kUnpackedPerGroup;
}

UINT CLzssPacker::Refill(const ReadChunk& read)
{
  UINT nRead = 0;
  while (nRead < static_cast<UINT>(kWindowSize))
  {
    const UINT got = read(m_readBuffer + nRead, kWindowSize - nRead);
    if (got == 0)
      break;
    nRead += got;
  }
  // Bytes past the data take part in candidate comparisons before a match is cut to the data's end;
  // zeroing them makes the packed bytes a function of the input alone.
  std::memset(m_readBuffer + nRead, 0, kWindowSize - nRead);
  return nRead;
}

// p may be as high as kWindowSize - 1 without masking, because the bytes behind the window mirror
// its start.
int CLzssPacker::Hash(int p) const
{
  const unsigned h = static_cast<unsigned>(m_window[p]) ^ (static_cast<unsigned>(m_window[p + 1]) << 4) ^
                     (static_cast<unsigned>(m_window[p + 2]) << 8);
  return static_cast<int>(h % kHashSize);
}

// Leaves the longest match in m_nMatchLen and m_nMatchPos; a length of 2 means none was found, and
// PackStream then emits a literal. Newer candidates come first and only a longer one replaces the
// best, so ties go to the nearest.
void CLzssPacker::FindMatch(int pos, int candidateLimit)
{
  const int h = Hash(pos);
  int best = 2;
  int bestPos = 0;
  // The live count bounds the walk: links past it may lead to positions already overwritten and
  // now in other buckets.
  const int visits = std::min<int>(m_hashCount[h], candidateLimit);
  int c = m_hashHead[h];
  for (int i = 0; i < visits && c >= 0; ++i, c = m_chainLink[c])
  {
    // A longer match must also agree at offset best, so this one test can skip the full
    // comparison.
    if (m_window[c + best] != m_window[pos + best])
      continue;
    int j = 0;
    while (j < kMaxMatch && m_window[pos + j] == m_window[c + j])
      ++j;
    if (j > best)
    {
      best = j;
      bestPos = c;
      if (j == kMaxMatch)
        break;
    }
  }
  m_nMatchLen = static_cast<short>(best);
  m_nMatchPos = static_cast<short>(bestPos);
}

// Writes only the m_nGroupLen bytes in use, so the last group may be short.
void CLzssPacker::WriteGroup(const WriteBytes& write)
{
  BYTE group[1 + sizeof(m_group)];
  group[0] = m_byFlag;
  std::memcpy(group + 1, m_group, static_cast<std::size_t>(m_nGroupLen));
  write(group, static_cast<std::size_t>(1 + m_nGroupLen));
  m_nWritten += static_cast<ULONGLONG>(1 + m_nGroupLen);
  m_byFlag = 0;
  m_byMask = 0x80;
  m_nGroupLen = 0;
}

// The first item of a group takes bit 0x80 and the eighth bit 1, which closes the group. Eight
// matches fill the 16 bytes of m_group exactly.
void CLzssPacker::EmitItem(const BYTE* bytes, int count, bool bLiteral, const WriteBytes& write)
{
  if (bLiteral)
    m_byFlag |= m_byMask;
  std::memcpy(m_group + m_nGroupLen, bytes, static_cast<std::size_t>(count));
  m_nGroupLen += count;
  if (m_byMask == 1)
    WriteGroup(write);
  else
    m_byMask >>= 1;
}

void CLzssPacker::PackStream(DWORD nLength, const ReadChunk& read, const WriteBytes& write,
                             int candidateLimit)
{
  m_nLength = nLength;
  BYTE length[4];
  for (int i = 0; i < 4; ++i)
    length[i] = static_cast<BYTE>(nLength >> (8 * i));
  write(length, 4);
  m_nWritten = 4;
  m_byFlag = 0;
  m_byMask = 0x80;
  m_nGroupLen = 0;
  std::fill(std::begin(m_hashHead), std::end(m_hashHead), short{-1});
  std::fill(std::begin(m_hashCount), std::end(m_hashCount), short{0});
  m_nMatchLen = 0;

  // n counts bytes read but not yet packed, including those still waiting in m_readBuffer.
  ULONGLONG n = Refill(read);
  std::memcpy(m_window, m_readBuffer, kMaxMatch);
  int pos = 0;
  // ins, where the next byte enters the window, stays 18 ahead of pos, so FindMatch has a full
  // match length to look at.
  int ins = kMaxMatch;
  bool bWrapped = false;
  while (n > 0)
  {
    // Near the end a match can run into the zero padding; cut to n, it may fall below kMinMatch
    // and become a literal.
    if (static_cast<ULONGLONG>(m_nMatchLen) > n)
      m_nMatchLen = static_cast<short>(n);
    if (m_nMatchLen < kMinMatch)
    {
      EmitItem(&m_window[pos], 1, true, write);
      m_nMatchLen = 1;
    }
    else
    {
      // Position 0x123 with length 5 becomes 0x12, 0x32: twelve bits of position, then length - 3
      // in four bits.
      const BYTE match[2] = {static_cast<BYTE>(m_nMatchPos >> 4),
                             static_cast<BYTE>(((m_nMatchPos & 0x0F) << 4) | (m_nMatchLen - kMinMatch))};
      EmitItem(match, 2, false, write);
    }
    // Enters each byte of the item into the hash, not just the first, so later matches can start
    // inside it.
    for (int k = 0; k < m_nMatchLen; ++k)
    {
      --n;
      // The position at ins leaves the window now: its bucket counts one live candidate less.
      if (bWrapped)
        --m_hashCount[Hash(ins)];
      // Must come after the count above, which hashes the old bytes.
      m_window[ins] = m_readBuffer[ins];
      // Mirrored so that a comparison starting at index 4095 can read on without wrapping.
      if (ins < kMaxMatch)
        m_window[kWindowSize + ins] = m_readBuffer[ins];
      const int h = Hash(pos);
      m_chainLink[pos] = m_hashHead[h];
      m_hashHead[h] = static_cast<short>(pos);
      ++m_hashCount[h];
      pos = (pos + 1) & kWindowMask;
      if (++ins == kWindowSize)
      {
        ins = 0;
        bWrapped = true;
        // pos is still 18 bytes behind here, so after a full buffer n is 18, not 0, and the loop
        // goes on to the new bytes.
        n += Refill(read);
      }
    }
    FindMatch(pos, candidateLimit);
  }
  // Runs even with no item pending: empty input gives the length and one zero flag byte, 5 bytes
  // in all.
  WriteGroup(write);
}

void CLzssPacker::Pack(CFile* source, CFile* destination, int candidateLimit)
{
  const ULONGLONG nLength = source->GetLength() - source->GetPosition();
  if (nLength > std::numeric_limits<DWORD>::max())
    ThrowTooLarge(source->GetFilePath(), "압축할 데이터가 너무 큽니다: %llu 바이트", nLength);
  const ReadChunk read = [source](BYTE* buffer, UINT count) { return source->Read(buffer, count); };
  if (m_bDirectWrite)
  {
    PackStream(
        static_cast<DWORD>(nLength), read,
        [destination](const BYTE* data, std::size_t count)
        { destination->Write(data, static_cast<UINT>(count)); },
        candidateLimit);
    return;
  }
  // Collected first, so a source read that throws leaves the destination unwritten.
  std::vector<BYTE> packed;
  PackStream(
      static_cast<DWORD>(nLength), read,
      [&packed](const BYTE* data, std::size_t count) { packed.insert(packed.end(), data, data + count); },
      candidateLimit);
  destination->Write(packed.data(), static_cast<UINT>(packed.size()));
}

std::vector<BYTE> CLzssPacker::PackBytes(std::span<const BYTE> data, int candidateLimit)
{
  if (data.size() > std::numeric_limits<DWORD>::max())
    ThrowTooLarge(CString(), "압축할 데이터가 너무 큽니다: %zu 바이트", data.size());
  std::size_t next = 0;
  std::vector<BYTE> packed;
  packed.reserve(data.size() / 2 + 16);
  // The window and tables take about 20 KB, which the heap holds here instead of the stack.
  auto packer = std::make_unique<CLzssPacker>();
  packer->PackStream(
      static_cast<DWORD>(data.size()),
      [&](BYTE* buffer, UINT count)
      {
        const std::size_t n = std::min<std::size_t>(count, data.size() - next);
        if (n > 0)
          std::memcpy(buffer, data.data() + next, n);
        next += n;
        return static_cast<UINT>(n);
      },
      [&packed](const BYTE* bytes, std::size_t count) { packed.insert(packed.end(), bytes, bytes + count); },
      candidateLimit);
  return packed;
}

std::vector<BYTE> CLzssPacker::UnpackBytes(std::span<const BYTE> packed, ULONGLONG baseOffset)
{
  if (packed.size() < 4)
    ThrowDamaged("압축 데이터의 길이 필드가 잘렸습니다 (위치 %llu, 4바이트 필요, %zu바이트 남음)", baseOffset,
                 packed.size());
  const DWORD nLength = static_cast<DWORD>(packed[0]) | (static_cast<DWORD>(packed[1]) << 8) |
                        (static_cast<DWORD>(packed[2]) << 16) | (static_cast<DWORD>(packed[3]) << 24);
  // Checked before the allocation, so a damaged length cannot demand up to 4 GiB: 5 group bytes
  // allow at most 144.
  const ULONGLONG nBound = GetUnpackedBound(packed.size() - 4);
  if (nLength > nBound)
    ThrowDamaged("압축 해제 길이 %u가 압축 데이터 %zu바이트로 만들 수 있는 %llu바이트보다 큽니다 "
                 "(위치 %llu)",
                 nLength, packed.size() - 4, nBound, baseOffset);
  // The output is its own window: window index i holds the latest output byte whose offset is i
  // modulo 4096, so a match copies from the output itself.
  std::vector<BYTE> out(nLength);
  BYTE* const o = out.data();
  std::size_t k = 0; // bytes produced
  std::size_t p = 4;
  unsigned mask = 0;
  BYTE flag = 0;
  const auto ends = [&](const char* what)
  {
    ThrowDamaged("압축 데이터가 위치 %llu에서 끝납니다: %s이(가) 필요합니다 (%zu / %u바이트 복원)",
                 baseOffset + p, what, k, nLength);
  };
  // Copies a match of length bytes from src; byte by byte when it overlaps the bytes it produces.
  const auto copy = [o](std::size_t to, std::size_t src, std::size_t length)
  {
    const std::size_t distance = to - src;
    // memcpy needs ranges that do not overlap. With distance 2 and length 5, a preceding AB must
    // repeat as ABABA, which the ascending byte loop below gives.
    if (distance >= length)
      std::memcpy(o + to, o + src, length);
    else if (distance == 1)
      std::memset(o + to, o[src], length); // a run of one byte
    else
      for (std::size_t t = 0; t < length; ++t)
        o[to + t] = o[src + t];
  };
  while (k < nLength)
  {
    // A whole group whose every check holds in advance: 17 packed bytes left, room for 8 matches of
    // 18 bytes and a full window behind.
    if (mask == 0 && p + kPackedPerGroup <= packed.size() && k + kUnpackedPerGroup <= nLength &&
        k >= static_cast<std::size_t>(kWindowSize))
    {
      const BYTE groupFlag = packed[p++];
      for (unsigned bit = 0x80; bit != 0; bit >>= 1)
      {
        if (groupFlag & bit)
        {
          o[k++] = packed[p++];
          continue;
        }
        const std::size_t position = static_cast<std::size_t>(packed[p]) * 16 + (packed[p + 1] >> 4);
        const std::size_t length = static_cast<std::size_t>(packed[p + 1] & 0x0F) + kMinMatch;
        p += 2;
        // Turns the window index into a distance back: k = 5000 and position 900 give 4100 & 4095
        // = 4, so the source is 4996. A result of 0 stands for a full window back.
        const std::size_t distance = (k - position) & kWindowMask;
        copy(k, k - (distance == 0 ? kWindowSize : distance), length);
        k += length;
      }
      continue;
    }
    if (mask == 0)
    {
      if (p >= packed.size())
        ends("플래그 바이트");
      flag = packed[p++];
      mask = 0x80;
    }
    if (p >= packed.size())
      ends("항목");
    const BYTE b1 = packed[p++];
    if (flag & mask)
    {
      o[k++] = b1;
    }
    else
    {
      if (p >= packed.size())
        ends("일치 항목의 둘째 바이트");
      // p already stands on the second byte, so p - 1 is where the match begins.
      const ULONGLONG at = baseOffset + p - 1;
      const BYTE b2 = packed[p++];
      const std::size_t position = static_cast<std::size_t>(b1) * 16 + (b2 >> 4);
      const std::size_t length = static_cast<std::size_t>(b2 & 0x0F) + kMinMatch;
      if (k + length > nLength)
        ThrowDamaged("위치 %llu의 일치 항목(%zu바이트)이 압축 해제 길이 %u를 넘습니다 (%zu바이트 복원)", at,
                     length, nLength, k);
      // Until 4096 bytes are out, the window index is the output offset itself.
      std::size_t src = position;
      if (k < static_cast<std::size_t>(kWindowSize))
      {
        if (position >= k)
          ThrowDamaged("위치 %llu의 일치 항목이 아직 쓰이지 않은 창 위치 %zu를 가리킵니다 (%zu바이트 복원)",
                       at, position, k);
      }
      else
      {
        const std::size_t distance = (k - position) & kWindowMask;
        src = k - (distance == 0 ? kWindowSize : distance);
      }
      copy(k, src, length);
      k += length;
    }
    mask >>= 1;
  }
  return out;
}

void CLzssPacker::Unpack(CFile* source, CFile* destination)
{
  const ULONGLONG nLeft = source->GetLength() - source->GetPosition();
  if (nLeft > std::numeric_limits<UINT>::max())
    ThrowTooLarge(source->GetFilePath(), "압축 데이터가 너무 큽니다: %llu 바이트", nLeft);
  std::vector<BYTE> packed(static_cast<std::size_t>(nLeft));
  const UINT got = packed.empty() ? 0 : source->Read(packed.data(), static_cast<UINT>(packed.size()));
  // After a short read, drops the unfilled zero bytes so that UnpackBytes does not take them for
  // packed data.
  packed.resize(got);
  const std::vector<BYTE> data = UnpackBytes(packed);
  m_nLength = static_cast<DWORD>(data.size());
  if (!data.empty())
    destination->Write(data.data(), static_cast<UINT>(data.size()));
}
