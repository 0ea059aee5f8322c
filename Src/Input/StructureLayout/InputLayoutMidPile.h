// CInputLayoutMidPile: the middle-pile page of a site without a deck (menu id 12017). It keeps the
// site's middle-pile settings (protrusion, embedment, automatic spacing, crossing position) and
// starts the two placement commands: at strut crossings and automatic.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"
#include "StructureLayout/DlgCrossOption.h"
#include "StructureLayout/LayoutButtons.h"

inline constexpr UINT IDC_MIDPILE_EMBED = 14894;
inline constexpr UINT IDC_MIDPILE_PROTRUSION = 14895;
inline constexpr UINT IDC_MIDPILE_CROSS_BUTTON = 14896;
inline constexpr UINT IDC_MIDPILE_SPACING = 14898;
inline constexpr UINT IDC_MIDPILE_CROSS = 14899;

class CInputLayoutMidPile : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13180;
  static constexpr const char* kTreeItemText = "중간파일 배치";

  CInputLayoutMidPile();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetDataInit() override;
  void SetDataSave() override;
  void SetTreeChildItem() override;
  using CKsarInputBaseDlg::SetTreeChildItem;
  void ExecuteActionAA() override;
  void ExecuteActionBB() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  BOOL IsValidCommandBB() const override { return TRUE; }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "중간파일 교차점 배치"; }
  void GetCommandHelpBB(CString& strHelp) override { strHelp = "중간파일 자동 배치"; }
  void OnButtonDefault() override { ExecuteActionAA(); }

  // The four settings from the site; a zero spacing first takes the spacing of the first deck's
  // main-girder type (mm), and stays 0 without a deck.
  void ReadSite();
  // The edits into the site (on leaving any of them); a crossing position outside 1-9 is refused.
  void OnKillFocusSetting();
  void OnButtonCross();

  CComboBox m_cbSite;
  CGridCtrlMng m_Grid;
  double m_dProtrusion = 0.0; // mm
  double m_dEmbed = 0.0;      // mm
  double m_dSpacing = 0.0;    // mm
  int m_nCrossPosition = 5;
  CDlgCrossOption m_dlgCross;
};
