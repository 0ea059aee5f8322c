// COutDesignOptionSheet: the report options "출력 옵션": the report items and the appendix switch,
// the other options, and the spreadsheet environment of the project, without Apply. The pages
// edit the copies of one COutDesignOptionEdit made when the sheet opens; OK checks every field and
// stores them, Cancel drops them.
#pragma once

#include "Options/OutDesignOptionPages.h"

#include "Dialog/PropertySheet.h"

#include <memory>

class CKsarOutDesignStd;
class COutDesignOptionEdit;

class COutDesignOptionSheet : public CPropertySheet
{
public:
  explicit COutDesignOptionSheet(const CString& strCaption);
  ~COutDesignOptionSheet() override;

  // The appendix switch: on, the analysis listings go to the end as appendices.
  BOOL GetAppendix() const { return m_bAppendix; }
  void SetAppendix(BOOL bAppendix) { m_bAppendix = bAppendix ? TRUE : FALSE; }

  // Runs the sheet modally over copies of the manager's lists and appendix switch and of the
  // project's environment; TRUE when OK stored them.
  BOOL RunOptions(CWnd* pParent);
  // The copies the pages edit while the sheet runs; null otherwise.
  COutDesignOptionEdit* GetEdit() const { return m_pEdit.get(); }

  // The active page's fields, then the check of every field: a refused one is shown on its page
  // with its message and keeps the sheet open; otherwise the copies are stored and the sheet ends.
  void OnOK() override;

  COutDesignXLPropPage m_pageItems;
  COutDesignXLProPage_Etc m_pageEtc;
  COutDesignXLProPage_Exel m_pageExcel;
  CKsarOutDesignStd* m_pStd = nullptr; // not owned

private:
  BOOL m_bAppendix = TRUE;
  std::unique_ptr<COutDesignOptionEdit> m_pEdit;
};
