// CDlgPlateData: the plate data popup. It shows the plate at an index of the tie cable (kind 1),
// rock bolt (2) or soil nail (3) plate list in a grid bound to the live plate: name, thickness, B
// and H read-only, area, unit weight and section properties editable. Cancel restores the plate;
// a kind or index naming no plate refuses to open.
#pragma once

#include "Dialog/Dialog.h"

#include "Controls/Button.h"
#include "Grid/GridCtrlMng.h"
#include "Sections/DBMatPlate.h"

class CKsarInputStd;

inline constexpr const char* kPlateDataNoPlate = "선택한 플레이트가 없습니다.";

class CDlgPlateData : public CDialog
{
public:
  static constexpr UINT IDD = 13040;
  static constexpr UINT IDC_GRID = 14208;

  CDlgPlateData();

  // Refused with a message (IDCANCEL) when the kind and index name no plate.
  INT_PTR DoModal() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  // The plate the kind and index name; null for none.
  CDBMatPlate* GetPlate() const;

  CString m_strCaption;
  CButton m_btnCancel;
  CButton m_btnOK;
  CGridCtrlMng m_Grid;
  CKsarInputStd* m_pStd = nullptr;
  LONG m_nPlateKind = 1;
  LONG m_nPlateIndex = 0;

private:
  void SetGridData(CDBMatPlate& plate);

  CDBMatPlate m_backup;
};

// Opens the plate data popup over plate nIndex of the list of the kind with the caption; TRUE after
// OK (the plate edited in place), FALSE after Cancel or a refusal.
BOOL RunPlateData(CKsarInputStd* pStd, LONG nPlateKind, LONG nPlateIndex, const CString& strCaption);
