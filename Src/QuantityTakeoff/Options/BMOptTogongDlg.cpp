// The earthwork quantity page.
#include "Options/BMOptTogongDlg.h"

#include "Options/OptionLists.h"
#include "Options/OptionTemplate.h"

#include "Controls/ControlExchange.h"
#include "Window/Styles.h"

namespace
{
using O = CKsarOptBMData;
// clang-format off
constexpr COptValueRow kRows[] = {
  {CKsarBMOptTogongDlg::IDC_CHECK_LINE_DIGGING, "줄파기 적용", CKsarBMOptTogongDlg::IDC_EDIT_LINE_DIGGING, "m",
   &O::m_bLineDigging, &O::m_dLineDiggingDepth},
  {30047, "면고르기", 30049, "cm", &O::m_bSurfaceLeveling, &O::m_dSurfaceLevelingDepth},
};
// Kept for stored projects; the page does not show it.
constexpr COptValueRow kSideDitch = {30046, "측구터파기 - 횡줄파기 간격", 30048, "㎝", &O::m_bSideDitch,
                                     &O::m_dSideDitchSpacing};
// clang-format on

void RegisterTemplate()
{
  COptionTemplate t(CKsarBMOptTogongDlg::IDD, "토공수량", 300, 262);
  int y = 6;
  AddValueRows(t, kRows, 8, y);
  // Stands for the two rows of kRows and must grow with the table, because AddValueRows leaves y
  // unchanged.
  y += 2 * kOptRow;
  t.Label("수량산출기준", 8, y, 60).Combo(CKsarBMOptTogongDlg::IDC_COMBO_BASIS, 70, y, 80);
  y += kOptRow;
  // These controls have to exist although they are not shown, since DoDataExchange looks up both
  // ids of kSideDitch.
  t.Check(kSideDitch.nCheck, kSideDitch.pszCaption, 8, y, 150, WS_VISIBLE)
      .Edit(kSideDitch.nEdit, 160, y, kOptEditWidth, WS_VISIBLE);
  t.Register();
}
} // namespace

CKsarBMOptTogongDlg::CKsarBMOptTogongDlg() : CKsarBMOptPage(IDD)
{
  RegisterTemplate();
}

void CKsarBMOptTogongDlg::FillLists()
{
  // The position is the stored value: 0 for "일반수량" and 1 for "실적수량".
  FillOptionCombo(*this, IDC_COMBO_BASIS, {"일반수량", "실적수량"});
}

void CKsarBMOptTogongDlg::DoDataExchange(CDataExchange* pDX)
{
  CKsarBMOptPage::DoDataExchange(pDX);
  CKsarOptBMData* pOpt = GetOpt();
  // Without a site copy the list of bases is still filled, but no field is loaded or stored.
  if (!pOpt)
    return;
  // Both rows use two decimals although their units differ, m for the line digging and cm for the
  // levelling; the numbers are stored in the unit shown.
  ExchangeValueRows(pDX, *pOpt, kRows, 2);
  DDX_CBIndex(pDX, IDC_COMBO_BASIS, pOpt->m_nTypeTogongCalc);
  // The single row is passed as a span of length 1 so that it takes the same path as the others.
  // Loading puts its values into the controls and saving reads them back from there.
  ExchangeValueRows(pDX, *pOpt, std::span(&kSideDitch, 1), 2);
}
