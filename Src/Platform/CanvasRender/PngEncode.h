// A cairo image surface encoded as PNG: fast settings, the same pixels as cairo's own writer.
#pragma once

#include "Types.h"

#include <vector>

typedef struct _cairo_surface cairo_surface_t;

// The ARGB32 surface as an 8-bit PNG, RGB when every pixel is opaque and RGBA otherwise, with the
// pixels cairo's own writer gives; unfiltered and compressed at zlib's fastest level: line drawings on
// a plain ground come out about a sixth larger than cairo's adaptive filters at the default level
// make them, in a fraction of the time. Empty when libpng fails.
std::vector<BYTE> EncodePngSurface(cairo_surface_t* surface);
// One row of premultiplied native-endian ARGB as straight RGB or RGBA bytes (cairo's rounding).
void UnpremultiplyRow(const unsigned char* argbRow, int width, bool withAlpha, BYTE* out);
