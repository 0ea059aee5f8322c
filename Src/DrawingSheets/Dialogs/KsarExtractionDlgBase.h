// CKsarExtractionDlgBase: the dialog that frames partial plans or partial longitudinal sections on
// the plan or section pages: a page combo and spin, the page's drawing in a preview where two left
// clicks frame the selected record's rectangle, the grid of the page's records with the add, delete
// and mode buttons, and the legend of the mode colours. The two dialogs differ only in their texts
// and the kind of page they list.
#pragma once

#include "Controls/ComboBox.h"
#include "Controls/SpinButtonCtrl.h"
#include "Dialog/UserDialog.h"
#include "Grid/GridCtrl.h"
#include "SkedraView.h"

#include <vector>

class CKsarExtraction;
class CKsarOutDrawStd;
class CKsarPageInfo;
class CKsarExtractionDlgBase;

// The preview of the dialog: its left clicks frame, Escape clears, the band follows the pointer.
class CExtractionPreview : public CSkedraView
{
public:
  void UserMouse(const CViewMouse& mouse) override;
  BOOL UserKey(UINT nKey, UINT nFlags, BOOL bChar) override;
  CViewOverlay GetOverlay() const override;

  CKsarExtractionDlgBase* m_pOwner = nullptr;
  CPoint m_cursor;
};

// The texts and the page kind of one of the two dialogs.
struct SExtractionTexts
{
  LONG nPageKind; // 0 plan pages, 3 longitudinal-section pages
  const char* szCaption;
  const char* szGridHeader;
  const char* szMode0;   // "평면도에 추가" / "종단면도에 추가"
  const char* szLegend1; // "부분평면도" / "부분종단면도"
  const char* szExport1; // "부분평면도로 내보내기" / "부분종단면도로 내보내기"
  const char* szEmpty;   // no page of the kind
};

class CKsarExtractionDlgBase : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  // clang-format off
  static constexpr UINT IDC_VIEW = 4000, IDC_COMBO = 4002, IDC_GRID = 14208, IDC_LEGEND = 14209,
                        IDC_SPIN = 14898;
  static constexpr COLORREF kModeColours[3] = {RGB(255, 196, 196), RGB(206, 255, 157), RGB(147, 147, 255)};
  // clang-format on

  CKsarExtractionDlgBase(UINT nIDD, const SExtractionTexts& texts, CKsarOutDrawStd& set);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // The page of the current list entry; null without pages.
  CKsarPageInfo* GetCurrentPage() const;
  int GetPageIndex() const { return m_nPage; }
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  // The record whose name heads the record grid's current column; null when none.
  CKsarExtraction* GetSelected() const;
  BOOL IsFirstPointTaken() const { return m_bFirst; }

  // The preview's input, in client pixels: a left click takes the first point, the second frames
  // the selected record; clicks are ignored when the view's mapping gives no finite point.
  void OnPreviewClick(const CPoint& client);
  void ClearClicks();
  // The first point on the client, for the band.
  CPoint GetFirstClient() const;

  CExtractionPreview m_view;
  CGridCtrl m_grid;
  CGridCtrl m_legend;
  CComboBox m_combo;
  CSpinButtonCtrl m_spin;

private:
  void OnSelchangeCombo();
  void OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridButton(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
  void SetPage(int nPage);
  void FillLegend();
  void FillRecordGrid();
  std::vector<CKsarExtraction*> PageRecords() const;
  // The page's drawing at its own scale, kept for the rectangle redraws.
  void DrawPreview();
  void DrawRectangles();

  SExtractionTexts m_texts;
  CKsarOutDrawStd& m_set;
  std::vector<LONG> m_pages; // page numbers of the listed pages
  int m_nPage = 0;
  CString m_strSelected;
  BOOL m_bFirst = FALSE;
  CDPoint m_first;
  CSkedra m_figure;
};

class CKsarExtractionPlanDlg : public CKsarExtractionDlgBase
{
public:
  static constexpr UINT IDD = 10189;
  explicit CKsarExtractionPlanDlg(CKsarOutDrawStd& set);
};

class CKsarExtractionLongDlg : public CKsarExtractionDlgBase
{
public:
  static constexpr UINT IDD = 10190;
  explicit CKsarExtractionLongDlg(CKsarOutDrawStd& set);
};
