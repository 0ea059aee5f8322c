// CSheetPrintout: the toolkit's printout of the 2-D view's print job: one printed page per sheet on
// its plan's paper, drawn with the canvas renderer.
#pragma once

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

private:
  CKsarViewCore& m_core;
  CPrintJob m_job;
};
