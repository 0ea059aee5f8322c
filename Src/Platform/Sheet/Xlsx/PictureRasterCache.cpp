// The rasters rendered for the workbooks of one run.
#include "Xlsx/PictureRasterCache.h"

#include "Archive.h"
#include "File.h"
#include "Skedra/SkedraBase.h"

#include <string_view>

namespace
{
// The content of a canvas as its stream stores it, with the cursor texts the stream leaves out: two
// canvases of the same content render alike.
std::vector<BYTE> ContentOf(const CSkedraBase& canvas)
{
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  const_cast<CSkedraBase&>(canvas).Serialize(ar); // storing only reads the canvas
  for (const CString& text : canvas.GetCursorTexts())
    ar << text;
  ar.Close();
  return file.GetBytes();
}

// The options as a raster depends on them, but for the pixel size, which the box decides.
std::string OptionsKey(const CRenderOptions& o)
{
  CString key;
  key.Format("%.17g|%d|%.17g,%.17g,%.17g,%.17g|%.17g|%.17g|%u|%d%d%d%d%d|%p|%lld|", o.dDpi,
             o.bHasView ? 1 : 0, o.view.left, o.view.top, o.view.right, o.view.bottom, o.dMargin,
             o.dUnitsPerMm, static_cast<unsigned>(o.background), o.bTransparent ? 1 : 0,
             o.bMonochrome ? 1 : 0, o.bGreyFills ? 1 : 0, o.bPaperColours ? 1 : 0, o.bShowCursorMarks ? 1 : 0,
             static_cast<const void*>(o.pHatchPatterns), static_cast<long long>(o.nMaxPixels));
  return (key + o.strFontFolder).str();
}
} // namespace

CPictureRasterCache::CKey CPictureRasterCache::KeyOf(const CSkedraBase& canvas, double boxW, double boxH,
                                                     const CRenderOptions& options)
{
  return {ContentOf(canvas), boxW, boxH, OptionsKey(options)};
}

std::size_t CPictureRasterCache::CHash::operator()(const CKey& key) const
{
  std::size_t h = std::hash<std::string_view>()(
      std::string_view(reinterpret_cast<const char*>(key.content.data()), key.content.size()));
  const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  mix(std::hash<double>()(key.boxW));
  mix(std::hash<double>()(key.boxH));
  mix(std::hash<std::string>()(key.options));
  return h;
}

CPictureRasterCache::CClaim CPictureRasterCache::Claim(CKey key)
{
  const std::lock_guard lock(m_mutex);
  if (const auto it = m_rasters.find(key); it != m_rasters.end())
    return {it->second, nullptr};
  auto render = std::make_unique<std::promise<CPictureRaster>>();
  std::shared_future<CPictureRaster> raster = render->get_future().share();
  m_rasters.emplace(std::move(key), raster);
  return {std::move(raster), std::move(render)};
}
