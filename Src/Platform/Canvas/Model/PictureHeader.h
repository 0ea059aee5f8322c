// Encoded PNG and JPEG pictures: their pixel size from the header only, and the bounded reading of a
// picture file.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

struct CSkedraPictureInfo
{
  int nFormat = 0; // kSkedraPicturePng or kSkedraPictureJpeg
  int nWidth = 0;
  int nHeight = 0;
};

// Reads the format and the pixel size. False for anything that is not a PNG or a baseline or
// progressive JPEG with a positive size, and for a truncated header.
bool ReadPictureInfo(const std::vector<BYTE>& bytes, CSkedraPictureInfo& info);

// Largest picture file read (bytes).
inline constexpr std::size_t kSkedraMaxPictureBytes = 256ULL * 1024 * 1024;
// Reads a whole picture file ('\' read as '/'); false for a file that cannot be read, is empty or is
// larger than kSkedraMaxPictureBytes.
bool ReadPictureFile(const CString& path, std::vector<BYTE>& bytes);
