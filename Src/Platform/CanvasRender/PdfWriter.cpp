// CPdfWriter: a multi-page PDF of canvases on paper sheets, through a save object; one cairo stream,
// or parts painted by workers and joined.
#include "PdfWriter.h"

#include "PdfJoin.h"
#include "PdfPartPainter.h"
#include "RenderPainter.h"
#include "SaveFile.h"
#include "Skedra/SkedraBase.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>

namespace
{

constexpr double kPointsPerMm = 72.0 / 25.4;
// Pages per part: few enough that the workers stay busy to the end, many enough that the fonts each
// part embeds repeat seldom.
constexpr int kPartsPerWorker = 8;
constexpr int kMaxPagesPerPart = 16;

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
  cairo_surface_t* surface = nullptr;       // one worker: the document's stream
  std::unique_ptr<CRenderFonts> fonts;      // and the fonts its pages share
  std::unique_ptr<CPdfPartPainter> painter; // more: the parts' painter
  int pages = 0;

  ~Impl()
  {
    painter.reset();
    fonts.reset();
    if (surface)
    {
      cairo_surface_finish(surface);
      cairo_surface_destroy(surface);
    }
  }
};

CPdfWriter::CPdfWriter(int nWorkers) : m_nWorkers(std::max(1, nWorkers)) {}

CPdfWriter::~CPdfWriter() = default;

void CPdfWriter::Begin(const CString& path, int nExpectedPages)
{
  auto impl = std::make_unique<Impl>();
  impl->file = std::make_unique<CSaveFile>(path);
  if (m_nWorkers > 1)
  {
    const int expected =
        nExpectedPages > 0 ? nExpectedPages : kMaxPagesPerPart * kPartsPerWorker * m_nWorkers;
    const int perPart = std::clamp(
        (expected + kPartsPerWorker * m_nWorkers - 1) / (kPartsPerWorker * m_nWorkers), 1, kMaxPagesPerPart);
    impl->painter = std::make_unique<CPdfPartPainter>(m_nWorkers, perPart);
  }
  else
  {
    impl->surface = cairo_pdf_surface_create_for_stream(WriteToFile, impl->file.get(), 595.0, 842.0);
    if (cairo_surface_status(impl->surface) != CAIRO_STATUS_SUCCESS)
      throw CRenderException("PDF 문서를 만들 수 없습니다.");
  }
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
  if (m_pImpl->painter)
  {
    auto job = std::make_unique<CPdfPageJob>();
    static_cast<CSkedraBase&>(job->canvas) = canvas;
    job->dWidthPt = w;
    job->dHeightPt = h;
    job->view = view;
    job->options = options;
    m_pImpl->painter->Add(std::move(job));
  }
  else
    PaintPdfPage(m_pImpl->surface, canvas, w, h, view, options, m_pImpl->fonts);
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
  if (m_pImpl->painter)
  {
    const std::vector<std::string> parts = m_pImpl->painter->Finish();
    m_pImpl->painter.reset();
    JoinPdfDocuments(parts, *m_pImpl->file);
  }
  else
  {
    m_pImpl->fonts.reset();
    cairo_surface_finish(m_pImpl->surface);
    const cairo_status_t status = cairo_surface_status(m_pImpl->surface);
    cairo_surface_destroy(m_pImpl->surface);
    m_pImpl->surface = nullptr;
    if (status != CAIRO_STATUS_SUCCESS)
      throw CRenderException("PDF 문서를 쓸 수 없습니다.");
  }
  m_pImpl->file->Commit();
  m_pImpl.reset();
}
