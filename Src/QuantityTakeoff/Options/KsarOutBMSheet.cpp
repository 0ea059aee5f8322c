// The quantity option sheet.
#include "Options/KsarOutBMSheet.h"

// Builds a six-page sheet without an Apply button and passes the manager, the edit copies and the
// site index on to each page. GetOptPage fixes the page order for the constructor and the setters
// alike. The pages are members, so the pointers added here live as long as the sheet.
CKsarOutBMSheet::CKsarOutBMSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  for (int i = 0; i < kPages; ++i)
    AddPage(GetOptPage(i));
}

CKsarBMOptPage* CKsarOutBMSheet::GetOptPage(int i)
{
  CKsarBMOptPage* const pages[kPages] = {&m_pageGen, &m_pageTemp,     &m_pageTogong,
                                         &m_pageEtc, &m_pageGrouting, &m_pageCIP};
  // Null outside 0 to 5.
  return i >= 0 && i < kPages ? pages[i] : nullptr;
}

void CKsarOutBMSheet::SetOutBMStd(CKsarOutBMStd* pStd)
{
  for (int i = 0; i < kPages; ++i)
    GetOptPage(i)->SetOutBMStd(pStd);
}

void CKsarOutBMSheet::SetOptEdit(CKsarBMOptEdit* pEdit)
{
  for (int i = 0; i < kPages; ++i)
    GetOptPage(i)->SetOptEdit(pEdit);
}

void CKsarOutBMSheet::SetIdxSite(LONG nSite)
{
  for (int i = 0; i < kPages; ++i)
    GetOptPage(i)->SetIdxSite(nSite);
}
