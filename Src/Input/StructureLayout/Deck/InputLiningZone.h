// CInputLiningZone: the deck-zone page (menu id 12020). It shows and edits the outline points of
// the deck whose zone entity is selected in the 3-D view, the deck-top level above the ground, lays
// one deck over the tops of all walls of the site and starts the deck-zone command.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"
#include "Values/Vector.h"

#include <vector>

class CKsarLinning;

inline constexpr UINT IDC_LININGZONE_LEVEL_LABEL = 14882;
inline constexpr UINT IDC_LININGZONE_LEVEL = 14883;
inline constexpr UINT IDC_LININGZONE_CREATE_ALL = 14894;

class CInputLiningZone : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14804;
  static constexpr LONG kActionLinning = 10057;

  CInputLiningZone();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  // The header cells, then the shown deck's name and one column per outline point.
  void SetGridData() override;
  void SetDataInit() override;
  // Every point column back into the shown deck's outline (3-D and plan); a cell that is not a
  // number refuses the save and leaves the outline as it was.
  void SetDataSave() override;
  void SetDataDefault() override;
  void ExecuteActionAA() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "복공 구역 설정"; }
  // The selected deck-zone entities.
  void GetSmartEtt(CMapStringToPtr& map) override;

  void OnKillfocusLevel();
  // One deck over the tops of all walls; then every deck's zone entity made or rebuilt, the new
  // ones committed as one step.
  void OnButtonCreateAll();

  // The deck behind the last selected entity when it is a deck zone of the current site; with
  // nothing selected, the deck the button made last; null otherwise.
  CKsarLinning* GetShownLinning() const;
  static constexpr const char* kNoWallsMessage =
      "흙막이벽이 없어 복공을 설치할 수 없습니다. 먼저 흙막이벽을 배치하십시오.";
  static constexpr const char* kDeckMadeText = "복공구간을 설치했습니다: %s";
  // The deck whose top level the edit shows: the shown deck, else the site's first deck.
  CKsarLinning* GetLevelLinning() const;
  double GetTopLevel() const { return m_dTopLevel; }

  CComboBox m_cbSite;
  CGridCtrlMng m_Grid;

private:
  double m_dTopLevel = 0.0;
  // The shown deck's key and its points as the grid is bound to them.
  CString m_strShownKey;
  CString m_strMadeKey; // the deck the button made last
  std::vector<CVector> m_points;
};
