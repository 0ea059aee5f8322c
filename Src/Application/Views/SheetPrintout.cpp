// The printout: each sheet's paper placed on the printer's page by the toolkit's own page mapping,
// whole, and rendered there; a page of the sheet's own paper size takes the sheet at its scale.
#include "Views/SheetPrintout.h"

#include "Frame/ProgramInfo.h"
#include "View2D/KsarViewCore.h"
#include "View2D/PrintFit.h"

#include "CanvasRenderCairo.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/paper.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Logical units per paper mm of the mapping the toolkit is asked for.
constexpr double kLogicalPerMm = 10.0;
} // namespace

void OfferSheetPaper(wxPrintData& data, const CPrintPlanPage& sheet)
{
  const double dShort = std::min(sheet.dPaperWidthMm, sheet.dPaperHeightMm);
  const double dLong = std::max(sheet.dPaperWidthMm, sheet.dPaperHeightMm);
  // The paper table holds portrait sizes in tenths of a mm.
  const wxSize tenths(static_cast<int>(std::lround(dShort * 10.0)),
                      static_cast<int>(std::lround(dLong * 10.0)));
  const wxPaperSize id = wxThePrintPaperDatabase ? wxThePrintPaperDatabase->GetSize(tenths) : wxPAPER_NONE;
  data.SetPaperId(id);
  if (id == wxPAPER_NONE)
    data.SetPaperSize(wxSize(static_cast<int>(std::lround(dShort)), static_cast<int>(std::lround(dLong))));
  data.SetOrientation(sheet.dPaperWidthMm > sheet.dPaperHeightMm ? wxLANDSCAPE : wxPORTRAIT);
}

bool IsSheetPaperOf(const wxPrintData& data, const CPrintPlanPage& sheet)
{
  wxSize size = data.GetPaperSize(); // mm; the paper table's size when the id names one
  if (const wxPrintPaperType* pType =
          wxThePrintPaperDatabase ? wxThePrintPaperDatabase->FindPaperType(data.GetPaperId()) : nullptr)
    size = pType->GetSizeMM();
  return size.x > 0 && size.y > 0 &&
         IsSameSheetPaper(sheet.dPaperWidthMm, sheet.dPaperHeightMm, size.x, size.y);
}

// The print job is named as the user knows the program.
CSheetPrintout::CSheetPrintout(CKsarViewCore& core)
    : wxPrintout(wxString::FromUTF8(kProgramDisplayName) + wxString::FromUTF8(" 도면")), m_core(core)
{
}

void CSheetPrintout::OnPreparePrinting()
{
  m_job = m_core.MakePrintJob();
  m_fits.assign(m_job.sheets.size(), CPrintFit());
}

bool CSheetPrintout::HasPage(int nPage)
{
  return nPage >= 1 && nPage <= static_cast<int>(m_job.sheets.size());
}

void CSheetPrintout::GetPageInfo(int* pMinPage, int* pMaxPage, int* pPageFrom, int* pPageTo)
{
  *pMinPage = m_job.sheets.empty() ? 0 : 1;
  *pMaxPage = static_cast<int>(m_job.sheets.size());
  *pPageFrom = *pMinPage;
  *pPageTo = *pMaxPage;
}

bool CSheetPrintout::OnPrintPage(int nPage)
{
  wxDC* pDC = GetDC();
  if (!pDC || !HasPage(nPage))
    return false;
  const std::size_t nSheet = static_cast<std::size_t>(nPage - 1);
  const CPrintJob::CSheet& sheet = m_job.sheets[nSheet];
  const double dPaperW = sheet.plan.dPaperWidthMm, dPaperH = sheet.plan.dPaperHeightMm;
  int nPageWmm = 0, nPageHmm = 0;
  GetPageSizeMM(&nPageWmm, &nPageHmm);
  if (dPaperW <= 0.0 || dPaperH <= 0.0 || nPageWmm <= 0 || nPageHmm <= 0)
    return false;
  // The toolkit maps the sheet's paper onto the page: the whole paper at 1:1 on a page of its size,
  // else fitted whole onto the page. Its mapping is read back in device units, in which the sheet is
  // rendered from the page's upper-left corner.
  const bool bOwnPaper = IsSameSheetPaper(dPaperW, dPaperH, nPageWmm, nPageHmm);
  const wxSize logical(static_cast<int>(dPaperW * kLogicalPerMm), static_cast<int>(dPaperH * kLogicalPerMm));
  if (bOwnPaper)
    FitThisSizeToPaper(logical);
  else
    FitThisSizeToPage(logical);
  const double dX0 = pDC->LogicalToDeviceX(0), dY0 = pDC->LogicalToDeviceY(0);
  const double dDevicePerMm = (pDC->LogicalToDeviceX(logical.x) - dX0) / dPaperW;
  if (!(dDevicePerMm > 0.0))
    return false;
  // The printer's device units per mm of its own page: the reduction the sheet was printed at.
  int nDeviceW = 0, nDeviceH = 0;
  pDC->GetSize(&nDeviceW, &nDeviceH);
  const double dPrinterPerMm = static_cast<double>(nDeviceW) / nPageWmm;
  m_fits[nSheet] =
      MakePrintFit(sheet.plan, bOwnPaper ? 1.0 : dDevicePerMm / dPrinterPerMm, nPageWmm, nPageHmm);

  // The sheet is rendered in device units: the page mapping is taken off the DC first, as a
  // printer's graphics context takes the DC's mapping over when it is made.
  pDC->SetUserScale(1.0, 1.0);
  pDC->SetLogicalOrigin(0, 0);
  pDC->SetDeviceOrigin(0, 0);
  std::unique_ptr<wxGraphicsContext> owned;
  wxGraphicsContext* pGC = pDC->GetGraphicsContext();
  if (!pGC)
  {
    owned.reset(wxGraphicsContext::CreateFromUnknownDC(*pDC));
    pGC = owned.get();
  }
  auto* cr = pGC ? static_cast<cairo_t*>(pGC->GetNativeContext()) : nullptr;
  if (!cr)
    return false;
  // The paper's lower-left corner on the device; drawing y runs up, the device's down.
  const CDRect paper = sheet.plan.GetPaperView();
  CRenderViewTransform transform;
  transform.dScale = sheet.plan.dScale * dDevicePerMm;
  transform.dOriginX = paper.left - dX0 / transform.dScale;
  transform.dOriginY = paper.bottom + dY0 / transform.dScale;
  transform.dDeviceUnitsPerMm = dDevicePerMm;
  // The transform is in device units: whatever scale the page mapping put on the context is set aside.
  pGC->PushState();
  pGC->SetTransform(pGC->CreateMatrix());
  if (!IsPreview())
    AnchorAtSurfaceCorner(cr);
  RenderToCairo(cr, sheet.canvas, transform, m_job.options);
  pGC->PopState();
  return true;
}
