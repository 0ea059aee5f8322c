// CDlgAddSection: the modal popup in which the user enters a new steel shape: its dimensions, its
// nominal size and its section properties, which it computes for H shapes and channels as the
// dimensions are left, and previews the shape with its dimension lines. It writes nothing itself:
// the material catalogue page reads m_values.
#pragma once

#include "ProjectSetup/MaterialDbRecords.h"

#include "Dialog/Dialog.h"
#include "SkedraView.h"

class CKsarInputStd;

class CDlgAddSection : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13032;
  static constexpr UINT IDC_VIEW = 14247;
  static constexpr const char* kInconsistent =
      "단면 치수가 올바르지 않습니다 (2×t2 < H, t1 < B 이어야 합니다).";

  explicit CDlgAddSection(CWnd* pParent = nullptr);

  // The caller's setting before DoModal: the category (0 steel shapes, 1 PS steel, 2 sheet piles)
  // and the shape kind of category 0 (the page's sub-kind).
  void SetKind(int nCategory, int nKind)
  {
    m_nCategory = nCategory;
    m_nKind = nKind;
  }
  // The input manager whose option object gives the preview its drawing environments.
  void SetInputStd(CKsarInputStd* pStd) { m_pStd = pStd; }
  // The caption of a category and kind; empty for a kind without one.
  static CString GetCaption(int nCategory, int nKind);
  // TRUE when the dimension edit is enabled for the category and kind.
  static BOOL IsDimensionEnabled(int nCategory, int nKind, UINT nID);

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void DoDataExchange(CDataExchange* pDX) override;

  // The view's canvas cleared and, for category 0, the shape of the values drawn and zoomed to.
  void DrawPreview();

  CSectionValues m_values;
  CSkedraView m_view;

private:
  // Leaving a dimension: the properties (category 0) and, with bName, the nominal size rebuilt.
  void Recompute(BOOL bName);
  void OnKillFocusNamed() { Recompute(TRUE); }
  void OnKillFocusRadius() { Recompute(FALSE); }
  void OnKillFocusValue() { UpdateData(TRUE); }

  CKsarInputStd* m_pStd = nullptr;
  int m_nCategory = 0;
  int m_nKind = 0;
};
