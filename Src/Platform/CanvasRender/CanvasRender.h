// Rendering of a canvas to PNG, JPEG and SVG, headless. Every call makes its own surfaces, and its own
// font map unless given the calling thread's, so renders on worker threads do not interfere.
#pragma once

#include "RenderOptions.h"
#include "String.h"

#include <memory>
#include <vector>

class CSkedraBase;

class CRenderFonts;

// The fonts of the renders one thread makes one after another, and the lines shaped with them: the
// renders given them look each font up and shape each distinct line once for all. Not for two threads
// at once.
class CRenderThreadFonts
{
public:
  CRenderThreadFonts();
  ~CRenderThreadFonts();
  CRenderThreadFonts(const CRenderThreadFonts&) = delete;
  CRenderThreadFonts& operator=(const CRenderThreadFonts&) = delete;

private:
  friend std::vector<BYTE> RenderPng(const CSkedraBase&, const CRenderOptions&, CRenderThreadFonts&);
  std::unique_ptr<CRenderFonts> m_pFonts;
};

// The canvas as PNG bytes. Throws CRenderException when the raster would exceed the pixel cap. The
// second form renders with the thread's fonts (the same bytes).
std::vector<BYTE> RenderPng(const CSkedraBase& canvas, const CRenderOptions& options);
std::vector<BYTE> RenderPng(const CSkedraBase& canvas, const CRenderOptions& options,
                            CRenderThreadFonts& fonts);
// The canvas as RGBA pixels, rows from the top (width × height × 4 bytes, the size in the layout
// fields); the same cap as RenderPng.
std::vector<BYTE> RenderRgba(const CSkedraBase& canvas, const CRenderOptions& options, int& nWidth,
                             int& nHeight);
// The same written to a file through a save object (the previous file survives a failure).
void RenderPngFile(const CSkedraBase& canvas, const CString& path, const CRenderOptions& options);
// The canvas as a baseline JPEG of the quality (1-100), laid over white, and the same written to a
// file through a save object. Throws CRenderException as RenderPng does, and when libjpeg fails.
std::vector<BYTE> RenderJpeg(const CSkedraBase& canvas, const CRenderOptions& options, int nQuality);
void RenderJpegFile(const CSkedraBase& canvas, const CString& path, const CRenderOptions& options,
                    int nQuality);
// The canvas as an SVG document (UTF-8); the page is the raster size in points.
std::string RenderSvg(const CSkedraBase& canvas, const CRenderOptions& options);

// The raster size and the view transform a render would use (for callers that lay out pages).
struct CRenderLayout
{
  int nWidth = 0;
  int nHeight = 0;
  CRenderViewTransform transform;
};
CRenderLayout ComputeRenderLayout(const CSkedraBase& canvas, const CRenderOptions& options);

// The font family the renderer matches for the first character of the text in a font key
// ("gothic", "myeongjo", "technical").
CString GetMatchedFontFamily(const CString& fontKey, const CString& text, const CRenderOptions& options);
