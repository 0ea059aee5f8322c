// CPdfDocument: a PDF file made of finished pages, written through a byte sink. Each page's content
// and images are written when it is added, each page with its position in the page tree (pages may
// be added in any order); the fonts, embedded once for the whole document as subsets of the glyphs its
// pages show (with the text of each glyph, so that the text can be searched and copied), the page
// tree and the cross-reference table at Finish.
#pragma once

#include "PdfContent.h"

#include <functional>
#include <memory>

class CPdfDocument
{
public:
  // write: takes the file's bytes in order; throws to end the document.
  using Sink = std::function<void(const char* data, std::size_t length)>;
  explicit CPdfDocument(Sink write);
  ~CPdfDocument();
  CPdfDocument(const CPdfDocument&) = delete;
  CPdfDocument& operator=(const CPdfDocument&) = delete;

  // The page at its position in the page tree (each position once; positions no page takes are
  // left out).
  void AddPage(std::size_t position, CPdfPage page);
  int GetPageCount() const;
  // Writes the fonts, the page tree, the catalogue and the cross-reference table; throws
  // CRenderException when a font cannot be embedded.
  void Finish();

private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
};
