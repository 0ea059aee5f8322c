// The forwarding link of the quantity take-off.
#include "EntryLinks/QuantityLink.h"

#include "Report/KsarOutBMDlg.h"
#include "Root/KsarOutBMStd.h"

void CQuantityAdapter::MakeTmpOutBMObj()
{
  m_outBM.MakeTmpOutBMObj();
}

CKsarOutBMDlg* CQuantityAdapter::GetOutBMDlg() const
{
  return m_outBM.m_pOutBMDlg;
}

// Returns the same dialog object on later calls with its window untouched: CreateReport runs only
// while GetSafeHwnd gives no handle, so pParent matters to it just for the first successful
// creation. When CreateReport fails, the object stays with the take-off without a window, and the
// next call tries again.
CWnd* CQuantityAdapter::CreateReportWindow(CWnd* pParent)
{
  CKsarOutBMDlg* pDlg = m_outBM.CreateOutBMDlg(pParent);
  if (!pDlg->GetSafeHwnd() && !pDlg->CreateReport(pParent))
    return nullptr;
  return pDlg;
}

int CQuantityAdapter::CreateBM()
{
  CKsarOutBMDlg* pDlg = GetOutBMDlg();
  return pDlg ? pDlg->CreateBM(0) : 0;
}

void CQuantityAdapter::InitBMTreeInfo()
{
  if (CKsarOutBMDlg* pDlg = GetOutBMDlg())
    pDlg->InitBMTreeInfo();
}

void CQuantityAdapter::InitTree(CTreeCtrl* pTree, LONG nKind)
{
  if (CKsarOutBMDlg* pDlg = GetOutBMDlg())
    pDlg->InitTree(pTree, nKind);
}

LONG CQuantityAdapter::GetKindBM() const
{
  const CKsarOutBMDlg* pDlg = GetOutBMDlg();
  return pDlg ? pDlg->GetKindBM() : 0;
}

void* CQuantityAdapter::GetFirstNode(LONG nKind)
{
  CKsarOutBMDlg* pDlg = GetOutBMDlg();
  CBMTreeInfoList* pList = pDlg ? pDlg->GetArrBMTreeInfo(nKind) : nullptr;
  // The size is tested before GetAt(0), so an empty list gives null just as a missing dialog or
  // list does.
  return pList && pList->GetSize() > 0 ? pList->GetAt(0) : nullptr;
}

void CQuantityAdapter::SetCheck(LONG nRule, LONG nKind)
{
  if (CKsarOutBMDlg* pDlg = GetOutBMDlg())
    pDlg->SetCheck(nRule, nKind);
}

void CQuantityAdapter::SetCheck(CTreeCtrl* pTree, HTREEITEM hItem, int nValue)
{
  if (CKsarOutBMDlg* pDlg = GetOutBMDlg())
    pDlg->SetCheck(pTree, hItem, nValue);
}

void CQuantityAdapter::SetDataInit(void* pNode, int nGrid)
{
  if (CKsarOutBMDlg* pDlg = GetOutBMDlg())
    pDlg->SetDataInit(pNode, nGrid);
}

void CQuantityAdapter::SetStatusText(const CString& strText)
{
  CKsarOutBMDlg* pDlg = GetOutBMDlg();
  // The condition groups as (pDlg && pDlg->GetSafeHwnd()) ? ... : nullptr, so the control is
  // looked up only in an existing window; otherwise the text is dropped.
  if (CWnd* pStatus = pDlg && pDlg->GetSafeHwnd() ? pDlg->GetDlgItem(CKsarOutBMDlg::IDC_STATIC_STATUS) : nullptr)
    pStatus->SetWindowText(strText);
}
