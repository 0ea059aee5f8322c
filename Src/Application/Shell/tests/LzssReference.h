// An independent LZSS coder for the tests, written by brute force from the format's rules: for each
// coded position every window position still valid and in the same hash bucket is tried, newest
// first, at most the candidate limit of them, and the first with the greatest count up to 18 wins.
#pragma once

#include "Types.h"

#include <cstddef>
#include <vector>

namespace ksar::test
{

inline std::vector<BYTE> ReferencePack(const std::vector<BYTE>& in, int candidateLimit)
{
  const std::size_t size = in.size();
  const auto at = [&](std::size_t a) -> unsigned { return a < size ? in[a] : 0u; };
  const auto hash = [&](std::size_t a) { return (at(a) ^ (at(a + 1) << 4) ^ (at(a + 2) << 8)) % 1001u; };
  std::vector<unsigned> hashes(size);
  for (std::size_t a = 0; a < size; ++a)
    hashes[a] = hash(a);
  std::vector<BYTE> out = {BYTE(size), BYTE(size >> 8), BYTE(size >> 16), BYTE(size >> 24)};
  BYTE flag = 0;
  BYTE mask = 0x80;
  std::vector<BYTE> items;
  const auto emit = [&](std::initializer_list<BYTE> bytes, bool literal)
  {
    if (literal)
      flag |= mask;
    items.insert(items.end(), bytes);
    if (mask == 1)
    {
      out.push_back(flag);
      out.insert(out.end(), items.begin(), items.end());
      items.clear();
      flag = 0;
      mask = 0x80;
    }
    else
      mask >>= 1;
  };
  std::size_t pos = 0;
  while (pos < size)
  {
    std::size_t best = 2;
    std::size_t bestPos = 0;
    if (pos > 0)
    {
      int visited = 0;
      // Positions stay in the window until their index is overwritten 18 bytes ahead of pos.
      const std::size_t oldest = pos > 4078 ? pos - 4078 : 0;
      for (std::size_t q = pos; q-- > oldest && visited < candidateLimit && best < 18;)
      {
        if (hashes[q] != hashes[pos])
          continue;
        ++visited;
        std::size_t j = 0;
        while (j < 18 && at(pos + j) == at(q + j))
          ++j;
        if (j > best)
        {
          best = j;
          bestPos = q % 4096;
        }
      }
    }
    const std::size_t left = size - pos;
    std::size_t length = std::min(best, left);
    if (length < 3)
    {
      emit({in[pos]}, true);
      length = 1;
    }
    else
      emit({BYTE(bestPos >> 4), BYTE(((bestPos & 0xF) << 4) | (length - 3))}, false);
    pos += length;
  }
  out.push_back(flag);
  out.insert(out.end(), items.begin(), items.end());
  return out;
}

// Decodes a packed form (L first); the input is trusted.
inline std::vector<BYTE> ReferenceUnpack(const std::vector<BYTE>& packed)
{
  const std::size_t length =
      packed[0] | (packed[1] << 8) | (packed[2] << 16) | (std::size_t(packed[3]) << 24);
  std::vector<BYTE> out;
  BYTE window[4096] = {};
  std::size_t p = 4;
  unsigned mask = 0;
  BYTE flag = 0;
  while (out.size() < length)
  {
    if (mask == 0)
    {
      flag = packed[p++];
      mask = 0x80;
    }
    if (flag & mask)
    {
      window[out.size() % 4096] = packed[p];
      out.push_back(packed[p++]);
    }
    else
    {
      const std::size_t position = packed[p] * 16 + (packed[p + 1] >> 4);
      const std::size_t count = (packed[p + 1] & 0xF) + 3;
      p += 2;
      for (std::size_t k = 0; k < count; ++k)
      {
        const BYTE b = window[(position + k) % 4096];
        window[out.size() % 4096] = b;
        out.push_back(b);
      }
    }
    mask >>= 1;
  }
  return out;
}

} // namespace ksar::test
