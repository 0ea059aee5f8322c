// CDlgRecommendScope: which tab and which analyses the recommend command of an analysis page
// changes (dialog 13153). The caller sets the mode and the preselected entry; IDOK means one of
// the two recommend buttons was pressed.
#pragma once

#include "Dialog/UserDialog.h"

#include "Controls/ComboBox.h"

class CDlgRecommendScope : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13153;
  static constexpr UINT IDC_SCOPE = 14709;
  static constexpr UINT IDC_ALL_SECTIONS = 14707;
  static constexpr UINT IDC_SELECTED_SECTION = 14708;
  static constexpr int kModeExcavation = 0, kModeConstruction = 1;

  CDlgRecommendScope();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  int m_nEntry = 0;        // the chosen entry; preselected on opening
  int m_bSelectedOnly = 0; // 0 "전체 단면 권고안", 1 "선택단면 권고안"
  int m_nMode = 0;         // kModeExcavation or kModeConstruction
  CComboBox m_cbScope;

private:
  void OnSelchangeScope();
  void OnAllSections();
  void OnSelectedSection();
};
