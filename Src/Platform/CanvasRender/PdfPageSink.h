// CPdfPageSink: exported or printed sheets as one multi-page PDF, each page the sheet's paper size at
// 1 : S, or the paper and placement of a print plan.
#pragma once

#include "OutputWorkers.h"
#include "PageSink.h"
#include "PdfWriter.h"
#include "PrintPlan.h"
#include "RenderOptions.h"

#include <vector>

class CPdfPageSink : public IPageSink
{
public:
  // options: background, monochrome, hatch patterns (the symbol layer's) and fonts; the view, size and
  // units are set per page. plan: when given, page i prints with entry i (a print job). nWorkers:
  // the threads that paint the pages (CPdfWriter).
  CPdfPageSink(const CString& path, const CRenderOptions& options,
               const std::vector<CPrintPlanPage>* plan = nullptr, int nWorkers = GetOutputWorkers());

  void Begin(const CPageSetInfo& setInfo) override;
  void Page(const CString& pageKey, LONG sequence, const CString& title, const CSkedraBase& canvas,
            double paperWidthMm, double paperHeightMm, double sheetScale) override;
  int HoldPlace() override;
  void PageAt(int place, const CString& pageKey, LONG sequence, const CString& title,
              const CSkedraBase& canvas, double paperWidthMm, double paperHeightMm,
              double sheetScale) override;
  // Keeps the canvas until a worker has painted it.
  void TakePage(int place, const CString& pageKey, LONG sequence, const CString& title, CSkedra&& canvas,
                double paperWidthMm, double paperHeightMm, double sheetScale) override;
  // Commits the PDF; throws on failure.
  void End() override;

  // Pages written by the last export.
  int GetPageCount() const { return m_nPages; }

private:
  // The page at the place (-1: the next one); index: its entry in the print plan.
  void Add(int place, std::size_t index, CSkedra&& canvas, double paperWidthMm, double paperHeightMm,
           double sheetScale);

  CString m_strPath;
  CRenderOptions m_options;
  const std::vector<CPrintPlanPage>* m_pPlan;
  std::size_t m_nNext = 0;
  int m_nPages = 0;
  CPdfWriter m_writer;
};
