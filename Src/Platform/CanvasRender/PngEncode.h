// A cairo image surface encoded as PNG: fast settings, the same pixels as cairo's own writer.
#pragma once

#include "Types.h"

#include <vector>

typedef struct _cairo_surface cairo_surface_t;

// The ARGB32 surface as an 8-bit PNG, RGB when every pixel is opaque and RGBA otherwise, with the
// pixels cairo's own writer gives; unfiltered, deflated at kPngDeflateLevel. Empty for a surface
// that is not a non-empty ARGB32 image; throws CRenderException when the compressor cannot be made.
std::vector<BYTE> EncodePngSurface(cairo_surface_t* surface);
// One row of premultiplied native-endian ARGB as straight RGB or RGBA bytes (cairo's rounding).
void UnpremultiplyRow(const unsigned char* argbRow, int width, bool withAlpha, BYTE* out);
