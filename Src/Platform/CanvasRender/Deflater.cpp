// libdeflate's compressor, made on the first stream.
#include "Deflater.h"

#include "RenderOptions.h"

#include <libdeflate.h>

void CDeflater::CFree::operator()(libdeflate_compressor* p) const
{
  libdeflate_free_compressor(p);
}

libdeflate_compressor* CDeflater::Compressor()
{
  if (!m_pCompressor)
  {
    m_pCompressor.reset(libdeflate_alloc_compressor(m_nLevel));
    if (!m_pCompressor)
      throw CRenderException("압축할 메모리가 부족합니다.");
  }
  return m_pCompressor.get();
}

std::string CDeflater::Deflate(const std::string& data)
{
  libdeflate_compressor* compressor = Compressor();
  std::string out(libdeflate_zlib_compress_bound(compressor, data.size()), '\0');
  out.resize(libdeflate_zlib_compress(compressor, data.data(), data.size(), out.data(), out.size()));
  return out;
}

void CDeflater::DeflateAppend(const BYTE* data, std::size_t size, std::vector<BYTE>& out)
{
  libdeflate_compressor* compressor = Compressor();
  const std::size_t start = out.size();
  out.resize(start + libdeflate_zlib_compress_bound(compressor, size));
  out.resize(start +
             libdeflate_zlib_compress(compressor, data, size, out.data() + start, out.size() - start));
}
