// CInputDefTieCable: the tie cable type page (menu id 12065): the cable grid (designation with the
// search popup, strand, diameter, area, hole diameter, wale gap) and the fittings grid (four
// allowable loads, the wale form with the bearing plate and wale section of that form). A new
// designation reloads the cable's table values; the wale button adds a double wale of the form to
// the list the wale cell offers.
#pragma once

#include "MemberType/Anchor/DlgTieCableSelect.h"
#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Popup/DlgAddPlate.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Grid/GridCtrlMng.h"

class CKsarDBTieRod;

inline constexpr UINT IDC_TIE_FITTINGS_GRID = 14217;
inline constexpr UINT IDC_TIE_PLATE_DETAIL = 14397;

class CInputDefTieCable : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13010;
  // The H-steel popup's kinds of the wale button: a double H and a double channel wale.
  static constexpr int kWaleKindH = 17;
  static constexpr int kWaleKindChannel = 18;

  CInputDefTieCable();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  // Stores every tie cable type, then destroys.
  BOOL DestroyWindow() override;

  // The table values of a designation into the type, keeping its name, wale form and spacing.
  static void ReloadDesignation(CKsarDBDefault& db, CKsarDBTieRod& rec);

  CGridCtrlMng m_Grid;
  CGridCtrlMng m_GridFittings;
  CDlgTieCableSelect m_dlgTieCableSelect;
  CDlgSteelSelect m_dlgSteelSelect;
  CDlgAddPlate m_dlgAddPlate;

protected:
  void SetPageResize() override;

private:
  CKsarDBTieRod* GetCurrentRecord() const;
  void SetGridCable(CKsarDBTieRod& rec);
  void SetGridFittings(CKsarDBTieRod& rec);
  void OnCellChangedDataFittings(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCellChangedColFittings(NMHDR* pNMHDR, LRESULT* pResult);
  void OnPlateDetail();

  int m_nButton = 0; // bound to the button cells
  CStringArray m_arrPlateNames;
};
