// Picture headers: the PNG IHDR chunk, the JPEG start-of-frame segment and the BMP info header.
#include "Resources/PictureFile.h"

#include "Resources/Dib.h"

#include <array>
#include <cstring>
#include <fstream>

namespace {

constexpr int kMaxPngSide = 0x7FFFFFFF;

DWORD Be32(const unsigned char* p) { return DWORD(p[0]) << 24 | DWORD(p[1]) << 16 | DWORD(p[2]) << 8 | p[3]; }
int Be16(const unsigned char* p) { return p[0] << 8 | p[1]; }

CPictureFileInfo NotAPicture(CString* pReason, const CString& reason)
{
  if (pReason)
    *pReason = reason;
  return {};
}

CPictureFileInfo ReadPng(std::ifstream& in, const CString& path, CString* pReason)
{
  // Signature (8), IHDR length (4) and type (4), width (4), height (4).
  std::array<unsigned char, 24> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), h.size()) || Be32(h.data() + 8) != 13 ||
      std::memcmp(h.data() + 12, "IHDR", 4) != 0)
    return NotAPicture(pReason, "PNG file without its IHDR header: " + path);
  const DWORD width = Be32(h.data() + 16);
  const DWORD height = Be32(h.data() + 20);
  if (width < 1 || width > kMaxPngSide || height < 1 || height > kMaxPngSide)
    return NotAPicture(pReason, "PNG file with a picture size of 0 or beyond 2^31 - 1: " + path);
  return {PictureFormat::Png, static_cast<int>(width), static_cast<int>(height)};
}

CPictureFileInfo ReadJpeg(std::ifstream& in, const CString& path, CString* pReason)
{
  // Walks the segments after the start-of-image marker up to the first start-of-frame.
  in.seekg(2);
  unsigned char m[2];
  while (in.read(reinterpret_cast<char*>(m), 2))
  {
    if (m[0] != 0xFF)
      break;
    if (m[1] == 0xFF) // fill byte before a marker
    {
      in.seekg(-1, std::ios::cur);
      continue;
    }
    if (m[1] == 0x01 || (m[1] >= 0xD0 && m[1] <= 0xD7)) // markers without a segment
      continue;
    if (m[1] == 0xD9 || m[1] == 0xDA) // end of image or start of scan before any frame header
      break;
    unsigned char len[2];
    if (!in.read(reinterpret_cast<char*>(len), 2) || Be16(len) < 2)
      break;
    const bool frame = m[1] >= 0xC0 && m[1] <= 0xCF && m[1] != 0xC4 && m[1] != 0xC8 && m[1] != 0xCC;
    if (frame)
    {
      unsigned char f[5]; // precision, height, width
      if (Be16(len) < 7 || !in.read(reinterpret_cast<char*>(f), 5))
        break;
      const int height = Be16(f + 1);
      const int width = Be16(f + 3);
      if (width < 1 || height < 1)
        return NotAPicture(pReason, "JPEG file with an empty frame: " + path);
      return {PictureFormat::Jpeg, width, height};
    }
    in.seekg(Be16(len) - 2, std::ios::cur);
  }
  return NotAPicture(pReason, "JPEG file without a frame header: " + path);
}

CPictureFileInfo ReadBmp(std::ifstream& in, const CString& path, CString* pReason)
{
  // File header (14 bytes), then the DIB: its 40-byte header and the bit-field masks.
  in.seekg(0, std::ios::end);
  const std::streamoff fileSize = in.tellg();
  in.seekg(14);
  std::array<unsigned char, 52> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  const std::size_t got = static_cast<std::size_t>(in.gcount());
  BITMAPINFOHEADER h;
  CString reason;
  if (fileSize < 14 || !ReadDibHeader(head.data(), got, static_cast<std::size_t>(fileSize - 14), h, &reason))
    return NotAPicture(pReason, "BMP file refused (" + reason + "): " + path);
  return {PictureFormat::Bmp, h.biWidth, h.biHeight < 0 ? -h.biHeight : h.biHeight};
}

} // namespace

CPictureFileInfo ReadPictureFileInfo(const CString& path, CString* pReason)
{
  std::ifstream in(path.str(), std::ios::binary);
  if (!in)
    return NotAPicture(pReason, "picture file not found: " + path);
  unsigned char magic[8] = {};
  in.read(reinterpret_cast<char*>(magic), 8);
  const std::streamsize got = in.gcount();
  if (got < 2)
    return NotAPicture(pReason, "picture file too short: " + path);
  in.clear();
  in.seekg(0);
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (got == 8 && std::memcmp(magic, kPng, 8) == 0)
    return ReadPng(in, path, pReason);
  if (magic[0] == 0xFF && magic[1] == 0xD8)
    return ReadJpeg(in, path, pReason);
  if (magic[0] == 'B' && magic[1] == 'M')
    return ReadBmp(in, path, pReason);
  return NotAPicture(pReason, "not a PNG, JPEG or BMP picture: " + path);
}
