// The output option page.
#include "Options/BMOptGenDlg.h"

#include "Options/BMOptEdit.h"
#include "Options/OptionNumbers.h"
#include "Options/OptionTemplate.h"

#include "Controls/ControlExchange.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
using O = CKsarOptBMData;
// Each row pairs the check that turns a figure on with the font scale for that figure. Both belong
// to the site's options, while the radios and the sites per table belong to the manager.
struct CFigureRow
{
  UINT nCheck;
  const char* pszCheck;
  UINT nScale;
  const char* pszScale;
  BOOL O::*pbOn;
  double O::*pdScale;
};
// clang-format off
constexpr CFigureRow kFigures[] = {
  {30106, "가시설 삽도 출력", 30109, "가시설 폰트 스케일", &O::m_bOutFigTemp,    &O::m_dFontScaleTemp},
  {30107, "복공 삽도 출력",   30111, "복공 폰트 스케일",   &O::m_bOutFigBokgong, &O::m_dFontScaleBokgong},
  {30108, "토공 삽도 출력",   30112, "토공 폰트 스케일",   &O::m_bOutFigTogong,  &O::m_dFontScaleTogong},
};
// clang-format on

void RegisterTemplate()
{
  using D = CKsarMBOptGenDlg;
  COptionTemplate t(D::IDD, "출력옵션", 300, 262);
  t.Group("Excel 출력", CRect(4, 4, 296, 150));
  int y = 18;
  // The first button has index 0 and means all sites. DoDataExchange translates between this index
  // and m_bAllCalc, which runs the other way.
  t.Radios({{D::IDC_RADIO_ALL, "모든 가시설 출력"}, {D::IDC_RADIO_SELECT, "선택 가시설 출력"}}, 12, y, 90);
  y += kOptRow;
  // CBS_HASSTRINGS makes the owner-drawn combo keep its item texts itself. WS_GROUP starts a new
  // group here, which ends the radio group above.
  t.Combo(D::IDC_COMBO_SITES, 24, y, 260, CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | WS_GROUP);
  y += kOptRow + 4;
  t.Label("총괄집계 표당 가시설 출력 개소수", 12, y, 130)
      .Edit(D::IDC_EDIT_SITES_PER_TABLE, 144, y, kOptEditWidth);
  y += kOptRow + 4;
  for (const CFigureRow& r : kFigures)
  {
    t.Check(r.nCheck, r.pszCheck, 12, y, 90)
        .Label(r.pszScale, 110, y, 80)
        .Edit(r.nScale, 192, y, kOptEditWidth);
    y += kOptRow;
  }
  t.Register();
}
} // namespace

const CMessageMap* CKsarMBOptGenDlg::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CKsarMBOptGenDlg>(CKsarBMOptPage::GetThisMessageMap())
                                     .OnBnClicked(IDC_RADIO_ALL, &CKsarMBOptGenDlg::OnRadioAll)
                                     .OnBnClicked(IDC_RADIO_SELECT, &CKsarMBOptGenDlg::OnRadioSelect)
                                     .Build();
  return &map;
}

CKsarMBOptGenDlg::CKsarMBOptGenDlg() : CKsarBMOptPage(IDD)
{
  RegisterTemplate();
}

void CKsarMBOptGenDlg::DoDataExchange(CDataExchange* pDX)
{
  CKsarBMOptPage::DoDataExchange(pDX);
  // The combo is attached before the test for a manager, because FillSiteCombo resets it even when
  // there are no edit copies.
  DDX_Control(pDX, IDC_COMBO_SITES, m_comboSites);
  CKsarBMOptEdit* pEdit = GetEdit();
  if (!pEdit)
    return;
  // A nonzero flag selects button 0 and a zero flag button 1. The local variable is needed because
  // the flag and the button index are opposites.
  int nRadio = pEdit->m_bAllCalc ? 0 : 1;
  DDX_Radio(pDX, IDC_RADIO_ALL, nRadio);
  DDX_OptWhole(pDX, IDC_EDIT_SITES_PER_TABLE, pEdit->m_nSitesPerSumTable, EOptSign::NotNegative,
               "총괄집계 표당 가시설 출력 개소수");
  // Only the figure rows need a site. The radios and the sites per table above are exchanged
  // without one.
  if (CKsarOptBMData* pOpt = GetOpt())
    for (const CFigureRow& r : kFigures)
    {
      DDX_Check(pDX, static_cast<int>(r.nCheck), pOpt->*r.pbOn);
      DDX_OptNumber(pDX, static_cast<int>(r.nScale), pOpt->*r.pdScale, 0, EOptSign::NotNegative, r.pszScale);
    }
  // The index is turned back into the flag only when saving; while loading, the copy stays as it
  // is.
  if (pDX->m_bSaveAndValidate)
    pEdit->m_bAllCalc = nRadio == 0 ? 1 : 0;
}

void CKsarMBOptGenDlg::FillSiteCombo()
{
  CKsarBMOptEdit* pEdit = GetEdit();
  m_comboSites.ResetContent();
  m_comboSites.ResetState();
  if (!pEdit)
    return;
  // A missing site gives an empty text and gets no item, so an item's position counts present
  // sites only and can be lower than the site's index.
  for (LONG i = 0; i < pEdit->GetSiteCount(); ++i)
    if (CString text = pEdit->GetSiteText(i); !text.IsEmpty())
      m_comboSites.AddString(text);
  // Flags and items are matched by position up to the shorter of the two lists. Only a flag of
  // exactly 1 sets a check.
  for (INT_PTR j = 0; j < pEdit->m_nArrCalcBM.GetSize() && j < m_comboSites.GetCount(); ++j)
    m_comboSites.SetCheck(static_cast<int>(j), pEdit->m_nArrCalcBM[j] == 1);
  m_comboSites.EnableWindow(!pEdit->m_bAllCalc);
}

void CKsarMBOptGenDlg::LoadPage()
{
  if (!GetSafeHwnd())
    return;
  // This must come before FillSiteCombo, since the exchange attaches m_comboSites to its window.
  UpdateData(FALSE);
  FillSiteCombo();
}

BOOL CKsarMBOptGenDlg::SavePage()
{
  if (!GetSafeHwnd())
    return TRUE;
  // The radio has to be read first, as the loop below depends on the m_bAllCalc it stores. If a
  // field is refused, the old output flags remain.
  if (!UpdateData(TRUE))
    return FALSE;
  CKsarBMOptEdit* pEdit = GetEdit();
  if (!pEdit)
    return TRUE;
  CLongArray flags;
  const LONG nQuantitySites = pEdit->GetQuantitySiteCount();
  // With four quantity sites and three items checked on, off, on, the flags become {1, 0, 1}; with
  // all sites chosen they become {1, 1, 1, 1}. A quantity site beyond the last item gets no flag,
  // which FirstChangedCalcFlag reads as 1.
  for (LONG i = 0; i < nQuantitySites; ++i)
  {
    if (pEdit->m_bAllCalc)
      flags.Add(1);
    else if (i < m_comboSites.GetCount())
      flags.Add(m_comboSites.GetCheck(static_cast<int>(i)) ? 1 : 0);
  }
  pEdit->m_nArrCalcBM = std::move(flags);
  return TRUE;
}

// Changes the flag in the copy at once and greys the combo. The checks are not cleared here, so
// they are still there if the user returns to the selection before the page is reloaded.
void CKsarMBOptGenDlg::OnRadioAll()
{
  if (CKsarBMOptEdit* pEdit = GetEdit())
    pEdit->m_bAllCalc = 1;
  m_comboSites.EnableWindow(FALSE);
}

void CKsarMBOptGenDlg::OnRadioSelect()
{
  if (CKsarBMOptEdit* pEdit = GetEdit())
    pEdit->m_bAllCalc = 0;
  m_comboSites.EnableWindow(TRUE);
}
