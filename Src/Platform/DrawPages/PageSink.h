// IPageSink: where exported sheets go (DXF files, a PDF, PNG pictures, tests), page by page in
// sequence order, and a recording sink for tests.
#pragma once

#include "Skedra/Skedra.h"
#include "String.h"
#include "Types.h"

#include <vector>

// What the set being exported says about itself.
struct CPageSetInfo
{
  CString strTitle;
  int nPageCount = 0; // pages that will follow
};

class IPageSink
{
public:
  virtual ~IPageSink() = default;
  virtual void Begin(const CPageSetInfo& setInfo) = 0;
  // One sheet: its stable key, its sequence number, title, the drawn canvas (valid during the call),
  // the paper size (border extent / sheet scale, mm) and the sheet scale (drawing units per paper mm).
  virtual void Page(const CString& pageKey, LONG sequence, const CString& title, const CSkedraBase& canvas,
                    double paperWidthMm, double paperHeightMm, double sheetScale) = 0;
  // Finishes the export; sinks that write files commit here and throw on failure.
  virtual void End() = 0;

  // A sink that keeps each page in its place however late it comes (one document, a PDF) holds the
  // next page's place for a page handed later by PageAt, the pages handed meanwhile following it, and
  // returns the place; the others return -1 and take pages only in order. A place still held at End
  // is left out.
  virtual int HoldPlace() { return -1; }
  // The page for a place HoldPlace gave (a sink that holds none takes it as the next page).
  virtual void PageAt(int place, const CString& pageKey, LONG sequence, const CString& title,
                      const CSkedraBase& canvas, double paperWidthMm, double paperHeightMm,
                      double sheetScale);
  // The page of a canvas drawn for it alone and handed over, at HoldPlace's place or (-1) as the
  // next page: a sink that keeps pages to write later (the PDF, whose workers paint them) takes the
  // canvas instead of copying it; the others are handed it as by Page or PageAt.
  virtual void TakePage(int place, const CString& pageKey, LONG sequence, const CString& title,
                        CSkedra&& canvas, double paperWidthMm, double paperHeightMm, double sheetScale);
};

// Keeps a copy of everything it is handed.
class CRecordingPageSink : public IPageSink
{
public:
  struct CPageRecord
  {
    CString strKey;
    LONG nSequence = 0;
    CString strTitle;
    CSkedra canvas;
    double dPaperWidthMm = 0.0;
    double dPaperHeightMm = 0.0;
    double dSheetScale = 1.0;
  };

  void Begin(const CPageSetInfo& setInfo) override;
  void Page(const CString& pageKey, LONG sequence, const CString& title, const CSkedraBase& canvas,
            double paperWidthMm, double paperHeightMm, double sheetScale) override;
  void End() override { ++m_nEnds; }

  const CPageSetInfo& GetSetInfo() const { return m_setInfo; }
  const std::vector<CPageRecord>& GetPages() const { return m_pages; }
  int GetBeginCount() const { return m_nBegins; }
  int GetEndCount() const { return m_nEnds; }

private:
  CPageSetInfo m_setInfo;
  std::vector<CPageRecord> m_pages;
  int m_nBegins = 0;
  int m_nEnds = 0;
};
