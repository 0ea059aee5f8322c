// CPdfWriter: a multi-page PDF of canvases on paper sheets, through a save object; pages painted on
// the calling thread or by workers, into one document.
#include "PdfWriter.h"

#include "PdfDocument.h"
#include "PdfFontFace.h"
#include "PdfPartPainter.h"
#include "RenderPainter.h"
#include "SaveFile.h"
#include "Skedra/SkedraBase.h"

#include <algorithm>

namespace
{
constexpr double kPointsPerMm = 72.0 / 25.4;
} // namespace

struct CPdfWriter::Impl
{
  std::unique_ptr<CSaveFile> file;
  std::unique_ptr<CPdfDocument> document;
  CPdfFontCache widths;
  std::unique_ptr<CRenderFonts> fonts;      // one worker: the fonts its pages share
  std::unique_ptr<CPdfPartPainter> painter; // more: the pages' painter
  int pages = 0;

  ~Impl()
  {
    painter.reset(); // before the document the workers' pages go to
  }
};

CPdfWriter::CPdfWriter(int nWorkers) : m_nWorkers(std::max(1, nWorkers)) {}

CPdfWriter::~CPdfWriter() = default;

void CPdfWriter::Begin(const CString& path)
{
  auto impl = std::make_unique<Impl>();
  impl->file = std::make_unique<CSaveFile>(path);
  CSaveFile* file = impl->file.get();
  impl->document = std::make_unique<CPdfDocument>([file](const char* data, std::size_t length)
                                                  { file->Write(data, static_cast<UINT>(length)); });
  if (m_nWorkers > 1)
    impl->painter = std::make_unique<CPdfPartPainter>(m_nWorkers, *impl->document, impl->widths);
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
    m_pImpl->document->AddPage(PaintPdfPage(canvas, w, h, view, options, m_pImpl->fonts, m_pImpl->widths));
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
    m_pImpl->painter->Finish();
    m_pImpl->painter.reset();
  }
  m_pImpl->fonts.reset();
  m_pImpl->document->Finish();
  m_pImpl->file->Commit();
  m_pImpl.reset();
}
