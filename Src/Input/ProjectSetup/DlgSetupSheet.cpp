// The setup sheet: its buttons and the storing of the aliases.
#include "ProjectSetup/DlgSetupSheet.h"

#include "Window/MessageMap.h"
#include "Window/Messages.h"

// Runs the setup sheet and decides when the page's edits reach the alias table. Apply arrives
// through the message map, OK and Cancel through the overrides. Apply and OK have the page copy
// its grid into the table; all three then clear the modified marks, and OK and Cancel end the
// dialog.
const CMessageMap* CDlgSetupSheet::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CDlgSetupSheet>(CPropertySheet::GetThisMessageMap())
                                     .OnBnClicked(ID_APPLY_NOW, &CDlgSetupSheet::OnApplyNowSetup)
                                     .Build();
  return &map;
}

CDlgSetupSheet::CDlgSetupSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
  AddPage(&m_pageAccelerator);
}

// The accelerator page is not added here, so it gets no window from this sheet and StoreAliases
// returns at its window check.
CDlgSetupSheet::CDlgSetupSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
}

BOOL CDlgSetupSheet::OnInitDialog()
{
  const BOOL bResult = CPropertySheet::OnInitDialog();
  CRect rc;
  GetWindowRect(&rc);
  // Only the height grows, so a sheet 400 pixels high becomes 432 and stays where it is.
  SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height() + kSetupSheetExtraHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  struct Button
  {
    UINT nID;
    const char* pszText;
    BOOL bEnabled;
  };
  for (const Button& b : {Button{IDOK, "확인(&O)", TRUE}, Button{IDCANCEL, "닫기(&C)", TRUE},
                          Button{ID_APPLY_NOW, "적용(&A)", FALSE}})
    if (CWnd* pButton = GetDlgItem(static_cast<int>(b.nID)))
    {
      pButton->ShowWindow(SW_SHOW);
      pButton->EnableWindow(b.bEnabled);
      pButton->SetWindowText(b.pszText);
    }
  return bResult;
}

void CDlgSetupSheet::ClearModified()
{
  for (int i = 0; i < GetPageCount(); ++i)
    GetPage(i)->SetModified(FALSE);
}

void CDlgSetupSheet::OnApplyNowSetup()
{
  m_pageAccelerator.StoreAliases();
  ClearModified();
}

void CDlgSetupSheet::OnOK()
{
  // The aliases are read from the grid, so they must be stored before EndDialog closes the sheet.
  m_pageAccelerator.StoreAliases();
  ClearModified();
  EndDialog(IDOK);
}

void CDlgSetupSheet::OnCancel()
{
  // Aliases stored by an earlier Apply stay in the table; nothing here takes them back.
  ClearModified();
  EndDialog(IDCANCEL);
}
