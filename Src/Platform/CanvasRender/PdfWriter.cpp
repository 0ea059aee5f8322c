// CPdfWriter: a multi-page PDF of canvases on paper sheets, through a save object.
#include "PdfWriter.h"

#include "CanvasRenderCairo.h"
#include "SaveFile.h"
#include "Skedra/SkedraBase.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kPointsPerMm = 72.0 / 25.4;

cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length)
{
  try
  {
    static_cast<CSaveFile*>(closure)->Write(data, length);
    return CAIRO_STATUS_SUCCESS;
  }
  catch (const CException&)
  {
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

} // namespace

struct CPdfWriter::Impl
{
  std::unique_ptr<CSaveFile> file;
  cairo_surface_t* surface = nullptr;
  int pages = 0;

  ~Impl()
  {
    if (surface)
    {
      cairo_surface_finish(surface);
      cairo_surface_destroy(surface);
    }
  }
};

CPdfWriter::CPdfWriter() = default;

CPdfWriter::~CPdfWriter() = default;

void CPdfWriter::Begin(const CString& path)
{
  auto impl = std::make_unique<Impl>();
  impl->file = std::make_unique<CSaveFile>(path);
  impl->surface = cairo_pdf_surface_create_for_stream(WriteToFile, impl->file.get(), 595.0, 842.0);
  if (cairo_surface_status(impl->surface) != CAIRO_STATUS_SUCCESS)
    throw CRenderException("PDF 문서를 만들 수 없습니다.");
  m_pImpl = std::move(impl);
}

void CPdfWriter::AddPage(const CSkedraBase& canvas, double paperWidthMm, double paperHeightMm,
                         const CDRect& view, const CRenderOptions& options)
{
  if (!m_pImpl)
    throw CRenderException("PDF 문서가 시작되지 않았습니다.");
  if (!(paperWidthMm > 0.0) || !(paperHeightMm > 0.0) || paperWidthMm > 5000.0 || paperHeightMm > 5000.0)
    throw CRenderException("용지 크기가 잘못되었습니다.");
  const double w = paperWidthMm * kPointsPerMm, h = paperHeightMm * kPointsPerMm;
  cairo_pdf_surface_set_size(m_pImpl->surface, w, h);

  double x0 = std::min(view.left, view.right), x1 = std::max(view.left, view.right);
  double y0 = std::min(view.top, view.bottom), y1 = std::max(view.top, view.bottom);
  if (!(x1 > x0) || !(y1 > y0))
  {
    const CSkedraExtent& e = canvas.GetExtent();
    x0 = e.dMinX;
    x1 = e.bEmpty || e.dMaxX <= e.dMinX ? e.dMinX + 1.0 : e.dMaxX;
    y0 = e.dMinY;
    y1 = e.bEmpty || e.dMaxY <= e.dMinY ? e.dMinY + 1.0 : e.dMaxY;
  }
  CRenderViewTransform t;
  t.dScale = std::min(w / (x1 - x0), h / (y1 - y0));
  t.dOriginX = x0 - (w / t.dScale - (x1 - x0)) / 2.0;
  t.dOriginY = y1 + (h / t.dScale - (y1 - y0)) / 2.0;
  t.dDeviceUnitsPerMm = t.dScale * (options.dUnitsPerMm > 0.0 ? options.dUnitsPerMm : 1.0);
  t.dHairline = 0.25;
  cairo_t* cr = cairo_create(m_pImpl->surface);
  RenderToCairo(cr, canvas, t, options);
  cairo_show_page(cr);
  cairo_destroy(cr);
  ++m_pImpl->pages;
}

int CPdfWriter::GetPageCount() const
{
  return m_pImpl ? m_pImpl->pages : 0;
}

void CPdfWriter::Commit()
{
  if (!m_pImpl)
    throw CRenderException("PDF 문서가 시작되지 않았습니다.");
  cairo_surface_finish(m_pImpl->surface);
  const cairo_status_t status = cairo_surface_status(m_pImpl->surface);
  cairo_surface_destroy(m_pImpl->surface);
  m_pImpl->surface = nullptr;
  if (status != CAIRO_STATUS_SUCCESS)
    throw CRenderException("PDF 문서를 쓸 수 없습니다.");
  m_pImpl->file->Commit();
  m_pImpl.reset();
}
