// CInputLayoutStiffener: the stiffener and bracing page (menu id 12016). For the member kind chosen
// in the input tree (horizontal stiffener, vertical stiffener, strut bracing) it starts the placing
// command, recommends horizontal stiffeners between neighbouring struts and keeps the site's
// stiffener settings and crossing position.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"
#include "StructureLayout/DlgCrossOption.h"
#include "StructureLayout/LayoutButtons.h"

inline constexpr UINT IDC_STIFF_PLACE = 14928;
inline constexpr UINT IDC_STIFF_PLACE_LABEL = 14929;
inline constexpr UINT IDC_STIFF_LEN_STT = 20003;
inline constexpr UINT IDC_STIFF_LEN_END = 20004;
inline constexpr UINT IDC_STIFF_LEN_STT_LABEL = 20005;
inline constexpr UINT IDC_STIFF_LEN_END_LABEL = 20006;
inline constexpr UINT IDC_STIFF_CROSS_BUTTON = 17005;
inline constexpr UINT IDC_STIFF_CROSS = 17006;

class CInputLayoutStiffener : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13023;
  static constexpr const char* kTreeItemText = "버팀보 보강재 배치";
  static constexpr const char* kSelectSubMenu = "입력 트리에서 서브메뉴를 선택해 주세요.";
  // The member kinds, in the order of their tree texts.
  static constexpr LONG kHorizontal = 0, kVertical = 1, kBracing = 2;

  CInputLayoutStiffener();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  // The visibility of the kind's settings.
  void SetDataInit() override;
  void SetTreeChildItem() override;
  using CKsarInputBaseDlg::SetTreeChildItem;
  // The kind of the item or its nearest ancestor with a kind's text; -1 without.
  LONG GetParentIdxSelectItem(HTREEITEM& hItem) const override;
  void ExecuteActionAA() override;
  // Kind 0: the recommendation of horizontal stiffeners; otherwise the status text.
  void ExecuteActionBB() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  BOOL IsValidCommandBB() const override { return TRUE; }
  void GetCommandHelpAA(CString& strHelp) override;
  void GetCommandHelpBB(CString& strHelp) override;
  void OnButtonDefault() override { ExecuteActionAA(); }

  // The recommendation: for every level, each strut paired with the struts inside the band beside
  // it that reaches 1.25 times the station gap to the next strut; one stiffener group per strut
  // with partners, all new entities committed as one step.
  void RecommendHStiffner();

  void OnSelchangePlace();
  void OnKillFocusLength();
  void OnKillFocusCross();
  void OnButtonCross();

  CComboBox m_cbSite;
  CComboBox m_cbPlace;
  CGridCtrlMng m_Grid;
  int m_nCrossPosition = 5;
  double m_dLenStt = 500.0; // mm
  double m_dLenEnd = 500.0; // mm
  CDlgCrossOption m_dlgCross;

private:
  LONG GetKind() const;
  void ReadSite();
};
