// CKsarBMOptDlg: the quantity option dialog "수량산출옵션": the site list over the option sheet. The
// pages edit copies of every site's options and of the manager's output choice; a site chosen in
// the list first takes the pages' values into the copy of the site shown before; "확인" stores
// every copy, "취소" drops them. Opened modally by the report dialog with the manager set.
#pragma once

#include "Options/BMOptEdit.h"
#include "Options/KsarOutBMSheet.h"

#include "Dialog/Dialog.h"

#include <memory>
#include <vector>

class CKsarBMOptDlg : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 30001;
  static constexpr UINT IDC_COMBO_SITE = 30011;
  static constexpr UINT IDC_FRAME_SHEET = 30087;

  explicit CKsarBMOptDlg(CWnd* pParent = nullptr);
  ~CKsarBMOptDlg() override;

  void SetOutBMStd(CKsarOutBMStd* pStd) { m_pOutBMStd = pStd; }
  // The sheet of the last opening; null when that opening had none.
  CKsarOutBMSheet* GetSheet() const { return m_pSheet.get(); }
  // The site the pages show, -1 without one.
  LONG GetIdxSite() const { return m_nIdxSite; }

  BOOL OnInitDialog() override;
  // Every page into the copies (from the last page to the first, each refusal on its page), then
  // the copies into the sites and the manager; a dialog without a sheet only closes.
  void OnOK() override;

private:
  void OnSelchangeSite();
  // The pages into the copies of the shown site; FALSE on the first refused field, whose page is
  // then the active one.
  BOOL SavePages();
  void LoadPages();

  CKsarOutBMStd* m_pOutBMStd = nullptr;
  std::unique_ptr<CKsarBMOptEdit> m_pEdit;
  std::unique_ptr<CKsarOutBMSheet> m_pSheet;
  std::vector<LONG> m_arrSite; // site index of each entry of the site list
  LONG m_nIdxSite = -1;
};
