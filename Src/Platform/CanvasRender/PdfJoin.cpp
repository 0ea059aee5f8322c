// Joining PDF documents into one through qpdf, written into a save object.
#include "PdfJoin.h"

#include "RenderOptions.h"
#include "SaveFile.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <stdexcept>

namespace
{

// qpdf's output into the save object.
class CSaveFilePipeline : public Pipeline
{
public:
  // A null next pipeline makes this the last stage of qpdf's chain. The save object is only
  // borrowed, so it has to outlive the pipeline.
  explicit CSaveFilePipeline(CSaveFile& file) : Pipeline("save file", nullptr), m_file(file) {}
  void write(unsigned char const* data, size_t length) override
  {
    m_file.Write(data, static_cast<UINT>(length));
  }
  // Nothing is buffered here, so there is nothing to flush. Committing the file is left to the
  // caller of JoinPdfDocuments.
  void finish() override {}

private:
  CSaveFile& m_file;
};

} // namespace

void JoinPdfDocuments(const std::vector<std::string>& documents, CSaveFile& file)
{
  try
  {
    QPDF joined;
    joined.emptyPDF();
    QPDFPageDocumentHelper pages(joined);
    // The parts are read in place and their streams copied when the joined document is written.
    std::vector<std::unique_ptr<QPDF>> parts;
    for (std::size_t i = 0; i < documents.size(); ++i)
    {
      auto part = std::make_unique<QPDF>();
      // Without recovery a damaged part makes qpdf throw instead of guessing at its structure, and
      // the join then ends in the CRenderException below.
      part->setAttemptRecovery(false);
      part->processMemoryFile("part", documents[i].data(), documents[i].size());
      for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*part).getAllPages())
        pages.addPage(page, false);
      if (i == 0)
      {
        // copyForeignObject accepts only indirect objects, so a missing or direct /Info is passed
        // over and the joined document goes without it.
        QPDFObjectHandle info = part->getTrailer().getKey("/Info");
        if (info.isIndirect())
          joined.getTrailer().replaceKey("/Info", joined.copyForeignObject(info));
      }
      parts.push_back(std::move(part));
    }
    CSaveFilePipeline output(file);
    QPDFWriter writer(joined);
    writer.setOutputPipeline(&output);
    writer.setDecodeLevel(qpdf_dl_none);
    if (!parts.empty())
      writer.setMinimumPDFVersion(parts.front()->getPDFVersion());
    // The file ID is derived from the content rather than from the time, so equal input gives an
    // equal ID.
    writer.setDeterministicID(true);
    writer.write();
  }
  catch (const CException&)
  {
    // Caught ahead of std::exception so that a CException, such as one thrown while writing the
    // file, leaves unchanged and without the joining message.
    throw;
  }
  catch (const std::exception& e)
  {
    throw CRenderException(CString("PDF 문서를 합칠 수 없습니다: ") + e.what());
  }
}
