// CPdfPageSink: pages of the paper size showing the sheet frame, or the print plan's paper view.
#include "PdfPageSink.h"

#include "Skedra/SkedraBase.h"

namespace
{
// A canvas of the writer's own, for a page whose caller keeps its canvas.
CSkedra CopyOf(const CSkedraBase& canvas)
{
  CSkedra copy;
  // Assigning through the base reference takes over the CSkedraBase part alone; whatever CSkedra
  // adds stays as its default constructor left it.
  static_cast<CSkedraBase&>(copy) = canvas;
  return copy;
}
} // namespace

CPdfPageSink::CPdfPageSink(const CString& path, const CRenderOptions& options,
                           const std::vector<CPrintPlanPage>* plan, int nWorkers)
    : m_strPath(path), m_options(options), m_pPlan(plan), m_writer(nWorkers)
{
}

void CPdfPageSink::Begin(const CPageSetInfo&)
{
  // Both counters restart, so a sink used for another export reads the print plan from entry 0
  // again.
  m_nNext = 0;
  m_nPages = 0;
  m_writer.Begin(m_strPath);
}

void CPdfPageSink::Page(const CString& pageKey, LONG sequence, const CString& title,
                        const CSkedraBase& canvas, double paperWidthMm, double paperHeightMm,
                        double sheetScale)
{
  TakePage(-1, pageKey, sequence, title, CopyOf(canvas), paperWidthMm, paperHeightMm, sheetScale);
}

int CPdfPageSink::HoldPlace()
{
  const int place = m_writer.HoldPlace();
  // m_nNext moves in step with the writer's places, so a place number is also the page's index in
  // the print plan. After Page, HoldPlace, Page the places are 0, 1 and 2, and a later PageAt(1)
  // prints with entry 1.
  ++m_nNext;
  return place;
}

void CPdfPageSink::PageAt(int place, const CString& pageKey, LONG sequence, const CString& title,
                          const CSkedraBase& canvas, double paperWidthMm, double paperHeightMm,
                          double sheetScale)
{
  TakePage(place, pageKey, sequence, title, CopyOf(canvas), paperWidthMm, paperHeightMm, sheetScale);
}

void CPdfPageSink::TakePage(int place, const CString&, LONG, const CString&, CSkedra&& canvas,
                            double paperWidthMm, double paperHeightMm, double sheetScale)
{
  const std::size_t index = place < 0 ? m_nNext++ : static_cast<std::size_t>(place);
  Add(place, index, std::move(canvas), paperWidthMm, paperHeightMm, sheetScale);
}

void CPdfPageSink::Add(int place, std::size_t index, CSkedra&& canvas, double paperWidthMm,
                       double paperHeightMm, double sheetScale)
{
  // A copy for this page, because the units per mm differ from page to page while m_options serves
  // them all.
  CRenderOptions options = m_options;
  ++m_nPages;
  // The call moves the canvas away, so it may run once per page and the canvas must not be read
  // afterwards.
  const auto add = [&](double w, double h, const CDRect& view)
  {
    if (place < 0)
      m_writer.AddPage(std::move(canvas), w, h, view, options);
    else
      m_writer.AddPageAt(place, std::move(canvas), w, h, view, options);
  };
  // A page beyond the plan's last entry falls through to the sheet's own paper size.
  if (m_pPlan && index < m_pPlan->size())
  {
    const CPrintPlanPage& entry = (*m_pPlan)[index];
    // The plan holds a scale and the options want its inverse: a dScale of 0.01 gives 100 drawing
    // units per paper mm.
    options.dUnitsPerMm = 1.0 / entry.dScale;
    add(entry.dPaperWidthMm, entry.dPaperHeightMm, entry.GetPaperView());
    return;
  }
  const bool sized = paperWidthMm > 0.0 && paperHeightMm > 0.0 && sheetScale > 0.0;
  options.dUnitsPerMm = sheetScale > 0.0 ? sheetScale : 1.0;
  // The border's lower-left corner is the origin, so the sheet is (0, 0) to the paper size x S.
  const CDRect view = sized ? CDRect(0.0, 0.0, paperWidthMm * sheetScale, paperHeightMm * sheetScale) : CDRect();
  // Without a usable paper size or scale the page takes its size from the drawing: an extent of
  // 42000 x 29700 at scale 100 gives 420 x 297 mm. The view then has no area, which makes the
  // painter show the canvas extent.
  const CDRect extent = sized ? CDRect() : canvas.GetExtRect();
  const double width = sized ? paperWidthMm : (extent.right - extent.left) / options.dUnitsPerMm;
  const double height = sized ? paperHeightMm : (extent.bottom - extent.top) / options.dUnitsPerMm;
  // An extent without width or height would give a size the writer rejects, so that side falls
  // back to landscape A4.
  add(width > 0.0 ? width : 297.0, height > 0.0 ? height : 210.0, view);
}

void CPdfPageSink::End()
{
  m_writer.Commit();
}
