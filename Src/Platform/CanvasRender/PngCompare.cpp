// Comparison of rendered PNG images and the count of ink pixels, over cairo image surfaces.
#include "PngCompare.h"

#include "PngDecode.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{

// Compares two PNG images pixel by pixel, and counts the pixels of one image that differ from a
// background colour. Both entry points decode the bytes and pass the surface through ToArgb, so
// Pixel can read any image as 32-bit words. Those words are cairo's premultiplied ARGB in native
// byte order, which the channel shifts rely on. The comparison also paints a diff image and
// encodes it into the result through AppendBytes.
struct SurfaceDeleter
{
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// The image as 32-bit ARGB pixels (a decoded PNG may be RGB24, A8 or ARGB32).
Surface ToArgb(cairo_surface_t* decoded)
{
  if (!decoded)
    return nullptr;
  // Takes ownership of the decoded surface, which is destroyed on return, so the caller must not
  // use it afterwards.
  Surface source(decoded);
  const int w = cairo_image_surface_get_width(decoded);
  const int h = cairo_image_surface_get_height(decoded);
  Surface argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  cairo_t* cr = cairo_create(argb.get());
  cairo_set_source_surface(cr, decoded, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Pixel reads the memory directly, so cairo's drawing has to be finished first.
  cairo_surface_flush(argb.get());
  return argb;
}

std::uint32_t Pixel(cairo_surface_t* s, int x, int y)
{
  // The stride is in bytes and may exceed 4 * width, so the row is found in bytes before the cast
  // to words.
  const unsigned char* row =
      cairo_image_surface_get_data(s) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

int Channel(std::uint32_t p, int shift)
{
  return static_cast<int>((p >> shift) & 0xFFu);
}

// Shift 24 is the alpha, so a change of opacity counts like a change of colour. For 0xFF102030 and
// 0xFF104030 the result is 0x20 = 32.
int MaxChannelDifference(std::uint32_t a, std::uint32_t b)
{
  int most = 0;
  for (int shift : {0, 8, 16, 24})
    most = std::max(most, std::abs(Channel(a, shift) - Channel(b, shift)));
  return most;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
  auto* out = static_cast<std::vector<BYTE>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

} // namespace

CPngComparison ComparePngImages(const std::vector<BYTE>& expected, const std::vector<BYTE>& actual,
                                const CPngTolerance& tolerance)
{
  CPngComparison result;
  const Surface e = ToArgb(DecodePngSurface(expected));
  const Surface a = ToArgb(DecodePngSurface(actual));
  if (!e || !a)
  {
    result.strMessage = !e ? "the expected image is not a PNG" : "the actual image is not a PNG";
    return result;
  }
  const int w = cairo_image_surface_get_width(e.get());
  const int h = cairo_image_surface_get_height(e.get());
  const int aw = cairo_image_surface_get_width(a.get());
  const int ah = cairo_image_surface_get_height(a.get());
  if (w != aw || h != ah)
  {
    result.strMessage.Format("the size differs: expected %dx%d, actual %dx%d", w, h, aw, ah);
    return result;
  }
  // The diff image: the expected image faded, the differing pixels in red.
  Surface diff(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  cairo_surface_flush(diff.get());
  unsigned char* diffData = cairo_image_surface_get_data(diff.get());
  const int diffStride = cairo_image_surface_get_stride(diff.get());
  for (int y = 0; y < h; ++y)
  {
    auto* diffRow = reinterpret_cast<std::uint32_t*>(diffData + static_cast<std::ptrdiff_t>(y) * diffStride);
    for (int x = 0; x < w; ++x)
    {
      const std::uint32_t pe = Pixel(e.get(), x, y);
      // The threshold itself still passes: with 48, a difference of 48 counts as equal and 49 as
      // different.
      const bool differs = MaxChannelDifference(pe, Pixel(a.get(), x, y)) > tolerance.nChannelThreshold;
      if (differs)
      {
        ++result.nDifferent;
        diffRow[x] = 0xFFFF0000u;
      }
      else
      {
        // Moves a channel three quarters of the way to white: 0 gives 255 - 63 = 192, and 255
        // stays 255.
        const auto fade = [&](int shift)
        { return static_cast<std::uint32_t>(255 - (255 - Channel(pe, shift)) / 4); };
        diffRow[x] = 0xFF000000u | (fade(16) << 16) | (fade(8) << 8) | fade(0);
      }
    }
  }
  // The pixels were written behind cairo's back, so it must be told before it encodes them.
  cairo_surface_mark_dirty(diff.get());
  result.nPixels = static_cast<LONGLONG>(w) * h;
  const double share =
      result.nPixels ? static_cast<double>(result.nDifferent) / static_cast<double>(result.nPixels) : 0.0;
  // The limit is inclusive: at the default 0.005, 50 differing pixels of 10000 match and 51 do
  // not.
  result.bMatches = share <= tolerance.dMaxDifferentShare;
  if (!result.bMatches)
    result.strMessage.Format(
        "%lld of %lld pixels differ by more than %d in a channel (%.3f %%, allowed %.3f %%)",
        result.nDifferent, result.nPixels, tolerance.nChannelThreshold, share * 100.0,
        tolerance.dMaxDifferentShare * 100.0);
  cairo_surface_write_to_png_stream(diff.get(), AppendBytes, &result.diff);
  return result;
}

// The comparison with the background is exact, so the blended pixels at antialiased edges count as
// ink, and so does any pixel that is not opaque.
LONGLONG CountInkPixels(const std::vector<BYTE>& png, COLORREF background, int x0, int y0, int x1, int y1)
{
  const Surface s = ToArgb(DecodePngSurface(png));
  if (!s)
    return -1;
  const int w = cairo_image_surface_get_width(s.get());
  const int h = cairo_image_surface_get_height(s.get());
  x1 = x1 < 0 ? w : std::min(x1, w);
  y1 = y1 < 0 ? h : std::min(y1, h);
  // A rectangle that is empty after clipping leaves the loops without a step and gives 0, not -1.
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  // COLORREF keeps red in the low byte; cairo's ARGB32 keeps it in bits 16-23.
  const std::uint32_t bg = 0xFF000000u | (static_cast<std::uint32_t>(background & 0xFF) << 16) |
                           (static_cast<std::uint32_t>((background >> 8) & 0xFF) << 8) |
                           static_cast<std::uint32_t>((background >> 16) & 0xFF);
  LONGLONG count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (Pixel(s.get(), x, y) != bg)
        ++count;
  return count;
}
