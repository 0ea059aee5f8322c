// CInputDefRetainingWall: the retaining-wall type page (menu id 12069): one sideways grid whose
// columns follow the current type's wall kind, the side-pile rules, the side-pile section passed on
// to the placed walls of the type, and the finishing of every wall and mixed-wall type on save.
#pragma once

#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Popup/DlgSteelBoltSelect.h"
#include "MemberType/Wall/DlgPileSelect.h"
#include "MemberType/Wall/DlgRebarCIP.h"

#include "Grid/GridCtrlMng.h"

class CKsarDBRetainingWall;

class CInputDefRetainingWall : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13015;

  CInputDefRetainingWall();

  void DoDataExchange(CDataExchange* pDX) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  // The sample excavation in plan walled with the current type, a sample piece of the wall with
  // the type's name, the section title and detail, and the type's figure ("SheetPile.dxf" for a
  // sheet-pile type).
  void DrawInputSkedraView(BOOL bZoom) override;

  // The current type; null without one.
  CKsarDBRetainingWall* Current() const;
  // The side piles of the placed walls of the current type that carry strOld take strNew.
  void SetDataSaveSidePileSection(const CString& strOld, const CString& strNew);

  CGridCtrlMng m_Grid;
  // The steel popup of the stress member's button (kind 4): adds a section to the stress-member list.
  CDlgSteelBoltSelect m_dlgSteelBolt;
  // The reinforcement popup of the "Type" button (kinds 1 and 3).
  CDlgRebarCIP m_dlgRebar;
  // The side-pile popup of the "측면파일" button.
  CDlgPileSelect m_dlgPile;

protected:
  void SetPageResize() override;

private:
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  // The kind choice: the columns of the new kind appear.
  void OnKindChosen();
  // The side-pile choice: kind and box type from the text, the type finished, the placed walls told.
  void OnSidePileChosen(const CString& strOld, const CString& strText);
  int m_nButton = 0; // bound to the button cells
  double m_dEcShown = 0;
};
