// Font files opened through HarfBuzz for the PDF writer, and the glyphs' advance widths the content
// streams place glyphs by, cached per font for the painters of an export (a worker paints many pages).
#pragma once

#include "PdfContent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

typedef struct hb_face_t hb_face_t;

// A HarfBuzz face that is destroyed with its owner.
struct CPdfFaceFree
{
  void operator()(hb_face_t* face) const;
};
using CPdfFacePtr = std::unique_ptr<hb_face_t, CPdfFaceFree>;

// The face of the key's file; throws CRenderException when the file cannot be read or holds no
// glyphs at that index.
CPdfFacePtr OpenPdfFontFace(const CPdfFontKey& key);

// Advance widths in millionths of an em by glyph index: the content streams' glyph positions and
// the fonts' W arrays (printed in thousandths of the 1000-unit glyph space) take the same numbers.
struct CPdfFontWidths
{
  std::vector<std::int32_t> widths;
  std::int32_t Width(std::uint32_t glyph) const { return glyph < widths.size() ? widths[glyph] : 0; }
};

// The widths of every glyph of the face.
CPdfFontWidths ReadPdfFontWidths(hb_face_t* face);

// The widths of the fonts the painters of one export use, each font read once (thread-safe: the
// painters of the export's workers share one cache).
class CPdfFontCache
{
public:
  // Throws as OpenPdfFontFace.
  std::shared_ptr<const CPdfFontWidths> GetWidths(const CPdfFontKey& key);

private:
  std::mutex m_mutex;
  std::map<CPdfFontKey, std::shared_ptr<const CPdfFontWidths>> m_widths;
};
