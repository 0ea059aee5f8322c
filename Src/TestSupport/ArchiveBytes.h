// Archive test helpers: store through a CArchive into bytes, load from bytes, and write expected
// byte sequences compactly (raw bytes, little-endian int32 and IEEE double images).
#pragma once

#include "Archive.h"
#include "File.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace ksar::test {

using Bytes = std::vector<BYTE>;

inline Bytes MakeBytes(std::initializer_list<int> values)
{
  Bytes out;
  for (int v : values)
    out.push_back(static_cast<BYTE>(v));
  return out;
}

inline Bytes Concat(Bytes a, const Bytes& b)
{
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline Bytes TextBytes(const std::string& text)
{
  return Bytes(text.begin(), text.end());
}

// Runs write on a storing archive over a memory file and returns what it wrote.
inline Bytes StoreBytes(const std::function<void(CArchive&)>& write, int bufSize = 4096)
{
  CMemFile file;
  CArchive ar(&file, CArchive::store, bufSize);
  write(ar);
  ar.Close();
  return file.GetBytes();
}

// Runs read on a loading archive over a memory file holding bytes.
inline void LoadBytes(const Bytes& bytes, const std::function<void(CArchive&)>& read, int bufSize = 4096)
{
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load, bufSize);
  read(ar);
}

inline Bytes Int32Bytes(std::int32_t v)
{
  const auto u = static_cast<std::uint32_t>(v);
  return MakeBytes({static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF),
                    static_cast<int>((u >> 16) & 0xFF), static_cast<int>((u >> 24) & 0xFF)});
}

inline Bytes DoubleBytes(double v)
{
  const auto u = std::bit_cast<std::uint64_t>(v);
  Bytes out;
  for (int i = 0; i < 8; ++i)
    out.push_back(static_cast<BYTE>((u >> (8 * i)) & 0xFF));
  return out;
}

// The images of several doubles one after another.
inline Bytes DoublesBytes(std::initializer_list<double> values)
{
  Bytes out;
  for (double v : values)
    out = Concat(std::move(out), DoubleBytes(v));
  return out;
}

// The bytes as hex text, 32 to a line with the offset in front: the form of the byte golden files.
inline std::string HexLines(const Bytes& bytes)
{
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i)
  {
    if (i % 32 == 0)
    {
      if (i)
        out += '\n';
      for (int shift = 20; shift >= 0; shift -= 4)
        out += kHex[(i >> shift) & 0xF];
      out += ':';
    }
    out += ' ';
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 0xF];
  }
  out += '\n';
  return out;
}

} // namespace ksar::test
