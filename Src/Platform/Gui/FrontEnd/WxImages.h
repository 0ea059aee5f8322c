// Pictures of realised windows: toolkit bitmaps from the dialog layer's pictures (files of the
// resource folder, run-time RGBA pixels) with mask colours as transparency, and image lists.
#pragma once

#include "Types.h"

struct HBITMAP__;
class CImageList;
class wxBitmap;
class wxImageList;

// The picture as a bitmap; an empty picture (or an unreadable file, named once on stderr) gives
// a transparent bitmap of the picture's size.
wxBitmap MakeWxBitmap(const HBITMAP__& picture, COLORREF crMask = 0xFFFFFFFF /* none */);
// The picture of a bitmap resource id; an unknown id or a missing file gives an empty bitmap.
wxBitmap MakeResourceBitmap(UINT nBitmapID);
// The images of an image list (each with its mask colour or mask strip); null for a list that
// was not created. The caller owns the result.
wxImageList* MakeWxImageList(const CImageList& images);
