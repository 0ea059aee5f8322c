// Pages of a PDF painted on worker threads: the pages come in order on the calling thread, each with
// a copy of its canvas; each worker paints whole pages into contents of their own, and the calling
// thread adds the finished pages to the document in page order.
#pragma once

#include "PdfDocument.h"
#include "RenderOptions.h"
#include "Skedra/Skedra.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// One page to paint: the canvas (a copy the page owns), the paper in points and the view shown.
struct CPdfPageJob
{
  CSkedra canvas;
  double dWidthPt = 0.0;
  double dHeightPt = 0.0;
  CDRect view;
  CRenderOptions options;
};

class CPdfPartPainter
{
public:
  // nWorkers threads paint the pages the document takes, with the glyph widths of the cache.
  CPdfPartPainter(int nWorkers, CPdfDocument& document, CPdfFontCache& widths);
  // Stops the workers; pages not painted yet are dropped.
  ~CPdfPartPainter();
  CPdfPartPainter(const CPdfPartPainter&) = delete;
  CPdfPartPainter& operator=(const CPdfPartPainter&) = delete;

  // Adds the next page, and the pages finished up to it to the document; waits while a few pages
  // per worker are not in the document yet. Throws CRenderException when a page failed.
  void Add(std::unique_ptr<CPdfPageJob> job);
  // Waits for every page and adds the rest to the document; throws as Add.
  void Finish();

private:
  // Adds the finished pages that come next to the document, waiting until there are fewer than
  // nMaxOpen pages not in it.
  void AddFinished(std::size_t nMaxOpen);
  void Work();

  CPdfDocument& m_document;
  CPdfFontCache& m_widths;
  std::size_t m_nMaxOpen;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<std::pair<std::size_t, std::unique_ptr<CPdfPageJob>>> m_waiting;
  std::map<std::size_t, CPdfPage> m_finished; // by page index, until the document takes them
  std::size_t m_nPages = 0;                   // pages given
  std::size_t m_nAdded = 0;                   // pages in the document
  bool m_bStop = false;
  CString m_strError;
  std::vector<std::thread> m_workers;
};

class CPdfFontCache;
class CRenderFonts;

// One page of the paper size (points) showing the view (extent order; one without area shows the
// canvas extent). fonts: the font map and shaped lines the pages this thread paints share (made or
// remade here as needed); widths: the glyph widths of the export's fonts.
CPdfPage PaintPdfPage(const CSkedraBase& canvas, double widthPt, double heightPt, const CDRect& view,
                      const CRenderOptions& options, std::unique_ptr<CRenderFonts>& fonts,
                      CPdfFontCache& widths);
