// A font embedded in a PDF document as a subset of the glyphs its pages show: the pieces of its
// Type0 font, CIDFontType2 descendant, font descriptor, FontFile2 and ToUnicode objects, which the
// document numbers and writes.
#pragma once

#include "PdfContent.h"

#include <cstdint>
#include <map>
#include <string>

class CDeflater;

struct CPdfEmbeddedFont
{
  // The PostScript name with its subset tag ("ABCDEF+NanumGothic").
  std::string strBaseFont;
  // The font descriptor's entries after /FontName (flags, bbox, metrics), and the CIDFont's W array.
  std::string strDescriptor;
  std::string strWidths;
  // The TrueType subset (glyph indices kept, so CIDToGIDMap is /Identity) and the ToUnicode CMap,
  // both deflated; the subset's own length for /Length1.
  std::string strFontFile;
  std::size_t nFontFileLength = 0;
  std::string strToUnicode;
};

// glyphs: every glyph the pages show and its text. Throws CRenderException when the file cannot be
// read, has no TrueType outlines or cannot be subset.
CPdfEmbeddedFont EmbedPdfFont(const CPdfFontKey& key, const std::map<std::uint32_t, std::string>& glyphs,
                              CDeflater& deflater);
