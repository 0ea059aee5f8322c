// CInputLayoutGroundInfo: the ground-information page (menu id 12010). It hosts four tabs, each a
// tool bar over a grid page, that edit the project's geological columns, boring logs, strata and
// ground water; it owns the project-wide ground operations other pages reuse: the stratum merge,
// the division of excavation-wall faces at strata and water levels, the rebuilding of the column
// entities and the lookup of the current column and column group.
#pragma once

#include "KsarInputBaseDlg.h"
#include "StructureLayout/LayoutButtons.h"

#include "StructureLayout/GroundInfo/InputGroundBoring.h"
#include "StructureLayout/GroundInfo/InputGroundBoringLog.h"
#include "StructureLayout/GroundInfo/InputGroundStratum.h"

#include "Controls/ComboBox.h"
#include "Controls/TabCtrl.h"

#include <array>
#include <set>

class CKsarGeologicColSec;
class CKsarGeologicColSecGroup;

inline constexpr UINT IDC_GROUND_BAR_AREA = 14743;
inline constexpr UINT IDC_GROUND_GRID_AREA = 14783;
inline constexpr UINT IDC_GROUND_ARRANGE = 14897;
inline constexpr UINT IDC_GROUND_DIVIDE_ALL = 14927;
inline constexpr UINT IDC_GROUND_DIVIDE_SELECTED = 14928;
inline constexpr UINT IDC_INPUT_BUTTON_AA = 17504;

class CInputLayoutGroundInfo : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13018;
  static constexpr const char* kTreeItemText = "지반정보 입력";
  // The tabs.
  static constexpr int kTabLocation = 0;
  static constexpr int kTabBoring = 1;
  static constexpr int kTabRockLine = 2;
  static constexpr int kTabWater = 3;
  static constexpr int kTabCount = 4;

  CInputLayoutGroundInfo();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void InitTabCtrl() override;
  void SetDataInit() override;
  void SetDataSave() override;
  void SetGridData() override;
  // On a first entry or a Default request: the current tab's pages default what was never entered
  // (a Default request resets as each page says).
  void SetDataDefault() override;
  void OnButtonApply() override;
  void OnButtonDefault() override;
  void OnSelchangeComboTemp() override;
  void ResizeDlg() override;
  void ExecuteActionAA() override;
  void ExecuteActionBB() override;
  BOOL IsValidCommandAA() const override;
  BOOL IsValidCommandBB() const override;
  void GetCommandHelpAA(CString& strHelp) override;
  void GetCommandHelpBB(CString& strHelp) override;
  // The four ground-class items under "지반정보 입력".
  void SetTreeChildItem() override;
  using CKsarInputBaseDlg::SetTreeChildItem;
  // The selected stratum cells take ground class nIndex (0-3) as their stratum type.
  void SetCreateUserObj(LONG nIndex) override;
  // TRUE while a column entity is current, the detail shows, the manager is idle and tab 1 shows.
  BOOL IsGroundInfoEditing() const override;

  void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
  void OnButtonArrangeStratum();
  void OnButtonDivideAll();
  void OnButtonDivideSelected();
  void OnButtonAA() { ExecuteActionAA(); }
  void OnButtonBB() { ExecuteActionBB(); }

  // ---- for the child pages and other pages --------------------------------------------------------
  // The column being edited: a column picked in 3-D (the current entity of the selection), else the
  // column of the current column key, whatever else is picked; null without root or manager.
  CKsarGeologicColSec* GetCurGeoColSec() const;
  // The column whose entity is the current one of the 3-D selection; null without one.
  CKsarGeologicColSec* GetPickedGeoColSec() const;
  // The column group whose entity is the manager's current entity; null without one.
  CKsarGeologicColSecGroup* GetCurGeoColSecGroup() const;
  // Every column key of the root, ordered by the boring names (the sorted combo boxes' collation);
  // columns of equal names keep the root's map order.
  void GetArrKeyGeoColSecSorted(CStringArray& keys) const;
  // Merges the stratum cells of all groups into strata by ground class and removes empty strata.
  void ArrangeStratum();
  // Recreates the display lists of every column entity, then redraws.
  void RecreateGeoColSecEtt();
  // Divides the excavation-wall faces at every stratum and ground-water level: with bSelected only
  // at the selected cells of each.
  void DivideExcavationFaces(BOOL bSelected);

  int GetCurTab() const { return m_nCurTab; }
  void SetCurTab(int nTab);
  int m_nManualEL = 0;    // Z(EL.) entered by hand
  CString m_strKeyColSec; // the current column
  // Columns the boring list gave their first layer in this default run; the boring log defaults
  // only their layers on a first entry.
  std::set<CString> m_setNewlyLayered;
  // TRUE while the host forwards a default to its children (their own creation runs none).
  BOOL IsForwardingDefault() const { return m_bForwardingDefault; }
  BOOL IsDefaultRequest() const { return m_bDefaultRequest; }
  // A confirmed Default of a child: the current tab's defaults as a Default request, then the
  // tab refreshed.
  void RunDefaultRequest();

  CComboBox m_cbSite;
  CXTTabCtrl m_ctlTab;
  CInputGroundBarRock m_barRock;
  CInputGroundBoringList m_boringList;
  CInputGroundBarBoring m_barBoring;
  CInputGroundBoringLog m_boringLog;
  CInputGroundBarStratum m_barStratum;
  CInputGroundRockLine m_rockLine;
  CInputGroundBarWater m_barWater;
  CInputGroundBoringOffset m_waterDepth;

  // The tool bar and grid page of a tab.
  CKsarInputBaseDlg& GetBar(int nTab);
  CKsarInputBaseDlg& GetGridPage(int nTab);

private:
  // Each child gets the manager; a child window is made once inside its area; the current tab's
  // two are shown, the others hidden.
  void CreateChildren();
  void PlaceChildren();
  void RedrawAll() const;

  int m_nCurTab = kTabLocation;
  BOOL m_bForwardingDefault = FALSE;
  BOOL m_bDefaultRequest = FALSE;
};
