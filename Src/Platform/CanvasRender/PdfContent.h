// CPdfContent: the content stream of one PDF page and the resources it uses, written by the canvas
// painter on whichever thread paints the page. Numbers are printed by std::to_chars (coordinates to
// a thousandth of a point), the stream is deflated when the page is finished, and fonts and images
// are named per page, so that a page's bytes depend on the page alone and the document is the same
// whichever worker painted it.
#pragma once

#include "Deflater.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CPdfFontCache;
struct CPdfFontWidths;

// A matrix as PDF's cm and Tm take it: x' = a x + c y + e, y' = b x + d y + f.
struct CPdfMatrix
{
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0;
};

// A font file and the face in it (fontconfig's file and index): the same key on every thread.
struct CPdfFontKey
{
  std::string strFile;
  int nIndex = 0;
  bool operator<(const CPdfFontKey& o) const
  {
    return strFile != o.strFile ? strFile < o.strFile : nIndex < o.nIndex;
  }
  bool operator==(const CPdfFontKey& o) const { return strFile == o.strFile && nIndex == o.nIndex; }
};

// One glyph shown: its index in the font file, its origin in text space (em units along the line,
// y up) and the text it stands for (UTF-8; empty when it continues the previous glyph's cluster).
struct CPdfGlyph
{
  std::uint32_t nGlyph = 0;
  double x = 0.0, y = 0.0;
  std::string strText;
};

// A picture's pixels: JPEG bytes shown as they are, or 8-bit RGB rows with an optional 8-bit alpha
// plane (empty when opaque).
struct CPdfImage
{
  int nWidth = 0, nHeight = 0;
  bool bJpeg = false;
  std::string strData;  // the JPEG file, or width x height x 3 bytes
  std::string strAlpha; // width x height bytes, or empty
  bool bInterpolate = true;
};

// A finished page: its deflated content stream and the resources it names.
struct CPdfPage
{
  double dWidthPt = 0.0, dHeightPt = 0.0;
  std::string strContent; // deflated
  // Fonts by their page name /F<i>: the glyphs shown and the text of each.
  struct CFontUse
  {
    CPdfFontKey key;
    std::map<std::uint32_t, std::string> glyphs;
  };
  std::vector<CFontUse> fonts;
  // Images by their page name /I<i>: the image XObject's dictionary entries and its encoded stream
  // (deflated in the painting thread).
  struct CImageUse
  {
    int nWidth = 0, nHeight = 0;
    bool bJpeg = false, bInterpolate = true;
    int nComponents = 3;        // 1 gray, 3 RGB, 4 CMYK (a JPEG's own; RGB rows always 3)
    bool bInvertedCmyk = false; // a CMYK JPEG of Adobe's, stored inverted (Decode [1 0 ...])
    std::string strStream;
    std::string strAlphaStream; // deflated alpha plane, or empty
  };
  std::vector<CImageUse> images;
};

class CPdfContent
{
public:
  // fonts: the advance widths of the fonts, shared by the pages of an export (PdfFontFace.h); the
  // first constructor reads the fonts for this page alone.
  CPdfContent(double widthPt, double heightPt);
  CPdfContent(double widthPt, double heightPt, CPdfFontCache& fonts);
  ~CPdfContent();
  CPdfContent(CPdfContent&&) noexcept;
  CPdfContent& operator=(CPdfContent&&) noexcept;

  // Graphics state: q, Q and cm.
  void Save();
  void Restore();
  void Transform(const CPdfMatrix& m);
  // Path construction: m, l, c, h, re.
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
  void ClosePath();
  void Rectangle(double x, double y, double w, double h);
  // Path painting: S, f or f*, B or B*, and a clip (W n or W* n) by the path.
  void Stroke();
  void Fill(bool bEvenOdd);
  void FillAndStroke(bool bEvenOdd);
  void Clip(bool bEvenOdd);
  // Colours (0..1) and line state: RG, rg, w, J, j, M, d.
  void SetStrokeRgb(double r, double g, double b);
  void SetFillRgb(double r, double g, double b);
  void SetLineWidth(double w);
  void SetLineCap(int cap);   // 0 butt, 1 round, 2 square
  void SetLineJoin(int join); // 0 miter, 1 round, 2 bevel
  void SetMiterLimit(double limit);
  void SetDash(const double* dashes, int count, double phase);
  // Glyphs of the font, in the fill colour: text space maps to user space through the matrix (the
  // font size is in the matrix, as with a font of size 1).
  void ShowGlyphs(const CPdfFontKey& font, const CPdfMatrix& textMatrix, const CPdfGlyph* glyphs, int count);
  // The image's unit square (its first row at the top, y = 1) mapped to user space by the matrix.
  void DrawImage(const CPdfImage& image, const CPdfMatrix& m);

  // The page, with its stream deflated; the content is empty afterwards.
  CPdfPage Finish();

private:
  void Number(double v);
  void Operator(const char* op);
  void Matrix(const CPdfMatrix& m);
  void Colour(double r, double g, double b, const char* op);
  void Name(char prefix, std::size_t index);
  std::size_t FontIndex(const CPdfFontKey& font);

  double m_dWidthPt, m_dHeightPt;
  std::unique_ptr<CPdfFontCache> m_pOwnFonts;
  CPdfFontCache* m_pFontCache;
  CDeflater m_deflater{kPdfDeflateLevel};
  std::string m_strOut;
  std::vector<CPdfPage::CFontUse> m_fonts;
  std::vector<std::shared_ptr<const CPdfFontWidths>> m_fontWidths; // by page font, as m_fonts
  std::vector<CPdfPage::CImageUse> m_images;
};
