// CDlgOptionInput: the first page of the plan overlay option sheet (IDD 13063, "출력옵션"): what
// the plan and profile previews show and which support members they draw simplified. The page
// edits copies of the data root's flags; the sheet's Apply and OK write them back.
#pragma once

#include "Dialog/PropertyPage.h"

class CKsarInputStd;

// One check box of the page and the data-root input option it edits (index into the root's flags).
struct COptionInputFlag
{
  UINT nID;
  const char* pszCaption;
  int nGroup; // 0 "On/Off (평면도)", 1 "On/Off (종단면도)", 2 "지보재 간략표현"
  int nOption;
  LONG nInitial; // the page's copy before the root is read
};

inline constexpr int kOptionInputFlags = 14;
inline constexpr UINT IDC_OPTION_SHEETPILE = 14581;
inline constexpr UINT IDC_OPTION_SINGLE_LINE = 14707;

// The check boxes in the page's order.
const COptionInputFlag (&GetOptionInputFlags())[kOptionInputFlags];

class CDlgOptionInput : public CPropertyPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13063;

  CDlgOptionInput();

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // The check boxes into the data root's flags; nothing without a window or a data root.
  void StoreFlags();
  // Cancel of the sheet: the copies and boxes back to the data root's flags.
  void OnReset() override;

  CKsarInputStd* m_pInputStd = nullptr; // not owned; set by the sheet
  int m_nFlag[kOptionInputFlags];       // the copies, 1 for on

private:
  // The copies from the data root; FALSE (nothing read) when the manager has no current site.
  BOOL LoadFlags();
  void OnClickedOption(UINT nID);
};
