// Pages of a PDF painted on worker threads: the pages come on the calling thread, each with its
// position in the document and its canvas, handed over; each worker paints whole pages into contents of
// their own, and the calling thread adds the finished pages to the document in position order (a page
// may come after pages that follow it, which then wait).
#pragma once

#include "PdfDocument.h"
#include "RenderOptions.h"
#include "Skedra/Skedra.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

// One page to paint: the canvas (the page's own), the paper in points and the view shown.
struct CPdfPageJob
{
  CSkedra canvas;
  double dWidthPt = 0.0;
  double dHeightPt = 0.0;
  CDRect view;
  CRenderOptions options;
};

class CRenderFonts;

class CPdfPartPainter
{
public:
  // nWorkers threads paint the pages the document takes, with the glyph widths of the cache; with
  // none, each page is painted on the calling thread as it comes.
  CPdfPartPainter(int nWorkers, CPdfDocument& document, CPdfFontCache& widths);
  // Stops the workers; pages not painted yet are dropped.
  ~CPdfPartPainter();
  CPdfPartPainter(const CPdfPartPainter&) = delete;
  CPdfPartPainter& operator=(const CPdfPartPainter&) = delete;

  // The page at its position in the document (each position once, in any order), and the finished
  // pages that come next into the document; waits while a few pages per worker are not painted yet.
  // Throws CRenderException when a page failed.
  void Add(std::size_t position, CSkedra&& canvas, double widthPt, double heightPt, const CDRect& view,
           const CRenderOptions& options);
  // A position no page will take: the pages after it need not wait for it.
  void Skip(std::size_t position);
  // Waits for every page and adds the rest to the document, up to the first position neither
  // added nor skipped; throws as Add.
  void Finish();

private:
  // Adds the finished pages that come next to the document, waiting until fewer than nMaxOpen
  // pages given are not painted yet.
  void AddFinished(std::size_t nMaxOpen);
  void Work();

  CPdfDocument& m_document;
  CPdfFontCache& m_widths;
  std::unique_ptr<CRenderFonts> m_pFonts; // no workers: the fonts of the calling thread's pages
  std::size_t m_nMaxOpen;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<std::pair<std::size_t, std::unique_ptr<CPdfPageJob>>> m_waiting;
  std::map<std::size_t, CPdfPage> m_finished; // by position, until the document takes them
  std::set<std::size_t> m_skipped;            // positions no page takes
  std::size_t m_nUnpainted = 0;               // pages given to the workers, not painted yet
  std::size_t m_nAdded = 0;                   // positions the document has passed
  bool m_bStop = false;
  CString m_strError;
  std::vector<std::thread> m_workers;
};
