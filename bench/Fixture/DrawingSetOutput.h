// The drawing set of a 10-site project, wired as the document wires its drawing set, and its export
// to one PDF: shared by the benchmarks that time the set alone and within the whole output.
#pragma once

#include "CanvasRender.h"
#include "Fixture/DrawingSetFixture.h"
#include "Fixture/TinyProject.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "PdfPageSink.h"
#include "PelmoOptionStd.h"
#include "Root/KsarDataStd.h"
#include "Set/KsarOutDrawStd.h"

#include <string>

namespace ksar::bench
{
// The ten sites, each the drawing set's fixture site.
struct CTenSiteSet
{
  CTenSiteSet()
  {
    for (LONG s = 0; s < 10; ++s)
      ksar::test::AddDrawingSetSite(project, s);
    options.SetDataStd(&project.Root());
    options.MakeDrawingOption(-1);
    options.m_strZorazFile.Empty();
    set.m_pDataStd = &project.Root();
    set.m_pDBDataStd = &project.Catalogue();
    set.m_pOptionStd = &options;
    set.m_pPelmoOptionDoc = &environments;
  }
  ksar::test::CTinyProject project{10};
  CPelmoOptionStd environments{5};
  CKsarOutDrawingOptionStd options;
  CKsarOutDrawStd set;
};

// Every page of the set into one PDF at strPath, painted by nWorkers threads; returns the number of
// pages written.
inline LONG ExportSetPdf(CTenSiteSet& fixture, const std::string& strPath, int nWorkers = 1)
{
  CPdfPageSink sink(CString(strPath.c_str()), CRenderOptions(), nullptr, nWorkers);
  fixture.set.ExportPages(sink, CDrawingExportScope());
  return sink.GetPageCount();
}
} // namespace ksar::bench
