// CInputBaseStatus: the existing-state page (menu id 12004). It brings a drawing of the existing
// site into the 3-D model by starting the drawing import (DXF from the button and command AA, DWG
// from command BB) on the current render window's command manager.
#pragma once

#include "KsarInputBaseDlg.h"

class CCmdManage;

inline constexpr UINT IDC_STATUS_DXFIN = 14785;
inline constexpr UINT IDC_STATUS_TEXT = 14786;

class CInputBaseStatus : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14827;

  CInputBaseStatus();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  // (10035, "DXFIN", 0) and (10035, "DWGIN", 1); nothing without a current render window.
  void ExecuteActionAA() override;
  void ExecuteActionBB() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  BOOL IsValidCommandBB() const override { return TRUE; }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "DXFIN"; }
  void GetCommandHelpBB(CString& strHelp) override { strHelp = "DWGIN"; }

private:
  // The command manager of the input manager's current render window; null when there is none.
  CCmdManage* GetRenderManage() const;

  CString m_strText; // the page's one text, never stored
};
