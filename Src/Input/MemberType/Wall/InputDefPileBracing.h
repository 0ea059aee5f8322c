// CInputDefMidPileBracing and CInputDefSidePileBracing: the middle-pile (menu id 12087) and
// side-pile (12078) bracing type pages, one body over a table of their differences: the list, the
// section of the record they edit, the section list offered and the popup's selection kind.
#pragma once

#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Grid/GridCtrlMng.h"

#include <memory>

class CKsarDBBracing;

// What the twins differ in.
struct CPileBracingKind
{
  UINT nIDD;
  const char* pszCaption;
  const CTypeListDef& (*pfnList)();
  std::unique_ptr<CDBMatBeam> CKsarDBBracing::*pSection; // the section the page edits
  CStringArray CKsarDBDefault::*pSectionList;            // the sections the grid offers
  int nSelectKind;                                       // of the H-steel popup
};

class CPileBracingPage : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  explicit CPileBracingPage(const CPileBracingKind& kind);

  const CPileBracingKind& Kind() const { return m_kind; }
  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  // The current type; null without one.
  CKsarDBBracing* Current() const;
  // The current type's edited section; null without one.
  CDBMatBeam* GetBeamSelectTree() const override;
  // Readies the H-steel popup for the button at the cell (the section family from the cell left
  // of it).
  virtual void PreparePopup(int nRow, int nCol);

  CGridCtrlMng m_Grid;
  CDlgSteelSelect m_dlgSteelSelect;

protected:
  void SetPageResize() override;

private:
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  const CPileBracingKind& m_kind;
  int m_nButton = 0;
};

class CInputDefMidPileBracing : public CPileBracingPage
{
public:
  static constexpr UINT IDD = 17007;
  CInputDefMidPileBracing();
};

class CInputDefSidePileBracing : public CPileBracingPage
{
public:
  static constexpr UINT IDD = 17009;
  CInputDefSidePileBracing();
};
