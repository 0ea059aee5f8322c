// Rendering of the workbook's pictures. RenderPng makes its own surfaces and font map per call,
// so the pictures are rendered on the context's number of threads (the calling one among them), each
// taking the next picture in turn. A canvas placed again in a box of the same size (a template
// picture on every chapter that shows it), or another canvas of the same content in such a box (a
// figure drawn again for every chapter), is rendered once and its raster reused; with the context's
// raster cache, also across the workbooks of a run.
#include "Xlsx/PictureRaster.h"
#include "Xlsx/PictureRasterCache.h"

#include "CanvasRender.h"
#include "Skedra/SkedraBase.h"
#include "Workbook/SheetWorkbook.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <thread>
#include <tuple>

namespace
{

// The longest side of a rendered picture, in pixels.
constexpr double kMaxPictureSide = 4096.0;

struct CJob
{
  const CSkedraBase* canvas = nullptr;
  double boxW = 0.0; // the picture's box in cells, pixels
  double boxH = 0.0;
  CPictureRaster* raster = nullptr;

  bool operator<(const CJob& other) const
  {
    return std::tie(canvas, boxW, boxH) < std::tie(other.canvas, other.boxW, other.boxH);
  }
};

CJob MakeJob(const CSheetData& sheet, const CSheetPicture& p, CPictureRaster& raster)
{
  CJob job{p.canvas.get(), 0.0, 0.0, &raster};
  for (LONG c = p.nCol; c < p.nCol + std::max<LONG>(p.nCols, 1) && c <= kSheetLastColumn; ++c)
    job.boxW += ColumnPixels(sheet.GetColumnWidth(c));
  for (LONG r = p.nRow; r < p.nRow + std::max<LONG>(p.nRows, 1) && r <= kSheetLastRow && job.boxH < 1e6; ++r)
    job.boxH += RowPixels(sheet.GetRowHeight(r));
  return job;
}

// Why the job gives no picture without rendering it; empty when it is to be rendered.
CString ProblemOf(const CJob& job)
{
  if (job.canvas == nullptr || job.canvas->GetObjCount() == 0)
    return "empty picture left out";
  if (job.boxW < 1.0 || job.boxH < 1.0)
    return "picture without room left out";
  return CString();
}

CPictureRaster Render(const CJob& job, const CRenderOptions& base)
{
  CPictureRaster out;
  const CSkedraBase& canvas = *job.canvas;
  const double boxW = job.boxW;
  const double boxH = job.boxH;
  // Twice the box's pixels, within the largest side, keeping the canvas's shape.
  const double factor = std::min(2.0, kMaxPictureSide / std::max(boxW, boxH));
  CRenderOptions options = base;
  options.nPixelWidth = static_cast<int>(std::lround(boxW * factor));
  options.nPixelHeight = 0;
  try
  {
    CRenderLayout layout = ComputeRenderLayout(canvas, options);
    if (layout.nHeight > boxH * factor)
    {
      options.nPixelWidth = 0;
      options.nPixelHeight = static_cast<int>(std::lround(boxH * factor));
      layout = ComputeRenderLayout(canvas, options);
    }
    if (layout.nWidth <= 0 || layout.nHeight <= 0)
      throw CRenderException("empty raster");
    out.png = RenderPng(canvas, options);
    out.dScale = std::min(boxW / layout.nWidth, boxH / layout.nHeight);
  }
  catch (const CRenderException& e)
  {
    out.png.clear();
    out.strProblem = CString("picture left out: ") + e.what();
  }
  return out;
}

} // namespace

double ColumnPixels(double width)
{
  return width < 1.0 ? std::floor(width * 12.0 + 0.5) : std::floor(width * 7.0 + 0.5) + 5.0;
}

double RowPixels(double height)
{
  return std::floor(height * 4.0 / 3.0 + 0.5);
}

std::vector<std::vector<CPictureRaster>> RenderWorkbookPictures(const CSheetWorkbook& workbook)
{
  std::vector<std::vector<CPictureRaster>> rasters(static_cast<std::size_t>(workbook.GetSheetCount()));
  // One job per distinct canvas and box; the other placements copy its raster afterwards.
  std::map<CJob, std::vector<CPictureRaster*>> placements;
  for (int s = 0; s < workbook.GetSheetCount(); ++s)
  {
    const CSheetData* sheet = workbook.GetSheet(s);
    std::vector<CPictureRaster>& sheetRasters = rasters[static_cast<std::size_t>(s)];
    sheetRasters.resize(sheet->GetPictures().size());
    for (std::size_t i = 0; i < sheet->GetPictures().size(); ++i)
      placements[MakeJob(*sheet, sheet->GetPictures()[i], sheetRasters[i])].push_back(&sheetRasters[i]);
  }
  // Each job's raster is claimed by its content: the first claim of a content renders it, here or in
  // another workbook of the run, and the others wait for that raster.
  const CSheetContext& context = workbook.GetContext();
  CPictureRasterCache own;
  CPictureRasterCache& cache = context.pRasterCache ? *context.pRasterCache : own;
  std::vector<std::pair<const CJob*, std::shared_future<CPictureRaster>>> claimed;
  std::vector<std::pair<const CJob*, std::unique_ptr<std::promise<CPictureRaster>>>> renders;
  for (const auto& [job, places] : placements)
  {
    if (const CString problem = ProblemOf(job); !problem.IsEmpty())
    {
      job.raster->strProblem = problem;
      continue;
    }
    CPictureRasterCache::CClaim claim =
        cache.Claim(CPictureRasterCache::KeyOf(*job.canvas, job.boxW, job.boxH, context.render));
    claimed.emplace_back(&job, std::move(claim.raster));
    if (claim.render)
      renders.emplace_back(&job, std::move(claim.render));
  }
  std::atomic<std::size_t> next{0};
  const auto work = [&]
  {
    for (std::size_t i = next++; i < renders.size(); i = next++)
      renders[i].second->set_value(Render(*renders[i].first, context.render));
  };
  const std::size_t threads =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(1, context.nPictureWorkers)), renders.size());
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < threads; ++t)
    pool.emplace_back(work);
  work();
  for (std::thread& t : pool)
    t.join();
  // Only now wait for the rasters other workbooks render, having rendered this one's claims.
  for (const auto& [job, raster] : claimed)
    *job->raster = raster.get();
  for (const auto& [job, places] : placements)
    for (std::size_t k = 1; k < places.size(); ++k)
      *places[k] = *job.raster;
  return rasters;
}
