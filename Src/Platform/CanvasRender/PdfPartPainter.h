// Pages of a PDF painted on worker threads: the pages come in order on the calling thread, each with a
// copy of its canvas; runs of consecutive pages ("parts") are each painted by one worker into a PDF
// document of their own, and the parts come back in page order for joining.
#pragma once

#include "RenderOptions.h"
#include "Skedra/Skedra.h"

#include <cairo.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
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
  // nWorkers threads; a part holds nPagesPerPart pages (the last one fewer).
  CPdfPartPainter(int nWorkers, int nPagesPerPart);
  // Stops the workers; parts not painted yet are dropped.
  ~CPdfPartPainter();
  CPdfPartPainter(const CPdfPartPainter&) = delete;
  CPdfPartPainter& operator=(const CPdfPartPainter&) = delete;

  // Adds the next page; waits while a few parts per worker are waiting for a worker already.
  void Add(std::unique_ptr<CPdfPageJob> job);
  // Waits for every part and returns them in page order; throws CRenderException when one failed.
  std::vector<std::string> Finish();

private:
  struct CPart
  {
    std::size_t nIndex = 0;
    std::vector<std::unique_ptr<CPdfPageJob>> pages;
  };
  void Submit();
  void Work();

  int m_nPagesPerPart;
  std::unique_ptr<CPart> m_pOpen; // the part the next pages join
  std::size_t m_nParts = 0;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<std::unique_ptr<CPart>> m_waiting;
  std::size_t m_nMaxWaiting;
  std::size_t m_nDone = 0;
  std::atomic<bool> m_bStop{false};
  std::vector<std::string> m_results; // by part index
  CString m_strError;
  std::vector<std::thread> m_workers;
};

class CRenderFonts;

// Paints one page of the paper size (points) showing the view (extent order; one without area shows
// the canvas extent) onto the PDF surface, and ends the page. fonts: the font map and shaped lines
// the pages this thread paints share (made or remade here as needed).
void PaintPdfPage(cairo_surface_t* surface, const CSkedraBase& canvas, double widthPt, double heightPt,
                  const CDRect& view, const CRenderOptions& options, std::unique_ptr<CRenderFonts>& fonts);
