// The kind and pixel size of a picture file (PNG, JPEG or BMP), read from its header only: the
// pixels are never decoded here, so a headless run needs no image library and no large buffer.
#pragma once

#include "String.h"

#include <cstdint>

enum class PictureFormat : std::int32_t { None = 0, Png = 1, Jpeg = 2, Bmp = 3 };

struct CPictureFileInfo
{
  PictureFormat eFormat = PictureFormat::None; // None: missing, unreadable or not a known picture
  int nWidth = 0;
  int nHeight = 0;
};

// Reads the header of the file at path. A file that is missing, cut short or not a PNG, JPEG or
// BMP picture gives eFormat None and size 0 × 0, with the reason in *pReason when given.
CPictureFileInfo ReadPictureFileInfo(const CString& path, CString* pReason = nullptr);
