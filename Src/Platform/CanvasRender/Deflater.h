// Deflating into zlib streams with libdeflate: the PDF's streams (FlateDecode) and a PNG's image data.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct libdeflate_compressor;

// Level 5 for PDF streams, the fastest whose files are no larger than zlib's level 6 (cairo's). On
// the 54 content streams of a drawing set's detail sheets (3.39 MB): level 1 gives 22.3 % in 17 ms,
// 4 20.4 % in 35 ms, 5 19.8 % in 44 ms, 6 19.6 % in 54 ms, 9 19.4 % in 129 ms; zlib's level 6 20.1 %
// in 115 ms.
constexpr int kPdfDeflateLevel = 5;
// Level 1 for PNG image data (unfiltered rows). On the 106 distinct pictures of ten calculation
// workbooks (42.6 MB of rows), in bytes and instructions: zlib's level 1 2.12 MB, 1.19 G; level 1
// 1.82 MB, 0.68 G; 2 1.81 MB, 1.28 G; 4 1.81 MB, 1.31 G; 5 1.75 MB, 1.38 G. The Up filter at level 1
// gives 1.89 MB for the same instructions and Sub 2.13 MB: line drawings on a plain ground compress
// best unfiltered.
constexpr int kPngDeflateLevel = 1;

// A compressor kept for the streams of one owner (a page's painter, a document, a PNG): its tables
// are too large to rebuild for every stream. Not for two threads at once.
class CDeflater
{
public:
  explicit CDeflater(int nLevel) : m_nLevel(nLevel) {}

  // The zlib stream of data. Throws CRenderException when the compressor cannot be made.
  std::string Deflate(const std::string& data);
  // The most bytes the zlib stream of size bytes can take; throws as Deflate.
  std::size_t Bound(std::size_t size);
  // The zlib stream of the bytes into out, which has room for Bound(size); returns its length.
  std::size_t Deflate(const void* data, std::size_t size, void* out, std::size_t room);

private:
  struct CFree
  {
    void operator()(libdeflate_compressor* p) const;
  };
  libdeflate_compressor* Compressor();

  int m_nLevel;
  std::unique_ptr<libdeflate_compressor, CFree> m_pCompressor;
};
