// PNG bytes decoded into a cairo image surface, shared by the picture painter and the image comparison.
#pragma once

#include "Types.h"

#include <vector>

typedef struct _cairo_surface cairo_surface_t;

// The decoded image (the caller destroys it), or nullptr for bytes that are not a readable PNG.
cairo_surface_t* DecodePngSurface(const std::vector<BYTE>& bytes);
