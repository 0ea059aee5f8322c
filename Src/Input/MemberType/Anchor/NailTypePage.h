// CNailTypePage: what the rock bolt and soil nail type pages share: the bar grade with the bar marks
// it offers, the diameter as a rebar cell, the plate combo over the kind's plate list with the
// add-plate button, the plate detail button, the preview's test length, the refresh message and
// every type stored when the window is destroyed. A page adds the columns between the diameter and
// the plate, its cell rule and its preview.
#pragma once

#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Popup/DlgAddPlate.h"

#include "Grid/GridCtrlMng.h"

class CDBMatPlate;
class CKsarDBDefault;

inline constexpr UINT IDC_NAIL_PLATE_DETAIL = 14397;
inline constexpr UINT IDC_NAIL_TEST_LENGTH = 14412;
// Rebuilds the page's tree, grid and preview (without zoom).
inline constexpr UINT WM_NAIL_PAGE_REFRESH = 10048;

// What differs between the two pages, as data.
struct CNailPageSettings
{
  UINT nIDD;
  const char* pszCaption;
  int nAddPlateKind;   // the add-plate popup's list
  LONG nPlateDataKind; // the plate data popup's list
  const char* pszPlateCaption;
  // The kind's plate list: its size and plate n.
  LONG (*pfnPlateSize)(const CKsarDBDefault& db);
  CDBMatPlate* (*pfnPlate)(const CKsarDBDefault& db, LONG n);
};

class CNailTypePage : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr const char* kDiameterTitle = "록볼트 지름";

  CNailTypePage(const CTypeListDef& def, const CNailPageSettings& settings);

  void DoDataExchange(CDataExchange* pDX) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  BOOL DestroyWindow() override;

  // The yield strength (kgf/cm²) whose bar marks a grade offers: 3000 for "SD30", else 4000.
  static double GradeYield(LONG nGrade);

  CGridCtrlMng m_Grid;
  CDlgAddPlate m_dlgAddPlate;
  // The preview's test length (mm), not stored.
  double m_dTestLength = 4300.0;

protected:
  void SetPageResize() override;
  // Starts the grid of the current type: the bar marks of its grade, two rows, the grade (column 0)
  // and diameter (column 1) cells.
  void BeginGrid(LONG* pGrade, double* pDiameter);
  // The plate combo and the add-plate button at columns nCol and nCol + 1, then the row heights.
  void EndGrid(int nCol, LONG* pPlateIndex);
  // The page's rule of a changed cell, after the grid was stored and before the type is saved.
  virtual void ApplyCellRule(int /*nCol*/) {}
  // The current type's plate index; null without a type.
  virtual LONG* GetCurrentPlateIndex() const = 0;

  const CNailPageSettings& m_settings;

private:
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  void OnPlateDetail();
  void OnTestLengthChanged();
  LRESULT OnRefreshPage(WPARAM wParam, LPARAM lParam);

  int m_nButton = 0; // bound to the button cell
  CStringArray m_arrPlateNames;
};
