// COutDesignOptionSheet: the report options "출력 옵션": the report items and the appendix switch,
// the other options, and the spreadsheet environment of the project.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarOutDesignStd;

class COutDesignOptionSheet
{
public:
  explicit COutDesignOptionSheet(const CString& strCaption) : m_strCaption(strCaption) {}

  // The appendix switch: on, the analysis listings go to the end as appendices.
  BOOL GetAppendix() const { return m_bAppendix; }
  void SetAppendix(BOOL bAppendix) { m_bAppendix = bAppendix ? TRUE : FALSE; }

  CKsarOutDesignStd* m_pStd = nullptr; // not owned

private:
  CString m_strCaption;
  BOOL m_bAppendix = TRUE;
};
