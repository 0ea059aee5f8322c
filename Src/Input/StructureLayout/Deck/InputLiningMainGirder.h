// CInputLiningMainGirder: the main-girder page (menu id 12022). It lists the decks of the site that
// have a deck-plate record with the girder section of each, the girders of the deck chosen by the
// radio column with their ends, the girder protrusions of the deck combo's deck, rebuilds the
// lining-board entities on Apply and starts the two girder placement commands.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"
#include "Values/Vector.h"

#include <vector>

class CKsarLinning;

inline constexpr UINT IDC_GIRDER_PROTRUSION_STT = 14940;
inline constexpr UINT IDC_GIRDER_PROTRUSION_END = 14942;
inline constexpr UINT IDC_GIRDER_ACTION_BB = 17505;

class CInputLiningMainGirder : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14805;
  static constexpr LONG kActionSingle = 10051;
  static constexpr LONG kActionMultiple = 10045;
  static constexpr const char* kTreeItemText = "주형보";

  CInputLiningMainGirder();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  // The deck table: the listed decks, their radio and girder-section cells.
  void SetGridData() override;
  // The girder table of the radio deck, one row per girder in map order, remembered by key.
  void SetDataInit() override;
  // Each girder row back into the girder of its key; the radio row and the decks' sections.
  void SetDataSave() override;
  void SetDataDefault() override {}
  // Saves, then makes or rebuilds every lining board's entity; the new ones are one step.
  void OnButtonApply() override;
  // Runs the single-selection placement command.
  void OnButtonDefault() override { ExecuteActionAA(); }
  void SetTreeChildItem() override;
  using CKsarInputBaseDlg::SetTreeChildItem;
  void ExecuteActionAA() override;
  void ExecuteActionBB() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  BOOL IsValidCommandBB() const override { return TRUE; }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "주형보 설치-단일선택"; }
  void GetCommandHelpBB(CString& strHelp) override { strHelp = "주형보 설치-다중선택"; }

  void OnKillfocusProtrusionStt();
  void OnKillfocusProtrusionEnd();
  void OnSelchangeComboBok() override;

  // The deck of the deck combo (protrusions), and the deck of the radio row among the listed decks
  // (girder table); null when there is none.
  CKsarLinning* GetComboLinning() const;
  CKsarLinning* GetRadioLinning() const;
  double GetProtrusionStt() const { return m_dProtrusionStt; }
  double GetProtrusionEnd() const { return m_dProtrusionEnd; }

  CComboBox m_cbSite;
  CComboBox m_cbDeck;
  CGridCtrlMng m_Grid;
  CGridCtrlMng m_GridGirder;

private:
  struct CDeckRow
  {
    CString strKey;
    int nGirderType = 0;
  };
  struct CGirderRow
  {
    CString strKey;
    int nSelect = 1;
    CVector vStt;
    CVector vEnd;
  };
  void LoadProtrusions();
  void SetGridGirders();

  double m_dProtrusionStt = 0.0; // mm
  double m_dProtrusionEnd = 0.0; // mm
  int m_nSelectDeck = 0;
  std::vector<CDeckRow> m_deckRows;
  std::vector<CGirderRow> m_girderRows;
  CStringArray m_arrGirderNames;
};
