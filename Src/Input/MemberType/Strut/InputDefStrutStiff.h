// CInputDefStrutStiff: the strut stiffener type pages, horizontal (menu id 12074) and vertical
// (12075): one page over two catalogue lists, told apart by a CStrutStiffPageRow. The grid shows
// the large or the small section and spacing of the current type, by the type's large flag.
#pragma once

#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Grid/GridCtrlMng.h"

class CKsarDBStiffener;
class CKsarDBDefault;

// What differs between the two pages.
struct CStrutStiffPageRow
{
  UINT nIDD;
  const char* pszCaption;
  const CTypeListDef& (*pfnList)();
  const char* pszRow0Title;
  // The record's group the page edits: large flag, large and small section, their spacings (m).
  LONG& (*pfnSize)(CKsarDBStiffener& rec);
  CDBMatBeam& (*pfnSection)(CKsarDBStiffener& rec, BOOL bLarge);
  double& (*pfnSpacing)(CKsarDBStiffener& rec, BOOL bLarge);
  // The catalogue's section list of the combo (large or small).
  const CStringArray& (*pfnChoices)(const CKsarDBDefault& db, BOOL bLarge);
  int nSelectKindLarge; // selection kind of the section popup for a large (small: + 1) type
  BOOL bSetDimScale;    // the preview sets the canvas's dimension scale to the page scale
};

class CInputDefStrutStiff : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  explicit CInputDefStrutStiff(const CStrutStiffPageRow& row);

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  // The current type's large section when its flag is set, else its small one; null without one.
  CDBMatBeam* GetBeamSelectTree() const override;
  const CStrutStiffPageRow& Row() const { return m_row; }

  CGridCtrlMng m_Grid;
  // The H-steel popup of the section button: adds a section to the page's section list.
  CDlgSteelSelect m_dlgSteelSelect;

protected:
  void SetPageResize() override;

private:
  // Popup preparation of a clicked cell, before its popup opens.
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  CKsarDBStiffener* GetCurrentRecord() const;

  const CStrutStiffPageRow& m_row;
  int m_nButton = 0; // bound to the button cell
};

class CInputDefStrutStiffHor : public CInputDefStrutStiff
{
public:
  static constexpr UINT IDD = 17003;
  CInputDefStrutStiffHor();
};

class CInputDefStrutStiffVer : public CInputDefStrutStiff
{
public:
  static constexpr UINT IDD = 17002;
  CInputDefStrutStiffVer();
};
