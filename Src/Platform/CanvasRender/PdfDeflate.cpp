// libdeflate's compressor, made on the first stream.
#include "PdfDeflate.h"

#include "RenderOptions.h"

#include <libdeflate.h>

namespace
{

// Level 5, the fastest whose files are no larger than zlib's level 6 (cairo's). On the 54 content
// streams of a drawing set's detail sheets (3.39 MB): level 1 gives 22.3 % in 17 ms, 4 20.4 % in
// 35 ms, 5 19.8 % in 44 ms, 6 19.6 % in 54 ms, 9 19.4 % in 129 ms; zlib's level 6 20.1 % in 115 ms.
constexpr int kLevel = 5;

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
