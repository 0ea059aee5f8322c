// CInputLiningBearingBeam: the bearing-beam page (menu id 12021). It lists the bearing beams of the
// deck chosen in the deck combo with their catalogue section and piece bracket, lays them out anew
// along the walls by offset ("권고안-1") or by elevation ("권고안-2") with one entity each in one
// undoable step, and starts the manual placement and piece-bracket commands.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"

#include <vector>

class CKsarLinning;

inline constexpr UINT IDC_BEARING_OFFSET = 14540;
inline constexpr UINT IDC_BEARING_ELEV = 14932;
inline constexpr UINT IDC_BEARING_DEFAULT_ELEV = 17002;
inline constexpr UINT IDC_BEARING_MANUAL = 17504;
inline constexpr UINT IDC_BEARING_BRACKET = 17505;

class CInputLiningBearingBeam : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14806;
  static constexpr LONG kActionManual = 10054;
  static constexpr LONG kActionPieceBracket = 10071;
  static constexpr const char* kTreeItemText = "주형받침보";
  static constexpr const char* kRecommendName = "주형받침보 권고안";

  CInputLiningBearingBeam();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetGridData() override;
  void SetDataInit() override;
  // The check, radio, section and bracket cells back into the beams and the page.
  void SetDataSave() override;
  // Only while Default is handled: the defaulted state and the layout by offset.
  void SetDataDefault() override;
  // Saves, then rebuilds every beam entity of the deck; the base Apply sequence is not run.
  void OnButtonApply() override;
  // "권고안-1": the recommendation frame around the base Default, then the missing entities; the
  // old beams' entities are erased inside the same frame.
  void OnButtonDefault() override;
  void OnSelchangeComboBok() override;
  void SetTreeChildItem() override;
  using CKsarInputBaseDlg::SetTreeChildItem;
  void ExecuteActionAA() override;
  void ExecuteActionBB() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  BOOL IsValidCommandBB() const override { return TRUE; }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "주형받침보 설치"; }
  void GetCommandHelpBB(CString& strHelp) override { strHelp = "피스브라켓 설치"; }

  // "권고안-2": the question, then the frame, the layout by elevation and the missing entities.
  void OnButtonDefaultByElev();
  void OnKillfocusOffset();
  void OnKillfocusElev();
  void OnDeltaposSpinDeck(NMHDR* pNMHDR, LRESULT* pResult);

  // The deck of the deck combo, or null.
  CKsarLinning* GetCurrentLinning() const;
  double GetOffset() const { return m_dOffset; }
  double GetElevation() const { return m_dElev; }
  int GetSelectedRow() const { return m_nSelectRow; }

  CComboBox m_cbSite;
  CComboBox m_cbDeck;
  CGridCtrlMng m_Grid;

private:
  // One grid row: the beam's key and the values its bound cells edit.
  struct CBeamRow
  {
    CString strKey;
    int nCheck = 1;
    int nDB = 0;
    int nBracket = 0;
  };
  void LoadDeckValues();
  // Layout by offset or by elevation, when the deck has its item in the site's entity tree: the old
  // beams' entities go through the erase action first.
  void LayoutBeams(bool bByOffset);
  // An entity for every beam of the deck that has none, committed as one step.
  void CreateMissingEntities();

  double m_dOffset = 0.0; // mm
  double m_dElev = 0.0;   // mm
  int m_nSelectRow = 0;
  std::vector<CBeamRow> m_rows;
  CStringArray m_arrBearingNames;
  CStringArray m_arrBracketNames;
};
