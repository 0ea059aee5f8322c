// CPropertyPage: the page overridables and the page's requests to its sheet.
#include "Dialog/PropertyPage.h"

#include "Dialog/PropertySheet.h"
#include "Resources/ResourceTable.h"

// Gives a page its default answers to the sheet and passes the page's own requests back through
// m_pSheet. The sheet sets that pointer when it adds the page and clears it on removal; while it
// is null, the requests do nothing or return 0.
const CMessageMap* CPropertyPage::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CPropertyPage>(CDialog::GetThisMessageMap()).Build();
  return &map;
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate), m_nIDCaption(nIDCaption) {}

BOOL CPropertyPage::OnSetActive()
{
  // ShowPage clears the flag when it creates the window, so a recreated page counts as new.
  if (m_bActivatedBefore)
    UpdateData(FALSE);
  m_bActivatedBefore = true;
  return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnApply()
{
  // Virtual call: a page that overrides only OnOK also handles Apply.
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

void CPropertyPage::SetModified(BOOL bChanged)
{
  m_bModified = bChanged;
  if (m_pSheet)
    m_pSheet->UpdateApplyButton();
}

void CPropertyPage::CancelToClose()
{
  if (m_pSheet)
    m_pSheet->CancelToClose();
}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
  return m_pSheet ? m_pSheet->QuerySiblings(wParam, lParam) : 0;
}

CString CPropertyPage::GetCaption() const
{
  CString caption;
  // A caption string that can't be loaded also falls back to the template's caption.
  if (m_nIDCaption && AfxLoadString(m_nIDCaption, caption))
    return caption;
  const CDialogTemplate* pTemplate = CResourceTable::Get().FindDialogTemplate(GetTemplateID());
  return pTemplate ? pTemplate->strCaption : CString();
}
