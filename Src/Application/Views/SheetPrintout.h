// CSheetPrintout: the toolkit's printout of the 2-D view's print job: one printed page per sheet, the
// sheet's paper at 1:1 on a page of its size, else fitted whole into the page's printable area, drawn
// with the canvas renderer.
#pragma once

#include "View2D/PrintFit.h"
#include "View2D/PrintJob.h"

#include <wx/print.h>

class CKsarViewCore;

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
