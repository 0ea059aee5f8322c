// CInputDefJoint: the joint type page (menu id 12071): a tab strip over the welded joints (tab 0)
// and the bolted joints (tab 1); the tree, the name box, the buttons, the grid and the preview work
// on the list of the current tab. Every change of either list rebuilds the sections' joint links.
#pragma once

#include "MemberType/Frame/TabbedTypeListPage.h"
#include "MemberType/Popup/DlgSteelBoltSelect.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Values/DPoint.h"

#include "Grid/GridCtrlMng.h"

#include <array>

class CKsarDBBoltingJoint;
class CKsarDBWeldingJoint;

class CInputDefJoint : public CTabbedTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13016;

  CInputDefJoint();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  // The catalogue's joint section lists rebuilt, then the frame's preparation.
  void OnPreInitDialog() override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  CTypeListController& WeldingList() { return FirstList(); }
  CTypeListController& BoltingList() { return m_boltList; }

  // The moves of the front view, the section and the 3-D view against the side view: by the joint
  // kind (0 welded, 1 bolted), the welded joint's member kind, the views' dimension scale s and the
  // flange plate length (mm). The bolted joint has no section (its move is unused).
  static std::array<CDPoint, 3> GetViewMoves(LONG nJointKind, LONG nMemberKind, double s,
                                             double dFlangeLength);

  CGridCtrlMng m_Grid;
  // The bolt button's popup: the chosen bolt goes to the selected bolted joint.
  CDlgSteelBoltSelect m_dlgSteelBoltSelect;
  // Owned by the page; none of its cells opens it.
  CDlgSteelSelect m_dlgSteelSelect;

protected:
  // Tab 0 the welded joints, tab 1 the bolted joints.
  CTypeListController& ListOfTab(int nTab) override { return nTab == 0 ? WeldingList() : m_boltList; }
  void SetPageResize() override;

private:
  CKsarDBWeldingJoint* GetWelding() const;
  CKsarDBBoltingJoint* GetBolting() const;
  void SetGridDataWelding(CKsarDBWeldingJoint& rec);
  void SetGridDataBolting(CKsarDBBoltingJoint& rec);
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);

  CTypeListController m_boltList;
  int m_nButton = 0;
};
