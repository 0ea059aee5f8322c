// The PDF page painter: a small pool of threads, each painting whole pages into their contents.
#include "PdfPartPainter.h"

#include "PdfContent.h"
#include "OutputWorkers.h"
#include "PdfFontFace.h"
#include "RenderPainter.h"
#include "RenderTargetPdf.h"

#include <algorithm>
#include <exception>

namespace
{

// Pages given to the workers and not painted yet, per worker: enough that the other workers and the
// drawing thread go on while one long page (a full plan takes many times a table sheet) is painted,
// few enough that the canvas copies waiting stay small (the whole output's peak memory did not rise
// from 4 pages a worker to 16).
constexpr std::size_t kOpenPagesPerWorker = 16;

// One page of the paper size (points) showing the view (extent order; one without area shows the
// canvas extent). fonts: the font map and shaped lines the pages this thread paints share (made or
// remade here as needed); widths: the glyph widths of the export's fonts.
CPdfPage PaintPdfPage(const CSkedraBase& canvas, double widthPt, double heightPt, const CDRect& view,
                      const CRenderOptions& options, std::unique_ptr<CRenderFonts>& fonts,
                      CPdfFontCache& widths)
{
  const double w = widthPt, h = heightPt;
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
  // The same font map for every page: its fonts, their metrics and the lines shaped on earlier pages
  // (titles, frames) are looked up once.
  CRenderFonts& pageFonts = KeepRenderFonts(fonts, nullptr, options);
  CPdfContent content(w, h, widths);
  CPdfTarget target(content, w, h);
  CCanvasPainter painter(target, canvas, t, options, pageFonts);
  painter.PaintAll(!options.bTransparent);
  return content.Finish();
}

} // namespace

CPdfPartPainter::CPdfPartPainter(int nWorkers, CPdfDocument& document, CPdfFontCache& widths)
    : m_document(document), m_widths(widths),
      m_nMaxOpen(kOpenPagesPerWorker * static_cast<std::size_t>(std::max(1, nWorkers)))
{
  for (int i = 0; i < nWorkers; ++i)
    m_workers.emplace_back([this] { Work(); });
}

CPdfPartPainter::~CPdfPartPainter()
{
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
  }
  m_work.notify_all();
  for (std::thread& t : m_workers)
    t.join();
}

void CPdfPartPainter::Add(std::size_t position, CSkedra&& canvas, double widthPt, double heightPt,
                          const CDRect& view, const CRenderOptions& options)
{
  const std::size_t order = m_nGiven++;
  if (m_workers.empty())
  {
    CPdfPage page = PaintPdfPage(canvas, widthPt, heightPt, view, options, m_pFonts, m_widths);
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_finished.emplace(order, std::pair{position, std::move(page)});
    }
    AddFinished(m_nMaxOpen);
    return;
  }
  AddFinished(m_nMaxOpen - 1);
  auto job = std::make_unique<CPdfPageJob>();
  job->canvas = std::move(canvas);
  job->dWidthPt = widthPt;
  job->dHeightPt = heightPt;
  job->view = view;
  job->options = options;
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_waiting.push_back({order, position, std::move(job)});
    ++m_nUnpainted;
  }
  m_work.notify_one();
}

void CPdfPartPainter::Finish()
{
  AddFinished(0);
}

void CPdfPartPainter::AddFinished(std::size_t nMaxOpen)
{
  for (;;)
  {
    std::pair<std::size_t, CPdfPage> page;
    std::vector<std::unique_ptr<CPdfPageJob>> spent;
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_done.wait(
          lock, [&]
          { return !m_strError.IsEmpty() || m_finished.count(m_nAdded) > 0 || m_nUnpainted <= nMaxOpen; });
      if (!m_strError.IsEmpty())
        throw CRenderException(m_strError);
      spent.swap(m_spent);
      const auto next = m_finished.find(m_nAdded);
      if (next == m_finished.end())
        return;
      page = std::move(next->second);
      m_finished.erase(next);
    }
    // The document writes on this thread, while the workers go on.
    m_document.AddPage(page.first, std::move(page.second));
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      ++m_nAdded;
    }
  }
}

void CPdfPartPainter::Work()
{
  RunBelowFeedingThread();
  // The fonts of every page this worker paints.
  std::unique_ptr<CRenderFonts> fonts;
  for (;;)
  {
    CGiven job;
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_work.wait(lock, [this] { return m_bStop || !m_waiting.empty(); });
      if (m_bStop)
        return;
      job = std::move(m_waiting.front());
      m_waiting.pop_front();
    }
    CPdfPage page;
    CString error;
    try
    {
      const CPdfPageJob& p = *job.pJob;
      page = PaintPdfPage(p.canvas, p.dWidthPt, p.dHeightPt, p.view, p.options, fonts, m_widths);
    }
    catch (const std::exception& e) // a worker's failure ends the export, never the program
    {
      error = e.what();
    }
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_spent.push_back(std::move(job.pJob));
      if (!error.IsEmpty() && m_strError.IsEmpty())
        m_strError = error;
      m_finished.emplace(job.nOrder, std::pair{job.nPosition, std::move(page)});
      --m_nUnpainted;
    }
    m_done.notify_one();
  }
}
