// Rendering of a canvas to PNG, RGBA pixels, SVG and a caller's cairo context: the layout of the view on the
// raster, the pixel cap, and the surfaces of each output.
#include "CanvasRender.h"

#include "CanvasRenderCairo.h"
#include "PngEncode.h"
#include "RenderPainter.h"
#include "RenderTargetCairo.h"
#include "SaveFile.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

// Cairo's write callback for the SVG stream. It is called with one piece after another, so each is
// appended to the string that RenderSvg passes as the closure; that string has to live until the
// surface is finished.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The view in drawing units: the options' view, or the extent with a margin (a unit square when the
// canvas is empty, a unit-wide band around a line without width or height).
void ViewOf(const CSkedraBase& canvas, const CRenderOptions& o, double& x0, double& y0, double& x1,
            double& y1)
{
  if (o.bHasView)
  {
    // The view's corners may come in either order; they are sorted here.
    x0 = std::min(o.view.left, o.view.right);
    x1 = std::max(o.view.left, o.view.right);
    y0 = std::min(o.view.top, o.view.bottom);
    y1 = std::max(o.view.top, o.view.bottom);
    // A view without width or height, or one that is infinite or NaN, is ignored, and the extent
    // below is used in its place.
    if (x1 > x0 && y1 > y0 && std::isfinite(x1 - x0) && std::isfinite(y1 - y0))
      return;
  }
  const CSkedraExtent& e = canvas.GetExtent();
  if (e.bEmpty)
  {
    x0 = y0 = 0.0;
    x1 = y1 = 1.0;
    return;
  }
  // The floor keeps size, and with it the half-size band below, above zero for a canvas that is a
  // single point.
  const double size = std::max({e.GetWidth(), e.GetHeight(), 1e-9});
  const double mx = std::max(e.GetWidth(), size * 0.01) * o.dMargin + (e.GetWidth() > 0.0 ? 0.0 : size * 0.5);
  const double my =
      std::max(e.GetHeight(), size * 0.01) * o.dMargin + (e.GetHeight() > 0.0 ? 0.0 : size * 0.5);
  x0 = e.dMinX - mx;
  x1 = e.dMaxX + mx;
  y0 = e.dMinY - my;
  y1 = e.dMaxY + my;
}

} // namespace

CRenderLayout ComputeRenderLayout(const CSkedraBase& canvas, const CRenderOptions& o)
{
  double x0, y0, x1, y1;
  ViewOf(canvas, o, x0, y0, x1, y1);
  const double vw = x1 - x0, vh = y1 - y0;
  // The scale is in pixels per drawing unit. One given side sets it and the other side follows;
  // with neither given, the resolution sets it.
  double scale = 0.0, w = 0.0, h = 0.0;
  if (o.nPixelWidth > 0 && o.nPixelHeight > 0)
  {
    w = o.nPixelWidth;
    h = o.nPixelHeight;
    // The smaller scale fits the whole view: 200 by 100 units on 400 by 400 pixels gives min(2, 4)
    // = 2, which leaves 200 pixels of height to spare.
    scale = std::min(w / vw, h / vh);
  }
  else if (o.nPixelWidth > 0)
  {
    w = o.nPixelWidth;
    scale = w / vw;
    h = std::ceil(vh * scale);
  }
  else if (o.nPixelHeight > 0)
  {
    h = o.nPixelHeight;
    scale = h / vh;
    w = std::ceil(vw * scale);
  }
  else
  {
    const double unitsPerMm = o.dUnitsPerMm > 0.0 ? o.dUnitsPerMm : 1.0;
    // At 96 dpi and one unit per mm this is about 3.78 pixels per unit, so a view 100 units wide
    // becomes 378 pixels after rounding up.
    scale = (o.dDpi > 0.0 ? o.dDpi : 96.0) / 25.4 / unitsPerMm;
    w = std::ceil(vw * scale);
    h = std::ceil(vh * scale);
  }
  w = std::max(w, 1.0);
  h = std::max(h, 1.0);
  // Checked while the sizes are still doubles, as casting one that does not fit an int is
  // undefined. 32767 is the largest side of a cairo image surface.
  if (!std::isfinite(w * h) || w * h > static_cast<double>(o.nMaxPixels) || w > 32767.0 || h > 32767.0)
  {
    CString message;
    message.Format("그림이 너무 큽니다: %.0f x %.0f 픽셀 (한도 %lld 픽셀, 한 변 32767 픽셀)", w, h,
                   static_cast<LONGLONG>(o.nMaxPixels));
    throw CRenderException(message);
  }
  CRenderLayout layout;
  layout.nWidth = static_cast<int>(w);
  layout.nHeight = static_cast<int>(h);
  layout.transform.dScale = scale;
  // The view centred on the raster.
  layout.transform.dOriginX = x0 - (w / scale - vw) / 2.0;
  // Measured from the view's top edge and moved out by half the spare height. In the 200 by 100
  // example, h / scale is 200, the spare height 100, and the origin lies 50 above y1.
  layout.transform.dOriginY = y1 + (h / scale - vh) / 2.0;
  layout.transform.dDeviceUnitsPerMm = scale * (o.dUnitsPerMm > 0.0 ? o.dUnitsPerMm : 1.0);
  layout.transform.dHairline = 1.0;
  return layout;
}

void RenderToCairo(cairo_t* cr, const CSkedraBase& canvas, const CRenderViewTransform& view,
                   const CRenderOptions& options, CRenderFonts* fonts)
{
  cairo_save(cr);
  // Declared outside the if, because the painter uses these fonts until PaintAll is done.
  std::unique_ptr<CRenderFonts> own;
  if (!fonts)
  {
    own = std::make_unique<CRenderFonts>(cr, options);
    fonts = own.get();
  }
  CCairoTarget target(cr);
  CCanvasPainter painter(target, canvas, view, options, *fonts);
  painter.PaintAll(!options.bTransparent);
  cairo_restore(cr);
}

void AnchorAtSurfaceCorner(cairo_t* cr)
{
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  // Off-diagonal terms mean the axes are turned or sheared; such a context is left as it is.
  if (matrix.xy != 0.0 || matrix.yx != 0.0)
    return;
  matrix.x0 = 0.0;
  matrix.y0 = 0.0;
  cairo_set_matrix(cr, &matrix);
}

namespace
{
// The canvas painted on a new image surface of the layout's size (the caller destroys it); with
// fonts, through the fonts kept there.
cairo_surface_t* RenderSurface(const CSkedraBase& canvas, const CRenderOptions& options,
                               std::unique_ptr<CRenderFonts>* fonts = nullptr)
{
  // Comes first, so that an oversized raster throws before a surface exists.
  const CRenderLayout layout = ComputeRenderLayout(canvas, options);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.nWidth, layout.nHeight);
  // On failure cairo returns a surface in an error state, not null, so the status has to be asked,
  // and that surface is destroyed too.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
  {
    cairo_surface_destroy(surface);
    throw CRenderException("그림을 만들 메모리가 부족합니다.");
  }
  cairo_t* cr = cairo_create(surface);
  // With a caller's pointer the fonts outlast this render and serve the next; with null,
  // RenderToCairo makes its own and drops them.
  RenderToCairo(cr, canvas, layout.transform, options,
                fonts ? &KeepRenderFonts(*fonts, cr, options) : nullptr);
  cairo_destroy(cr);
  // Cairo requires a flush before the pixels are read directly, as RenderRgba does.
  cairo_surface_flush(surface);
  return surface;
}

// The PNG bytes of a rendered surface, which it destroys.
std::vector<BYTE> TakePng(cairo_surface_t* surface)
{
  std::vector<BYTE> bytes = EncodePngSurface(surface);
  // Destroyed before the check, so that a failed encoding, which shows as empty bytes, does not
  // leak the surface.
  cairo_surface_destroy(surface);
  if (bytes.empty())
    throw CRenderException("그림을 PNG로 저장할 수 없습니다.");
  return bytes;
}
} // namespace

// Defined here and not in the header, where CRenderFonts is only declared: unique_ptr needs the
// complete type to delete it.
CRenderThreadFonts::CRenderThreadFonts() = default;
CRenderThreadFonts::~CRenderThreadFonts() = default;

std::vector<BYTE> RenderRgba(const CSkedraBase& canvas, const CRenderOptions& options, int& nWidth,
                             int& nHeight)
{
  cairo_surface_t* surface = RenderSurface(canvas, options);
  nWidth = cairo_image_surface_get_width(surface);
  nHeight = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Multiplied as size_t, because 32767 by 32767 pixels of 4 bytes would overflow an int. Source
  // rows are stepped by cairo's stride, while the output rows are packed.
  std::vector<BYTE> rgba(static_cast<std::size_t>(nWidth) * static_cast<std::size_t>(nHeight) * 4);
  for (int y = 0; y < nHeight; ++y)
    UnpremultiplyRow(data + static_cast<std::ptrdiff_t>(y) * stride, nWidth, true,
                     &rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(nWidth) * 4]);
  cairo_surface_destroy(surface);
  return rgba;
}

std::vector<BYTE> RenderPng(const CSkedraBase& canvas, const CRenderOptions& options)
{
  return TakePng(RenderSurface(canvas, options));
}

std::vector<BYTE> RenderPng(const CSkedraBase& canvas, const CRenderOptions& options,
                            CRenderThreadFonts& fonts)
{
  return TakePng(RenderSurface(canvas, options, &fonts.m_pFonts));
}

void RenderPngFile(const CSkedraBase& canvas, const CString& path, const CRenderOptions& options)
{
  // Rendered before the file object is made, so a failed render does not touch the file.
  const std::vector<BYTE> bytes = RenderPng(canvas, options);
  CSaveFile file(path);
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.Commit();
}

std::string RenderSvg(const CSkedraBase& canvas, const CRenderOptions& options)
{
  const CRenderLayout layout = ComputeRenderLayout(canvas, options);
  std::string svg;
  cairo_surface_t* surface =
      cairo_svg_surface_create_for_stream(AppendBytes, &svg, layout.nWidth, layout.nHeight);
  cairo_t* cr = cairo_create(surface);
  CRenderViewTransform view = layout.transform;
  // Half the width used on a raster, where a hairline is one whole pixel; a vector page has no
  // such limit.
  view.dHairline = 0.5;
  RenderToCairo(cr, canvas, view, options);
  cairo_destroy(cr);
  // Writes the rest of the document through AppendBytes, so svg is complete only after this.
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  return svg;
}
