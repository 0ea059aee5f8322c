// CKsarBMOptPage: what the six quantity option pages share: the manager, the dialog's edit copies
// and the site whose copy the page shows. A page without a copy to show (no manager, no project,
// no site) shows and stores nothing.
#pragma once

#include "Dialog/PropertyPage.h"
#include "Site/KsarOptBMData.h"

#include <span>

class CKsarBMOptEdit;
class CKsarOutBMStd;
class COptionTemplate;

// A check box that switches an item of the site's options and the field of its value.
struct COptValueRow
{
  UINT nCheck;
  const char* pszCaption; // also names the field in a refusal
  UINT nEdit;
  const char* pszUnit;
  BOOL CKsarOptBMData::*pbOn;
  double CKsarOptBMData::*pdValue;
};

// The rows one under the other from (x, y), kOptRow apart.
void AddValueRows(COptionTemplate& tmpl, std::span<const COptValueRow> rows, int x, int y, int cx = 150);
// The checks and the values (shown with nDecimals decimals, never negative) of the rows.
void ExchangeValueRows(CDataExchange* pDX, CKsarOptBMData& opt, std::span<const COptValueRow> rows,
                       int nDecimals);

class CKsarBMOptPage : public CPropertyPage
{
public:
  explicit CKsarBMOptPage(UINT nIDD) : CPropertyPage(nIDD) {}

  void SetOutBMStd(CKsarOutBMStd* pStd) { m_pOutBMStd = pStd; }
  CKsarOutBMStd* GetOutBMStd() const { return m_pOutBMStd; }
  void SetOptEdit(CKsarBMOptEdit* pEdit) { m_pEdit = pEdit; }
  // The site whose copy the page shows (-1 until set); the controls are not reloaded.
  void SetIdxSite(LONG nSite) { m_nIdxSite = nSite; }
  LONG GetIdxSite() const { return m_nIdxSite; }

  // The copy into the controls; nothing without a window.
  virtual void LoadPage();
  // The controls into the copy; FALSE when a field is refused (its message shown, the focus on it).
  virtual BOOL SavePage();

  BOOL OnInitDialog() override;

protected:
  // The copy of the page's site; null without manager, edit copies, project or site.
  CKsarOptBMData* GetOpt() const;
  CKsarBMOptEdit* GetEdit() const { return m_pOutBMStd ? m_pEdit : nullptr; }
  // The page's drop lists, filled once when the window is made.
  virtual void FillLists() {}

private:
  CKsarOutBMStd* m_pOutBMStd = nullptr;
  CKsarBMOptEdit* m_pEdit = nullptr;
  LONG m_nIdxSite = -1;
};
