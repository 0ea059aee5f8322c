// The boring-log tab of the ground-information page: the tool bar CInputGroundBarBoring (the
// column being edited and the friction-angle formula) over the boring log CInputGroundBoringLog
// (the layers of the current column with their soil constants, in the project's units).
#pragma once

#include "StructureLayout/GroundInfo/InputGroundChild.h"

#include "Controls/ComboBox.h"
#include "Ground/KsarGeologicColSec.h"
#include "Grid/GridCtrlMng.h"

#include <array>
#include <memory>
#include <vector>

class CDlgBoringPattern;
class CDlgGroundConstRef;
class CKsarDataStd;

inline constexpr UINT IDC_GROUND_COLUMN = 14505;
inline constexpr UINT IDC_GROUND_FORMULA = 14504;
inline constexpr UINT IDC_GROUND_CONST_REF = 14793;

class CInputGroundBarBoring : public CInputGroundChild
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14812;
  static constexpr int kFormulaDefault = CKsarGeologicColSec::kPhiFormulaDefault;
  static constexpr int kFormulaUser = CKsarGeologicColSec::kPhiUserInput;
  static const std::array<const char*, 7> kFormulas;
  CInputGroundBarBoring();
  ~CInputGroundBarBoring() override;

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  // Formula 3 for the current column (its layers stay).
  void SetDataDefault() override;
  // The boring names of all columns in sorted key order.
  void FillColumnCombo();
  // Selects the host's current column (the selection stays when it is not listed) and makes the
  // selected column the host's current one.
  void SelectCurrentColumn();
  void OnSelchangeColumn();
  void OnSelchangeFormula();
  // The ground-constant reference popup, created on the first click and kept.
  void OnButtonGroundConstRef();
  // That popup once opened, else null.
  const CDlgGroundConstRef* GetGroundConstRef() const { return m_pRefPopup.get(); }

  CComboBox m_cbColumn;
  CComboBox m_cbFormula;
  int m_nColumn = 0;

private:
  // The combo shows the current column's stored formula (the default without a column).
  void ShowColumnFormula();
  CStringArray m_arrKey;
  std::unique_ptr<CDlgGroundConstRef> m_pRefPopup;
};

class CInputGroundBoringLog : public CInputGroundChild
{
public:
  static constexpr UINT IDD = 14821;
  static constexpr const char* kDepthOutOfOrder = "지층 하단 깊이는 0보다 크고 위 지층보다 깊어야 합니다.";
  // The undo step of a cell edit.
  static constexpr const char* kEditStepName = "주상도 수정";
  static constexpr int kColumns = 13;
  CInputGroundBoringLog();
  ~CInputGroundBoringLog() override;

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetGridData() override;
  void SetDataInit() override;
  // The layers back into the current column, converted to the stored tonf units.
  void SetDataSave() override;
  // The current column's layers: phi 27, soil code 0, N 10, depth 5 m per layer. On a first entry
  // only a column the boring list just gave its first layer.
  void SetDataDefault() override;
  void OnButtonApply() override;
  void OnButtonDefault() override;
  // The edit stored (φ following a new N on its own layer), then kept as one undo step of the
  // command history: undo puts the column back as it was, in the model, the 3-D view and the log.
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  // The header texts in the root's unit system.
  static std::array<CString, kColumns> GetHeaders(const CKsarDataStd& data);

  CGridCtrlMng m_Grid;

  struct CRow
  {
    CString strSoil;
    double dN = 0.0;
    double dDepth = 0.0;   // m
    double dPhi = 0.0;     // degrees
    double dValue[7] = {}; // shown units: rt, r', c, Ks, friction, bond, bearing
  };
  const std::vector<CRow>& GetRows() const { return m_rows; }

private:
  void RebuildCurrentEntity() const;
  void RebuildColumnEntity(CKsarGeologicColSec* pColumn) const;
  // An undo step from the column's stored bytes before the edit to its bytes now; none when equal.
  void AddEditToHistory(CKsarGeologicColSec& column, std::vector<BYTE> before);
  std::vector<CRow> m_rows;
  std::unique_ptr<CDlgBoringPattern> m_pPatternPopup;
};
