// libdeflate's compressor, made on the first stream.
#include "PdfDeflate.h"

#include "RenderOptions.h"

#include <libdeflate.h>

namespace
{

// libdeflate's default level.
constexpr int kLevel = 6;

} // namespace

void CPdfDeflater::CFree::operator()(libdeflate_compressor* p) const
{
  libdeflate_free_compressor(p);
}

std::string CPdfDeflater::Deflate(const std::string& data)
{
  if (!m_pCompressor)
  {
    m_pCompressor.reset(libdeflate_alloc_compressor(kLevel));
    if (!m_pCompressor)
      throw CRenderException("PDF 스트림을 압축할 메모리가 부족합니다.");
  }
  std::string out(libdeflate_zlib_compress_bound(m_pCompressor.get(), data.size()), '\0');
  out.resize(libdeflate_zlib_compress(m_pCompressor.get(), data.data(), data.size(), out.data(), out.size()));
  return out;
}
