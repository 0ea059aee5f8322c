// The option sheet: storing its pages and hiding instead of closing.
#include "ProjectSetup/DlgOptionSheet.h"

#include "KsarInputBaseDlg.h"
#include "KsarInputStd.h"

#include "Window/MessageMap.h"
#include "Window/Styles.h"

const CMessageMap* CDlgOptionSheet::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CDlgOptionSheet>(CPropertySheet::GetThisMessageMap())
                                     .OnBnClicked(ID_APPLY_NOW, &CDlgOptionSheet::OnApplyOption)
                                     .Build();
  return &map;
}

CDlgOptionSheet::CDlgOptionSheet(CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet("평면도중첩", pParentWnd, iSelectPage)
{
  AddPage(&m_pageInput);
  AddPage(&m_pageLayer);
  AddPage(&m_pageProfile);
}

void CDlgOptionSheet::SetInputStd(CKsarInputStd* pInputStd)
{
  m_pInputStd = pInputStd;
  m_pageInput.m_pInputStd = pInputStd;
  m_pageLayer.m_pInputStd = pInputStd;
  m_pageProfile.m_pInputStd = pInputStd;
}

void CDlgOptionSheet::StorePages()
{
  m_pageInput.StoreFlags();
  m_pageLayer.StoreGrid();
  m_pageProfile.StoreGrid();
  ClearModified();
  if (CKsarInputBaseDlg* pPage = m_pInputStd ? m_pInputStd->GetCurrentDialog() : nullptr)
    pPage->DrawInputSkedraView(TRUE);
}

void CDlgOptionSheet::ClearModified()
{
  for (int i = 0; i < GetPageCount(); ++i)
    GetPage(i)->SetModified(FALSE);
}

void CDlgOptionSheet::OnApplyOption()
{
  StorePages();
}

void CDlgOptionSheet::OnOK()
{
  StorePages();
  ShowWindow(SW_HIDE);
}

void CDlgOptionSheet::OnCancel()
{
  // The option page's unapplied boxes are dropped; group changes were stored as they were made.
  m_pageInput.OnReset();
  ClearModified();
  ShowWindow(SW_HIDE);
}
