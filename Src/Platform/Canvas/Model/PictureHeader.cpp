// Encoded PNG and JPEG pictures: their pixel size and the bounded reading of a picture file.
#include "Model/PictureHeader.h"

#include "FileBytes.h"
#include "FileSupport.h"
#include "Model/Entity.h"

#include <cstddef>

namespace
{

unsigned Big16(const std::vector<BYTE>& b, std::size_t at)
{
  return (unsigned(b[at]) << 8) | b[at + 1];
}

ULONGLONG Big32(const std::vector<BYTE>& b, std::size_t at)
{
  return (static_cast<ULONGLONG>(Big16(b, at)) << 16) | Big16(b, at + 2);
}

bool ReadPng(const std::vector<BYTE>& b, CSkedraPictureInfo& info)
{
  static constexpr BYTE kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (b.size() < 24)
    return false;
  for (int i = 0; i < 8; ++i)
    if (b[i] != kSignature[i])
      return false;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R')
    return false;
  const ULONGLONG w = Big32(b, 16), h = Big32(b, 20);
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
    return false;
  info = {kSkedraPicturePng, static_cast<int>(w), static_cast<int>(h)};
  return true;
}

bool ReadJpeg(const std::vector<BYTE>& b, CSkedraPictureInfo& info)
{
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8)
    return false;
  std::size_t at = 2;
  while (at + 4 <= b.size())
  {
    if (b[at] != 0xFF)
      return false;
    const BYTE marker = b[at + 1];
    if (marker == 0xFF)
    {
      ++at; // fill byte
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA)
      return false; // end of image or scan data before a frame header
    if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
    {
      at += 2;
      continue;
    }
    const unsigned length = Big16(b, at + 2);
    if (length < 2)
      return false;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame)
    {
      if (at + 9 > b.size() || length < 7)
        return false;
      const unsigned h = Big16(b, at + 5), w = Big16(b, at + 7);
      if (w == 0 || h == 0)
        return false;
      info = {kSkedraPictureJpeg, static_cast<int>(w), static_cast<int>(h)};
      return true;
    }
    at += 2 + length;
  }
  return false;
}

} // namespace

bool ReadPictureInfo(const std::vector<BYTE>& bytes, CSkedraPictureInfo& info)
{
  return ReadPng(bytes, info) || ReadJpeg(bytes, info);
}

bool ReadPictureFile(const CString& path, std::vector<BYTE>& bytes)
{
  std::string data;
  int error = 0;
  bytes.clear();
  if (!ksar::core::ReadFileBytes(ksar::core::NativePath(path), kSkedraMaxPictureBytes + 1, data, error) ||
      data.empty() || data.size() > kSkedraMaxPictureBytes)
    return false;
  bytes.assign(data.begin(), data.end());
  return true;
}
