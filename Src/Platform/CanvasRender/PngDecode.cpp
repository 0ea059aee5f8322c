// PNG bytes decoded by cairo from memory.
#include "PngDecode.h"

#include <cairo.h>

#include <cstring>

namespace
{

// Feeds PNG bytes from memory to cairo through a read callback that advances a position in the
// vector.
struct PngReader
{
  const std::vector<BYTE>* bytes;
  std::size_t pos;
};

cairo_status_t ReadPngBytes(void* closure, unsigned char* data, unsigned int length)
{
  PngReader* reader = static_cast<PngReader*>(closure);
  // cairo asks for exact lengths, so a truncated file ends here as a read error.
  if (reader->pos + length > reader->bytes->size())
    return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->bytes->data() + reader->pos, length);
  reader->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

} // namespace

cairo_surface_t* DecodePngSurface(const std::vector<BYTE>& bytes)
{
  PngReader reader{&bytes, 0};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadPngBytes, &reader);
  // cairo reports failure through an error surface, not a null pointer.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
  {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}
