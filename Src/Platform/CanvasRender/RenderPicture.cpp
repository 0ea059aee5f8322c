// Pictures of the canvas renderer: PNG decoded by cairo, JPEG by libjpeg (or kept as it is for a PDF),
// mapped onto the picture's parallelogram.
#include "RenderPicture.h"

#include "PngDecode.h"
#include "PngEncode.h"
#include "RenderPainter.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>

namespace
{

// The jump buffer travels with libjpeg's error manager. Because base is the first member, the err
// pointer that libjpeg hands back can be cast to the whole struct.
struct JpegError
{
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, so this jumps to the setjmp of the decoding
// function, which cleans up and reports failure.
void OnJpegError(j_common_ptr info)
{
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Drops warnings and trace messages, so a JPEG that only raises warnings still decodes.
void SilenceJpeg(j_common_ptr, int) {}

// Decodes a JPEG into malloc'ed 32-bit xRGB rows. Only plain locals live here, because libjpeg
// reports errors by a long jump.
unsigned char* DecodeJpeg(const BYTE* data, std::size_t size, int maxPixels, int* width, int* height,
                          int* stride)
{
  jpeg_decompress_struct info;
  JpegError error;
  // Both pointers change after setjmp, and a non-volatile local changed there has an indeterminate
  // value after the jump. The error branch needs the current values to free them.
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
  // libjpeg converts YCbCr and grey to RGB. It has no conversion from CMYK, so such a picture ends
  // in the error branch and gives nullptr.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
  // The product is taken in 64 bits: 60000 x 60000 is 3.6e9, more than an int holds.
  if (w <= 0 || h <= 0 || static_cast<LONGLONG>(w) * h > maxPixels || info.output_components != 3)
  {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  // cairo dictates the row length of the surface that later wraps these pixels. Four bytes a pixel
  // make 20 bytes for a width of 5, while the RGB row from libjpeg takes 15.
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
    // Taken before the read, which advances output_scanline.
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {row};
    jpeg_read_scanlines(&info, rows, 1);
    // cairo's RGB24 is a native-endian 32-bit word, so it is written as a word and not by bytes:
    // red 255, green 128, blue 0 gives 0xFFFF8000.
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

// Matches cairo's destroy callback, and uses free because the pixels come from malloc.
void FreeBuffer(void* data)
{
  std::free(data);
}

// Largest picture decoded (pixels).
constexpr int kMaxPicturePixels = 64 * 1024 * 1024;

// Whether the JPEG is one a PDF shows as it is: a baseline or progressive picture of three components
// within the pixel cap.
bool IsPlainRgbJpeg(const BYTE* data, std::size_t size, int maxPixels, int* width, int* height)
{
  // Only the header is read, so the test costs no pixel decoding. An error in it counts as not
  // plain, and the caller then tries the full decode.
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.base);
  error.base.error_exit = OnJpegError;
  error.base.emit_message = SilenceJpeg;
  if (setjmp(error.jump))
  {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  const int w = static_cast<int>(info.image_width), h = static_cast<int>(info.image_height);
  // Grey (one component) and CMYK (four) fail here.
  const bool plain = info.num_components == 3 &&
                     (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB) && w > 0 &&
                     h > 0 && static_cast<LONGLONG>(w) * h <= maxPixels;
  jpeg_destroy_decompress(&info);
  *width = w;
  *height = h;
  return plain;
}

} // namespace

cairo_surface_t* DecodePictureSurface(const CSkPicture& g)
{
  if (!g.bytes)
    return nullptr;
  // Any format other than PNG is taken as JPEG.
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
  // The surface uses the pixels in place without copying, so they must live as long as it does.
  // Attaching them as user data frees them when the last reference to the surface goes.
  cairo_surface_t* s = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, w, h, stride);
  // cairo identifies user data by the key's address, hence a static; its content is not used.
  static const cairo_user_data_key_t kOwner = {0};
  cairo_surface_set_user_data(s, &kOwner, pixels, FreeBuffer);
  return s;
}

bool DecodePictureImage(const CSkPicture& g, CPdfImage& image)
{
  // The JPEG bytes go into the image unchanged, which avoids decoding and a second loss of
  // quality. A JPEG that fails the test, such as a grey one, falls through and becomes RGB rows.
  if (g.bytes && g.nFormat != kSkedraPicturePng &&
      IsPlainRgbJpeg(g.bytes->data(), g.bytes->size(), kMaxPicturePixels, &image.nWidth, &image.nHeight))
  {
    image.bJpeg = true;
    image.strData.assign(reinterpret_cast<const char*>(g.bytes->data()), g.bytes->size());
    image.strAlpha.clear();
    return true;
  }
  cairo_surface_t* surface = DecodePictureSurface(g);
  if (!surface)
    return false;
  // Pending drawing must reach the memory before the pixels are read directly.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const bool alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
  image.nWidth = w;
  image.nHeight = h;
  image.bJpeg = false;
  image.strData.resize(static_cast<std::size_t>(w) * h * 3);
  image.strAlpha.assign(alpha ? static_cast<std::size_t>(w) * h : 0, '\xff');
  // Sized for four channels, the wider case; rows without alpha are read at three bytes a pixel.
  std::vector<BYTE> row(static_cast<std::size_t>(w) * 4);
  bool opaque = true;
  for (int y = 0; y < h; ++y)
  {
    UnpremultiplyRow(data + static_cast<std::ptrdiff_t>(y) * stride, w, alpha, row.data());
    // Index of the row's first pixel in the tightly packed output, which has no stride padding:
    // with w = 10, pixel x = 3 of row 2 is number 23, its RGB at bytes 69 to 71.
    const std::size_t at = static_cast<std::size_t>(y) * w;
    const int channels = alpha ? 4 : 3;
    for (int x = 0; x < w; ++x)
    {
      for (int c = 0; c < 3; ++c)
        image.strData[(at + x) * 3 + c] = static_cast<char>(row[static_cast<std::size_t>(x) * channels + c]);
      if (alpha)
      {
        image.strAlpha[at + x] = static_cast<char>(row[static_cast<std::size_t>(x) * 4 + 3]);
        opaque = opaque && row[static_cast<std::size_t>(x) * 4 + 3] == 255;
      }
    }
  }
  cairo_surface_destroy(surface);
  // An empty alpha plane stands for an opaque picture, so a full plane of 255 is not kept.
  if (opaque)
    image.strAlpha.clear();
  return true;
}

void CCanvasPainter::PaintPicture(const CSkPicture& g)
{
  const double s = m_view.dScale;
  const CDPoint top = Device(g.origin + g.v);
  // The unit square (u right, v down from the top row) to origin + u x + v (1 - y) on the device.
  cairo_matrix_t m;
  // Device y runs down, so the y parts change sign. With scale 10, view origin (0, 3), picture
  // origin (0, 0), u = (4, 0) and v = (0, 3), top is (0, 0), and the unit corner (1, 1) lands on
  // (40, 30).
  cairo_matrix_init(&m, g.u.x * s, -g.u.y * s, -g.v.x * s, g.v.y * s, top.x, top.y);
  m_target.ShowPicture(g, m);
}
