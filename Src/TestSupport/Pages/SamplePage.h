// A sample input page written in the dialog layer as the program's pages are (template, data
// exchange, bound grid, tree, resize anchors, Apply storing into a model), with the small model it
// edits. The layer's tests drive it headless; the toolkit realisation shows the very same page.
#pragma once

#include "Controls/Button.h"
#include "Controls/ComboBox.h"
#include "Controls/SpinButtonCtrl.h"
#include "Controls/TabCtrl.h"
#include "Dialog/Resize.h"
#include "Grid/GridCtrlMng.h"
#include "String.h"
#include "Tree/TreeCtrl.h"

#include <array>

// What the sample page edits: one excavation step of a site.
struct CSamplePageModel
{
  CString strName = "가시설 1";
  int nCount = 3;
  double dDepth = 12.5;
  int nWater = 1;      // check box
  int nWallKind = 0;   // radio group: 0 H-pile, 1 sheet pile
  int nSoil = 1;       // combo index
  int nStep = 2;       // spin position
  int nTab = 0;        // tab strip selection
  CString strSite = "현장 B";            // tree selection
  std::array<double, 4> dLevels = {1.5, 2.0, 280.4, 3.25}; // grid: two levels x (depth, spacing)
};

// Template and control ids of the sample page.
namespace sample_page
{
inline constexpr UINT IDD = 32000;
inline constexpr UINT IDC_NAME = 31001, IDC_COUNT = 31002, IDC_DEPTH = 31003, IDC_WATER = 31004,
                      IDC_KIND_HPILE = 31005, IDC_KIND_SHEET = 31006, IDC_SOIL = 31007, IDC_STEP = 31008,
                      IDC_STEP_SPIN = 31009, IDC_TAB = 31010, IDC_GRID = 31011, IDC_TREE = 31012;
// Registers the page's template (once; again is accepted).
void RegisterTemplate();
} // namespace sample_page

class CSamplePage : public CXTResizeDialog
{
  DECLARE_MESSAGE_MAP()

public:
  // The page edits model; Apply (and OK) store into it.
  explicit CSamplePage(CSamplePageModel& model, CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  // The controls the page binds.
  CComboBox m_comboSoil;
  CSpinButtonCtrl m_spinStep;
  CXTTabCtrl m_tab;
  CGridCtrlMng m_grid;
  CTreeCtrl m_tree;

private:
  // Exchanges and stores into the model; FALSE (model unchanged) when an entry is refused.
  BOOL Apply();
  void OnApply();
  void SetGridData();

  CSamplePageModel& m_model;
  CString m_strName;
  int m_nCount = 0;
  double m_dDepth = 0;
  int m_nWater = 0;
  int m_nWallKind = 0;
  int m_nSoil = 0;
  std::array<double, 4> m_dLevels{};
};
