// The rasters of the pictures rendered for the workbooks of one run, by what decides a raster: the
// canvas's content, the size of its box in cells and the render options. A picture several
// workbooks show (a template's, or a figure drawn alike for several sections) is rendered once.
// Several saves may use one cache at once; their renders share its font metrics.
#pragma once

#include "RenderFontMetrics.h"
#include "RenderOptions.h"
#include "Xlsx/PictureRaster.h"

#include <cstddef>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class CSkedraBase;

class CPictureRasterCache
{
public:
  struct CKey
  {
    std::vector<BYTE> content; // the canvas as its stream stores it
    double boxW = 0.0;         // the box in cells, pixels
    double boxH = 0.0;
    std::string options; // the render options but the pixel size, which the box decides
    bool operator==(const CKey&) const = default;
  };
  // The key of a canvas in a box (pixels) under the options.
  static CKey KeyOf(const CSkedraBase& canvas, double boxW, double boxH, const CRenderOptions& options);

  // The raster of the key, once given. The first to ask for a key gets a promise as well and must
  // give the raster through it (until then, the others who ask wait on the raster).
  struct CClaim
  {
    std::shared_future<CPictureRaster> raster;
    std::unique_ptr<std::promise<CPictureRaster>> render; // null: rendered by an earlier claim
  };
  CClaim Claim(CKey key);

  // The font metrics of the run's renders (for CRenderOptions::pFontMetrics).
  CRenderFontMetrics& GetFontMetrics() { return m_fontMetrics; }

private:
  struct CHash
  {
    std::size_t operator()(const CKey& key) const;
  };
  std::mutex m_mutex;
  std::unordered_map<CKey, std::shared_future<CPictureRaster>, CHash> m_rasters;
  CRenderFontMetrics m_fontMetrics;
};
