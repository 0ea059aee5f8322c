// CInputBaseMaterialDB: the material catalogue page (menu id 12002). Two tab strips choose a table
// of the section database (steel shapes, PS steel, sheet piles, bolts, tie cables) or one of the two
// constant tables (friction coefficients, unit weights). The catalogue tables are shown read-only;
// steel shapes and tie cables take added and deleted records, and the unit weights are stored into
// the project's concrete basics on Apply.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/TabCtrl.h"
#include "Grid/GridCtrlMng.h"

struct MaterialDbLayout;
class CDBControl;

inline constexpr UINT IDC_MATERIAL_SUBTAB = 14240;
inline constexpr UINT IDC_MATERIAL_ADD = 14242;
inline constexpr UINT IDC_MATERIAL_SEARCH = 14244;
inline constexpr UINT IDC_MATERIAL_DELETE = 14246;

class CInputBaseMaterialDB : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13002;
  static constexpr int kCategoryCount = 7;
  static constexpr int kFrictionCategory = 5;
  static constexpr int kUnitWeightCategory = 6;
  static constexpr const char* kSelectToDelete = "삭제할 데이터를 선택하세요";
  static constexpr const char* kUnitWeightNotPositive = "단위중량은 0보다 커야 합니다.";

  CInputBaseMaterialDB();

  // The question before a record named strName is deleted.
  static CString DeleteQuestion(const CString& strName);

  int GetCategory() const { return m_nCategory; }
  int GetSubKind() const { return m_nSubKind; }
  // The layout shown now; nullptr for the constant tables and a sub-kind the category lacks.
  const MaterialDbLayout* GetLayout() const;

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void OnPreInitDialog() override;
  // Unit weights only: the catalogue tables are never written back, so their stored texts keep
  // every decimal.
  void SetDataSave() override;
  void SetDataInit() override;
  void InitTabCtrl() override;
  // A cell edit stores nothing: the unit weights wait for Apply.
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  // Leave the page without storing anything.
  void OnButtonNext() override;
  void OnButtonPrev() override;

  CXTTabCtrl m_ctlTab;
  CXTTabCtrl m_ctlSubTab;
  CGridCtrlMng m_Grid;
  CButton m_btnAdd;
  CButton m_btnDelete;
  CButton m_btnSearch;

private:
  void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridRowChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnButtonAdd();
  void OnButtonDelete();
  void OnButtonSearch() {}
  void SetButtonVisibility();
  void LeavePage(BOOL bNext);
  CDBControl* GetDBControl() const;
  void FillCatalogueTable(const MaterialDbLayout& layout);
  void FillFrictionTable();
  void FillUnitWeightTable();
  // The record the add popups gave, inserted into the table; the failure shown by the database's text.
  void InsertRecord(const CString& strTable, const CStringArray& fields);
  // The index of a new record: the last row's index + 1, or max + 1 when that is taken.
  CString NextRecordIndex() const;

  int m_nCategory = 0;
  int m_nSubKind = 0;
};
