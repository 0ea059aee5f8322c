// CInputLiningGrouting: the grouting page (menu id 12040). It edits the site's four grouting
// settings, rebuilds the selected grouting zones with them on Apply, and starts the two grouting
// commands on the current site.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"

inline constexpr UINT IDC_GROUTING_UPPER = 14517;
inline constexpr UINT IDC_GROUTING_LOWER = 14519;
inline constexpr UINT IDC_GROUTING_LEFT = 14518;
inline constexpr UINT IDC_GROUTING_RIGHT = 14520;

class CInputLiningGrouting : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14810;
  static constexpr LONG kActionFaces = 10084;
  static constexpr LONG kActionStrata = 10094;
  static constexpr const char* kNoTarget = "선택하신 굴착벽면 또는 그라우팅이 없습니다.";
  static constexpr const char* kNegativeCount = "추가열수는 0 이상의 정수로 입력해 주십시오.";

  CInputLiningGrouting();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  // The base save, then every selected zone (a face's zone or a zone entity, each once) rebuilt
  // with the four settings; the warning when nothing selected has a zone.
  void OnButtonApply() override;
  void SetTreeChildItem() override;
  using CKsarInputBaseDlg::SetTreeChildItem;
  void ExecuteActionAA() override;
  void ExecuteActionBB() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  BOOL IsValidCommandBB() const override { return TRUE; }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "그라우팅 생성"; }
  void GetCommandHelpBB(CString& strHelp) override { strHelp = "그라우팅 생성(토층면 기준)"; }

  // Each edit stores its setting (counts truncated; a negative count is refused with a message and
  // the setting kept), then every zone of the site gets its levels again.
  void OnKillfocusUpper();
  void OnKillfocusLower();
  void OnKillfocusLeft();
  void OnKillfocusRight();

  double m_dUpper = 0.0; // m
  double m_dLower = 0.0; // m
  double m_dLeft = 0.0;
  double m_dRight = 0.0;
  CComboBox m_cbSite;
  CGridCtrlMng m_Grid;

private:
  void LoadSettings();
  void RecalcZones() const;
  // The count of the page value, or FALSE (message shown, page value back to the stored count) for
  // a negative one.
  BOOL AcceptCount(double& dValue, LONG nStored, LONG& nCount);
};
