// CSheetPrintout: the toolkit's printout of the 2-D view's print job: one printed page per sheet, the
// sheet's paper at 1:1 on a page of its size, else fitted whole into the page's printable area, drawn
// with the canvas renderer.
#pragma once

#include "View2D/PrintFit.h"
#include "View2D/PrintJob.h"

#include <wx/print.h>

class CKsarViewCore;
struct CPrintPlanPage;

// The sheet's own paper offered to the print dialog or the preview: the plan entry's paper size
// (the standard paper of that size, else a paper of its own size) and orientation.
void OfferSheetPaper(wxPrintData& data, const CPrintPlanPage& sheet);
// Whether the print data's paper is the sheet's own, in either orientation, within 2 mm.
bool IsSheetPaperOf(const wxPrintData& data, const CPrintPlanPage& sheet);

class CSheetPrintout : public wxPrintout
{
public:
  explicit CSheetPrintout(CKsarViewCore& core);

  void OnPreparePrinting() override;
  bool HasPage(int nPage) override;
  void GetPageInfo(int* pMinPage, int* pMaxPage, int* pPageFrom, int* pPageTo) override;
  bool OnPrintPage(int nPage) override;

  // How each sheet printed so far came out on the page (an unprinted sheet's fit is empty).
  const std::vector<CPrintFit>& GetFits() const { return m_fits; }
  // The sheets being printed, made when printing is prepared (empty before).
  const CPrintJob& GetJob() const { return m_job; }

private:
  CKsarViewCore& m_core;
  CPrintJob m_job;
  std::vector<CPrintFit> m_fits;
};
