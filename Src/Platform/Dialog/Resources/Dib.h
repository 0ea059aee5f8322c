// Device-independent bitmaps: the checked header of an in-memory DIB and its decoding into
// top-down RGBA pixels. Every header field is checked against the bytes given before anything is
// allocated, so a damaged or hostile DIB gives a reason, never a crash or a huge allocation.
#pragma once

#include "String.h"
#include "Types.h"

#include <cstddef>
#include <vector>

// The 40-byte information header at the start of a DIB, little-endian.
struct BITMAPINFOHEADER
{
  DWORD biSize = 0;
  LONG biWidth = 0;
  LONG biHeight = 0; // negative: rows stored top-down
  WORD biPlanes = 0;
  WORD biBitCount = 0;
  DWORD biCompression = 0;
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};

inline constexpr DWORD BI_RGB = 0;
inline constexpr DWORD BI_RLE8 = 1;
inline constexpr DWORD BI_RLE4 = 2;
inline constexpr DWORD BI_BITFIELDS = 3;

// The largest width and height of a DIB that is decoded (pixels).
inline constexpr LONG kMaxDibSide = 16384;

// Pixels of a decoded picture: nWidth × nHeight, rows from the top, 4 bytes R, G, B, A per pixel.
struct CRgbaPixels
{
  int nWidth = 0;
  int nHeight = 0;
  std::vector<BYTE> rgba;
};

// Reads and checks the header of the DIB in bytes[0, size): header size 40, width and height
// 1-16384 (a negative height for top-down rows), one plane, 1/4/8/16/24/32 bits, BI_RGB or (16 and
// 32 bits) BI_BITFIELDS with contiguous non-zero masks, colour table and pixel rows inside size.
// FALSE with the reason in *pReason (when given) for any other header; RLE is refused.
BOOL ReadDibHeader(const void* bytes, std::size_t size, BITMAPINFOHEADER& header, CString* pReason = nullptr);
// The same check when only the first headBytes of a DIB of size bytes are at hand (a file's
// header read without its pixels); the bit-field masks must be among the bytes given.
BOOL ReadDibHeader(const void* head, std::size_t headBytes, std::size_t size, BITMAPINFOHEADER& header,
                   CString* pReason = nullptr);

// Decodes a DIB whose header ReadDibHeader accepts. Palette indices beyond the colour table give
// black; 16/24/32-bit pixels are opaque. FALSE (pixels emptied, reason given) for a refused header.
BOOL DecodeDib(const void* bytes, std::size_t size, CRgbaPixels& pixels, CString* pReason = nullptr);
