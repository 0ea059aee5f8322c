// The report option sheet: its pages, its modal run over edit copies and the check on OK.
#include "Options/OutDesignOptionSheet.h"

#include "Options/OutDesignOptionEdit.h"
#include "Root/KsarOutDesignStd.h"

#include "MessageBox.h"

COutDesignOptionSheet::COutDesignOptionSheet(const CString& strCaption) : CPropertySheet(strCaption.GetString())
{
  // The sheet has no Apply button, so OK is its one path to the stored options.
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  m_pageItems.SetSheet(this);
  m_pageEtc.SetSheet(this);
  m_pageExcel.SetSheet(this);
  AddPage(&m_pageItems);
  AddPage(&m_pageEtc);
  AddPage(&m_pageExcel);
}

COutDesignOptionSheet::~COutDesignOptionSheet() = default;

BOOL COutDesignOptionSheet::RunOptions(CWnd* pParent)
{
  // A live window handle means the sheet is already open; a second run would replace the copies
  // its pages are editing.
  if (!m_pStd || !m_pStd->m_pDataStd || GetSafeHwnd())
    return FALSE;
  m_pEdit = std::make_unique<COutDesignOptionEdit>(*m_pStd);
  m_pParentWnd = pParent;
  const INT_PTR nResult = DoModal();
  // Dropping the copies loses nothing on OK, because OnOK has already stored them before ending
  // the dialog.
  m_pEdit.reset();
  return nResult == IDOK;
}

void COutDesignOptionSheet::OnOK()
{
  CPropertyPage* pActive = GetActivePage();
  // A page that refuses to lose focus keeps the sheet open.
  if (pActive && pActive->GetSafeHwnd() && !pActive->OnKillActive())
    return;
  if (!m_pEdit || !m_pStd)
  {
    EndDialog(IDCANCEL);
    return;
  }
  if (std::optional<COptionRefusal> refusal = m_pEdit->Store(*m_pStd))
  {
    // The page is made active before its field is looked up and focused; the refusal's field value
    // serves as the control id.
    SetActivePage(&m_pageExcel);
    AfxMessageBox(refusal->strMessage, MB_OK | MB_ICONWARNING);
    if (CWnd* pField = m_pageExcel.GetDlgItem(static_cast<UINT>(refusal->field)))
      m_pageExcel.GotoDlgCtrl(pField);
    return;
  }
  EndDialog(IDOK);
}
