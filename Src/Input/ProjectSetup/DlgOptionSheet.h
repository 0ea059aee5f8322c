// CDlgOptionSheet: the modeless plan overlay option sheet ("평면도중첩") of the input manager, with
// the option page and the two group pages. Apply and OK store the pages and redraw the current
// input page's preview; closing only hides the sheet.
#pragma once

#include "ProjectSetup/DlgOptionGroupPage.h"
#include "ProjectSetup/DlgOptionInput.h"

#include "Dialog/PropertySheet.h"

class CDlgOptionSheet : public CPropertySheet
{
  DECLARE_MESSAGE_MAP()

public:
  CDlgOptionSheet(CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

  // The manager the pages work with (not owned); set before the window is made.
  void SetInputStd(CKsarInputStd* pInputStd);
  void OnOK() override;
  void OnCancel() override;

  CDlgOptionInput m_pageInput;
  CDlgOptionLayer m_pageLayer;
  CDlgOptionProfile m_pageProfile;

private:
  void OnApplyOption();
  void StorePages();
  void ClearModified();

  CKsarInputStd* m_pInputStd = nullptr;
};
