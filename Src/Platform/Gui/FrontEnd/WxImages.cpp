// Conversion of pictures and image lists to the toolkit's bitmaps.
#include "WxImages.h"

#include "FrontEnd/WxText.h"
#include "Resources/Bitmap.h"
#include "Resources/ImageList.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/log.h>

#include <iostream>
#include <set>

namespace
{
// A size of zero or less becomes 1, since the toolkit has no valid image without pixels: 0 x 0
// gives 1 x 1. InitAlpha starts out opaque, so the alpha is then cleared to make the picture
// invisible.
wxImage EmptyImage(int cx, int cy)
{
  wxImage image(cx > 0 ? cx : 1, cy > 0 ? cy : 1, true);
  image.InitAlpha();
  std::fill_n(image.GetAlpha(), image.GetWidth() * image.GetHeight(), static_cast<unsigned char>(0));
  return image;
}

void WarnOnce(const CString& file)
{
  // The set lives as long as the program, so a file drawn again and again is named only the first
  // time.
  static std::set<std::string> warned;
  if (warned.insert(file.str()).second)
    std::cerr << "image: cannot read \"" << file.str() << "\"; an empty picture is shown\n";
}

wxImage ImageOf(const HBITMAP__& picture)
{
  // Run-time pixels win over a file name; the file is tried only when there are none. The pixel
  // data must hold nWidth * nHeight * 4 bytes.
  if (!picture.rgba.empty() && picture.nWidth > 0 && picture.nHeight > 0)
  {
    const int n = picture.nWidth * picture.nHeight;
    wxImage image(picture.nWidth, picture.nHeight, false);
    image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    // Splits interleaved RGBA into the toolkit's separate colour and alpha planes: pixel 2 reads
    // bytes 8 to 11 and writes colour bytes 6 to 8 and alpha byte 2.
    for (int i = 0; i < n; ++i)
    {
      rgb[3 * i] = picture.rgba[4 * i];
      rgb[3 * i + 1] = picture.rgba[4 * i + 1];
      rgb[3 * i + 2] = picture.rgba[4 * i + 2];
      alpha[i] = picture.rgba[4 * i + 3];
    }
    return image;
  }
  if (!picture.strFile.IsEmpty())
  {
    wxLogNull quiet; // an unreadable file is reported once below, not in a toolkit log box
    wxImage image;
    if (image.LoadFile(ToWx(picture.strFile)) && image.IsOk())
      return image;
    WarnOnce(picture.strFile);
  }
  return EmptyImage(picture.nWidth, picture.nHeight);
}

// Pixels of the mask colour become transparent.
void ApplyMaskColour(wxImage& image, COLORREF crMask)
{
  // Without a mask colour the image keeps whatever alpha or mask it came with.
  if (crMask == CLR_NONE)
    return;
  if (image.HasMask() && !image.HasAlpha())
    image.InitAlpha(); // the file's own mask becomes alpha first
  else if (!image.HasAlpha())
  {
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), image.GetWidth() * image.GetHeight(), wxIMAGE_ALPHA_OPAQUE);
  }
  const unsigned char r = GetRValue(crMask), g = GetGValue(crMask), b = GetBValue(crMask);
  // Only an exact match of all three channels is cleared; other pixels keep the alpha they had.
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (image.GetRed(x, y) == r && image.GetGreen(x, y) == g && image.GetBlue(x, y) == b)
        image.SetAlpha(x, y, wxIMAGE_ALPHA_TRANSPARENT);
}
} // namespace

wxBitmap MakeWxBitmap(const HBITMAP__& picture, COLORREF crMask)
{
  wxImage image = ImageOf(picture);
  ApplyMaskColour(image, crMask);
  return wxBitmap(image);
}

wxBitmap MakeResourceBitmap(UINT nBitmapID)
{
  CBitmap bitmap;
  if (!bitmap.LoadBitmap(nBitmapID) || !bitmap.GetSafeHandle())
    return wxBitmap(EmptyImage(1, 1));
  return MakeWxBitmap(*bitmap.GetSafeHandle());
}

wxImageList* MakeWxImageList(const CImageList& images)
{
  if (!images.IsCreated())
    return nullptr;
  const CSize size = images.GetImageSize();
  auto* pList = new wxImageList(size.cx, size.cy, true, images.GetImageCount());
  for (int i = 0; i < images.GetImageCount(); ++i)
  {
    IMAGEINFO info;
    images.GetImageInfo(i, &info);
    // An image without a picture still takes a place, so that index i means the same image in both
    // lists.
    if (!info.hbmImage)
    {
      pList->Add(wxBitmap(EmptyImage(size.cx, size.cy)));
      continue;
    }
    const CRect r(info.rcImage);
    wxImage strip = ImageOf(*info.hbmImage);
    // GetSubImage needs a rectangle inside the image, so the cut is clipped: an image at 32 to 48
    // in a strip 40 wide gives 8 columns.
    const wxRect cut = wxRect(r.left, r.top, r.Width(), r.Height()).Intersect(wxRect(strip.GetSize()));
    wxImage image = cut.IsEmpty() ? EmptyImage(size.cx, size.cy) : strip.GetSubImage(cut);
    if (info.hbmMask)
    {
      // A mask strip: its white pixels are transparent.
      const wxImage maskStrip = ImageOf(*info.hbmMask);
      // The same cut is valid in both strips only when their sizes agree.
      if (maskStrip.GetSize() == strip.GetSize() && !cut.IsEmpty())
      {
        const wxImage mask = maskStrip.GetSubImage(cut);
        if (!image.HasAlpha())
          image.InitAlpha();
        for (int y = 0; y < image.GetHeight(); ++y)
          for (int x = 0; x < image.GetWidth(); ++x)
            if (mask.GetRed(x, y) > 127)
              image.SetAlpha(x, y, 0);
      }
    }
    else
    {
      ApplyMaskColour(image, images.GetMaskColor(i));
    }
    // Brings a clipped image to the list's size by adding room at the right and bottom, without
    // scaling.
    if (image.GetWidth() != size.cx || image.GetHeight() != size.cy)
      image.Resize(wxSize(size.cx, size.cy), wxPoint(0, 0));
    pList->Add(wxBitmap(image));
  }
  return pList;
}
