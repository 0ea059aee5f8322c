// Rendering of the workbook's pictures. RenderPng makes its own surfaces per call and each thread
// keeps its fonts for the pictures it renders, so the pictures are rendered on the context's number of
// threads, each taking the next picture in turn: all but one start with the run, and the caller's thread
// joins them when it has written the cells. A canvas placed again in a box of the same size (a template
// picture on every chapter that shows it), or another canvas of the same content in such a box (a figure
// drawn again for every chapter), is rendered once and its raster reused; with the context's raster cache,
// also across the workbooks of a run. The renders share the raster cache's font metrics.
#include "Xlsx/PictureRaster.h"
#include "Xlsx/PictureRasterCache.h"

#include "CanvasRender.h"
#include "Skedra/SkedraBase.h"
#include "Workbook/SheetWorkbook.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <future>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <tuple>

// Named, as the render run of the header holds its jobs.
namespace picture_raster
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

CPictureRaster Render(const CJob& job, const CRenderOptions& base, CRenderThreadFonts& fonts)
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
    out.png = RenderPng(canvas, options, fonts);
    out.dScale = std::min(boxW / layout.nWidth, boxH / layout.nHeight);
  }
  catch (const CRenderException& e)
  {
    out.png.clear();
    out.strProblem = CString("picture left out: ") + e.what();
  }
  return out;
}

} // namespace picture_raster

double ColumnPixels(double width)
{
  return width < 1.0 ? std::floor(width * 12.0 + 0.5) : std::floor(width * 7.0 + 0.5) + 5.0;
}

double RowPixels(double height)
{
  return std::floor(height * 4.0 / 3.0 + 0.5);
}

struct CWorkbookPictureRender::CRun
{
  std::vector<std::vector<CPictureRaster>> rasters; // per sheet
  // One job per distinct canvas and box; the other placements copy its raster at the end.
  std::map<picture_raster::CJob, std::vector<CPictureRaster*>> placements;
  std::vector<const picture_raster::CJob*> renders;   // the jobs that give a picture
  std::vector<std::shared_future<CPictureRaster>> of; // each render's raster, by its claim
  CRenderOptions options;
  std::shared_ptr<CPictureRasterCache> cache;
  std::atomic<std::size_t> next{0};
  std::atomic<bool> bStop{false};
  std::mutex failure;
  std::exception_ptr pFailure; // the first failure of a job but a render's own problem
  std::vector<std::thread> pool;

  // Each job's raster is claimed by its content when it is taken: the first claim of a content
  // renders it at once, here or in another workbook of the run, and the others wait for that
  // raster only after their own jobs, so no claim waits on one that is not under way.
  void Work()
  {
    // The fonts, and the lines shaped, of the pictures this thread renders.
    CRenderThreadFonts fonts;
    for (std::size_t i = next++; i < renders.size() && !bStop; i = next++)
      try
      {
        const picture_raster::CJob& job = *renders[i];
        CPictureRasterCache::CClaim claim =
            cache->Claim(CPictureRasterCache::KeyOf(*job.canvas, job.boxW, job.boxH, options));
        of[i] = std::move(claim.raster);
        if (!claim.render)
          continue;
        try
        {
          claim.render->set_value(picture_raster::Render(job, options, fonts));
        }
        catch (...)
        {
          claim.render->set_exception(std::current_exception());
          throw;
        }
      }
      catch (...)
      {
        const std::lock_guard lock(failure);
        if (!pFailure)
          pFailure = std::current_exception();
        bStop = true;
      }
  }

  void Join()
  {
    for (std::thread& t : pool)
      t.join();
    pool.clear();
  }
};

CWorkbookPictureRender::CWorkbookPictureRender(const CSheetWorkbook& workbook)
    : m_run(std::make_unique<CRun>())
{
  CRun& run = *m_run;
  run.rasters.resize(static_cast<std::size_t>(workbook.GetSheetCount()));
  for (int s = 0; s < workbook.GetSheetCount(); ++s)
  {
    const CSheetData* sheet = workbook.GetSheet(s);
    std::vector<CPictureRaster>& sheetRasters = run.rasters[static_cast<std::size_t>(s)];
    sheetRasters.resize(sheet->GetPictures().size());
    for (std::size_t i = 0; i < sheet->GetPictures().size(); ++i)
      run.placements[picture_raster::MakeJob(*sheet, sheet->GetPictures()[i], sheetRasters[i])].push_back(
          &sheetRasters[i]);
  }
  for (const auto& [job, places] : run.placements)
  {
    if (const CString problem = picture_raster::ProblemOf(job); !problem.IsEmpty())
      job.raster->strProblem = problem;
    else
    {
      // A canvas keeps its extent once read: read here, so that the workers only read the canvas.
      job.canvas->GetExtent();
      run.renders.push_back(&job);
    }
  }
  run.of.resize(run.renders.size());
  const CSheetContext& context = workbook.GetContext();
  run.options = context.render;
  run.cache = context.pRasterCache ? context.pRasterCache : std::make_shared<CPictureRasterCache>();
  run.options.pFontMetrics = &run.cache->GetFontMetrics();
  const std::size_t threads = std::min<std::size_t>(
      static_cast<std::size_t>(std::max(1, context.nPictureWorkers)), run.renders.size());
  try
  {
    for (std::size_t t = 1; t < threads; ++t)
      run.pool.emplace_back([&run] { run.Work(); });
  }
  catch (const std::system_error&) // fewer threads: the ones started and the caller do the rest
  {
  }
}

CWorkbookPictureRender::~CWorkbookPictureRender()
{
  if (!m_run)
    return;
  m_run->bStop = true;
  m_run->Join();
}

std::vector<std::vector<CPictureRaster>> CWorkbookPictureRender::Finish()
{
  const std::unique_ptr<CRun> run = std::move(m_run);
  run->Work();
  run->Join();
  if (run->pFailure)
    std::rethrow_exception(run->pFailure);
  // Only now wait for the rasters other workbooks render, having rendered this one's claims.
  for (std::size_t i = 0; i < run->renders.size(); ++i)
    *run->renders[i]->raster = run->of[i].get();
  for (const auto& [job, places] : run->placements)
    for (std::size_t k = 1; k < places.size(); ++k)
      *places[k] = *job.raster;
  return std::move(run->rasters);
}

std::vector<std::vector<CPictureRaster>> RenderWorkbookPictures(const CSheetWorkbook& workbook)
{
  return CWorkbookPictureRender(workbook).Finish();
}
