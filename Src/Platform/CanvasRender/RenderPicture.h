// A canvas picture's pixels, decoded for the painter's targets: PNG by cairo, JPEG by libjpeg.
#pragma once

#include "PdfContent.h"

typedef struct _cairo_surface cairo_surface_t;
struct CSkPicture;

// The picture as an image surface (the caller destroys it), or nullptr when it cannot be decoded or
// exceeds the pixel cap.
cairo_surface_t* DecodePictureSurface(const CSkPicture& picture);
// The picture as a PDF image: a JPEG of three components as its bytes, any other as RGB rows with
// an alpha plane where a pixel is not opaque. False when it cannot be decoded.
bool DecodePictureImage(const CSkPicture& picture, CPdfImage& image);
