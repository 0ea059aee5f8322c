// A picture as a PDF image XObject's stream: JPEG bytes passed through with the colour space of
// their frame, RGB rows and the alpha plane deflated.
#pragma once

#include "PdfContent.h"

// Throws CRenderException when the pixels do not fill the picture's size or a JPEG has no frame
// header PDF can show (1, 3 or 4 components of 8 bits).
CPdfPage::CImageUse EncodePdfImage(const CPdfImage& image, CDeflater& deflater);
