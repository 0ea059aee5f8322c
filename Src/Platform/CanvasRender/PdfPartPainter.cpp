// The PDF part painter: a small pool of threads, each painting whole parts into in-memory PDFs.
#include "PdfPartPainter.h"

#include "CanvasRenderCairo.h"
#include "RenderPainter.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <exception>

namespace
{

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Shaped lines kept for the pages to come, at most; a set of sheets repeats far fewer.
constexpr std::size_t kMaxSharedLines = 8192;

} // namespace

void PaintPdfPage(cairo_surface_t* surface, const CSkedraBase& canvas, double widthPt, double heightPt,
                  const CDRect& view, const CRenderOptions& options, std::unique_ptr<CRenderFonts>& fonts)
{
  const double w = widthPt, h = heightPt;
  cairo_pdf_surface_set_size(surface, w, h);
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
  cairo_t* cr = cairo_create(surface);
  // The same font map for every page: its fonts, their metrics and the lines shaped on earlier pages
  // (titles, frames) are looked up once.
  if (!fonts || fonts->GetFontFolder() != options.strFontFolder ||
      fonts->GetShapedLineCount() > kMaxSharedLines)
  {
    fonts.reset();
    fonts = std::make_unique<CRenderFonts>(cr, options);
  }
  RenderToCairo(cr, canvas, t, options, fonts.get());
  cairo_show_page(cr);
  cairo_destroy(cr);
}

CPdfPartPainter::CPdfPartPainter(int nWorkers, int nPagesPerPart)
    : m_nPagesPerPart(std::max(1, nPagesPerPart)),
      m_nMaxWaiting(2 * static_cast<std::size_t>(std::max(1, nWorkers)))
{
  for (int i = 0; i < std::max(1, nWorkers); ++i)
    m_workers.emplace_back([this] { Work(); });
}

CPdfPartPainter::~CPdfPartPainter()
{
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
  }
  m_changed.notify_all();
  for (std::thread& t : m_workers)
    t.join();
}

void CPdfPartPainter::Add(std::unique_ptr<CPdfPageJob> job)
{
  if (!m_pOpen)
  {
    m_pOpen = std::make_unique<CPart>();
    m_pOpen->nIndex = m_nParts++;
  }
  m_pOpen->pages.push_back(std::move(job));
  if (static_cast<int>(m_pOpen->pages.size()) >= m_nPagesPerPart)
    Submit();
}

void CPdfPartPainter::Submit()
{
  std::unique_lock<std::mutex> lock(m_mutex);
  m_changed.wait(lock, [this] { return m_waiting.size() < m_nMaxWaiting || !m_strError.IsEmpty(); });
  if (m_results.size() < m_nParts)
    m_results.resize(m_nParts);
  m_waiting.push_back(std::move(m_pOpen));
  lock.unlock();
  m_changed.notify_all();
}

std::vector<std::string> CPdfPartPainter::Finish()
{
  if (m_pOpen)
    Submit();
  std::unique_lock<std::mutex> lock(m_mutex);
  m_changed.wait(lock, [this] { return m_nDone == m_nParts || !m_strError.IsEmpty(); });
  if (!m_strError.IsEmpty())
    throw CRenderException(m_strError);
  return std::move(m_results);
}

void CPdfPartPainter::Work()
{
  // The fonts of every page this worker paints, whichever part it belongs to (PDF surfaces all take
  // the same font options).
  std::unique_ptr<CRenderFonts> fonts;
  for (;;)
  {
    std::unique_ptr<CPart> part;
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_changed.wait(lock, [this] { return m_bStop || !m_waiting.empty(); });
      if (m_bStop)
        return;
      part = std::move(m_waiting.front());
      m_waiting.pop_front();
    }
    m_changed.notify_all(); // room for the next part
    std::string bytes;
    CString error;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, 595.0, 842.0);
    try
    {
      for (const std::unique_ptr<CPdfPageJob>& page : part->pages)
      {
        if (m_bStop)
          break;
        PaintPdfPage(surface, page->canvas, page->dWidthPt, page->dHeightPt, page->view, page->options,
                     fonts);
      }
    }
    catch (const std::exception& e) // a worker's failure ends the export, never the program
    {
      error = e.what();
    }
    cairo_surface_finish(surface);
    if (error.IsEmpty() && cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
      error = "PDF 문서를 쓸 수 없습니다.";
    cairo_surface_destroy(surface);
    part->pages.clear();
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      if (!error.IsEmpty() && m_strError.IsEmpty())
        m_strError = error;
      m_results[part->nIndex] = std::move(bytes);
      ++m_nDone;
    }
    m_changed.notify_all();
  }
}
