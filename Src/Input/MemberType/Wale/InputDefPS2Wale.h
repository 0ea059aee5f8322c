// CInputDefPS2Wale: the PS-II wale settings page (menu id 12064): one grid over the catalogue's
// single PS-II wale record (product, length, drawing flag). No type list. Every save copies the
// record into the PS-II wales of every level of every site; ordinary wales are left alone.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Grid/GridCtrlMng.h"

class CKsarDataStd;
class CKsarDBPS2Wale;

class CInputDefPS2Wale : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14838;
  // The input-tree item the page's entry hangs under, and the entry's text.
  static constexpr const char* kInputAnchor = "띠장 설정";
  static constexpr const char* kInputEntry = "PS_Ⅱ 띠장";

  CInputDefPS2Wale();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  // The grid into the record, the length from the length choice, the record into the PS-II wales,
  // then the base save (document modified).
  void SetDataSave() override;
  void SetDataInit() override;
  // While the recommended-values button is handled: the record's defaults (the wales follow at the
  // next save).
  void SetDataDefault() override;
  void SetGridData() override;
  void SetTreeChildItem(_TREEITEM* pItem) override;
  using CKsarInputBaseDlg::SetTreeChildItem;
  // The wale entities of the PS-II wales (kind 140), of every site.
  void GetSmartEtt(CMapStringToPtr& map) override;

  // The length (m) of a length choice: 9.0, 11.0, else 0.0.
  static double LengthOfChoice(LONG nChoice);
  // Copies the catalogue's PS-II record into the PS-II wales of every level of every site.
  static void CopyIntoPS2Wales(CKsarDataStd& root);

  CGridCtrlMng m_Grid;

private:
  CKsarDBPS2Wale* GetRecord() const;
};
