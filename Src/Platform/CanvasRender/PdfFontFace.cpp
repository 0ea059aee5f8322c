// Opening fonts through HarfBuzz and a table of their advance widths.
#include "PdfFontFace.h"

#include "RenderOptions.h"

#include <hb.h>

#include <cmath>

void CPdfFaceFree::operator()(hb_face_t* face) const
{
  hb_face_destroy(face);
}

CPdfFacePtr OpenPdfFontFace(const CPdfFontKey& key)
{
  // hb_blob_create_from_file_or_fail maps the file; a file that is not a font gives an empty face.
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(key.strFile.c_str());
  if (!blob)
    throw CRenderException(CString("글꼴 파일을 읽을 수 없습니다: " + key.strFile));
  CPdfFacePtr face(hb_face_create(blob, static_cast<unsigned>(key.nIndex)));
  hb_blob_destroy(blob);
  if (hb_face_get_glyph_count(face.get()) == 0 || hb_face_get_upem(face.get()) == 0)
    throw CRenderException(CString("글꼴 파일이 손상되었거나 글꼴이 아닙니다: " + key.strFile));
  return face;
}

CPdfFontWidths ReadPdfFontWidths(hb_face_t* face)
{
  const unsigned count = hb_face_get_glyph_count(face);
  const double upem = hb_face_get_upem(face);
  hb_font_t* font = hb_font_create(face);
  std::vector<hb_codepoint_t> glyphs(count);
  std::vector<hb_position_t> advances(count);
  for (unsigned i = 0; i < count; ++i)
    glyphs[i] = i;
  // The font's scale is its em, so the advances are in font units.
  hb_font_get_glyph_h_advances(font, count, glyphs.data(), sizeof(hb_codepoint_t), advances.data(),
                               sizeof(hb_position_t));
  hb_font_destroy(font);
  CPdfFontWidths widths;
  widths.widths.resize(count);
  for (unsigned i = 0; i < count; ++i)
    widths.widths[i] = static_cast<std::int32_t>(std::lround(advances[i] * 1e6 / upem));
  return widths;
}

std::shared_ptr<const CPdfFontWidths> CPdfFontCache::GetWidths(const CPdfFontKey& key)
{
  {
    std::lock_guard lock(m_mutex);
    const auto it = m_widths.find(key);
    if (it != m_widths.end())
      return it->second;
  }
  // Read outside the lock: two threads may read the same font once each, the first stored wins.
  auto widths = std::make_shared<const CPdfFontWidths>(ReadPdfFontWidths(OpenPdfFontFace(key).get()));
  std::lock_guard lock(m_mutex);
  return m_widths.emplace(key, std::move(widths)).first->second;
}
