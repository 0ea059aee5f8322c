// CInputLayoutSppStep: the support-level page (menu id 12013). It shows the current site's support
// levels as the columns of one grid (height difference and elevation), recommends levels for a
// site with or without a deck, appends and removes the bottom level and keeps one 3-D entity per
// level in step with the model.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"
#include "StructureLayout/LayoutButtons.h"

#include <vector>

class CKsarSppStep;

inline constexpr UINT IDC_SPPSTEP_INSERT = 14693;
inline constexpr UINT IDC_SPPSTEP_DELETE = 14695;
// The two legend lines of the recommendations, kept above the buttons.
inline constexpr UINT IDC_SPPSTEP_LEGEND_AA = 14691;
inline constexpr UINT IDC_SPPSTEP_LEGEND_BB = 14694;

class CInputLayoutSppStep : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13020;

  CInputLayoutSppStep();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetGridData() override;
  void SetDataInit() override;
  // Every listed level takes the elevation of its "EL.(m)" cell.
  void SetDataSave() override;
  // At the site's first default or on Default: the recommendation, and the page marked defaulted.
  void SetDataDefault() override;
  // The recommendation with a deck (setting 0) / without one (setting 1).
  void ExecuteActionAA() override;
  void ExecuteActionBB() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  BOOL IsValidCommandBB() const override { return TRUE; }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "복공이 있는 경우 지보단 설정"; }
  void GetCommandHelpBB(CString& strHelp) override { strHelp = "복공이 없는 경우 지보단 설정"; }
  // Saves, rebuilds every level entity and repaints.
  void OnButtonApply() override;
  // A height difference moves its level and every level below it; an elevation moves one level.
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  // A new level at the bottom, 2.5 m below the last one (on a site without levels at the top less
  // the first offset), with its entity.
  void OnButtonInsert();
  // Removes the bottom level through the shell ("지보단수 삭제"); nothing without levels.
  void OnButtonDelete();

  // The shared recommendation: the levels made as many as the recommended elevations, entities for
  // the new ones and, past the first default, every level moved to its recommended elevation, all
  // inside one recommendation frame.
  void RecommendSppStep();
  // An entity (and, when missing, a group entity) for every level of the current site that has
  // none, committed as one step "지보단수 생성". Touches no control.
  void CreateSppStepEtt();

  CComboBox m_cbSite;
  CGridCtrlMng m_Grid;

  // The levels in position order as the grid lists them (keys), and their bound cells.
  const std::vector<CString>& GetListedKeys() const { return m_keys; }

private:
  // The current site's levels in position order; positions whose lookup fails are skipped.
  std::vector<CKsarSppStep*> GetLevels() const;
  // The top from which the first height difference is measured (m).
  double GetTopElevation() const;
  void ModifySppStepEtt();
  void RefreshSppStepEtt();
  void Repaint();

  std::vector<CString> m_keys;
  std::vector<double> m_heights;    // m
  std::vector<double> m_elevations; // m
};
