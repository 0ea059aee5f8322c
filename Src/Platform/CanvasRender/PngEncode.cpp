// PNG encoding of image surfaces: the rows unfiltered, deflated by libdeflate in one zlib stream.
#include "PngEncode.h"

#include "Deflater.h"

#include <cairo.h>
#include <libdeflate.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace
{

// The zlib stream is written in IDAT chunks of at most this many bytes (a chunk's length must stay
// below 2^31).
constexpr std::size_t kMaxIdat = std::size_t(1) << 20;

static_assert(std::endian::native == std::endian::little,
              "a pixel's RGB is stored as one little-endian word");

// One row as RGB bytes, the colour as stored (alpha 255 needs no division); false when a pixel is not
// opaque. Each pixel is stored as one word, its bytes R, G, B and a 0 that lands on the next pixel's
// first byte or on the byte after the row; the alphas are checked once, at the row's end.
bool OpaqueRow(const unsigned char* argbRow, int width, BYTE* out)
{
  std::uint32_t all = 0xFFFFFFFFu;
  for (int x = 0; x < width; ++x)
  {
    std::uint32_t argb = 0;
    std::memcpy(&argb, argbRow + static_cast<std::ptrdiff_t>(x) * 4, 4);
    all &= argb;
    const std::uint32_t rgb = __builtin_bswap32(argb << 8); // 0x00BBGGRR: R first in memory
    std::memcpy(out + static_cast<std::ptrdiff_t>(x) * 3, &rgb, 4);
  }
  return (all >> 24) == 0xFF;
}

// The image data of the surface: each row as filter type 0 (none) and its bytes, as RGB or RGBA, and
// a spare byte after them. Left uninitialised until written, as the rows are as large as the picture.
// Null for RGB when a pixel is not opaque.
std::unique_ptr<BYTE[]> ImageRows(const unsigned char* data, int width, int height, int stride, bool rgb,
                                  std::size_t& size)
{
  const std::size_t rowBytes = static_cast<std::size_t>(width) * (rgb ? 3 : 4) + 1;
  size = rowBytes * static_cast<std::size_t>(height);
  auto rows = std::make_unique_for_overwrite<BYTE[]>(size + 1);
  for (int y = 0; y < height; ++y)
  {
    const unsigned char* argbRow = data + static_cast<std::ptrdiff_t>(y) * stride;
    BYTE* row = rows.get() + rowBytes * static_cast<std::size_t>(y);
    row[0] = 0;
    if (!rgb)
      UnpremultiplyRow(argbRow, width, true, row + 1);
    else if (!OpaqueRow(argbRow, width, row + 1))
      return nullptr;
  }
  return rows;
}

void AppendUint32(std::vector<BYTE>& out, std::uint32_t v)
{
  const BYTE bytes[4] = {static_cast<BYTE>(v >> 24), static_cast<BYTE>(v >> 16), static_cast<BYTE>(v >> 8),
                         static_cast<BYTE>(v)};
  out.insert(out.end(), bytes, bytes + 4);
}

// A chunk: length, type, data and the CRC of type and data.
void AppendChunk(std::vector<BYTE>& out, const char (&type)[5], const BYTE* data, std::size_t size)
{
  AppendUint32(out, static_cast<std::uint32_t>(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  AppendUint32(out, libdeflate_crc32(0, out.data() + start, size + 4));
}

} // namespace

void UnpremultiplyRow(const unsigned char* argbRow, int width, bool withAlpha, BYTE* out)
{
  const int channels = withAlpha ? 4 : 3;
  for (int x = 0; x < width; ++x)
  {
    std::uint32_t argb = 0;
    std::memcpy(&argb, argbRow + static_cast<std::ptrdiff_t>(x) * 4, 4);
    const unsigned a = (argb >> 24) & 0xFF;
    BYTE* p = out + static_cast<std::ptrdiff_t>(x) * channels;
    for (int c = 0; c < 3; ++c)
    {
      const unsigned v = (argb >> (16 - 8 * c)) & 0xFF;
      p[c] = static_cast<BYTE>(a == 255 ? v : a == 0 ? 0 : (v * 255 + a / 2) / a); // (v 255 + 127) / 255 = v
    }
    if (withAlpha)
      p[3] = static_cast<BYTE>(a);
  }
}

std::vector<BYTE> EncodePngSurface(cairo_surface_t* surface)
{
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<BYTE> out;
  if (!data || width <= 0 || height <= 0 || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
    return out;
  const int stride = cairo_image_surface_get_stride(surface);
  std::size_t size = 0;
  std::unique_ptr<BYTE[]> rows = ImageRows(data, width, height, stride, true, size);
  const bool opaque = rows != nullptr;
  if (!opaque)
    rows = ImageRows(data, width, height, stride, false, size);
  CDeflater deflater(kPngDeflateLevel);
  const std::size_t room = deflater.Bound(size);
  const auto stream = std::make_unique_for_overwrite<BYTE[]>(room);
  const std::size_t length = deflater.Deflate(rows.get(), size, stream.get(), room);
  rows.reset(); // as large as the picture: freed before the file is put together

  static constexpr BYTE kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  out.reserve(length + length / kMaxIdat * 12 + 64);
  out.insert(out.end(), kSignature, kSignature + 8);
  std::vector<BYTE> header;
  AppendUint32(header, static_cast<std::uint32_t>(width));
  AppendUint32(header, static_cast<std::uint32_t>(height));
  // Bit depth 8, colour type RGB (2) or RGBA (6), deflate, adaptive filtering by row, no interlace.
  header.insert(header.end(), {8, static_cast<BYTE>(opaque ? 2 : 6), 0, 0, 0});
  AppendChunk(out, "IHDR", header.data(), header.size());
  for (std::size_t at = 0; at < length; at += kMaxIdat)
    AppendChunk(out, "IDAT", stream.get() + at, std::min(kMaxIdat, length - at));
  AppendChunk(out, "IEND", nullptr, 0);
  return out;
}
