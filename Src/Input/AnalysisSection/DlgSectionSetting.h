// CDlgSectionSetting: the modeless section setting popup (dialog 13060, "단면설정") of one design
// section: tab 0 the horizontal setting range of the wall section position, tab 1 the middle piles
// the section crosses (pile, spacing, top and bottom elevation, rotation).
#pragma once

#include "Controls/ComboBox.h"
#include "Controls/TabCtrl.h"
#include "Dialog/Dialog.h"
#include "Grid/GridCtrlMng.h"

class CKsarDanmyun;
class CKsarInputStd;
class CKsarMapSoilAnalysis;

// clang-format off
inline constexpr UINT IDC_SECSET_SECTIONS      = 14286;
inline constexpr UINT IDC_SECSET_TAB_DEFAULT   = 17501;
inline constexpr UINT IDC_SECSET_ALL_DEFAULT   = 17503;
inline constexpr UINT IDC_SECSET_APPLY         = 14207;
// The page's Apply reaching the popup: store what it shows.
inline constexpr UINT WM_SECTION_SETTING_STORE = 10049;
// clang-format on

class CDlgSectionSetting : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13060;
  static constexpr int kTabRange = 0, kTabPiles = 1;
  // Tab 1: the grid's rows and the first pile column.
  static constexpr int kRowCount = 1, kRowSpacing = 2, kRowTop = 3, kRowBottom = 4, kRowRotate = 5;
  static constexpr int kFirstPileCol = 3;
  static constexpr double kDefaultRange = 2000.0; // mm

  CDlgSectionSetting();

  BOOL OnInitDialog() override;
  // Enter in the grid moves to the next cell on the right, from the last column on to the next
  // control; elsewhere it acts as Tab. It never closes the popup.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  // Shows the popup (created on the first call, without parent) for section nSection of the site.
  void ShowSection(LONG nSection);
  // Shows section nSection again when the popup has a window.
  void Refresh(LONG nSection);
  // The grid of the current tab from the section; empty without site, section or cross-section.
  void SetGridData();
  // The grid's values into the section (tab 0 the range, tab 1 the middle-pile lists); FALSE and
  // nothing stored for a text that is no number.
  BOOL SetDataSave();

  void OnButtApply();
  void OnButtTabDefault();
  void OnButtSectionDefault();
  void OnSelchangeSection();
  LRESULT OnTabSelchange(WPARAM wParam, LPARAM lParam);
  LRESULT OnStoreMessage(WPARAM wParam, LPARAM lParam);
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult);

  CKsarInputStd* m_pStd = nullptr; // not owned
  int m_nTab = kTabPiles;
  LONG m_nSection = 0;
  BOOL m_bRedraw = TRUE;
  CGridCtrlMng m_Grid;
  CXTTabCtrl m_Tab;
  CComboBox m_cbSection;

private:
  CKsarMapSoilAnalysis* GetSection() const;
  CKsarDanmyun* GetDanmyun() const;
  // The five middle-pile lists of the section made n long together; new entries take the next
  // pile of the site, spacing 0, not rotated; a pile without elevations takes its site pile's.
  void ResizePileLists(CKsarDanmyun& danmyun, INT_PTR n) const;
  // The lists rebuilt from the site's middle piles within the range of the section line, in order
  // along it.
  void RecommendPiles(CKsarDanmyun& danmyun) const;
  void FillSectionList();
};
