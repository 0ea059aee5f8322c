// Grabbing a realised window from the screen and its colour statistics.
#include "Screenshot.h"

#include "FrontEnd/PeerRegistry.h"
#include "FrontEnd/WxText.h"
#include "GuiTestSession.h"
#include "Window/Wnd.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/window.h>

#include <algorithm>
#include <unordered_map>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Turns screen areas, raw RGBA pixels and PNG files into a pixel array with colour statistics.
// CaptureWindow waits until the widget is painted and hands its screen rectangle to
// CaptureScreenRect, which grabs it, saves the PNG and measures it. WriteRgbaPng and
// ReadScreenshot end in the same StatsOfImage, so results from all sources can be compared. A
// failure they detect returns default statistics of width 0. HasInkIn and At then query the stored
// pixels.
bool CScreenshotStats::HasInkIn(const CRect& rect) const
{
  // Right and bottom are exclusive. In an image 100 wide, a rectangle from -5 to 120 scans x 0 to
  // 99; one wholly outside scans nothing and gives false.
  const int left = std::max(0, static_cast<int>(rect.left)), top = std::max(0, static_cast<int>(rect.top));
  const int right = std::min(nWidth, static_cast<int>(rect.right)), bottom = std::min(nHeight, static_cast<int>(rect.bottom));
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (At(x, y) != nBackground)
        return true;
  return false;
}

std::uint32_t CScreenshotStats::At(int x, int y) const
{
  // 0 is also the value of black, so a caller that must tell them apart has to check the range
  // itself.
  if (x < 0 || y < 0 || x >= nWidth || y >= nHeight)
    return 0;
  // Rows are stored one after another: at width 100, pixel (3, 2) is at index 203.
  return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(nWidth) + static_cast<std::size_t>(x)];
}

namespace
{
// The screen's pixels, read from the X server on a connection of our own: the toolkit's screen
// device context keeps the first picture it read of the root window and would show it again.
CScreenshotStats StatsOfImage(const wxImage& image);

wxImage GrabScreen(const wxPoint& origin, const wxSize& size)
{
  Display* pDisplay = XOpenDisplay(nullptr);
  if (!pDisplay)
    return wxImage();
  XImage* pShot = XGetImage(pDisplay, DefaultRootWindow(pDisplay), origin.x, origin.y, static_cast<unsigned>(size.x),
                            static_cast<unsigned>(size.y), AllPlanes, ZPixmap);
  wxImage image;
  if (pShot)
  {
    // The image is not cleared first, because the loops below set every pixel.
    image.Create(size.x, size.y, false);
    for (int y = 0; y < size.y; ++y)
      for (int x = 0; x < size.x; ++x)
      {
        const unsigned long pixel = XGetPixel(pShot, x, y);
        // The shifts expect red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. A pixel of
        // 0x336699 gives 0x33, 0x66 and 0x99.
        image.SetRGB(x, y, static_cast<unsigned char>((pixel & pShot->red_mask) >> 16),
                     static_cast<unsigned char>((pixel & pShot->green_mask) >> 8),
                     static_cast<unsigned char>(pixel & pShot->blue_mask));
      }
    XDestroyImage(pShot);
  }
  XCloseDisplay(pDisplay);
  return image;
}
} // namespace

CScreenshotStats CaptureScreenRect(const CRect& rect, const CString& pngPath)
{
  // An empty rectangle must stop here, since StatsOfImage needs at least one pixel.
  if (rect.Width() <= 0 || rect.Height() <= 0)
    return CScreenshotStats();
  const wxImage image = GrabScreen(wxPoint(static_cast<int>(rect.left), static_cast<int>(rect.top)),
                                   wxSize(static_cast<int>(rect.Width()), static_cast<int>(rect.Height())));
  if (!image.IsOk() || !image.SaveFile(ToWx(pngPath), wxBITMAP_TYPE_PNG))
    return CScreenshotStats();
  return StatsOfImage(image);
}

CScreenshotStats WriteRgbaPng(int nWidth, int nHeight, const std::uint8_t* pRgba, const CString& pngPath)
{
  if (nWidth <= 0 || nHeight <= 0 || !pRgba)
    return CScreenshotStats();
  wxImage image(nWidth, nHeight);
  for (int y = 0; y < nHeight; ++y)
    for (int x = 0; x < nWidth; ++x)
    {
      // Widening y before multiplying keeps large images from overflowing int. At width 10, pixel
      // (3, 2) starts at byte 92; its fourth byte, the alpha, is skipped.
      const std::uint8_t* p = pRgba + (static_cast<size_t>(y) * nWidth + x) * 4;
      image.SetRGB(x, y, p[0], p[1], p[2]);
    }
  // wxImage keeps one handler list for the process and owns what is added, so the test stops
  // repeated calls from adding another PNG handler.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
    wxImage::AddHandler(new wxPNGHandler);
  if (!image.SaveFile(ToWx(pngPath), wxBITMAP_TYPE_PNG))
    return CScreenshotStats();
  // PNG is lossless, so measuring the image in memory gives the same colours as reading the file
  // back.
  return StatsOfImage(image);
}

CScreenshotStats CaptureWindow(CWnd& wnd, const CString& pngPath)
{
  wxWindow* pWidget = GetRealisedWindow(&wnd);
  if (!pWidget || !CGuiTestSession::Get().PumpUntilPainted(wnd))
    return CScreenshotStats();
  const wxSize size = pWidget->GetClientSize();
  // The model's client area is the whole window.
  const wxPoint origin = pWidget->GetScreenPosition();
  // Right and bottom are origin plus size, so Width and Height give the client size back: origin
  // 10 and width 200 make right 210.
  return CaptureScreenRect(CRect(origin.x, origin.y, origin.x + size.x, origin.y + size.y), pngPath);
}

CScreenshotStats ReadScreenshot(const CString& pngPath)
{
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
    wxImage::AddHandler(new wxPNGHandler);
  wxImage image;
  // Silences wx logging until the function returns, so it has to be declared before LoadFile.
  wxLogNull quiet; // a file that does not decode gives empty statistics, not a message
  if (!image.LoadFile(ToWx(pngPath), wxBITMAP_TYPE_PNG) || !image.IsOk())
    return CScreenshotStats();
  return StatsOfImage(image);
}

namespace
{
// Needs a non-empty image: with no pixels there would be no most frequent colour to read and the
// ink fraction would divide by zero.
CScreenshotStats StatsOfImage(const wxImage& image)
{
  CScreenshotStats stats;
  stats.nWidth = image.GetWidth();
  stats.nHeight = image.GetHeight();
  stats.pixels.resize(static_cast<std::size_t>(stats.nWidth) * static_cast<std::size_t>(stats.nHeight));
  std::unordered_map<std::uint32_t, std::size_t> counts;
  const unsigned char* rgb = image.GetData();
  for (std::size_t i = 0; i < stats.pixels.size(); ++i)
  {
    // wxImage stores three bytes per pixel in the order red, green, blue: 0x12, 0x34, 0x56 become
    // 0x123456.
    const std::uint32_t c = (std::uint32_t{rgb[3 * i]} << 16) | (std::uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
    stats.pixels[i] = c;
    ++counts[c];
  }
  stats.nDistinctColours = static_cast<int>(counts.size());
  // If two colours are equally frequent, the map's unspecified order decides which becomes the
  // background.
  const auto most = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  stats.nBackground = most->first;
  // With 150 of 200 pixels in the background colour the fraction is 0.25; a single-coloured image
  // gives 0.
  stats.dInkFraction = 1.0 - static_cast<double>(most->second) / static_cast<double>(stats.pixels.size());
  return stats;
}
} // namespace
