// The PDF file: objects 1 to 3 are the catalogue, the page tree and the document information,
// written at Finish with the fonts; each page's dictionary, content stream and images are written
// as it is added (so the objects' order is the order pages are added in, whatever their positions),
// and a font's Type0 object number is taken when a page first names the font.
#include "PdfDocument.h"

#include "Deflater.h"
#include "PdfFontEmbed.h"
#include "PdfNumbers.h"
#include "PdfToUnicode.h"
#include "RenderOptions.h"

#include <charconv>
#include <map>

namespace
{

// The numbers below kFirstFree are fixed so that a page can name its parent, object 2, long before
// the page tree is written. The offsets table starts with that many slots, so the first number
// Allocate gives out is 4.
constexpr int kCatalog = 1, kPageTree = 2, kInfo = 3, kFirstFree = 4;
constexpr int kPointDecimals = 3;

// " n 0 R"
void AppendReference(std::string& out, int number)
{
  // The leading space separates the reference from a key or from the reference before it, so
  // callers append it directly, as in "/Parent 2 0 R" or a row of Kids.
  out += ' ';
  AppendPdfInteger(out, number);
  out += " 0 R";
}

// Leaves the dictionary open after the /Length value: AddPage may still append /SMask, and Stream
// writes the closing brackets. With bAlpha it describes the image's soft mask, which is gray and
// deflated even when the image itself is a CMYK JPEG.
std::string ImageDictionary(const CPdfPage::CImageUse& image, bool bAlpha, std::size_t length)
{
  std::string out = "<< /Type /XObject /Subtype /Image /Width ";
  AppendPdfInteger(out, image.nWidth);
  out += " /Height ";
  AppendPdfInteger(out, image.nHeight);
  const int components = bAlpha ? 1 : image.nComponents;
  out += components == 1   ? " /ColorSpace /DeviceGray"
         : components == 4 ? " /ColorSpace /DeviceCMYK"
                           : " /ColorSpace /DeviceRGB";
  out += " /BitsPerComponent 8";
  if (!bAlpha && image.bInvertedCmyk)
    out += " /Decode [1 0 1 0 1 0 1 0]";
  out += !bAlpha && image.bJpeg ? " /Filter /DCTDecode" : " /Filter /FlateDecode";
  if (image.bInterpolate)
    out += " /Interpolate true";
  out += " /Length ";
  AppendPdfInteger(out, static_cast<std::int64_t>(length));
  return out;
}

} // namespace

// Everything written goes through Emit, because the cross-reference table is built from nOffset:
// bytes sent to the sink any other way would shift every later entry.
struct CPdfDocument::Impl
{
  // One entry per distinct font key in the document. Its glyphs grow with each page that shows the
  // font, so the object itself can only be written at Finish.
  struct CFont
  {
    CPdfFontKey key;
    int nNumber = 0;
    std::map<std::uint32_t, std::string> glyphs;
  };

  Sink write;
  std::uint64_t nOffset = 0;
  // Each object's offset by number (0: not written yet); number 0 is the free list's head.
  std::vector<std::uint64_t> offsets = std::vector<std::uint64_t>(kFirstFree, 0);
  // Ordered by position, so walking the map gives the reading order even when pages were added in
  // another order.
  std::map<std::size_t, int> pages; // each page's object by its position in the tree
  std::vector<CFont> fonts; // in the order of their numbers
  CDeflater deflater{kPdfDeflateLevel};
  bool bFinished = false;

  void Emit(const std::string& bytes)
  {
    write(bytes.data(), bytes.size());
    nOffset += bytes.size();
  }
  int Allocate()
  {
    // The new slot's index is the object number; its offset stays 0 until Begin fills it in.
    offsets.push_back(0);
    return static_cast<int>(offsets.size() - 1);
  }
  // The object's first line, its offset noted.
  std::string Begin(int number)
  {
    // Takes the current offset as the object's start, so the returned text must be the next thing
    // emitted. Object and Stream both do this at once.
    offsets[static_cast<std::size_t>(number)] = nOffset;
    std::string out;
    AppendPdfInteger(out, number);
    out += " 0 obj\n";
    return out;
  }
  void Object(int number, const std::string& body) { Emit(Begin(number) + body + "\nendobj\n"); }
  // A stream object; dictionary is open, its entries up to /Length and its value.
  void Stream(int number, const std::string& dictionary, const std::string& data)
  {
    // /Length counts the data alone; the line ends after "stream" and before "endstream" lie
    // outside it.
    Emit(Begin(number) + dictionary + " >>\nstream\n");
    Emit(data);
    Emit("\nendstream\nendobj\n");
  }
  // Finds the font or adds it with a new number. The reference lasts only until the next new font
  // is added, since the vector may then move its elements.
  CFont& Font(const CPdfFontKey& key)
  {
    for (CFont& font : fonts)
      if (font.key == key)
        return font;
    fonts.push_back({key, Allocate(), {}});
    return fonts.back();
  }
  void WriteFont(CFont& font);
  void WriteEnd();
};

CPdfDocument::CPdfDocument(Sink write) : m_pImpl(std::make_unique<Impl>())
{
  // The header goes out first and counts towards nOffset. It is 9 + 6 = 15 bytes long, so the
  // first object starts at offset 15.
  m_pImpl->write = std::move(write);
  // The comment's bytes above 127 mark the file as binary for transfer programs.
  m_pImpl->Emit("%PDF-1.5\n%\xE2\xE3\xCF\xD3\n");
}

CPdfDocument::~CPdfDocument() = default;

int CPdfDocument::GetPageCount() const
{
  return static_cast<int>(m_pImpl->pages.size());
}

void CPdfDocument::AddPage(std::size_t position, CPdfPage page)
{
  Impl& d = *m_pImpl;
  if (d.bFinished)
    throw CRenderException("PDF 문서가 이미 끝났습니다.");
  if (d.pages.count(position) > 0)
    throw CRenderException("PDF 문서의 쪽 자리가 잘못되었습니다.");
  // Readers take pages of 3 to 14,400 points a side.
  const auto usable = [](double v) { return v >= 3.0 && v <= 14400.0; };
  // The comparisons are false for NaN, so such a size is rejected too. All checks come before the
  // first Allocate, so a refused page uses no numbers and writes nothing.
  if (!usable(page.dWidthPt) || !usable(page.dHeightPt))
    throw CRenderException("용지 크기가 잘못되었습니다.");
  // In a new document the first page takes 4 and its content 5; an image with alpha then takes 6
  // and 7, and a font first named by this page 8.
  const int pageNumber = d.Allocate(), contentNumber = d.Allocate();
  std::vector<int> imageNumbers, alphaNumbers;
  for (const CPdfPage::CImageUse& image : page.images)
  {
    imageNumbers.push_back(d.Allocate());
    // 0 stands for "no alpha plane"; it cannot clash with a real number, as Allocate starts at 4.
    alphaNumbers.push_back(image.strAlphaStream.empty() ? 0 : d.Allocate());
  }
  std::string dictionary = "<< /Type /Page /Parent";
  AppendReference(dictionary, kPageTree);
  dictionary += " /MediaBox [0 0 ";
  AppendPdfNumber(dictionary, page.dWidthPt, kPointDecimals);
  dictionary += ' ';
  AppendPdfNumber(dictionary, page.dHeightPt, kPointDecimals);
  dictionary += "] /Resources <<";
  if (!page.fonts.empty())
  {
    dictionary += " /Font <<";
    for (std::size_t i = 0; i < page.fonts.size(); ++i)
    {
      // The name /F<i> belongs to this page, while the object number belongs to the document: /F0
      // on two pages may be different fonts, and one font may have different names.
      Impl::CFont& font = d.Font(page.fonts[i].key);
      for (const auto& [glyph, text] : page.fonts[i].glyphs)
        AddPdfGlyphText(font.glyphs, glyph, text);
      dictionary += " /F";
      AppendPdfInteger(dictionary, static_cast<std::int64_t>(i));
      AppendReference(dictionary, font.nNumber);
    }
    dictionary += " >>";
  }
  if (!page.images.empty())
  {
    dictionary += " /XObject <<";
    for (std::size_t i = 0; i < page.images.size(); ++i)
    {
      dictionary += " /I";
      AppendPdfInteger(dictionary, static_cast<std::int64_t>(i));
      AppendReference(dictionary, imageNumbers[i]);
    }
    dictionary += " >>";
  }
  dictionary += " >> /Contents";
  AppendReference(dictionary, contentNumber);
  dictionary += " >>";
  d.Object(pageNumber, dictionary);
  std::string content = "<< /Filter /FlateDecode /Length ";
  AppendPdfInteger(content, static_cast<std::int64_t>(page.strContent.size()));
  d.Stream(contentNumber, content, page.strContent);
  for (std::size_t i = 0; i < page.images.size(); ++i)
  {
    const CPdfPage::CImageUse& image = page.images[i];
    std::string entries = ImageDictionary(image, false, image.strStream.size());
    if (alphaNumbers[i] != 0)
    {
      entries += " /SMask";
      AppendReference(entries, alphaNumbers[i]);
    }
    d.Stream(imageNumbers[i], entries, image.strStream);
    if (alphaNumbers[i] != 0)
      d.Stream(alphaNumbers[i], ImageDictionary(image, true, image.strAlphaStream.size()),
               image.strAlphaStream);
  }
  // Recorded after the page's objects are written, so a page whose writing threw is neither
  // counted nor listed in the tree.
  d.pages.emplace(position, pageNumber);
}

void CPdfDocument::Impl::WriteFont(CFont& font)
{
  // Embedding comes first: if it throws, none of this font's objects has been started.
  const CPdfEmbeddedFont embedded = EmbedPdfFont(font.key, font.glyphs, deflater);
  // All four numbers are taken before any object is written, because each dictionary refers to
  // objects that come later.
  const int cidFont = Allocate(), descriptor = Allocate(), fontFile = Allocate(), toUnicode = Allocate();
  std::string type0 = "<< /Type /Font /Subtype /Type0 /BaseFont /" + embedded.strBaseFont +
                      " /Encoding /Identity-H /DescendantFonts [";
  AppendReference(type0, cidFont);
  type0 += " ] /ToUnicode";
  AppendReference(type0, toUnicode);
  type0 += " >>";
  Object(font.nNumber, type0);
  std::string cid =
      "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + embedded.strBaseFont +
      " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor";
  AppendReference(cid, descriptor);
  // With Identity-H and this identity map, a character code in the content stream is directly a
  // glyph index. That holds because the subset keeps the original indices.
  cid += " /CIDToGIDMap /Identity /W " + embedded.strWidths + " >>";
  Object(cidFont, cid);
  std::string descriptorBody = "<< /Type /FontDescriptor /FontName /" + embedded.strBaseFont + " " +
                               embedded.strDescriptor + " /FontFile2";
  AppendReference(descriptorBody, fontFile);
  descriptorBody += " >>";
  Object(descriptor, descriptorBody);
  std::string file = "<< /Filter /FlateDecode /Length1 ";
  // /Length1 is the size of the font file once inflated, /Length the size of the deflated bytes.
  AppendPdfInteger(file, static_cast<std::int64_t>(embedded.nFontFileLength));
  file += " /Length ";
  AppendPdfInteger(file, static_cast<std::int64_t>(embedded.strFontFile.size()));
  Stream(fontFile, file, embedded.strFontFile);
  std::string cmap = "<< /Filter /FlateDecode /Length ";
  AppendPdfInteger(cmap, static_cast<std::int64_t>(embedded.strToUnicode.size()));
  Stream(toUnicode, cmap, embedded.strToUnicode);
}

void CPdfDocument::Impl::WriteEnd()
{
  std::string tree = "<< /Type /Pages /Kids [";
  // Pages added at positions 5 and then 2 are listed as 2, 5; the gap between them leaves no
  // entry, and /Count is 2.
  for (const auto& [position, page] : pages)
    AppendReference(tree, page);
  tree += " ] /Count ";
  AppendPdfInteger(tree, static_cast<std::int64_t>(pages.size()));
  tree += " >>";
  Object(kPageTree, tree);
  std::string catalog = "<< /Type /Catalog /Pages";
  AppendReference(catalog, kPageTree);
  catalog += " >>";
  Object(kCatalog, catalog);
  // No dates: the same pages give the same file.
  Object(kInfo, "<< /Producer (Norvik) >>");
  // Taken before the table is emitted, so that startxref points at the word "xref".
  const std::uint64_t xref = nOffset;
  std::string out = "xref\n0 ";
  AppendPdfInteger(out, static_cast<std::int64_t>(offsets.size()));
  out += "\n0000000000 65535 f \n";
  // Starts at 1 because entry 0, the free list's head, is already written above.
  for (std::size_t i = 1; i < offsets.size(); ++i)
  {
    // Ten digits, zero-padded: a 20-byte entry with its two-byte end of line.
    char digits[20];
    const auto end = std::to_chars(digits, digits + sizeof digits, offsets[i]).ptr;
    // An offset of 15 prints as two digits, so eight zeros go before it: 0000000015.
    out.append(static_cast<std::size_t>(10 - (end - digits)), '0');
    out.append(digits, end);
    out += " 00000 n \n";
  }
  out += "trailer\n<< /Size ";
  AppendPdfInteger(out, static_cast<std::int64_t>(offsets.size()));
  out += " /Root";
  AppendReference(out, kCatalog);
  out += " /Info";
  AppendReference(out, kInfo);
  out += " >>\nstartxref\n";
  AppendPdfInteger(out, static_cast<std::int64_t>(xref));
  out += "\n%%EOF\n";
  Emit(out);
}

void CPdfDocument::Finish()
{
  Impl& d = *m_pImpl;
  if (d.bFinished)
    throw CRenderException("PDF 문서가 이미 끝났습니다.");
  // Set before anything is written, so after a failure part-way a further AddPage or Finish throws
  // instead of adding to a half-written ending.
  d.bFinished = true;
  // Fonts must precede WriteEnd: WriteFont still allocates numbers and records offsets, and the
  // table needs them all.
  for (Impl::CFont& font : d.fonts)
    d.WriteFont(font);
  d.WriteEnd();
}
