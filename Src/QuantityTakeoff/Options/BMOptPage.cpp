// The quantity option pages' shared loading and saving.
#include "Options/BMOptPage.h"

#include "Options/BMOptEdit.h"
#include "Options/OptionNumbers.h"
#include "Options/OptionTemplate.h"

#include "Root/KsarOutBMStd.h"

#include "Controls/ControlExchange.h"

// y is passed by value, so the caller's own position does not move; it must add the number of rows
// times kOptRow itself before placing anything below.
void AddValueRows(COptionTemplate& tmpl, std::span<const COptValueRow> rows, int x, int y, int cx)
{
  for (const COptValueRow& row : rows)
  {
    tmpl.CheckValue(row.nCheck, row.pszCaption, row.nEdit, row.pszUnit, x, y, cx);
    y += kOptRow;
  }
}

void ExchangeValueRows(CDataExchange* pDX, CKsarOptBMData& opt, std::span<const COptValueRow> rows,
                       int nDecimals)
{
  // A value is exchanged and checked even when its box is off, so unchecking an item keeps its
  // number but does not excuse a negative one.
  for (const COptValueRow& row : rows)
  {
    DDX_Check(pDX, static_cast<int>(row.nCheck), opt.*row.pbOn);
    DDX_OptNumber(pDX, static_cast<int>(row.nEdit), opt.*row.pdValue, nDecimals, EOptSign::NotNegative,
                  row.pszCaption);
  }
}

BOOL CKsarBMOptPage::OnInitDialog()
{
  CPropertyPage::OnInitDialog();
  // The lists come before LoadPage, which selects entries in them. Both virtual calls need the
  // controls that exist once the window is made.
  FillLists();
  LoadPage();
  return TRUE;
}

CKsarOptBMData* CKsarBMOptPage::GetOpt() const
{
  // The edit copies alone are not enough: a page without a manager or project shows no site. An
  // index of -1 passes this test and is turned into null by the edit object.
  if (!m_pOutBMStd || !m_pOutBMStd->m_pDataStd || !m_pEdit)
    return nullptr;
  return m_pEdit->GetOpt(m_nIdxSite);
}

void CKsarBMOptPage::LoadPage()
{
  if (GetSafeHwnd())
    UpdateData(FALSE);
}

BOOL CKsarBMOptPage::SavePage()
{
  // A page whose window was never made counts as saved, since its copy cannot have been changed
  // through controls.
  return !GetSafeHwnd() || UpdateData(TRUE);
}
