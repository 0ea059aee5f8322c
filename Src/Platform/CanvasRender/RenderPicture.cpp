// Pictures of the canvas renderer: PNG decoded by cairo, JPEG by libjpeg, mapped onto the picture's
// parallelogram.
#include "RenderPainter.h"

#include "PngDecode.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>

namespace
{

struct JpegError
{
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info)
{
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void SilenceJpeg(j_common_ptr, int) {}

// Decodes a JPEG into malloc'ed 32-bit xRGB rows. Only plain locals live here, because libjpeg
// reports errors by a long jump.
unsigned char* DecodeJpeg(const BYTE* data, std::size_t size, int maxPixels, int* width, int* height,
                          int* stride)
{
  jpeg_decompress_struct info;
  JpegError error;
  unsigned char* volatile out = nullptr;
  unsigned char* volatile row = nullptr;
  info.err = jpeg_std_error(&error.base);
  error.base.error_exit = OnJpegError;
  error.base.emit_message = SilenceJpeg;
  if (setjmp(error.jump))
  {
    jpeg_destroy_decompress(&info);
    std::free(out);
    std::free(row);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
  if (w <= 0 || h <= 0 || static_cast<LONGLONG>(w) * h > maxPixels || info.output_components != 3)
  {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  const int s = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, w);
  out = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(s) * h));
  row = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(w) * 3));
  if (!out || !row)
  {
    jpeg_destroy_decompress(&info);
    std::free(out);
    std::free(row);
    return nullptr;
  }
  while (info.output_scanline < info.output_height)
  {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {row};
    jpeg_read_scanlines(&info, rows, 1);
    std::uint32_t* target = reinterpret_cast<std::uint32_t*>(out + static_cast<std::size_t>(y) * s);
    for (int x = 0; x < w; ++x)
      target[x] = 0xFF000000u | (std::uint32_t(row[3 * x]) << 16) | (std::uint32_t(row[3 * x + 1]) << 8) |
                  row[3 * x + 2];
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::free(row);
  *width = w;
  *height = h;
  *stride = s;
  return out;
}

void FreeBuffer(void* data)
{
  std::free(data);
}

// Largest picture decoded (pixels).
constexpr int kMaxPicturePixels = 64 * 1024 * 1024;

cairo_surface_t* Decode(const CSkPicture& g)
{
  if (!g.bytes)
    return nullptr;
  if (g.nFormat == kSkedraPicturePng)
  {
    if (static_cast<LONGLONG>(g.nPixelWidth) * g.nPixelHeight > kMaxPicturePixels)
      return nullptr;
    return DecodePngSurface(*g.bytes);
  }
  int w = 0, h = 0, stride = 0;
  unsigned char* pixels = DecodeJpeg(g.bytes->data(), g.bytes->size(), kMaxPicturePixels, &w, &h, &stride);
  if (!pixels)
    return nullptr;
  cairo_surface_t* s = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, w, h, stride);
  static const cairo_user_data_key_t kOwner = {0};
  cairo_surface_set_user_data(s, &kOwner, pixels, FreeBuffer);
  return s;
}

} // namespace

void CCanvasPainter::PaintPicture(const CSkPicture& g)
{
  cairo_surface_t* image = Decode(g);
  if (!image)
    return;
  const double w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  const double s = m_view.dScale;
  const CDPoint top = Device(g.origin + g.v);
  // Image pixel (px, py), py downwards, to origin + u px / w + v (1 - py / h) on the device.
  cairo_matrix_t m;
  cairo_matrix_init(&m, g.u.x * s / w, -g.u.y * s / w, -g.v.x * s / h, g.v.y * s / h, top.x, top.y);
  if (std::fabs(m.xx * m.yy - m.xy * m.yx) > 1e-18)
  {
    cairo_save(m_cr);
    cairo_transform(m_cr, &m);
    cairo_set_source_surface(m_cr, image, 0.0, 0.0);
    cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(m_cr, 0.0, 0.0, w, h);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
  }
  cairo_surface_destroy(image);
}
