// Rendering of the workbook's pictures. RenderPng makes its own surfaces and font map per call,
// so the pictures are rendered on worker threads, each taking the next picture in turn.
#include "Xlsx/PictureRaster.h"

#include "CanvasRender.h"
#include "Skedra/SkedraBase.h"
#include "Workbook/SheetWorkbook.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace
{

// The longest side of a rendered picture, in pixels.
constexpr double kMaxPictureSide = 4096.0;
// Render threads of one save: a few, so that two workbooks saved at once share the machine.
constexpr unsigned kMaxRenderThreads = 4;

struct CJob
{
  const CSheetData* sheet = nullptr;
  const CSheetPicture* picture = nullptr;
  CPictureRaster* raster = nullptr;
};

void Render(const CJob& job, const CRenderOptions& base)
{
  const CSheetPicture& p = *job.picture;
  CPictureRaster& out = *job.raster;
  if (!p.canvas || p.canvas->GetObjCount() == 0)
  {
    out.strProblem = "empty picture left out";
    return;
  }
  double boxW = 0.0;
  double boxH = 0.0;
  for (LONG c = p.nCol; c < p.nCol + std::max<LONG>(p.nCols, 1) && c <= kSheetLastColumn; ++c)
    boxW += ColumnPixels(job.sheet->GetColumnWidth(c));
  for (LONG r = p.nRow; r < p.nRow + std::max<LONG>(p.nRows, 1) && r <= kSheetLastRow && boxH < 1e6; ++r)
    boxH += RowPixels(job.sheet->GetRowHeight(r));
  if (boxW < 1.0 || boxH < 1.0)
  {
    out.strProblem = "picture without room left out";
    return;
  }
  // Twice the box's pixels, within the largest side, keeping the canvas's shape.
  const double factor = std::min(2.0, kMaxPictureSide / std::max(boxW, boxH));
  CRenderOptions options = base;
  options.nPixelWidth = static_cast<int>(std::lround(boxW * factor));
  options.nPixelHeight = 0;
  try
  {
    CRenderLayout layout = ComputeRenderLayout(*p.canvas, options);
    if (layout.nHeight > boxH * factor)
    {
      options.nPixelWidth = 0;
      options.nPixelHeight = static_cast<int>(std::lround(boxH * factor));
      layout = ComputeRenderLayout(*p.canvas, options);
    }
    if (layout.nWidth <= 0 || layout.nHeight <= 0)
      throw CRenderException("empty raster");
    out.png = RenderPng(*p.canvas, options);
    out.dScale = std::min(boxW / layout.nWidth, boxH / layout.nHeight);
  }
  catch (const CRenderException& e)
  {
    out.png.clear();
    out.strProblem = CString("picture left out: ") + e.what();
  }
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
  std::vector<CJob> jobs;
  for (int s = 0; s < workbook.GetSheetCount(); ++s)
  {
    const CSheetData* sheet = workbook.GetSheet(s);
    rasters[static_cast<std::size_t>(s)].resize(sheet->GetPictures().size());
    for (std::size_t i = 0; i < sheet->GetPictures().size(); ++i)
      jobs.push_back({sheet, &sheet->GetPictures()[i], &rasters[static_cast<std::size_t>(s)][i]});
  }
  const CRenderOptions& options = workbook.GetContext().render;
  std::atomic<std::size_t> next{0};
  const auto work = [&]
  {
    for (std::size_t i = next++; i < jobs.size(); i = next++)
      Render(jobs[i], options);
  };
  const unsigned threads =
      std::min<unsigned>({kMaxRenderThreads, std::max(1u, std::thread::hardware_concurrency()),
                          static_cast<unsigned>(jobs.size())});
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t)
    pool.emplace_back(work);
  work();
  for (std::thread& t : pool)
    t.join();
  return rasters;
}
