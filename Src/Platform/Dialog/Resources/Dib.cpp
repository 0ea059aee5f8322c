// Header checks and pixel decoding of in-memory device-independent bitmaps.
#include "Resources/Dib.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kHeaderBytes = 40;

DWORD Le32(const BYTE* p) { return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24; }
WORD Le16(const BYTE* p) { return WORD(p[0] | p[1] << 8); }

BOOL Refuse(CString* pReason, const CString& reason)
{
  if (pReason)
    *pReason = reason;
  return FALSE;
}

// One colour channel of a packed pixel: its mask, the shift to its lowest bit and its largest value.
struct CChannel
{
  DWORD mask = 0;
  int shift = 0;
  DWORD max = 0;

  explicit CChannel(DWORD m) : mask(m), shift(m ? std::countr_zero(m) : 0), max(m ? m >> shift : 0) {}
  BYTE Of(DWORD pixel) const { return max ? BYTE(((pixel & mask) >> shift) * 255 / max) : 0; }
};

// A mask is usable when it is one run of set bits within the pixel's bits.
bool IsContiguousMask(DWORD mask, int bits)
{
  if (mask == 0 || (bits < 32 && (mask >> bits) != 0))
    return false;
  const DWORD run = mask >> std::countr_zero(mask);
  return (run & (run + 1)) == 0;
}

// Where the parts of an accepted DIB lie.
struct CDibLayout
{
  std::size_t nMaskOffset = 0;  // the three BI_BITFIELDS masks, 0 without them
  std::size_t nTableOffset = 0; // colour table
  std::size_t nTableEntries = 0;
  std::size_t nPixelOffset = 0;
  std::size_t nStride = 0;      // bytes per stored row, padded to 4
};

// p holds the first headBytes of a DIB of size bytes (headBytes <= size).
BOOL CheckHeader(const BYTE* p, std::size_t headBytes, std::size_t size, BITMAPINFOHEADER& h, CDibLayout& layout,
                 CString* pReason)
{
  CString reason;
  if (!p || headBytes < kHeaderBytes || headBytes > size)
  {
    reason.Format("DIB of %d bytes is shorter than its 40-byte header", static_cast<int>(p ? headBytes : 0));
    return Refuse(pReason, reason);
  }
  h.biSize = Le32(p);
  h.biWidth = static_cast<LONG>(Le32(p + 4));
  h.biHeight = static_cast<LONG>(Le32(p + 8));
  h.biPlanes = Le16(p + 12);
  h.biBitCount = Le16(p + 14);
  h.biCompression = Le32(p + 16);
  h.biSizeImage = Le32(p + 20);
  h.biXPelsPerMeter = static_cast<LONG>(Le32(p + 24));
  h.biYPelsPerMeter = static_cast<LONG>(Le32(p + 28));
  h.biClrUsed = Le32(p + 32);
  h.biClrImportant = Le32(p + 36);

  if (h.biSize != kHeaderBytes)
    reason.Format("DIB header size %u, expected 40", h.biSize);
  else if (h.biWidth < 1 || h.biWidth > kMaxDibSide)
    reason.Format("DIB width %d outside 1-16384", h.biWidth);
  else if (h.biHeight == 0 || h.biHeight < -kMaxDibSide || h.biHeight > kMaxDibSide)
    reason.Format("DIB height %d outside 1-16384", h.biHeight);
  else if (h.biPlanes != 1)
    reason.Format("DIB with %u planes, expected 1", h.biPlanes);
  else if (h.biBitCount != 1 && h.biBitCount != 4 && h.biBitCount != 8 && h.biBitCount != 16 &&
           h.biBitCount != 24 && h.biBitCount != 32)
    reason.Format("DIB with %u bits per pixel is not supported", h.biBitCount);
  else if (h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4)
    reason = "run-length encoded DIB is not supported";
  else if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS)
    reason.Format("DIB compression %u is not supported", h.biCompression);
  else if (h.biCompression == BI_BITFIELDS && h.biBitCount != 16 && h.biBitCount != 32)
    reason.Format("DIB bit fields with %u bits per pixel", h.biBitCount);
  else if (h.biBitCount <= 8 && h.biClrUsed > (1u << h.biBitCount))
    reason.Format("DIB colour table of %u entries for %u bits per pixel", h.biClrUsed, h.biBitCount);
  if (!reason.IsEmpty())
    return Refuse(pReason, reason);

  // 64-bit sums: every factor is bounded above, so nothing here can overflow.
  const std::uint64_t masks = h.biCompression == BI_BITFIELDS ? 12 : 0;
  const std::uint64_t entries = h.biBitCount <= 8 && h.biClrUsed == 0 ? (1u << h.biBitCount) : h.biClrUsed;
  const std::uint64_t stride = (std::uint64_t(h.biWidth) * h.biBitCount + 31) / 32 * 4;
  const std::uint64_t rows = static_cast<std::uint64_t>(h.biHeight < 0 ? -std::int64_t(h.biHeight) : h.biHeight);
  const std::uint64_t pixelOffset = kHeaderBytes + masks + entries * 4;
  if (kHeaderBytes + masks > headBytes)
    return Refuse(pReason, "DIB bit-field masks cut short");
  if (pixelOffset > size)
  {
    reason.Format("DIB colour table of %d entries does not fit in %d bytes", static_cast<int>(entries),
                  static_cast<int>(size));
    return Refuse(pReason, reason);
  }
  if (stride * rows > size - pixelOffset)
  {
    reason.Format("DIB pixel rows need %lld bytes, %lld left", static_cast<long long>(stride * rows),
                  static_cast<long long>(size - pixelOffset));
    return Refuse(pReason, reason);
  }
  if (masks)
  {
    for (int i = 0; i < 3; ++i)
      if (!IsContiguousMask(Le32(p + kHeaderBytes + 4 * i), h.biBitCount))
      {
        reason.Format("DIB bit-field mask %d is empty, broken or wider than the pixel", i);
        return Refuse(pReason, reason);
      }
  }
  layout.nMaskOffset = masks ? kHeaderBytes : 0;
  layout.nTableOffset = kHeaderBytes + masks;
  layout.nTableEntries = static_cast<std::size_t>(entries);
  layout.nPixelOffset = static_cast<std::size_t>(pixelOffset);
  layout.nStride = static_cast<std::size_t>(stride);
  return TRUE;
}

} // namespace

BOOL ReadDibHeader(const void* bytes, std::size_t size, BITMAPINFOHEADER& header, CString* pReason)
{
  return ReadDibHeader(bytes, size, size, header, pReason);
}

BOOL ReadDibHeader(const void* head, std::size_t headBytes, std::size_t size, BITMAPINFOHEADER& header,
                   CString* pReason)
{
  CDibLayout layout;
  return CheckHeader(static_cast<const BYTE*>(head), headBytes, size, header, layout, pReason);
}

BOOL DecodeDib(const void* bytes, std::size_t size, CRgbaPixels& pixels, CString* pReason)
{
  pixels = CRgbaPixels();
  const BYTE* p = static_cast<const BYTE*>(bytes);
  BITMAPINFOHEADER h;
  CDibLayout layout;
  if (!CheckHeader(p, size, size, h, layout, pReason))
    return FALSE;

  const int width = h.biWidth;
  const int height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  const bool topDown = h.biHeight < 0;
  pixels.nWidth = width;
  pixels.nHeight = height;
  pixels.rgba.assign(std::size_t(width) * height * 4, 0);

  const DWORD defaultMasks16[3] = {0x7C00, 0x03E0, 0x001F};
  const DWORD defaultMasks32[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
  const DWORD* defaults = h.biBitCount == 16 ? defaultMasks16 : defaultMasks32;
  const CChannel red(layout.nMaskOffset ? Le32(p + layout.nMaskOffset) : defaults[0]);
  const CChannel green(layout.nMaskOffset ? Le32(p + layout.nMaskOffset + 4) : defaults[1]);
  const CChannel blue(layout.nMaskOffset ? Le32(p + layout.nMaskOffset + 8) : defaults[2]);
  const BYTE* table = p + layout.nTableOffset;

  for (int y = 0; y < height; ++y)
  {
    const BYTE* row = p + layout.nPixelOffset + layout.nStride * std::size_t(topDown ? y : height - 1 - y);
    BYTE* out = pixels.rgba.data() + std::size_t(y) * width * 4;
    for (int x = 0; x < width; ++x, out += 4)
    {
      out[3] = 255;
      switch (h.biBitCount)
      {
      case 1:
      case 4:
      case 8:
      {
        const int bits = h.biBitCount;
        const int bit = x * bits;
        const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        if (index < layout.nTableEntries)
        {
          const BYTE* quad = table + 4 * index; // blue, green, red, reserved
          out[0] = quad[2];
          out[1] = quad[1];
          out[2] = quad[0];
        }
        break;
      }
      case 24:
        out[0] = row[3 * x + 2];
        out[1] = row[3 * x + 1];
        out[2] = row[3 * x];
        break;
      default:
      {
        const DWORD v = h.biBitCount == 16 ? Le16(row + 2 * x) : Le32(row + 4 * x);
        out[0] = red.Of(v);
        out[1] = green.Of(v);
        out[2] = blue.Of(v);
        break;
      }
      }
    }
  }
  return TRUE;
}
