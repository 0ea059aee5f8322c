// PNG encoding of image surfaces through libpng.
#include "PngEncode.h"

#include <cairo.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>

namespace
{

void AppendPngBytes(png_structp png, png_bytep data, png_size_t length)
{
  auto* out = static_cast<std::vector<BYTE>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void FlushNothing(png_structp) {}

bool IsOpaque(const unsigned char* data, int width, int height, int stride)
{
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
    {
      std::uint32_t argb = 0;
      std::memcpy(&argb, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
      if ((argb >> 24) != 0xFF)
        return false;
    }
  return true;
}

// One row of an opaque surface as RGB bytes: the colour as stored (alpha 255 needs no division).
void OpaqueRow(const unsigned char* argbRow, int width, BYTE* out)
{
  for (int x = 0; x < width; ++x)
  {
    std::uint32_t argb = 0;
    std::memcpy(&argb, argbRow + static_cast<std::ptrdiff_t>(x) * 4, 4);
    out[3 * x] = static_cast<BYTE>(argb >> 16);
    out[3 * x + 1] = static_cast<BYTE>(argb >> 8);
    out[3 * x + 2] = static_cast<BYTE>(argb);
  }
}

// Only plain locals and the caller's vectors here, because libpng reports errors by a long jump.
bool Encode(const unsigned char* data, int width, int height, int stride, bool opaque, std::vector<BYTE>& row,
            std::vector<BYTE>& out)
{
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png)
    return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png)))
  {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendPngBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
  {
    const unsigned char* argbRow = data + static_cast<std::ptrdiff_t>(y) * stride;
    if (opaque)
      OpaqueRow(argbRow, width, row.data());
    else
      UnpremultiplyRow(argbRow, width, true, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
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
  const bool opaque = IsOpaque(data, width, height, stride);
  std::vector<BYTE> row(static_cast<std::size_t>(width) * (opaque ? 3 : 4));
  if (!Encode(data, width, height, stride, opaque, row, out))
    out.clear();
  return out;
}
