// CInputLiningUtilityWizard: the obstacle wizard page (menu id 12043). It starts the drawing
// command whose objects go under the obstacle item as obstacles; while it is the current page the
// command generator's line and face groups are the obstacle group.
#pragma once

#include "KsarInputBaseDlg.h"

inline constexpr UINT IDC_UTILITY_TREE = 14925;

class CInputLiningUtilityWizard : public CKsarInputBaseDlg
{
public:
  static constexpr UINT IDD = 14852;
  static constexpr LONG kActionUtility = 10034;

  CInputLiningUtilityWizard();

  void DoDataExchange(CDataExchange* pDX) override;
  // Action 10034 "Utility", its objects under the obstacle item with the obstacle kind.
  void ExecuteActionAA() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "지장물 입력"; }

  int m_nTree = 0;
};
