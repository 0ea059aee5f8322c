// libdeflate's compressor, made on the first stream.
#include "Deflater.h"

#include "RenderOptions.h"

#include <libdeflate.h>

// The compressor comes from libdeflate's own allocator and has to go back to it, not to delete.
void CDeflater::CFree::operator()(libdeflate_compressor* p) const
{
  libdeflate_free_compressor(p);
}

libdeflate_compressor* CDeflater::Compressor()
{
  // Bound and Deflate both come through here, so whichever is called first makes the compressor.
  if (!m_pCompressor)
  {
    m_pCompressor.reset(libdeflate_alloc_compressor(m_nLevel));
    if (!m_pCompressor)
      throw CRenderException("압축할 메모리가 부족합니다.");
  }
  return m_pCompressor.get();
}

std::size_t CDeflater::Bound(std::size_t size)
{
  return libdeflate_zlib_compress_bound(Compressor(), size);
}

std::size_t CDeflater::Deflate(const void* data, std::size_t size, void* out, std::size_t room)
{
  return libdeflate_zlib_compress(Compressor(), data, size, out, room);
}

std::string CDeflater::Deflate(const std::string& data)
{
  // Sized for the worst case first, then cut to the length actually written.
  std::string out(Bound(data.size()), '\0');
  out.resize(Deflate(data.data(), data.size(), out.data(), out.size()));
  return out;
}
