// Texts of the canvas renderer: font keys to fontconfig families, a font map of its own per render,
// glyph ascent equal to the model height and each line stretched along x to its model width.
#include "RenderPainter.h"

#include "RenderFontMetrics.h"

#include "Model/TextMetrics.h"
#include "Units/AngleUnits.h"

#include <pango/pangofc-fontmap.h>

#include <cmath>

namespace
{

int KeyIndex(const CString& fontKey)
{
  if (fontKey.CompareNoCase("myeongjo") == 0)
    return 1;
  if (fontKey.CompareNoCase("technical") == 0)
    return 2;
  return 0;
}

// Shaped lines kept for the renders to come, at most; a set of sheets or a workbook's pictures repeat
// far fewer.
constexpr std::size_t kMaxSharedLines = 8192;

// Every layout is shaped at this size (device units) with the context's own transform and drawn
// through the text's transform, so that a render resolves one font per family instead of one per
// text size and turn (metrics are unhinted, so the shapes scale exactly).
constexpr double kShapingSize = 100.0;

} // namespace

CRenderFonts::CRenderFonts(cairo_t* cr, const CRenderOptions& options)
    : m_strFontFolder(options.strFontFolder), m_pSharedMetrics(options.pFontMetrics)
{
  m_pFontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  if (!m_pFontMap)
    m_pFontMap = pango_cairo_font_map_new();
  if (!options.strFontFolder.IsEmpty() && PANGO_IS_FC_FONT_MAP(m_pFontMap))
  {
    m_pConfig = FcInitLoadConfigAndFonts();
    if (m_pConfig)
    {
      FcConfigAppFontAddDir(m_pConfig, reinterpret_cast<const FcChar8*>(options.strFontFolder.GetString()));
      pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(m_pFontMap), m_pConfig);
    }
  }
  m_pContext = pango_font_map_create_context(m_pFontMap);
  // Unhinted metrics, so that a layout measures the same at every transform and on every surface.
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(m_pContext, fo);
  cairo_font_options_destroy(fo);
  pango_context_set_round_glyph_positions(m_pContext, FALSE);
  if (cr)
    pango_cairo_update_context(cr, m_pContext);
}

CRenderFonts::~CRenderFonts()
{
  for (auto& [key, line] : m_lines)
    g_object_unref(line.pLayout);
  if (m_pContext)
    g_object_unref(m_pContext);
  if (m_pFontMap)
    g_object_unref(m_pFontMap);
  if (m_pConfig)
    FcConfigDestroy(m_pConfig);
}

bool CRenderFonts::ServeAlso(const CRenderOptions& options) const
{
  return m_strFontFolder == options.strFontFolder && m_pSharedMetrics == options.pFontMetrics &&
         m_lines.size() <= kMaxSharedLines;
}

CRenderFonts& KeepRenderFonts(std::unique_ptr<CRenderFonts>& fonts, cairo_t* cr,
                              const CRenderOptions& options)
{
  if (!fonts || !fonts->ServeAlso(options))
  {
    fonts.reset();
    fonts = std::make_unique<CRenderFonts>(cr, options);
  }
  return *fonts;
}

const char* CRenderFonts::FamilyOf(const CString& fontKey)
{
  switch (KeyIndex(fontKey))
  {
  case 1:
    return "NanumMyeongjo,NanumGothic";
  case 2:
    return "DejaVu Sans,NanumGothic";
  default:
    return "NanumGothic";
  }
}

double CRenderFonts::MeasureAscentRatio(const CString& fontKey) const
{
  PangoFontDescription* desc = pango_font_description_from_string(FamilyOf(fontKey));
  pango_font_description_set_absolute_size(desc, 100.0 * PANGO_SCALE);
  PangoFontMetrics* metrics = pango_context_get_metrics(m_pContext, desc, nullptr);
  const double ascent = pango_font_metrics_get_ascent(metrics) / static_cast<double>(PANGO_SCALE);
  pango_font_metrics_unref(metrics);
  pango_font_description_free(desc);
  return ascent > 0.0 ? ascent / 100.0 : 1.0;
}

double CRenderFonts::GetSizeForAscent(const CString& fontKey, double height)
{
  const int key = KeyIndex(fontKey);
  if (m_dAscentRatio[key] == 0.0)
    m_dAscentRatio[key] =
        m_pSharedMetrics
            ? m_pSharedMetrics->AscentRatio(m_strFontFolder, key, [&] { return MeasureAscentRatio(fontKey); })
            : MeasureAscentRatio(fontKey);
  return height / m_dAscentRatio[key];
}

const CRenderFonts::CShapedLine& CRenderFonts::GetShapedLine(const CString& fontKey, const CString& text,
                                                             double shapingSize)
{
  const auto [it, added] = m_lines.try_emplace(std::make_pair(KeyIndex(fontKey), text.str()));
  CShapedLine& line = it->second;
  if (added)
  {
    PangoFontDescription* desc = pango_font_description_from_string(FamilyOf(fontKey));
    pango_font_description_set_absolute_size(desc, shapingSize * PANGO_SCALE);
    line.pLayout = pango_layout_new(m_pContext);
    pango_layout_set_font_description(line.pLayout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(line.pLayout, text.GetString(), text.GetLength());
    PangoRectangle logical;
    pango_layout_get_extents(line.pLayout, nullptr, &logical);
    line.dWidth = logical.width / static_cast<double>(PANGO_SCALE);
    line.dX = logical.x / static_cast<double>(PANGO_SCALE);
    line.dBaseline = pango_layout_get_baseline(line.pLayout) / static_cast<double>(PANGO_SCALE);
  }
  return line;
}

void CCanvasPainter::PaintText(const CSkText& g, const Pen& pen)
{
  const double height = g.dHeight * m_view.dScale;
  if (g.dHeight == 0.0 || !(height > 0.05) || g.strText.IsEmpty())
    return; // height-0 texts are not drawn; sub-pixel ones would only be noise
  const CSkedraTextMetrics metrics;
  const std::vector<CSkedraTextLine> lines =
      metrics.Layout(g.strText, g.dHeight, g.dWidthFactor, g.nAlignH, g.nAlignV);
  const double k = m_fonts.GetSizeForAscent(g.strFont, height) / kShapingSize;
  SetColour(pen);
  const CDPoint anchor = Device(g.p);
  for (const CSkedraTextLine& line : lines)
  {
    if (line.strText.IsEmpty())
      continue;
    const CRenderFonts::CShapedLine& shaped = m_fonts.GetShapedLine(g.strFont, line.strText, kShapingSize);
    const double width = shaped.dWidth;
    CShownLine shown;
    shown.pLayout = shaped.pLayout;
    cairo_matrix_init_translate(&shown.matrix, anchor.x, anchor.y);
    cairo_matrix_rotate(&shown.matrix, -ToRadian(g.dAngle));
    cairo_matrix_translate(&shown.matrix, line.dLeft * m_view.dScale, -line.dBaseline * m_view.dScale);
    // The shaped line stretched along x to its model width and scaled to the text's size.
    cairo_matrix_scale(&shown.matrix, width > 0.0 ? line.dWidth * m_view.dScale / width : k, k);
    shown.x = -shaped.dX;
    shown.y = -shaped.dBaseline;
    // A stroke still pending is in the text's colour (PaintPrimitive): the line waits for it.
    if (m_bStrokePending)
      m_texts.push_back(shown);
    else
      m_target.ShowLayout(shown.pLayout, shown.matrix, shown.x, shown.y);
  }
}

CString GetMatchedFontFamily(const CString& fontKey, const CString& text, const CRenderOptions& options)
{
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  CString family;
  {
    CRenderFonts fonts(cr, options);
    PangoLayout* layout = pango_layout_new(fonts.GetContext());
    PangoFontDescription* desc = pango_font_description_from_string(CRenderFonts::FamilyOf(fontKey));
    pango_font_description_set_absolute_size(desc, 10.0 * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, text.GetString(), text.GetLength());
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    if (line && line->runs)
    {
      const PangoGlyphItem* run = static_cast<const PangoGlyphItem*>(line->runs->data);
      PangoFontDescription* used = pango_font_describe(run->item->analysis.font);
      family = pango_font_description_get_family(used);
      pango_font_description_free(used);
    }
    pango_font_description_free(desc);
    g_object_unref(layout);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return family;
}
