// Rendering of the workbook's pictures. RenderPng makes its own surfaces and font map per call,
// so the pictures are rendered on the context's number of threads (the calling one among them), each
// taking the next picture in turn. A canvas
// placed again in a box of the same size (a template picture on every chapter that shows it), or
// another canvas of the same content in such a box (a figure drawn again for every chapter), is
// rendered once and its raster reused.
#include "Xlsx/PictureRaster.h"

#include "Archive.h"
#include "CanvasRender.h"
#include "File.h"
#include "Skedra/SkedraBase.h"
#include "Workbook/SheetWorkbook.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <tuple>
#include <thread>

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

void Render(const CJob& job, const CRenderOptions& base)
{
  CPictureRaster& out = *job.raster;
  if (job.canvas == nullptr || job.canvas->GetObjCount() == 0)
  {
    out.strProblem = "empty picture left out";
    return;
  }
  const CSkedraBase& canvas = *job.canvas;
  const double boxW = job.boxW;
  const double boxH = job.boxH;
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
}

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

// For each job, the first job whose canvas has the same content in a box of the same size (itself
// when none). Only canvases that a cheaper key pairs with another are stored to be compared.
std::vector<std::size_t> FirstOfSameContent(const std::vector<CJob>& jobs)
{
  std::vector<std::size_t> first(jobs.size());
  std::map<std::tuple<int, std::size_t, int, double, double>, std::vector<std::size_t>> candidates;
  for (std::size_t i = 0; i < jobs.size(); ++i)
  {
    first[i] = i;
    if (const CSkedraBase* c = jobs[i].canvas)
      candidates[{c->GetObjCount(), c->GetLayers().size(), c->GetBlocks().GetCount(), jobs[i].boxW,
                  jobs[i].boxH}]
          .push_back(i);
  }
  for (const auto& [key, group] : candidates)
  {
    if (group.size() < 2)
      continue;
    std::map<std::vector<BYTE>, std::size_t> seen;
    for (std::size_t i : group)
      first[i] = seen.try_emplace(ContentOf(*jobs[i].canvas), i).first->second;
  }
  return first;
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
  std::vector<CJob> jobs;
  for (const auto& [job, places] : placements)
    jobs.push_back(job);
  const std::vector<std::size_t> first = FirstOfSameContent(jobs);
  std::vector<std::size_t> rendered;
  for (std::size_t i = 0; i < jobs.size(); ++i)
    if (first[i] == i)
      rendered.push_back(i);
  const CRenderOptions& options = workbook.GetContext().render;
  std::atomic<std::size_t> next{0};
  const auto work = [&]
  {
    for (std::size_t i = next++; i < rendered.size(); i = next++)
      Render(jobs[rendered[i]], options);
  };
  const std::size_t threads = std::min<std::size_t>(
      static_cast<std::size_t>(std::max(1, workbook.GetContext().nPictureWorkers)), rendered.size());
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < threads; ++t)
    pool.emplace_back(work);
  work();
  for (std::thread& t : pool)
    t.join();
  for (std::size_t i = 0; i < jobs.size(); ++i)
    if (first[i] != i)
      *jobs[i].raster = *jobs[first[i]].raster;
  for (const auto& [job, places] : placements)
    for (std::size_t k = 1; k < places.size(); ++k)
      *places[k] = *job.raster;
  return rasters;
}
