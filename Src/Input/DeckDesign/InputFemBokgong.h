// CInputFemBokgong: the deck design page (menu id 12051). For every design section of the current
// site it lists the deck plates, main girders, bearing beams and deck middle piles of the section's
// regular decks on four tabs, edits their design data, runs the deck checks in deck mode and shows
// a verdict per row.
#pragma once

#include "KsarInputBaseDlg.h"

#include "DeckDesign/DlgMidPileLoadFactor.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Controls/ComboBox.h"
#include "Controls/TabCtrl.h"
#include "Grid/GridCtrlMng.h"

#include <memory>
#include <vector>

class CKsarCalcStd;
class CKsarLinning;
struct CDeckDesignContext;
struct CDeckDesignRow;

// clang-format off
inline constexpr UINT IDC_DECK_QU_GROUP     = 14643;
inline constexpr UINT IDC_DECK_USER_QU      = 14616;
inline constexpr UINT IDC_DECK_QD_LABEL     = 14621;
inline constexpr UINT IDC_DECK_QD_NAME      = 14627;
inline constexpr UINT IDC_DECK_QD           = 14631;
inline constexpr UINT IDC_DECK_QD_UNIT      = 14560;
inline constexpr UINT IDC_DECK_SAFETY_LABEL = 14633;
inline constexpr UINT IDC_DECK_SAFETY       = 14638;
inline constexpr UINT IDC_DECK_CALC_ALL     = 14605;
inline constexpr UINT IDC_DECK_CALC_SELECT  = 14610;
inline constexpr UINT IDC_DECK_RECOMMEND    = 17501;
// clang-format on

class CInputFemBokgong : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13030;
  // The one row of a grid without a deck in any design section.
  static constexpr const char* kNoDeckRowsHint = "설계할 복공이 없습니다. 복공구간, 주형받침보와 주형보를 "
                                                 "배치한 뒤 단면도설정에서 단면 설정을 다시 하십시오.";

  CInputFemBokgong();
  ~CInputFemBokgong() override;

  void DoDataExchange(CDataExchange* pDX) override;
  // The base's initialisation, then the grid's own row heights again (the base sets every row to
  // the standard height after the first load).
  BOOL OnInitDialog() override;
  void OnPreInitDialog() override;
  void InitTabCtrl() override;
  void OnSelchangeComboTemp() override;
  void SetGridData() override;
  void SetDataInit() override;
  void SetDataSave() override;
  void SetDataDefault() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  // The page has no drawing.
  void DrawInputSkedraView(BOOL /*bZoom*/ = TRUE) override {}

  // Handlers.
  void OnCheckUserQu();
  void OnKillfocusQd();
  void OnKillfocusSafetyFactor();
  void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
  // "선택 계산": the selected row's design section; "전체 계산": every design section of the site.
  // Both act on every tab and rebuild the grid.
  void OnButtonCalcSelect();
  void OnButtonCalcAll();
  // Before the grid opens the steel selection popup.
  void OnGridDialogOpen(NMHDR* pNMHDR, LRESULT* pResult);

  // Ultimate-capacity controls from the site; enabled only on the middle-pile tab.
  void SetDataUltimateCapacity();
  // Preparation of the deck data when the page is created (SetCalcBokgong per section, vehicle
  // kinds from the stored loads, unset girder and pile spans).
  void SetDataDesignAtInit();
  void SetCalcMidPileQu();
  void CalcSelect();
  void CalcAll();
  // The rows of the current tab in row order (the same list the grid was built from).
  std::vector<CDeckDesignRow> GetRows() const;
  // The design section of the selected row of the current tab, -1 without one.
  LONG GetSelectedSection() const;

  int m_nTab = 0;
  int m_nSelBokgong = 0;
  int m_nSelJuhyeung = 0;
  int m_nSelBearingBeam = 0;
  int m_nSelMidPile = 0;
  int m_bUserQu = 0;
  double m_dQd = 0.0;
  double m_dSafetyFactor = 0.0;
  CComboBox m_cbSite;
  CTabCtrl m_ctlTab;
  CGridCtrlMng m_Grid;
  CDlgSteelSelect m_dlgSteelSelect;
  CDlgMidPileLoadFactor m_dlgLoadFactor;

private:
  // The deck values of a deck-plate row, edited here and written into the deck by SetDataSave.
  struct CPlateCells
  {
    CKsarLinning* pDeck = nullptr;
    int nVehicle = 0;
    double dLoadAdd = 0.0;
    double dWeightTotal = 0.0;
    double dWeightRatio = 0.0;
    double dImpact = 0.0;
    int nDeflection = 0;
  };

  CDeckDesignContext MakeContext() const;
  void SetGridDataBokgong();
  void SetGridDataJuhyeung();
  void SetGridDataBearingBeam();
  void SetGridDataMidPile();
  // The header rows: fixed texts, then merged over all columns after the data rows are added.
  void AddHeader(int nHeaderRows, const std::vector<std::vector<CString>>& headers);
  void FinishGrid(int nHeaderRows, int nColumns, const std::vector<int>& widths, int nFirstRowHeight,
                  const std::vector<int>& mergedColumns);
  void Colour(int nRow, int nCol, COLORREF clrText);
  // Every row 20 pixels, the first header row as the tab wants it.
  void SetRowHeights();
  // Deck-plate tab, vehicle kind edited: the deck's vehicle load and total weight.
  void ApplyVehicleKind(const CDeckDesignRow& row);
  // Middle-pile tab, a steel chosen in the popup: the pile's calculation steel.
  void ApplyChosenSteel(const CDeckDesignRow& row);
  void WritePlateCells();
  void Calculate(LONG nSection);

  std::unique_ptr<CKsarCalcStd> m_pCalcStd;
  std::vector<CPlateCells> m_plateCells;
  int m_nButtonScratch = 0;   // the button cells' binding; nothing reads it
  int m_nFirstRowHeight = 20; // of the current grid's first header row
};
