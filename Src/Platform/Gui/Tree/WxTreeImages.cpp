// Model image lists as toolkit image lists.
#include "Tree/WxTreeImages.h"

#include "Resources/ImageList.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/renderer.h>

#include <map>

namespace
{
// The picture of a strip as an image: its file, or its run-time RGBA pixels.
wxImage StripImage(const HBITMAP__& strip)
{
  if (!strip.strFile.IsEmpty())
  {
    wxImage image;
    // Keeps the toolkit from logging a failed load. The caller sees the failure as an image that
    // is not Ok.
    wxLogNull quiet;
    if (image.LoadFile(wxString::FromUTF8(strip.strFile.GetString())))
      return image;
    return {};
  }
  // The pixels must fill the strip exactly at four bytes each: 32 by 16 needs 2048. The width is
  // tested as well, because a width of 0 with no pixels would pass the size test.
  if (strip.rgba.size() != static_cast<size_t>(strip.nWidth) * strip.nHeight * 4 || strip.nWidth <= 0)
    return {};
  wxImage image(strip.nWidth, strip.nHeight, false);
  image.InitAlpha();
  for (int y = 0; y < strip.nHeight; ++y)
    for (int x = 0; x < strip.nWidth; ++x)
    {
      // Rows follow each other without padding: in a strip 32 wide, x 5 and y 2 start at byte (64
      // + 5) * 4 = 276.
      const BYTE* p = &strip.rgba[(static_cast<size_t>(y) * strip.nWidth + x) * 4];
      image.SetRGB(x, y, p[0], p[1], p[2]);
      image.SetAlpha(x, y, p[3]);
    }
  return image;
}
} // namespace

std::unique_ptr<wxImageList> MakeWxImageList(const CImageList* pList)
{
  if (!pList || !pList->IsCreated())
    return nullptr;
  const CSize size = pList->GetImageSize();
  auto list = std::make_unique<wxImageList>(size.cx, size.cy, true, pList->GetImageCount());
  // Each strip is read once however many images are cut from it. A strip that failed is kept too,
  // so its file is not tried again for the next image.
  std::map<const HBITMAP__*, wxImage> strips;
  for (int i = 0; i < pList->GetImageCount(); ++i)
  {
    IMAGEINFO info;
    pList->GetImageInfo(i, &info);
    wxImage image;
    if (info.hbmImage)
    {
      auto found = strips.find(info.hbmImage);
      if (found == strips.end())
        found = strips.emplace(info.hbmImage, StripImage(*info.hbmImage)).first;
      // The right and bottom edges are exclusive: left 16 and right 32 give a width of 16.
      const wxRect cut(info.rcImage.left, info.rcImage.top, info.rcImage.right - info.rcImage.left,
                       info.rcImage.bottom - info.rcImage.top);
      // GetSubImage requires a rectangle inside the image, so a cut that reaches beyond the strip
      // counts as a missing picture.
      if (found->second.IsOk() && wxRect(found->second.GetSize()).Contains(cut))
        image = found->second.GetSubImage(cut);
    }
    // A missing picture still takes its place as a transparent image, so index i means the same
    // image in both lists.
    if (!image.IsOk())
    {
      image.Create(size.cx, size.cy, true);
      image.InitAlpha();
      for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
          image.SetAlpha(x, y, 0);
    }
    else if (const COLORREF mask = pList->GetMaskColor(i); mask != CLR_NONE)
      image.SetMaskColour(mask & 0xFF, (mask >> 8) & 0xFF, (mask >> 16) & 0xFF);
    // The images of a toolkit list share one size, so a cut of another size is scaled to fit.
    if (image.GetWidth() != size.cx || image.GetHeight() != size.cy)
      image.Rescale(size.cx, size.cy);
    list->Add(wxBitmap(image));
  }
  return list;
}

std::unique_ptr<wxImageList> MakeCheckStateImages(wxWindow* pWindow)
{
  const wxSize size = wxRendererNative::Get().GetCheckBoxSize(pWindow);
  auto list = std::make_unique<wxImageList>(size.x, size.y, true, 2);
  // The order fixes the indexes: 0 is clear, 1 is ticked.
  for (int flags : {0, static_cast<int>(wxCONTROL_CHECKED)})
  {
    wxBitmap bitmap(size.x, size.y);
    {
      // The inner block ends the drawing context, which lets go of the bitmap before the list
      // reads it.
      wxMemoryDC dc(bitmap);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      wxRendererNative::Get().DrawCheckBox(pWindow, dc, wxRect(size), flags);
    }
    list->Add(bitmap);
  }
  return list;
}
