// The content stream of one PDF page. Coordinates and line widths are printed to a thousandth of a
// point; the matrices' linear parts to 6 decimals, as a text matrix's linear part (the font size
// times the direction) multiplies glyph offsets of up to a few hundred em, where 3 decimals would
// move a line's last glyphs by a tenth of a point; colours to 3 decimals (finer than 1/255).
// Glyphs are placed in integer millionths of an em, so that the TJ adjustments, which are printed
// to a tenth of a glyph-space unit, never accumulate their rounding along a line.
#include "PdfContent.h"

#include "Deflater.h"
#include "PdfFontFace.h"
#include "PdfImage.h"
#include "PdfNumbers.h"
#include "PdfToUnicode.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kCoordinateDecimals = 3;
constexpr int kLinearDecimals = 6;
constexpr int kColourDecimals = 3;
// Glyph positions: line starts (Td) to 1e-4 em, pen positions in 1e-6 em, adjustments to 1e-4 em
// (a tenth of the 1000-unit glyph space).
constexpr int kLineDecimals = 4;
constexpr int kPenDecimals = 6;
constexpr std::int64_t kMicroPerLineStep = 100;

void AppendHexGlyph(std::string& out, std::uint32_t glyph)
{
  static constexpr char kHex[] = "0123456789ABCDEF";
  const char digits[4] = {kHex[(glyph >> 12) & 15], kHex[(glyph >> 8) & 15], kHex[(glyph >> 4) & 15],
                          kHex[glyph & 15]};
  out.append(digits, 4);
}

} // namespace

CPdfContent::CPdfContent(double widthPt, double heightPt)
    : m_dWidthPt(widthPt), m_dHeightPt(heightPt), m_pOwnFonts(std::make_unique<CPdfFontCache>()),
      m_pFontCache(m_pOwnFonts.get())
{
}

CPdfContent::CPdfContent(double widthPt, double heightPt, CPdfFontCache& fonts)
    : m_dWidthPt(widthPt), m_dHeightPt(heightPt), m_pFontCache(&fonts)
{
}

CPdfContent::~CPdfContent() = default;
CPdfContent::CPdfContent(CPdfContent&&) noexcept = default;
CPdfContent& CPdfContent::operator=(CPdfContent&&) noexcept = default;

void CPdfContent::Number(double v)
{
  AppendPdfNumber(m_strOut, v, kCoordinateDecimals);
  m_strOut += ' ';
}

void CPdfContent::Operator(const char* op)
{
  m_strOut += op;
  m_strOut += '\n';
}

void CPdfContent::Matrix(const CPdfMatrix& m)
{
  for (double v : {m.a, m.b, m.c, m.d})
  {
    AppendPdfNumber(m_strOut, v, kLinearDecimals);
    m_strOut += ' ';
  }
  Number(m.e);
  Number(m.f);
}

void CPdfContent::Name(char prefix, std::size_t index)
{
  m_strOut += '/';
  m_strOut += prefix;
  AppendPdfInteger(m_strOut, static_cast<std::int64_t>(index));
}

void CPdfContent::Save()
{
  Operator("q");
}

void CPdfContent::Restore()
{
  Operator("Q");
}

void CPdfContent::Transform(const CPdfMatrix& m)
{
  Matrix(m);
  Operator("cm");
}

void CPdfContent::MoveTo(double x, double y)
{
  Number(x);
  Number(y);
  Operator("m");
}

void CPdfContent::LineTo(double x, double y)
{
  Number(x);
  Number(y);
  Operator("l");
}

void CPdfContent::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
  for (double v : {x1, y1, x2, y2, x3, y3})
    Number(v);
  Operator("c");
}

void CPdfContent::ClosePath()
{
  Operator("h");
}

void CPdfContent::Rectangle(double x, double y, double w, double h)
{
  for (double v : {x, y, w, h})
    Number(v);
  Operator("re");
}

void CPdfContent::Stroke()
{
  Operator("S");
}

void CPdfContent::Fill(bool bEvenOdd)
{
  Operator(bEvenOdd ? "f*" : "f");
}

void CPdfContent::FillAndStroke(bool bEvenOdd)
{
  Operator(bEvenOdd ? "B*" : "B");
}

void CPdfContent::Clip(bool bEvenOdd)
{
  Operator(bEvenOdd ? "W* n" : "W n");
}

void CPdfContent::Colour(double r, double g, double b, const char* op)
{
  for (double v : {r, g, b})
  {
    AppendPdfNumber(m_strOut, std::clamp(v, 0.0, 1.0), kColourDecimals);
    m_strOut += ' ';
  }
  Operator(op);
}

void CPdfContent::SetStrokeRgb(double r, double g, double b)
{
  Colour(r, g, b, "RG");
}

void CPdfContent::SetFillRgb(double r, double g, double b)
{
  Colour(r, g, b, "rg");
}

void CPdfContent::SetLineWidth(double w)
{
  Number(w);
  Operator("w");
}

void CPdfContent::SetLineCap(int cap)
{
  AppendPdfInteger(m_strOut, std::clamp(cap, 0, 2));
  Operator(" J");
}

void CPdfContent::SetLineJoin(int join)
{
  AppendPdfInteger(m_strOut, std::clamp(join, 0, 2));
  Operator(" j");
}

void CPdfContent::SetMiterLimit(double limit)
{
  // Readers refuse a limit below 1.
  Number(std::max(limit, 1.0));
  Operator("M");
}

void CPdfContent::SetDash(const double* dashes, int count, double phase)
{
  m_strOut += '[';
  for (int i = 0; i < count; ++i)
  {
    if (i > 0)
      m_strOut += ' ';
    AppendPdfNumber(m_strOut, dashes[i], kCoordinateDecimals);
  }
  m_strOut += "] ";
  Number(phase);
  Operator("d");
}

std::size_t CPdfContent::FontIndex(const CPdfFontKey& font)
{
  const auto it =
      std::find_if(m_fonts.begin(), m_fonts.end(), [&](const auto& use) { return use.key == font; });
  if (it != m_fonts.end())
    return static_cast<std::size_t>(it - m_fonts.begin());
  m_fontWidths.push_back(m_pFontCache->GetWidths(font));
  m_fonts.push_back({font, {}});
  return m_fonts.size() - 1;
}

void CPdfContent::ShowGlyphs(const CPdfFontKey& font, const CPdfMatrix& textMatrix, const CPdfGlyph* glyphs,
                             int count)
{
  if (count <= 0)
    return;
  const std::size_t index = FontIndex(font);
  const CPdfFontWidths& widths = *m_fontWidths[index];
  auto& shown = m_fonts[index].glyphs;
  Operator("BT");
  Name('F', index);
  Operator(" 1 Tf");
  Matrix(textMatrix);
  Operator("Tm");
  // The line start (Td) and the pen, in millionths of an em.
  std::int64_t lineX = 0, lineY = 0, pen = 0;
  bool inArray = false, inString = false;
  const auto closeArray = [&]
  {
    if (inString)
      m_strOut += '>';
    Operator("]TJ");
    inArray = inString = false;
  };
  for (int i = 0; i < count; ++i)
  {
    const CPdfGlyph& g = glyphs[i];
    // Identity-H codes are two bytes; a larger index (none in a TrueType font) shows the missing glyph.
    const std::uint32_t glyph = g.nGlyph > 0xFFFF ? 0 : g.nGlyph;
    AddPdfGlyphText(shown, glyph, glyph == g.nGlyph ? g.strText : std::string());
    const std::int64_t y = ScalePdfNumber(g.y, kLineDecimals) * kMicroPerLineStep;
    if (y != lineY)
    {
      if (inArray)
        closeArray();
      const std::int64_t x = ScalePdfNumber(g.x, kLineDecimals) * kMicroPerLineStep;
      AppendPdfScaled(m_strOut, (x - lineX) / kMicroPerLineStep, kLineDecimals);
      m_strOut += ' ';
      AppendPdfScaled(m_strOut, (y - lineY) / kMicroPerLineStep, kLineDecimals);
      Operator(" Td");
      lineX = pen = x;
      lineY = y;
    }
    if (!inArray)
    {
      m_strOut += '[';
      inArray = true;
    }
    const std::int64_t x = ScalePdfNumber(g.x, kPenDecimals);
    const auto steps =
        static_cast<std::int64_t>(std::llround(static_cast<double>(x - pen) / kMicroPerLineStep));
    if (steps != 0)
    {
      if (inString)
        m_strOut += '>';
      inString = false;
      // A TJ number moves the pen left by thousandths of an em; steps are ten-thousandths.
      AppendPdfScaled(m_strOut, -steps, 1);
      pen += steps * kMicroPerLineStep;
    }
    if (!inString)
    {
      m_strOut += '<';
      inString = true;
    }
    AppendHexGlyph(m_strOut, glyph);
    pen += widths.Width(glyph);
  }
  closeArray();
  Operator("ET");
}

void CPdfContent::DrawImage(const CPdfImage& image, const CPdfMatrix& m)
{
  m_images.push_back(EncodePdfImage(image, m_deflater));
  Save();
  Transform(m);
  Name('I', m_images.size() - 1);
  Operator(" Do");
  Restore();
}

CPdfPage CPdfContent::Finish()
{
  CPdfPage page;
  page.dWidthPt = m_dWidthPt;
  page.dHeightPt = m_dHeightPt;
  page.strContent = m_deflater.Deflate(m_strOut);
  page.fonts = std::move(m_fonts);
  page.images = std::move(m_images);
  m_strOut.clear();
  m_fonts.clear();
  m_fontWidths.clear();
  m_images.clear();
  return page;
}
