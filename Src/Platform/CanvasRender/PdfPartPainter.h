// Pages of a PDF painted on worker threads: the pages come on the calling thread, each with its
// position in the document and its canvas, handed over; each worker paints whole pages into contents of
// their own, and the calling thread adds the finished pages to the document in the order they came
// (each at its position), so the file is the same for any number of workers.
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
  // Waits for every page and adds the rest to the document; throws as Add.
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
  std::condition_variable m_work; // the workers wait for a page to paint or the stop
  std::condition_variable m_done; // the calling thread waits for a painted page
  // A page given: the order it came in, its position and its job.
  struct CGiven
  {
    std::size_t nOrder = 0;
    std::size_t nPosition = 0;
    std::unique_ptr<CPdfPageJob> pJob;
  };
  std::deque<CGiven> m_waiting;
  // Painted pages with their positions, by the order they came in, until the document takes them.
  std::map<std::size_t, std::pair<std::size_t, CPdfPage>> m_finished;
  // Jobs painted, freed on the calling thread: their memory goes back to where the next canvases are
  // drawn instead of across threads.
  std::vector<std::unique_ptr<CPdfPageJob>> m_spent;
  std::size_t m_nGiven = 0;     // pages given
  std::size_t m_nUnpainted = 0; // pages given to the workers, not painted yet
  std::size_t m_nAdded = 0;     // pages the document has taken
  bool m_bStop = false;
  CString m_strError;
  std::vector<std::thread> m_workers;
};
