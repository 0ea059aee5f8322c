// Deflating PDF streams (FlateDecode, zlib format) with libdeflate.
#pragma once

#include <memory>
#include <string>

struct libdeflate_compressor;

// A compressor kept for the streams of one owner (a page's painter, a document): its tables are too
// large to rebuild for every stream. Not for two threads at once.
class CPdfDeflater
{
public:
  // The zlib stream of data. Throws CRenderException when the compressor cannot be made.
  std::string Deflate(const std::string& data);

private:
  struct CFree
  {
    void operator()(libdeflate_compressor* p) const;
  };
  std::unique_ptr<libdeflate_compressor, CFree> m_pCompressor;
};
