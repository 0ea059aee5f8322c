// CInputDefAnchor: the earth anchor type page (menu id 12066): one grid over the strand count and
// product, the angle, the spacing mode and the wale of the current anchor type, with the add-strand
// and the steel and bolt popups; a strand change recomputes the tendon strengths. The preview's three
// test lengths are page values, not stored.
#pragma once

#include "MemberType/Anchor/DlgAddStrand.h"
#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Popup/DlgSteelBoltSelect.h"

#include "Values/DPoint.h"

#include "Grid/GridCtrlMng.h"

#include <array>

class CKsarDBAnchor;

inline constexpr UINT IDC_ANCHOR_BOND = 14416;
inline constexpr UINT IDC_ANCHOR_FREE = 14421;
inline constexpr UINT IDC_ANCHOR_EXTRA = 14425;

class CInputDefAnchor : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13011;

  CInputDefAnchor();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  // The tendon strengths 10 x load / nominal area of the anchor's strand; FALSE (both kept) when the
  // strand has no area.
  static BOOL SetStrengthsFromStrand(CKsarDBAnchor& rec);
  // Where the preview moves the seat detail, the strand sections and the head plate detail: by the
  // bond and free lengths, the wale arrangement and the side view's dimension scale s.
  static std::array<CDPoint, 3> GetDetailMoves(double dBond, double dFree, LONG nWaleType, double s);
  // The spacing-mode rule on the grid's data row: "사용자 입력" frees the wale arrangement cell
  // (column 5), any other mode greys it read-only. The page rebuilds the grid right after it.
  static void ApplySpacingModeRule(CGridCtrl& grid, int nRow, const CString& strMode);

  CGridCtrlMng m_Grid;
  CDlgAddStrand m_dlgAddStrand;
  CDlgSteelBoltSelect m_dlgSteelBoltSelect;
  // The preview's test lengths (mm).
  double m_dBondLength = 3400.0;
  double m_dFreeLength = 1260.0;
  double m_dExtraLength = 1000.0;

protected:
  void SetPageResize() override;

private:
  CKsarDBAnchor* GetCurrentRecord() const;
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  void OnLengthChanged();

  int m_nButton = 0; // bound to the button cells
};
