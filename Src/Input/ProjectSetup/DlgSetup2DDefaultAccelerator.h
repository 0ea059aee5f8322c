// CDlgSetup2DDefaultAccelerator: the alias page of the setup sheet (IDD 13162, "2D 기본 명령어"): one
// grid row per 3-D command, its name fixed in column 0 and its alias editable in column 1.
#pragma once

#include "Dialog/PropertyPage.h"
#include "Grid/GridCtrlMng.h"

class CAccelAliasTable;

class CDlgSetup2DDefaultAccelerator : public CPropertyPage
{
public:
  static constexpr UINT IDD = 13162;

  CDlgSetup2DDefaultAccelerator();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Column 1 of every row into the table's aliases, each cut to the table's byte limit; nothing
  // while the page has no window or no table.
  void StoreAliases();

  // The table the page edits (not owned); set by the sheet's creator before it is shown.
  CAccelAliasTable* m_pAliasTable = nullptr;
  CGridCtrlMng m_Grid;
};
