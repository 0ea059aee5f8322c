// CPdfWriter: a multi-page PDF of canvases on paper sheets, written through a save object so that the
// previous file survives until Commit. With more than one worker the pages are painted on worker
// threads (each page's canvas handed over); the document takes them in the order they were added, so
// that the file is the same whichever number of workers painted it. A page may be added after pages
// that follow it, into a place held for it.
#pragma once

#include "RenderOptions.h"
#include "String.h"

#include <memory>

class CSkedra;

class CPdfWriter
{
public:
  // nWorkers below 2 paints every page on the calling thread.
  explicit CPdfWriter(int nWorkers = 1);
  ~CPdfWriter();
  CPdfWriter(const CPdfWriter&) = delete;
  CPdfWriter& operator=(const CPdfWriter&) = delete;

  // Starts the document; throws CFileException when the folder cannot take it.
  void Begin(const CString& path);
  // Adds a page of the paper size (mm) showing the view (extent order) of the canvas fitted to the
  // page; a view without area shows the canvas extent. The writer keeps the canvas until it is painted.
  void AddPage(CSkedra canvas, double paperWidthMm, double paperHeightMm, const CDRect& view,
               const CRenderOptions& options);
  // Holds the next page's place for a page added later by AddPageAt (the pages added meanwhile
  // follow it); returns the place. A place still held at Commit is left out.
  int HoldPlace();
  // The page for a place HoldPlace gave.
  void AddPageAt(int place, CSkedra canvas, double paperWidthMm, double paperHeightMm, const CDRect& view,
                 const CRenderOptions& options);
  int GetPageCount() const;
  // Finishes the document and replaces the target; throws on failure.
  void Commit();

private:
  void Paint(int place, CSkedra&& canvas, double paperWidthMm, double paperHeightMm, const CDRect& view,
             const CRenderOptions& options);

  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
  int m_nWorkers;
};
