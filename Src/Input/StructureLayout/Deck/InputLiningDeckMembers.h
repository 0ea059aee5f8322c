// The four thin deck-member pages: girder bracing (menu id 12023), the user-defined deck (12024),
// the deck middle piles with their site dimensions and drag-drop creation (12025) and their
// stiffeners and bracing (12026). Each starts its placement command on the current site.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Controls/TabCtrl.h"
#include "Grid/GridCtrlMng.h"
#include "SiteAction.h"

inline constexpr UINT IDC_DECKPILE_TAB = 14472;
inline constexpr UINT IDC_DECKPILE_PROTRUSION = 14895;
inline constexpr UINT IDC_DECKPILE_EMBED = 14894;
inline constexpr UINT IDC_PILESTIFF_PROTRUSION = 14899;

// What the four pages share: the site combo, the grid and a command started on the current site.
class CInputLiningMemberPage : public CKsarInputBaseDlg
{
public:
  CInputLiningMemberPage(UINT nIDD, const char* pszTreeItem);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  // Refreshes the page's input-tree item; nothing for a page without one.
  void SetTreeChildItem() override;
  using CKsarInputBaseDlg::SetTreeChildItem;

  CComboBox m_cbSite;
  CGridCtrlMng m_Grid;

private:
  const char* m_pszTreeItem;
};

class CInputLiningGirderBracing : public CInputLiningMemberPage
{
public:
  static constexpr UINT IDD = 14808;
  CInputLiningGirderBracing();
  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  // One tab "1단", selected.
  void InitTabCtrl() override;
  void ExecuteActionAA() override { StartActionOnSite(m_pStd, GetCurrentSite(), 10050, "Girder Bracing"); }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "주형 브레이싱 설치"; }

  CTabCtrl m_Tab;
};

class CInputLiningUser : public CInputLiningMemberPage
{
public:
  static constexpr UINT IDD = 14855;
  CInputLiningUser();
  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetGridData() override;
  void SetDataInit() override;
  void SetDataSave() override;
  void ExecuteActionAA() override { StartActionOnSite(m_pStd, GetCurrentSite(), 10058, "UserLinning"); }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "사용자 정의 복공 설치"; }
};

class CInputLiningMidPile : public CInputLiningMemberPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14809;
  CInputLiningMidPile();
  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetDataInit() override;
  void SetDataSave() override;
  void SetDataDefault() override {}
  void ExecuteActionAA() override
  {
    StartActionOnSite(m_pStd, GetCurrentSite(), 10055, "복공용 중간파일 생성");
  }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "복공용 중간 파일 설치"; }
  // Deck middle piles of catalogue type n at the selected entities, through the command
  // generator's drag-drop creation; nothing without command manager or render window.
  void SetCreateUserObj(LONG nIndex) override;

  void OnKillfocusProtrusion();
  void OnKillfocusEmbed();
  void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
  double GetProtrusion() const { return m_dProtrusion; }
  double GetEmbed() const { return m_dEmbed; }

  CTabCtrl m_Tab;

private:
  double m_dProtrusion = 0.0; // mm
  double m_dEmbed = 0.0;      // mm
};

class CInputLiningMidPileStiffener : public CInputLiningMemberPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14854;
  static constexpr const char* kStiffenerItem = "중간파일 보강재";
  static constexpr const char* kBracingItem = "중간파일 브레이싱";
  static constexpr const char* kSelectSubMenu = "중간파일 보강재 배치 메뉴에서 서브메뉴를 선택해 주세요.";

  CInputLiningMidPileStiffener();
  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetDataSave() override {}
  void OnCheckShowDetail() override {}
  // 0 at or below "중간파일 보강재", 1 at or below "중간파일 브레이싱", else -1.
  LONG GetParentIdxSelectItem(HTREEITEM& hItem) const override;
  // The stiffener or the bracing command by the tree selection, else the status text.
  void ExecuteActionAA() override;
  void GetCommandHelpAA(CString& strHelp) override;

  void OnKillfocusProtrusion();
  double GetProtrusion() const { return m_dProtrusion; }

private:
  double m_dProtrusion = 0.0; // mm
};
