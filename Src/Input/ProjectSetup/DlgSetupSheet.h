// CDlgSetupSheet: the setup sheet of the main window's setup command, with the alias page as its
// only page. OK and Apply store the aliases; Close keeps the table as it was.
#pragma once

#include "ProjectSetup/DlgSetup2DDefaultAccelerator.h"

#include "Dialog/PropertySheet.h"

// How much taller the sheet is than its page area needs, in pixels.
inline constexpr int kSetupSheetExtraHeight = 32;

class CDlgSetupSheet : public CPropertySheet
{
  DECLARE_MESSAGE_MAP()

public:
  // With the alias page.
  CDlgSetupSheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  // Without a page.
  explicit CDlgSetupSheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  CDlgSetup2DDefaultAccelerator m_pageAccelerator;

private:
  void OnApplyNowSetup();
  void ClearModified();
};
