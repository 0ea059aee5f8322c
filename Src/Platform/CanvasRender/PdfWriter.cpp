// CPdfWriter: a multi-page PDF of canvases on paper sheets, through a save object; pages painted on
// the calling thread or by workers, into one document.
#include "PdfWriter.h"

#include "PdfDocument.h"
#include "PdfFontFace.h"
#include "PdfPartPainter.h"
#include "SaveFile.h"
#include "Skedra/SkedraBase.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <set>

// The state of one document, present from Begin until Commit succeeds. A null m_pImpl means no
// document is started, which the other methods check first.
struct CPdfWriter::Impl
{
  // Declared before the document so that it is destroyed after it: the document's write callback
  // holds a plain pointer to this file.
  std::unique_ptr<CSaveFile> file;
  std::unique_ptr<CPdfDocument> document;
  CPdfFontCache widths;
  std::unique_ptr<CPdfPartPainter> painter;
  int places = 0;     // places taken or held
  std::set<int> held; // places held for a page to come

  ~Impl()
  {
    painter.reset(); // before the document the workers' pages go to
  }
};

CPdfWriter::CPdfWriter(int nWorkers) : m_nWorkers(std::max(1, nWorkers)) {}

CPdfWriter::~CPdfWriter() = default;

void CPdfWriter::Begin(const CString& path)
{
  // Built aside and installed last, so a failure to open the file leaves the writer as it was.
  // Moving the unique_ptr does not move the Impl, so the references taken here stay valid.
  auto impl = std::make_unique<Impl>();
  impl->file = std::make_unique<CSaveFile>(path);
  CSaveFile* file = impl->file.get();
  impl->document = std::make_unique<CPdfDocument>([file](const char* data, std::size_t length)
                                                  { file->Write(data, static_cast<UINT>(length)); });
  // A single worker would only add a thread to wait for, so 1 becomes 0 and the pages are painted
  // inside Add.
  impl->painter =
      std::make_unique<CPdfPartPainter>(m_nWorkers > 1 ? m_nWorkers : 0, *impl->document, impl->widths);
  m_pImpl = std::move(impl);
}

void CPdfWriter::AddPage(CSkedra canvas, double paperWidthMm, double paperHeightMm, const CDRect& view,
                         const CRenderOptions& options)
{
  if (!m_pImpl)
    throw CRenderException("PDF 문서가 시작되지 않았습니다.");
  Paint(m_pImpl->places, std::move(canvas), paperWidthMm, paperHeightMm, view, options);
  // Counted after Paint, so a page refused for its paper size takes no place.
  ++m_pImpl->places;
}

int CPdfWriter::HoldPlace()
{
  if (!m_pImpl)
    throw CRenderException("PDF 문서가 시작되지 않았습니다.");
  m_pImpl->held.insert(m_pImpl->places);
  // After AddPage, HoldPlace, AddPage the held place is 1 and the pages stand at 0 and 2.
  // GetPageCount gives 2 until place 1 is filled, then 3.
  return m_pImpl->places++;
}

void CPdfWriter::AddPageAt(int place, CSkedra canvas, double paperWidthMm, double paperHeightMm,
                           const CDRect& view, const CRenderOptions& options)
{
  if (!m_pImpl)
    throw CRenderException("PDF 문서가 시작되지 않았습니다.");
  // Refuses a place that was never held as well as one already filled, so no position reaches the
  // document twice.
  if (m_pImpl->held.count(place) == 0)
    throw CRenderException("PDF 문서의 쪽 자리가 잘못되었습니다.");
  Paint(place, std::move(canvas), paperWidthMm, paperHeightMm, view, options);
  // Released only after Paint returns; if it throws, the place is still held.
  m_pImpl->held.erase(place);
}

void CPdfWriter::Paint(int place, CSkedra&& canvas, double paperWidthMm, double paperHeightMm,
                       const CDRect& view, const CRenderOptions& options)
{
  // Written as negated comparisons so that NaN is refused too.
  if (!(paperWidthMm > 0.0) || !(paperHeightMm > 0.0) || paperWidthMm > 5000.0 || paperHeightMm > 5000.0)
    throw CRenderException("용지 크기가 잘못되었습니다.");
  m_pImpl->painter->Add(static_cast<std::size_t>(place), std::move(canvas), paperWidthMm * kPointsPerMm,
                        paperHeightMm * kPointsPerMm, view, options);
}

int CPdfWriter::GetPageCount() const
{
  return m_pImpl ? m_pImpl->places - static_cast<int>(m_pImpl->held.size()) : 0;
}

void CPdfWriter::Commit()
{
  if (!m_pImpl)
    throw CRenderException("PDF 문서가 시작되지 않았습니다.");
  // The order matters: all pages must be in the document before its end is written, and that end
  // must be in the file before the file is committed. An exception on the way skips the commit.
  m_pImpl->painter->Finish();
  m_pImpl->painter.reset();
  m_pImpl->document->Finish();
  m_pImpl->file->Commit();
  // The writer is back in its unstarted state; adding another page needs a new Begin.
  m_pImpl.reset();
}
