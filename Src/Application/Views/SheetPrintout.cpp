// The printout: each page's device is mapped onto the plan's paper and the sheet rendered on it.
#include "Views/SheetPrintout.h"

#include "Frame/ProgramInfo.h"
#include "View2D/KsarViewCore.h"

#include "CanvasRenderCairo.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <algorithm>
#include <memory>

// The print job is named as the user knows the program.
CSheetPrintout::CSheetPrintout(CKsarViewCore& core)
    : wxPrintout(wxString::FromUTF8(kProgramDisplayName) + wxString::FromUTF8(" 도면")), m_core(core)
{
}

void CSheetPrintout::OnPreparePrinting()
{
  m_job = m_core.MakePrintJob();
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
  const CPrintJob::CSheet& sheet = m_job.sheets[static_cast<std::size_t>(nPage - 1)];
  // The whole paper in device units.
  int nDeviceWidth = 0, nDeviceHeight = 0;
  pDC->GetSize(&nDeviceWidth, &nDeviceHeight);
  if (nDeviceWidth <= 0 || nDeviceHeight <= 0 || sheet.plan.dPaperWidthMm <= 0.0 ||
      sheet.plan.dPaperHeightMm <= 0.0)
    return false;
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
  // The sheet's paper fitted whole onto the printer's paper.
  const double dDevicePerMm =
      std::min(nDeviceWidth / sheet.plan.dPaperWidthMm, nDeviceHeight / sheet.plan.dPaperHeightMm);
  const CDRect paper = sheet.plan.GetPaperView();
  CRenderViewTransform transform;
  transform.dScale = sheet.plan.dScale * dDevicePerMm;
  transform.dOriginX = paper.left;
  transform.dOriginY = paper.bottom;
  transform.dDeviceUnitsPerMm = dDevicePerMm;
  // The transform is in device units: whatever scale the preview put on the context is set aside.
  pGC->PushState();
  pGC->SetTransform(pGC->CreateMatrix());
  RenderToCairo(cr, sheet.canvas, transform, m_job.options);
  pGC->PopState();
  return true;
}
