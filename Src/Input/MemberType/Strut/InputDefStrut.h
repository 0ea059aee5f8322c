// CInputDefStrut: the strut type page (menu id 12061): the member grid (the strut and its knee
// braces, 18 columns) and the jack grid of the current strut type, their cell rules, and the
// preview of the strut on a test outline with the fabrication and jack-connection titles.
#pragma once

#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Popup/DlgAddPlate.h"
#include "MemberType/Popup/DlgSteelBoltSelect.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Values/DPoint.h"

#include "Grid/GridCtrlMng.h"

class CDPointArray;
class CKsarDBStrut;
class CSkedra;

inline constexpr UINT IDC_STRUT_JACK_GRID = 14217;

class CInputDefStrut : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13007;
  // The placeholder a switched-off feature's cell shows.
  static constexpr const char* kNone = kNoneChoice;

  CInputDefStrut();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  // The strut line of the preview's test outline for the test angle: from the middle of the top
  // edge to the first of the bottom, left and right edges it meets.
  static void GetTestStrutLine(double dAngle, CDPoint& xyStt, CDPoint& xyEnd);
  // The two wall lines of the test outline handed to the strut plan: the top edge, then the edge
  // the test strut meets.
  static void GetTestOutlinePoints(double dAngle, CDPointArray& points);

  CGridCtrlMng m_Grid;
  CGridCtrlMng m_GridJack;
  // The preview's test values: the strut angle (degrees) and the middle-pile stiffener type.
  double m_dTestAngle = 90.0;
  LONG m_nTestStiff = 0;
  // The drawing-inclusion flags of struts and knee braces the grid shows.
  int m_bDrawStrut = 1;
  int m_bDrawBracket = 1;
  // The add-plate popup of the plate buttons (general plate list).
  CDlgAddPlate m_dlgAddPlate;
  // The H-steel popup of the push-prevention angle button.
  CDlgSteelSelect m_dlgSteelSelect;
  // The steel and bolt popup of the section, shear reinforcement, beam piece and bolt buttons.
  CDlgSteelBoltSelect m_dlgSteelBoltSelect;

protected:
  void SetPageResize() override;

private:
  CKsarDBStrut* GetCurrentRecord() const;
  void SetGridMember(CKsarDBStrut& rec);
  void SetGridJack(CKsarDBStrut& rec);
  void OnCellChangedDataJack(NMHDR* pNMHDR, LRESULT* pResult);
  // Popup preparation of a clicked member-grid cell, before its popup opens.
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCellChangedColJack(NMHDR* pNMHDR, LRESULT* pResult);
  // The rules of a changed cell, after the grid was stored.
  void ApplyMemberRule(CKsarDBStrut& rec, int nRow, int nCol);
  void ApplyJackRule(CKsarDBStrut& rec, int nCol);
  void DrawPreview(CSkedra& canvas, const CKsarDBStrut& rec);

  // Cells of a switched-off feature are bound here, so storing them never changes a record.
  CString m_strNone[6];
  CString m_strKneeSame;
  int m_nButton = 0;
  CStringArray m_arrHwataNames;
  CStringArray m_arrPlateNames;
  CStringArray m_arrBoltNames;
  CStringArray m_arrSectionsNone;
  CStringArray m_arrKneeNone;
  CStringArray m_arrShearNone;
};
