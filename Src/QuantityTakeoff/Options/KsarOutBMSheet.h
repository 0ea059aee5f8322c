// CKsarOutBMSheet: the option sheet "옵션" of the quantity option dialog, without Apply: the six
// pages in tab order, each given the manager, the edit copies and the site the sheet is given.
#pragma once

#include "Options/BMOptCIPDlg.h"
#include "Options/BMOptEtcDlg.h"
#include "Options/BMOptGenDlg.h"
#include "Options/BMOptGroutingDlg.h"
#include "Options/BMOptTempDlg.h"
#include "Options/BMOptTogongDlg.h"

#include "Dialog/PropertySheet.h"

class CKsarOutBMSheet : public CPropertySheet
{
public:
  static constexpr int kPages = 6;

  CKsarOutBMSheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

  void SetOutBMStd(CKsarOutBMStd* pStd);
  void SetOptEdit(CKsarBMOptEdit* pEdit);
  void SetIdxSite(LONG nSite);
  // The page of tab order i (0 "출력옵션" ... 5 "기계기구").
  CKsarBMOptPage* GetOptPage(int i);

  CKsarMBOptGenDlg m_pageGen;
  CKsarBMOptTempDlg m_pageTemp;
  CKsarBMOptTogongDlg m_pageTogong;
  CKsarBMOptEtcDlg m_pageEtc;
  CKsarBMOptGroutingDlg m_pageGrouting;
  CKsarBMOptCIPDlg m_pageCIP;
};
